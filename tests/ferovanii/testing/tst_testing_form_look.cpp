#include "testing_screen.h"

#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "model/mp_test_driver.h"
#include "widgets/plot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTranslator>

// The screen after a finished test at the main window's default page size, in each shipped
// language: every text fits its widget and no widget runs out of its parent. With
// FV_SCREENSHOT_DIR set the screen is also saved there as a picture to look at.
class TstTestingFormLook : public QObject
{
    Q_OBJECT

private:
    // The page area of the main window at its default size (990 x 759, less menu and status bar).
    static constexpr int PageWidth = 990;
    static constexpr int PageHeight = 700;

    static QStringList clipped(QWidget *aRoot)
    {
        QStringList lProblems;
        for (QWidget *lWidget : aRoot->findChildren<QWidget *>()) {
            if (!lWidget->isVisible())
                continue;
            const QTabBar *lTabs = qobject_cast<QTabBar *>(lWidget);
            if (lTabs && lTabs->count() > 0 && lTabs->tabRect(lTabs->count() - 1).right() >= lTabs->width())
                lProblems << QStringLiteral("%1: the last tab is cut (%2 of %3)")
                                 .arg(lTabs->parentWidget()->objectName())
                                 .arg(lTabs->tabRect(lTabs->count() - 1).right())
                                 .arg(lTabs->width());
            // The toolkit's own parts (scroll bars, tab scroll buttons) place themselves.
            if (lWidget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QWidget *lParent = lWidget->parentWidget();
            if (lParent && !lParent->rect().contains(lWidget->geometry()) && lParent->inherits("QWidget")
                && !lParent->inherits("QAbstractScrollArea") && !lParent->inherits("QStackedWidget")
                && lParent->objectName() != QLatin1String("qt_scrollarea_viewport"))
                lProblems << QStringLiteral("%1 outside %2").arg(lWidget->objectName(), lParent->objectName());
            const QLabel *lLabel = qobject_cast<QLabel *>(lWidget);
            if (lLabel && !lLabel->text().isEmpty() && !lLabel->wordWrap()
                && lLabel->width() < lLabel->minimumSizeHint().width())
                lProblems << QStringLiteral("%1 cut: \"%2\" needs %3, has %4")
                                 .arg(lLabel->objectName(), lLabel->text())
                                 .arg(lLabel->minimumSizeHint().width())
                                 .arg(lLabel->width());
            if (lLabel && !lLabel->text().isEmpty() && lLabel->wordWrap()
                && lLabel->height() < lLabel->heightForWidth(lLabel->contentsRect().width()))
                lProblems << QStringLiteral("%1 cut: \"%2\" needs %3 high, has %4")
                                 .arg(lLabel->objectName(), lLabel->text())
                                 .arg(lLabel->heightForWidth(lLabel->contentsRect().width()))
                                 .arg(lLabel->height());
            const QAbstractButton *lButton = qobject_cast<QAbstractButton *>(lWidget);
            if (lButton && !lButton->text().isEmpty() && lButton->width() < lButton->minimumSizeHint().width())
                lProblems << QStringLiteral("%1 cut: \"%2\"").arg(lButton->objectName(), lButton->text());
        }
        return lProblems;
    }

private slots:
    void initTestCase() { Veskar::MPTestDriver::setManual(true); }

    void nothingIsCutAfterATest_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("detailed");
        QTest::newRow("English, standard") << "en" << false;
        QTest::newRow("English, detailed") << "en" << true;
        QTest::newRow("German, standard") << "de" << false;
        QTest::newRow("German, detailed") << "de" << true;
    }

    void nothingIsCutAfterATest()
    {
        QFETCH(QString, language);
        QFETCH(bool, detailed);

        QTranslator lTranslator;
        if (language != QLatin1String("en")) {
            QVERIFY(lTranslator.load(QStringLiteral(FV_LANGUAGES "/FerovanII_") + language));
            QCoreApplication::installTranslator(&lTranslator);
        }
        // The application's look, as the program sets it at start.
        QFile lStyle(QStringLiteral(":/files/ferovaniistylesheet"));
        QVERIFY(lStyle.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(lStyle.readAll()));

        TestingScreen lScreen(QStringLiteral("look"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Lindqvist-Montgomery"),
                                                                      detailed ? Veskar::AnswerYes : Veskar::AnswerNo);
        QVERIFY(TestingScreen::storeResult(lPatient, Veskar::EyeLeft, detailed));
        QVERIFY(lScreen.open(lPatient));
        ModalBoxAnswerer lAnswerer;
        QVERIFY(lScreen.runTest(true));
        if (detailed)
            QVERIFY(lScreen.runTest(false));
        // The new size reaches every widget at once; texts set meanwhile are laid out on later
        // turns of the event loop, and until then a text is cut, not spared.
        lScreen.form().resize(PageWidth, PageHeight);
        QTRY_VERIFY2(clipped(&lScreen.form()).isEmpty(), qPrintable(clipped(&lScreen.form()).join(QStringLiteral("\n"))));

        const QByteArray lFolder = qgetenv("FV_SCREENSHOT_DIR");
        if (!lFolder.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(lFolder));
            const QString lName = QStringLiteral("%1/testing_form_%2_%3.png")
                                      .arg(QString::fromLocal8Bit(lFolder), language,
                                           detailed ? QStringLiteral("detailed") : QStringLiteral("standard"));
            QVERIFY(lScreen.form().grab().save(lName));
        }
        QCOMPARE(lAnswerer.unexpected(), 0);

        // The longest status the screen gives: why a graph adjustment was refused.
        if (detailed) {
            lScreen.button("switchEyeButton")->click();
            Plot *lPlot = lScreen.widget<Plot>("graphContainer");
            emit lPlot->signal_GraphAdjustedMPValue(Veskar::Point(6.0, 30.0), true);
            QVERIFY(lScreen.display() == QLatin1String("Caution"));
            QTRY_VERIFY2(clipped(&lScreen.form()).isEmpty(), qPrintable(clipped(&lScreen.form()).join(QStringLiteral("\n"))));
            if (!lFolder.isEmpty())
                QVERIFY(lScreen.form().grab().save(QStringLiteral("%1/testing_form_%2_refused.png")
                                                       .arg(QString::fromLocal8Bit(lFolder), language)));
        }

        QCoreApplication::removeTranslator(&lTranslator);
        qApp->setStyleSheet(QString());
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormLook)
#include "tst_testing_form_look.moc"
