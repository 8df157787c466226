/*
 * Tests the shared display helpers as plain functions, mostly through data tables that QTest runs
 * the matching slot over row by row. The tables cover user-type and confidence words, one-line
 * addresses, conversions between Qt dates and the model's date and time types, short date formats
 * widened to four-digit years, age in whole years, MP value text, shared colours and constants,
 * and fitting windows into a screen area. One slot depends on the system locale of the run and
 * skips itself when there is none. Two others use the real current date and the real screen, so
 * they check relations rather than fixed numbers.
 */
#include "display/display_helpers.h"
#include "display/screen_fit.h"
#include "shell_test_support.h"

#include "model/result.h"

// The shared display helpers. Expected values are worked out by hand from the rules they
// implement (see each table), not taken from the code's output.
class TstDisplayHelpers : public QObject
{
    Q_OBJECT

private slots:
    void userTypeNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("administrator") << 0 << QStringLiteral("Administrator");
        QTest::newRow("technician") << 1 << QStringLiteral("Technician");
        QTest::newRow("export") << 2 << QStringLiteral("Export");
        // Only 0 to 2 have names. Anything outside that range gives an empty string, not a
        // fallback word.
        QTest::newRow("below range") << -1 << QString();
        QTest::newRow("above range") << 3 << QString();
    }

    void userTypeNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(userTypeName(type), name);
    }

    void confidenceWords_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("word");
        const QString lNone = QStringLiteral("-");
        const QString lAccept = QStringLiteral("Accept");
        const QString lCaution = QStringLiteral("Caution");
        const QString lReject = QStringLiteral("Reject");
        // The word for each level from 0 to 10, indexed by level; for example level 5 is
        // lWords[5], Reject. The rows for -1 and 11 outside the table expect the dash.
        const QString lWords[] = {lNone, lAccept, lNone, lCaution, lCaution, lReject, lReject, lCaution, lReject, lAccept, lNone};
        QTest::newRow("-1") << -1 << lNone;
        for (int lLevel = 0; lLevel <= 10; ++lLevel)
            QTest::newRow(qPrintable(QString::number(lLevel))) << lLevel << lWords[lLevel];
        QTest::newRow("11") << 11 << lNone;
    }

    void confidenceWords()
    {
        QFETCH(int, level);
        QFETCH(QString, word);
        // The int is cast straight to ConfidenceLevel, so the rows for -1 and 11 check values
        // outside the levels the table names.
        QCOMPARE(confidenceLevelString(Veskar::ConfidenceLevel(level)), word);
        // Without a translation the displayed words are the same.
        QCOMPARE(confidenceLevelDisplayString(Veskar::ConfidenceLevel(level)), word);
    }

    void addressOnOneLine_data()
    {
        QTest::addColumn<QStringList>("parts"); // line 1, line 2, city, province, zip
        QTest::addColumn<QString>("line");
        QTest::newRow("all parts") << QStringList{"1 Main St", "Flat 2", "Galway", "Connacht", "H91"}
                                   << QStringLiteral("1 Main St Flat 2 Galway Connacht H91");
        QTest::newRow("city and zip only") << QStringList{"", "", "Galway", "", "H91"} << QStringLiteral(" Galway H91");
        QTest::newRow("line 2 only") << QStringList{"", "Flat 2", "", "", ""} << QStringLiteral(" Flat 2");
        QTest::newRow("line 1 only") << QStringList{"1 Main St", "", "", "", ""} << QStringLiteral("1 Main St");
        // All parts empty gives an empty string.
        QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << QString();
        QTest::newRow("UTF-8 text") << QStringList{QString::fromUtf8("Stra\xc3\x9f" "e 1"), "", QString::fromUtf8("K\xc3\xb6ln"), "", ""}
                                    << QString::fromUtf8("Stra\xc3\x9f" "e 1 K\xc3\xb6ln");
    }

    void addressOnOneLine()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, line);
        Veskar::Address lAddress;
        // toStdString encodes to UTF-8, so the last row checks that non-ASCII text survives the
        // trip into the model address and back to a QString.
        lAddress.setAddressLine1(parts[0].toStdString());
        lAddress.setAddressLine2(parts[1].toStdString());
        lAddress.setCity(parts[2].toStdString());
        lAddress.setProvince(parts[3].toStdString());
        lAddress.setZip(parts[4].toStdString());
        QCOMPARE(addressString(lAddress), line);
    }

    void dateAndTimeConversions_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("ordinary") << QDate(2025, 3, 7) << 2025 << 3 << 7;
        QTest::newRow("leap day") << QDate(2024, 2, 29) << 2024 << 2 << 29;
        // An invalid QDate becomes an EDate of 0, 0, 0 and must convert back to an invalid QDate.
        QTest::newRow("invalid") << QDate() << 0 << 0 << 0;
    }

    void dateAndTimeConversions()
    {
        QFETCH(QDate, date);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        const Veskar::EDate lDate = toEDate(date);
        QCOMPARE(int(lDate.year()), year);
        QCOMPARE(int(lDate.month()), month);
        QCOMPARE(int(lDate.day()), day);
        // Dates converted from a QDate are not marked as coming from the instrument clock.
        QVERIFY(!lDate.instrumentClock());
        QCOMPARE(toQDate(lDate), date);
    }

    // The toolkit's short formats (Qt 5.15's locale data) and the same with the whole year.
    void shortDatesHaveFourDigitYears_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("birth"); // 17 May 1961
        // Each row gives the locale's short format with yy widened to yyyy, and the fixed birth
        // date written with that format.
        QTest::newRow("German, dd.MM.yy") << QLocale("de_DE") << "dd.MM.yyyy" << "17.05.1961";
        QTest::newRow("US English, M/d/yy") << QLocale("en_US") << "M/d/yyyy" << "5/17/1961";
        QTest::newRow("UK English, already yyyy") << QLocale("en_GB") << "dd/MM/yyyy" << "17/05/1961";
        QTest::newRow("Dutch, dd-MM-yy") << QLocale("nl_NL") << "dd-MM-yyyy" << "17-05-1961";
        // Formats that already have a four-digit year, whether year first or year last, come back
        // unchanged.
        QTest::newRow("Korean, year first") << QLocale("ko_KR") << "yyyy. M. d." << "1961. 5. 17.";
        QTest::newRow("Chinese, yyyy/M/d") << QLocale("zh_CN") << "yyyy/M/d" << "1961/5/17";
        QTest::newRow("Swedish, yyyy-MM-dd") << QLocale("sv_SE") << "yyyy-MM-dd" << "1961-05-17";
        // Quoted text is the locale's own: the year before it widens, the quotes stay.
        QTest::newRow("Bulgarian, quoted text") << QLocale("bg_BG") << "d.MM.yyyy '\u0433'." << "17.05.1961 \u0433.";
        // The C locale writes the month as MMM, so the birth date reads 17 May 1961.
        QTest::newRow("C, month name") << QLocale::c() << "d MMM yyyy" << "17 May 1961";
    }

    void shortDatesHaveFourDigitYears()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, format);
        QFETCH(QString, birth);
        QCOMPARE(shortDateFormat(locale), format);
        // Formatting the date with the returned format also proves the year is whole; for example
        // de_DE gives 17.05.1961 rather than 17.05.61.
        QCOMPARE(locale.toString(QDate(1961, 5, 17), shortDateFormat(locale)), birth);
    }

    // Under the system locale of each of its runs (ctest's tst_display_helpers_de_DE and the
    // others): the toolkit's own short format, and the one every screen and report writes.
    void theSystemLocalesShortDateHasTheWholeYear()
    {
        // Empty when the run has no system locale set, in which case the slot is skipped.
        const QString lRun = FvShellTest::systemLocaleRun();
        if (lRun.isEmpty())
            QSKIP("checked in the runs under a system locale");
        QCOMPARE(QLocale::system().name(), lRun);
        // For each locale: first the toolkit's own short format, then the helper's widened one.
        // en_GB already has yyyy, so both are the same.
        const QHash<QString, QStringList> lFormats{{"de_DE", {"dd.MM.yy", "dd.MM.yyyy"}},
                                                   {"en_GB", {"dd/MM/yyyy", "dd/MM/yyyy"}},
                                                   {"en_US", {"M/d/yy", "M/d/yyyy"}}};
        // A run under a locale not in the table fails with the locale name as its message, instead
        // of reading a missing hash entry.
        QVERIFY2(lFormats.contains(lRun), qPrintable(lRun));
        QCOMPARE(QLocale::system().dateFormat(QLocale::ShortFormat), lFormats[lRun].at(0));
        QCOMPARE(shortDateFormat(), lFormats[lRun].at(1));
    }

    void timeOfDay()
    {
        // The seconds carry over and the milliseconds are always zero.
        QCOMPARE(toQTime(Veskar::ETime(9, 5, 3)), QTime(9, 5, 3, 0));
        QCOMPARE(toQTime(Veskar::ETime(23, 59, 59)), QTime(23, 59, 59, 0));
    }

    void ageInWholeYears_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("age"); // -99: left untouched
        // The birthday itself counts: someone born on 15 June 2000 is 17 on 14 June 2018 and 18 on
        // 15 June 2018.
        QTest::newRow("eve of 18th birthday") << QDate(2000, 6, 15) << QDate(2018, 6, 14) << true << 17;
        QTest::newRow("18th birthday") << QDate(2000, 6, 15) << QDate(2018, 6, 15) << true << 18;
        // Under one full year the result is false but the age is still written as 0. An invalid
        // birth date leaves the output at -99.
        QTest::newRow("born today") << QDate(2018, 6, 15) << QDate(2018, 6, 15) << false << 0;
        QTest::newRow("eleven months old") << QDate(2017, 7, 15) << QDate(2018, 6, 15) << false << 0;
        QTest::newRow("invalid birth") << QDate() << QDate(2018, 6, 15) << false << -99;
        // Born on 29 February: a year older from 1 March in common years, never before.
        QTest::newRow("leap birth, 1 Jan common year") << QDate(2000, 2, 29) << QDate(2023, 1, 1) << true << 22;
        QTest::newRow("leap birth, 28 Feb common year") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << true << 22;
        QTest::newRow("leap birth, 1 Mar common year") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << true << 23;
        // In a leap year the birthday is 29 February itself: 28 February 2024 is still 23, and 29
        // February gives 24.
        QTest::newRow("leap birth, 28 Feb leap year") << QDate(2000, 2, 29) << QDate(2024, 2, 28) << true << 23;
        QTest::newRow("leap birth, 29 Feb leap year") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << true << 24;
        // Crossing a year boundary after one day is not a year of age, so the result is false and
        // the age 0.
        QTest::newRow("31 Dec birth, 1 Jan") << QDate(1999, 12, 31) << QDate(2000, 1, 1) << false << 0;
    }

    void ageInWholeYears()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, today);
        QFETCH(bool, result);
        QFETCH(int, age);
        int lAge = -99;
        // The return value and the output are checked separately, because a false result can still
        // set the age.
        QCOMPARE(ageInYears(birth, lAge, today), result);
        QCOMPARE(lAge, age);
    }

    // Without a date argument the helper is expected to measure against today, so the birth dates
    // are offsets from QDate::currentDate and hold on any day.
    void ageAgainstTheRealToday()
    {
        const QDate lToday = QDate::currentDate();
        int lAge = -1;
        QVERIFY(ageInYears(lToday.addYears(-40), lAge));
        QCOMPARE(lAge, 40);
        // One day short of the 40th birthday is still 39.
        QVERIFY(ageInYears(lToday.addYears(-40).addDays(1), lAge));
        QCOMPARE(lAge, 39);
        // Born today gives false and an age of 0.
        QVERIFY(!ageInYears(lToday, lAge));
        QCOMPARE(lAge, 0);
    }

    void anEmptyResultHasNoMpValue()
    {
        Veskar::Result lResult;
        // A default-built result has no value for either eye or for either MP kind, and this shows
        // as a dash.
        QCOMPARE(mpValueString(&lResult, Veskar::MPValueEstimated, Veskar::EyeLeft), QStringLiteral("-"));
        QCOMPARE(mpValueString(&lResult, Veskar::MPValueAbsolute, Veskar::EyeRight), QStringLiteral("-"));
    }

    void sharedValues()
    {
        // Pins the shared values that screens and reports draw with, so a change to any of them is
        // noticed: the default backup time, entries of the colour tables and the report font
        // family.
        QCOMPARE(defaultBackupTime, QTime(16, 0, 0, 0));
        QCOMPARE(plotCurveColours[0], QColor(Qt::darkBlue));
        QCOMPARE(plotCurveColours[3], QColor(Qt::darkGreen));
        QCOMPARE(plotSymbolColours[2], QColor(Qt::black));
        QCOMPARE(plotLightColours[0], QColor(0xa1, 0xa3, 0xff));
        QCOMPARE(plotLightColours[3], QColor(0x65, 0xe9, 0x65));
        QCOMPARE(reportsPlotColours[2], QColor(Qt::darkMagenta));
        QCOMPARE(reportFontFamily, QStringLiteral("Segoe UI"));
    }
    // A screen of 1280 x 1024 whose task bar takes the bottom 40 pixels.
    void windowsAreFittedIntoTheScreen_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("fitted");
        QTest::newRow("inside stays") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        // A window past the right edge is pulled back until its right side meets the screen edge:
        // 1280 - 300 = 980.
        QTest::newRow("past the right edge") << QRect(1100, 100, 300, 200) << QRect(980, 100, 300, 200);
        QTest::newRow("left of the screen") << QRect(-250, 100, 300, 200) << QRect(0, 100, 300, 200);
        // The usable area ends at 984, so the top becomes 984 - 200 = 784.
        QTest::newRow("under the task bar") << QRect(100, 900, 300, 200) << QRect(100, 784, 300, 200);
        QTest::newRow("above the screen") << QRect(100, -50, 300, 200) << QRect(100, 0, 300, 200);
        // A height over 984 is cut to 984, and the top is set to 0.
        QTest::newRow("taller than the screen") << QRect(100, 300, 300, 6314) << QRect(100, 0, 300, 984);
        // A width over 1280 is cut to 1280 and x is set to 0. The top and the height are kept.
        QTest::newRow("wider and off to the right") << QRect(2000, 10, 1500, 200) << QRect(0, 10, 1280, 200);
    }

    void windowsAreFittedIntoTheScreen()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, fitted);
        // The area passed in is the screen minus the 40-pixel task bar: 1024 - 40 = 984 high.
        QCOMPARE(fittedInto(wanted, QRect(0, 0, 1280, 984)), fitted);
    }

    void aWindowIsMovedOntoTheScreen()
    {
        // Uses the real screen that holds the origin, so the numbers depend on the machine. The
        // only check is that the whole frame ends up inside it.
        const QRect lArea = availableScreenArea(QPoint(0, 0));
        QVERIFY(lArea.isValid());
        QWidget lWindow;
        // The window is 500 pixels taller than the area and placed 50 pixels from its right edge,
        // so it has to be both moved and shrunk.
        lWindow.resize(200, lArea.height() + 500);
        lWindow.move(lArea.right() - 50, lArea.top() + 10);
        lWindow.show();
        keepOnScreen(&lWindow);
        // On failure the message gives the frame as x,y WxH.
        QVERIFY2(lArea.contains(lWindow.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(lWindow.frameGeometry().x()).arg(lWindow.frameGeometry().y())
                                .arg(lWindow.frameGeometry().width()).arg(lWindow.frameGeometry().height())));
    }
};

FV_SHELL_TEST_MAIN(TstDisplayHelpers)
#include "tst_display_helpers.moc"
