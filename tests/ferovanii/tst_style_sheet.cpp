/*
 * Tests the application style sheet in three ways. It checks how raw bytes become sheet text and
 * how the sheet is read from resources. It polishes widgets of many kinds while a message handler,
 * installed for the whole test case, collects the style's parse warnings. It sets dynamic
 * properties on labels and line edits, repolishes them, and reads back the palette, the font and
 * the painted pixels that result. The sheet is applied to the whole application once in
 * initTestCase and removed in cleanupTestCase, so every test in between runs under it.
 */
#include "shell_test_support.h"
#include "style_sheet.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {
// Collects every message containing "Could not parse" for as long as the handler is installed;
// everyRuleParses clears it before building its widgets, so only its own warnings count.
QStringList sParseWarnings;
// The handler that was in place before initTestCase; catchParseWarnings hands every message on to
// it, so warnings still reach the test log.
QtMessageHandler sPreviousHandler = nullptr;

// Records parse warnings and then forwards every message, recorded or not, to the previous
// handler.
void catchParseWarnings(QtMsgType aType, const QMessageLogContext &aContext, const QString &aMessage)
{
    if (aMessage.contains(QLatin1String("Could not parse")))
        sParseWarnings << aMessage;
    sPreviousHandler(aType, aContext, aMessage);
}

// Setting a dynamic property does not restyle a widget by itself; unpolishing and then polishing
// makes the style match the sheet's selectors against the property values as they are now.
void repolish(QWidget *aWidget)
{
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
}
} // namespace

// The application style sheet as the forms rely on it: it parses, and the dynamic properties
// the screens set give the look they stand for.
class TstStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // The handler goes in before the sheet is set, so warnings raised while the sheet is applied
    // are caught too.
    void initTestCase()
    {
        sPreviousHandler = qInstallMessageHandler(catchParseWarnings);
        qApp->setStyleSheet(StyleSheet::read());
    }

    // Undoes initTestCase in reverse order: the sheet is dropped while the catching handler is
    // still installed.
    void cleanupTestCase()
    {
        qApp->setStyleSheet(QString());
        qInstallMessageHandler(sPreviousHandler);
    }

    // Text ends at the first NUL byte, and everything after it is dropped; bytes that are empty or
    // that start with a NUL both give an empty string.
    void textStopsAtTheFirstNul_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("no NUL") << QByteArray("QLabel { }") << QStringLiteral("QLabel { }");
        // The explicit length 22 keeps the embedded NUL, so the array really holds both rules.
        QTest::newRow("NUL inside") << QByteArray("QLabel { }\0QWidget { }", 22) << QStringLiteral("QLabel { }");
        QTest::newRow("NUL first") << QByteArray("\0QLabel", 7) << QString();
        // The lone byte 0xE9 is not valid UTF-8; the expected text is U+00E9, which is what
        // Latin-1 reads that byte as.
        QTest::newRow("Latin-1 byte") << QByteArray("/* \xe9 */") << QString::fromUtf8("/* \xc3\xa9 */");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void textStopsAtTheFirstNul()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(StyleSheet::fromBytes(bytes), text);
    }

    // Without an argument, read() gives the whole sheet, which is over 10000 characters; a path
    // that does not exist gives an empty string rather than failing.
    void theResourceLoadsAndAMissingOneIsEmpty()
    {
        const QString lSheet = StyleSheet::read();
        QVERIFY(lSheet.size() > 10000);
        QCOMPARE(StyleSheet::read(QStringLiteral(":/files/no-such-sheet")), QString());
    }

    // The sheet's rules are parsed only when widgets are polished and painted, so each widget kind
    // must be shown and grabbed.
    void everyRuleParses()
    {
        // Polishing widgets of every kind the sheet names makes the style parse each rule.
        sParseWarnings.clear();
        QMainWindow lWindow;
        QWidget *lCentral = new QWidget(&lWindow);
        lWindow.setCentralWidget(lCentral);
        new QLabel(QStringLiteral("label"), lCentral);
        new QLineEdit(lCentral);
        new QComboBox(lCentral);
        new QPushButton(QStringLiteral("push"), lCentral);
        new QToolButton(lCentral);
        new QGroupBox(QStringLiteral("group"), lCentral);
        auto *lTabs = new QTabWidget(lCentral);
        // A tab is added so that the tab bar has a tab to style.
        lTabs->addTab(new QWidget, QStringLiteral("tab"));
        new QTableView(lCentral);
        lWindow.statusBar()->showMessage(QStringLiteral("status"));
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        lWindow.grab();
        // The dialog is a top-level window of its own, so it is shown and grabbed separately.
        QDialog lDialog;
        lDialog.show();
        lDialog.grab();
        // Joining the warnings puts every unparsed rule into the failure message.
        QVERIFY2(sParseWarnings.isEmpty(), qPrintable(sParseWarnings.join(QLatin1Char('\n'))));
    }

    // Each row names the properties to set to true, then gives the expected text colour, weight,
    // slant and point size.
    void labelPropertiesGiveTheirLook_data()
    {
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<int>("pointSize");

        // The colour of a label that has none of the properties.
        const QColor lDefault(0x22, 0x22, 0x22);
        QTest::newRow("plain label") << QStringList() << lDefault << false << false << 8;
        QTest::newRow("inerror") << QStringList{QStringLiteral("inerror")} << QColor(0xdd, 0x0f, 0x0f) << true << false << 8;
        QTest::newRow("WarningText") << QStringList{QStringLiteral("WarningText")} << QColor(0xdd, 0x0f, 0x0f) << false << false << 8;
        QTest::newRow("SmallError") << QStringList{QStringLiteral("SmallError")} << QColor(0xdd, 0x0f, 0x0f) << false << true << 8;
        QTest::newRow("SmallWarning") << QStringList{QStringLiteral("SmallWarning")} << QColor(0x66, 0x66, 0x66) << false << true << 8;
        QTest::newRow("DetailsValue") << QStringList{QStringLiteral("DetailsValue")} << QColor(0x44, 0x44, 0x44) << true << false << 10;
        // With both properties set, the row expects the grey, non-bold italic look of NotSpecified
        // over the bold look of plain DetailsValue, at the same size 10.
        QTest::newRow("DetailsValue NotSpecified")
            << QStringList{QStringLiteral("DetailsValue"), QStringLiteral("NotSpecified")} << QColor(0x99, 0x99, 0x99) << false << true << 10;
        QTest::newRow("LabelName") << QStringList{QStringLiteral("LabelName")} << lDefault << false << false << 9;
        QTest::newRow("BoldTitle") << QStringList{QStringLiteral("BoldTitle")} << lDefault << true << false << 8;
        QTest::newRow("CategoryHeading") << QStringList{QStringLiteral("CategoryHeading")} << QColor(Qt::black) << true << false << 10;
        QTest::newRow("TinyText") << QStringList{QStringLiteral("TinyText")} << QColor(Qt::black) << false << false << 7;
        QTest::newRow("StatusName") << QStringList{QStringLiteral("StatusName")} << lDefault << true << false << 10;
        QTest::newRow("StatusValue") << QStringList{QStringLiteral("StatusValue")} << QColor(0x44, 0x44, 0x44) << true << false << 10;
        // The backup entry of the status bar in error.
        QTest::newRow("StatusValue inerror")
            << QStringList{QStringLiteral("StatusValue"), QStringLiteral("inerror")} << QColor(0xdd, 0x0f, 0x0f) << true << false << 10;
        QTest::newRow("mandatoryIndicator") << QStringList{QStringLiteral("mandatoryIndicator")} << QColor(Qt::black) << true << false << 11;
    }

    // Colour and font come from the widget's palette and font, which the style sets from the sheet
    // when it polishes the label.
    void labelPropertiesGiveTheirLook()
    {
        QFETCH(QStringList, properties);
        QFETCH(QColor, colour);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(int, pointSize);

        QWidget lWindow;
        QLabel *lLabel = new QLabel(QStringLiteral("value"), &lWindow);
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        // Property names are taken as const char*, hence the Latin-1 conversion.
        for (const QString &lProperty : properties)
            lLabel->setProperty(lProperty.toLatin1().constData(), true);
        repolish(lLabel);

        QCOMPARE(lLabel->palette().color(QPalette::WindowText), colour);
        QCOMPARE(lLabel->font().bold(), bold);
        QCOMPARE(lLabel->font().italic(), italic);
        QCOMPARE(lLabel->font().pointSize(), pointSize);
    }

    // The property still exists afterwards, holding false, so this checks that only a true value
    // gives the error look, and that both the colour and the bold weight go away.
    void inerrorSwitchedBackRestoresTheDefaultLook()
    {
        QWidget lWindow;
        QLabel *lLabel = new QLabel(QStringLiteral("Backup error"), &lWindow);
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        lLabel->setProperty("inerror", true);
        repolish(lLabel);
        QCOMPARE(lLabel->palette().color(QPalette::WindowText), QColor(0xdd, 0x0f, 0x0f));
        lLabel->setProperty("inerror", false);
        repolish(lLabel);
        QCOMPARE(lLabel->palette().color(QPalette::WindowText), QColor(0x22, 0x22, 0x22));
        QVERIFY(!lLabel->font().bold());
    }

    void aLineEditInErrorHasARedBorder_data()
    {
        QTest::addColumn<bool>("inerror");
        QTest::newRow("in error") << true;
        QTest::newRow("not in error") << false;
    }

    // The border is read at pixel column 0 at mid-height; with a height of 24 that is row 12. The
    // result must equal the error colour only when inerror is set.
    void aLineEditInErrorHasARedBorder()
    {
        QFETCH(bool, inerror);
        QWidget lWindow;
        QLineEdit *lEdit = new QLineEdit(&lWindow);
        lEdit->setGeometry(10, 10, 120, 24);
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        lEdit->setProperty("inerror", inerror);
        repolish(lEdit);
        const QImage lImage = lEdit->grab().toImage();
        const QColor lBorder = lImage.pixelColor(0, lImage.height() / 2);
        QCOMPARE(lBorder == QColor(0xdd, 0x0f, 0x0f), inerror);
    }
};

FV_SHELL_TEST_MAIN(TstStyleSheet)
#include "tst_style_sheet.moc"
