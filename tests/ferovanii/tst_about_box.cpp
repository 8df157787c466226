/*
 * Checks the about box: the texts it puts into its named labels when it is built, how the build
 * and revision strings are formatted, and what its two buttons do. The serial number is set on the
 * instrument before the box is built, and it is expected back unchanged, non-ASCII bytes included,
 * both after construction and after a language change.
 */
#include "about_box.h"
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "instrument/instrument.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

class TstAboutBox : public QObject
{
    Q_OBJECT

private:
    // Returns the text of the QLabel child with this object name, or '<missing>' when there is
    // none, so a renamed label fails the comparison with a readable value instead of a null
    // dereference.
    static QString text(AboutBox &aBox, const char *aName)
    {
        auto *lLabel = aBox.findChild<QLabel *>(QLatin1String(aName));
        return lLabel ? lLabel->text() : QStringLiteral("<missing>");
    }

private slots:
    void showsVersionsAndTheInstrumentSerial()
    {
        Veskar::Instrument::instance()->setSerialNumber("T7-\xc3\x9f-042");
        AboutBox lBox;
        QCOMPARE(lBox.windowTitle(), QStringLiteral("About Ferovan II"));
        QCOMPARE(text(lBox, "versionIdText"), QStringLiteral("6.0"));
        QCOMPARE(text(lBox, "buildIdText"), QStringLiteral("1"));
        QCOMPARE(text(lBox, "versionText"), QStringLiteral("0..."));
        QCOMPARE(text(lBox, "instrumentSerialNumberText"), QString::fromUtf8("T7-\xc3\x9f-042"));
        // The box is expected to keep a fixed size and to have no context-help button in its title
        // bar.
        QCOMPARE(lBox.layout()->sizeConstraint(), QLayout::SetFixedSize);
        QVERIFY(!(lBox.windowFlags() & Qt::WindowContextHelpButtonHint));

        // A language change re-applies the form's texts and keeps the values.
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&lBox, &lChange);
        QCOMPARE(text(lBox, "versionIdText"), QStringLiteral("6.0"));
        QCOMPARE(text(lBox, "versionText"), QStringLiteral("0..."));
        QCOMPARE(text(lBox, "instrumentSerialNumberText"), QString::fromUtf8("T7-\xc3\x9f-042"));
        QCOMPARE(text(lBox, "buildIdLabel"), QStringLiteral("Build Id:"));
    }

    void buildTexts_data()
    {
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("buildText");
        QTest::addColumn<QString>("revisionText");
        QTest::newRow("this build") << "1" << "0" << "1" << "0...";
        // A revision longer than six characters keeps only its first six and then gets the dots:
        // 9f3e2a71c0 becomes 9f3e2a....
        QTest::newRow("long revision cut to six") << "1234" << "9f3e2a71c0" << "1234" << "9f3e2a...";
        // Empty inputs are shown as -1, and the revision still gets its trailing dots, giving -1
        // and -1....
        QTest::newRow("nothing supplied") << "" << "" << "-1" << "-1...";
    }

    void buildTexts()
    {
        QFETCH(QString, build);
        QFETCH(QString, revision);
        QFETCH(QString, buildText);
        QFETCH(QString, revisionText);
        QCOMPARE(AboutBox::buildIdText(build), buildText);
        QCOMPARE(AboutBox::versionControlText(revision), revisionText);
    }

    void viewLicencesOpensTheViewerAndCloseAccepts()
    {
        AboutBox lBox;
        lBox.show();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.accept();
        // The answerer accepts the viewer while the click is still running, so exactly one modal
        // box has been recorded by the time the click returns.
        lBox.findChild<QPushButton *>(QStringLiteral("viewLicenseButton"))->click();
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().className, QStringLiteral("LicenseViewDialog"));
        lBox.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        // The box was shown non-modally, but the second button must still leave its result set to
        // Accepted.
        QCOMPARE(lBox.result(), int(QDialog::Accepted));
    }
};

FV_SHELL_TEST_MAIN(TstAboutBox)
#include "tst_about_box.moc"
