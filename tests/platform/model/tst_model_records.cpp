/*
 * Unit tests of the model's record types and helpers, written as Qt data-driven pairs: each _data
 * slot declares columns and named rows, and the matching slot fetches one row at a time and checks
 * the model's answer against it. The rows cover age counting, audit row parsing, calendar
 * validity, name display and trimming, operator name normalisation, patient equality, result
 * dirtiness, curve interpolation, MP value text and choice, SQL quoting, and erasing listeners
 * during notification. The frequency and MP value checks go through the Model singleton, so those
 * slots share one instance.
 */
#include "instrument/e_date.h"
#include "instrument/listener_set.h"
#include "model/model.h"

#include <QtTest>

using namespace Veskar;

namespace {

// Puts the same points in both the centre and the peripheral smoothed curves, so one expected
// frequency checks both interpolation calls.
ResultData curve(const std::vector<Point> &aSmooth)
{
    ResultData lData;
    lData.centreSmoothPoints() = aSmooth;
    lData.peripheralSmoothPoints() = aSmooth;
    return lData;
}

// Only counts its notifications, so the listener-set test can tell how many handlers actually ran.
struct Counter : EventListener<int>
{
    void changeEventHandler(int &) override { ++calls; }
    int calls = 0;
};

} // namespace

class TestModelRecords : public QObject
{
    Q_OBJECT

private slots:
    // The result column says whether getAge should fail (0 means success). An age of -7 matches
    // the preset in the test slot, so the failing rows also show that a failed call leaves the
    // output untouched.
    void ageIsCountedInWholeYears_data()
    {
        QTest::addColumn<QDate>("birth");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("age");
        QTest::newRow("day before birthday") << QDate(1990, 6, 15) << QDate(2020, 6, 14) << 0 << 29;
        QTest::newRow("on birthday") << QDate(1990, 6, 15) << QDate(2020, 6, 15) << 0 << 30;
        // A 29 February birthday counts as reached only on 1 March in a common year: 28 Feb 2023
        // still gives 22, and 1 Mar gives 23.
        QTest::newRow("29 Feb, 28 Feb of a common year") << QDate(2000, 2, 29) << QDate(2023, 2, 28) << 0 << 22;
        QTest::newRow("29 Feb, 1 Mar of a common year") << QDate(2000, 2, 29) << QDate(2023, 3, 1) << 0 << 23;
        QTest::newRow("29 Feb, 29 Feb of a leap year") << QDate(2000, 2, 29) << QDate(2024, 2, 29) << 0 << 24;
        QTest::newRow("born today") << QDate(2020, 1, 1) << QDate(2020, 1, 1) << 0 << 0;
        // Both a birth after the given day and a missing birth date are refused.
        QTest::newRow("born tomorrow") << QDate(2020, 1, 2) << QDate(2020, 1, 1) << 1 << -7;
        QTest::newRow("no date") << QDate() << QDate(2020, 1, 1) << 1 << -7;
    }
    void ageIsCountedInWholeYears()
    {
        QFETCH(QDate, birth);
        QFETCH(QDate, today);
        QFETCH(int, result);
        QFETCH(int, age);
        // An invalid QDate becomes a default EDate, which getAge must refuse.
        const EDate lBirth = birth.isValid() ? EDate(birth.year(), birth.month(), birth.day(), false) : EDate();
        int lAge = -7;
        // Only success versus failure is compared, not which non-zero code comes back.
        QCOMPARE(lBirth.getAge(lAge, EDate(today.year(), today.month(), today.day(), false)) == 0, result == 0);
        QCOMPARE(lAge, age);
    }

    // An audit row as the server sends it: what parses is kept, a malformed field refuses the
    // whole row rather than give it a made-up number, date or time.
    void auditRowsAreReadOrRefused_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("dateAndTime");
        // Every row shares the last three fields, so only the id and the time vary; the fifth
        // field is the one the slot expects back as the operator name.
        const auto lRow = [](const QString &aId, const QString &aTime) {
            return QStringList{aId, aTime, QStringLiteral("Add operator Ann"), QStringLiteral("OK"), QStringLiteral("Ann")};
        };
        // The fraction of a second and the zone offset are dropped rather than refused; only whole
        // seconds are compared.
        QTest::newRow("stamp with fraction and zone") << lRow(QStringLiteral("42"), QStringLiteral("2026-12-13 10:05:07.123+01"))
                                                      << true << 42LL << QStringLiteral("2026-12-13 10:05:07");
        // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so this id survives
        // only if it is parsed as an integer.
        QTest::newRow("large number") << lRow(QStringLiteral("9007199254740993"), QStringLiteral("2024-02-29 23:59:59"))
                                      << true << 9007199254740993LL << QStringLiteral("2024-02-29 23:59:59");
        // An empty id is accepted and read as -1.
        QTest::newRow("no number") << lRow(QString(), QStringLiteral("2026-01-02 03:04:05")) << true << -1LL
                                   << QStringLiteral("2026-01-02 03:04:05");
        QTest::newRow("letters after the number") << lRow(QStringLiteral("4x2"), QStringLiteral("2026-01-02 03:04:05"))
                                                  << false << 0LL << QString();
        // Twenty nines exceed the signed 64-bit range, so the row is refused rather than clamped.
        QTest::newRow("number out of range") << lRow(QStringLiteral("99999999999999999999"), QStringLiteral("2026-01-02 03:04:05"))
                                             << false << 0LL << QString();
        QTest::newRow("date without day") << lRow(QStringLiteral("1"), QStringLiteral("2026-01 03:04:05")) << false << 0LL
                                          << QString();
        QTest::newRow("date only") << lRow(QStringLiteral("1"), QStringLiteral("2026-01-02")) << false << 0LL << QString();
        QTest::newRow("time without seconds") << lRow(QStringLiteral("1"), QStringLiteral("2026-01-02 03:04")) << false << 0LL
                                              << QString();
        QTest::newRow("wrong separators") << lRow(QStringLiteral("1"), QStringLiteral("2026/01/02 03.04.05")) << false << 0LL
                                          << QString();
        QTest::newRow("too few fields") << QStringList{QStringLiteral("1"), QStringLiteral("2026-01-02 03:04:05")} << false
                                        << 0LL << QString();
    }
    void auditRowsAreReadOrRefused()
    {
        QFETCH(QStringList, row);
        QFETCH(bool, read);
        QFETCH(qlonglong, id);
        QFETCH(QString, dateAndTime);
        // fromRow takes std::string fields, so the Qt row is converted one field at a time.
        std::vector<std::string> lRow;
        for (const QString &lField : row)
            lRow.push_back(lField.toStdString());
        Audit lAudit;
        // A return of 0 means the row was read; the fields of a refused row are not checked.
        QCOMPARE(AuditAdaptor::fromRow(lRow, lAudit) == 0, read);
        if (!read)
            return;
        QCOMPARE(static_cast<qlonglong>(lAudit.pId()), id);
        const EDate &lDate = lAudit.auditTime().first;
        const ETime &lTime = lAudit.auditTime().second;
        // Rebuilding the stamp from its six parts, zero-padded, compares date and time against one
        // expected text.
        QCOMPARE(QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", lDate.year(), lDate.month(), lDate.day(), lTime.hour(),
                                   lTime.minute(), lTime.second()),
                 dateAndTime);
        QCOMPARE(lAudit.operatorName(), std::string("Ann"));
    }

    // A 29 February exists only in a leap year, a default EDate is invalid, and the fourth
    // constructor argument plays no part in equality.
    void anImpossibleDateIsNotValid()
    {
        QVERIFY(!EDate(2023, 2, 29, false).isValid());
        QVERIFY(EDate(2024, 2, 29, false).isValid());
        QVERIFY(!EDate().isValid());
        QVERIFY(EDate(2024, 2, 29, true) == EDate(2024, 2, 29, false));
    }

    // Name takes family, given and title in that order but shows title, given and family,
    // separated by single spaces, with empty parts left out entirely.
    void namesShowTheirPartsAndTrim_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all") << "Dr" << "Ann" << "Smith" << "Dr Ann Smith";
        QTest::newRow("no title") << "" << "Ann" << "Smith" << "Ann Smith";
        QTest::newRow("family only") << "" << "" << "Smith" << "Smith";
        QTest::newRow("nothing") << "" << "" << "" << "";
    }
    void namesShowTheirPartsAndTrim()
    {
        QFETCH(QString, title);
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, shown);
        Name lName(family.toStdString(), given.toStdString(), title.toStdString());
        QCOMPARE(QString::fromStdString(lName.toString()), shown);
        // Padding every part with spaces, a tab or a newline makes the names differ until
        // trimFields strips white space from both ends of each field.
        Name lPadded(" " + family.toStdString() + "\t", "\n" + given.toStdString(), title.toStdString() + "  ");
        QVERIFY(lPadded != lName);
        lPadded.trimFields();
        QVERIFY(lPadded == lName);
    }

    // What an operator's name is stored as and the key two names must not share. NUL and
    // format characters go before the name is composed, so what they stood between composes;
    // an operator whose name shows nothing gets a visible one, numbered after the first.
    void operatorNamesAreStoredAsTheyLook_data()
    {
        // Typed is the raw input, stored is what normalisedName keeps, key is the lower-cased form
        // returned by nameKey, and third is what numberedName gives for number 3.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("third"); // Operator::numberedName(typed, 3)
        QTest::newRow("plain") << "Ann Baker" << "Ann Baker" << "ann baker" << "Ann Baker (3)";
        // The explicit byte count of 6 keeps the NUL inside the string; once it is removed, E and
        // the combining acute compose to a single É.
        QTest::newRow("a NUL before a mark") << QString::fromUtf8("E\0\xcc\x81ve", 6) << QString::fromUtf8("\u00c9ve")
                                             << QString::fromUtf8("\u00e9ve") << QString::fromUtf8("\u00c9ve (3)");
        QTest::newRow("a zero-width no-break space before a mark")
            << QString::fromUtf8("E\ufeff\xcc\x81ve") << QString::fromUtf8("\u00c9ve") << QString::fromUtf8("\u00e9ve")
            << QString::fromUtf8("\u00c9ve (3)");
        // U+3000 ideographic space is trimmed as white space, just like the tab.
        QTest::newRow("white space at both ends") << QString::fromUtf8("\u3000Ann\t") << "Ann" << "ann" << "Ann (3)";
        // The key lower-cases a character outside the basic plane too, so case folding must work
        // on whole code points, not on UTF-16 halves.
        QTest::newRow("outside the basic plane") << QString::fromUtf8("\U00010400x") << QString::fromUtf8("\U00010400x")
                                                 << QString::fromUtf8("\U00010428x") << QString::fromUtf8("\U00010400x (3)");
        // A name made only of format characters normalises to empty, the same as an empty name.
        QTest::newRow("format characters only") << QString(QChar(0xfeff)) + QChar(0x200b) << "" << ""
                                                << "Unnamed operator (3)";
        QTest::newRow("empty") << "" << "" << "" << "Unnamed operator (3)";
    }
    void operatorNamesAreStoredAsTheyLook()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, key);
        QFETCH(QString, third);
        const std::string lTyped = typed.toStdString();
        QCOMPARE(QString::fromStdString(Operator::normalisedName(lTyped)), stored);
        QCOMPARE(QString::fromStdString(Operator::nameKey(lTyped)), key);
        // Number 1 adds no suffix, and an empty stored name is replaced by the fallback text.
        QCOMPARE(QString::fromStdString(Operator::numberedName(lTyped, 1)), stored.isEmpty() ? "Unnamed operator" : stored);
        QCOMPARE(QString::fromStdString(Operator::numberedName(lTyped, 3)), third);
    }

    // Address, title and eye age take part in equality; the number of tests does not.
    void patientsCompareEveryStoredField()
    {
        Patient lPatient;
        lPatient.setName(Name("Smith", "Ann", "Dr"));
        Patient lOther = lPatient;
        QVERIFY(lOther == lPatient);
        Address lAddress;
        lAddress.setFax("1");
        lOther.setAddress(lAddress);
        QVERIFY(lOther != lPatient);
        lOther = lPatient;
        lOther.setName(Name("Smith", "Ann", "Prof"));
        QVERIFY(lOther != lPatient);
        lOther = lPatient;
        lOther.setEyeAge(EyeLeft, 3);
        QVERIFY(lOther != lPatient);
        lOther = lPatient;
        lOther.setNumberOfTests(EyeLeft, 3);
        QVERIFY(lOther == lPatient);
        lOther.setPId(5);
        // clear runs after setPId(5), so the check on the next line shows it resets the id as well
        // as the per-day count.
        lOther.clear();
        QCOMPARE(lOther.pId(), FerovanPid(-1));
        QCOMPARE(lOther.fagsPerDay(), -1);
        QVERIFY(!lOther.isValid());
    }

    // A fresh result becomes dirty only when a non-empty note is set; a result given an id before
    // its note stays clean.
    void aNoteMakesOnlyANewTextDirty()
    {
        Result lCurrent;
        lCurrent.setNote("");
        QVERIFY(!lCurrent.isDirty());
        lCurrent.setNote("seen");
        QVERIFY(lCurrent.isDirty());
        Result lStored;
        lStored.setPId(12);
        lStored.setNote("stored note");
        QVERIFY(!lStored.isDirty());
        // An eye value outside the known ones gives no data, and each eye has its own data object.
        QVERIFY(lCurrent.getResultData(Eye(5)) == nullptr);
        QVERIFY(lCurrent.getResultData(EyeLeft) != lCurrent.getResultData(EyeRight));
    }

    void curveFrequencyInterpolatesBetweenSmoothedPoints_data()
    {
        // Points (1,30) (2,26) (3,24) (4,28); by hand: f_i + (f_i - f_{i-1}) / (I_i - I_{i-1}) * (x - I_i)
        QTest::addColumn<double>("x");
        // The formula in the comment above extends segment i back from its right end; each row's
        // comment traces it with that segment's numbers.
        QTest::addColumn<double>("frequency");
        QTest::newRow("on the first segment's start") << 1.0 << 30.0; // 26 + (-4)(-1)
        QTest::newRow("middle of the second segment") << 2.5 << 25.0; // 24 + (-2)(-0.5)
        QTest::newRow("inside the last segment") << 3.75 << 27.0;     // 28 + 4(-0.25)
        // The last point and anything outside the range give 0, so the curve's left end counts as
        // inside and its right end does not.
        QTest::newRow("at the last point") << 4.0 << 0.0;
        QTest::newRow("beyond the curve") << 5.0 << 0.0;
        QTest::newRow("before the curve") << 0.5 << 0.0;
    }
    void curveFrequencyInterpolatesBetweenSmoothedPoints()
    {
        QFETCH(double, x);
        QFETCH(double, frequency);
        ResultData lData = curve({Point(1, 30), Point(2, 26), Point(3, 24), Point(4, 28)});
        QCOMPARE(Model::instance()->calculatedCentreFrequency(lData, x), frequency);
        QCOMPARE(Model::instance()->calculatedPeripheralFrequency(lData, x), frequency);
        // Invalid data gives 0 whatever x is.
        lData.setValid(false);
        QCOMPARE(Model::instance()->calculatedCentreFrequency(lData, x), 0.0);
    }

    void mpValueTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");
        // The value is shown with two decimals up to and including 0.9, the given above-limit text
        // beyond it, and the missing text only when nothing was set; an explicitly set 0.0 still
        // counts as a value.
        QTest::newRow("two decimals") << 0.456 << true << "0.46";
        QTest::newRow("upper limit itself") << 0.9 << true << "0.90";
        QTest::newRow("above the limit") << 0.91 << true << "> 0.9";
        QTest::newRow("zero is a value") << 0.0 << true << "0.00";
        QTest::newRow("no value") << 0.0 << false << "-";
    }
    void mpValueTexts()
    {
        QFETCH(double, value);
        QFETCH(bool, present);
        QFETCH(QString, text);
        Result lResult;
        if (present)
            lResult.getResultData(EyeLeft)->setMpValue(MPValueAbsolute, value);
        QCOMPARE(QString::fromStdString(Model::instance()->getMpValueString(MPValueAbsolute, &lResult, EyeLeft, "> 0.9", "-")), text);
        // The right eye, which was never set, and a null result both give the missing text.
        QCOMPARE(Model::instance()->getMpValueString(MPValueAbsolute, &lResult, EyeRight, "> 0.9", "-"), std::string("-"));
        QCOMPARE(Model::instance()->getMpValueString(MPValueAbsolute, nullptr, EyeLeft, "> 0.9", "-"), std::string("-"));
    }

    void theAppropriateMpValuePrefersGraphThenAbsoluteThenEstimated_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::addColumn<bool>("peripheral");
        QTest::addColumn<bool>("estimated");
        QTest::addColumn<int>("source");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("level");
        // A graph-adjusted value wins whenever it is set. Without one, the absolute value is
        // chosen only if peripheral raw points exist, and otherwise the estimated value is used.
        // With none of these, value and level keep their presets.
        QTest::newRow("graph adjusted") << true << true << true << 2 << 0.3 << 1;
        QTest::newRow("absolute with peripheral data") << false << true << true << 1 << 0.2 << 1;
        QTest::newRow("estimated only") << false << false << true << 0 << 0.1 << 1;
        QTest::newRow("nothing: presets kept") << false << false << false << 0 << 0.0 << 2;
    }
    void theAppropriateMpValuePrefersGraphThenAbsoluteThenEstimated()
    {
        QFETCH(bool, graph);
        QFETCH(bool, peripheral);
        QFETCH(bool, estimated);
        QFETCH(int, source);
        QFETCH(double, value);
        QFETCH(int, level);
        Result lResult;
        ResultData *lData = lResult.getResultData(EyeRight);
        if (graph)
            lData->setMpValue(MPValueGraphAdjusted, 0.3);
        // The absolute value is always set, so the rows differ only in whether it is allowed to be
        // chosen.
        lData->setMpValue(MPValueAbsolute, 0.2);
        if (peripheral)
            lData->peripheralRawPoints().push_back(Point(1, 2));
        if (estimated) {
            lData->setMpValue(MPValueEstimated, 0.1);
            lData->setCentreConfidenceLevel(ConfidenceAccept);
        }
        double lValue = 0.0;
        ConfidenceLevel lLevel = ConfidenceNotMeasured;
        // The returned source and the level are compared as plain ints against the table.
        QCOMPARE(int(Model::instance()->getAppropriateMPValue(EyeRight, lResult, lValue, lLevel)), source);
        QCOMPARE(lValue, value);
        QCOMPARE(int(lLevel), level);
    }

    // A plain table name passes through unquoted; any other is wrapped in double quotes with inner
    // quotes doubled. A 64-bit number, here -(2^53 + 1), is written out in full.
    void sqlTextOfNamesAndNumbers()
    {
        DbManager lManager;
        QCOMPARE(lManager.setDbTableName("operators"), std::string("operators"));
        QCOMPARE(lManager.setDbTableName("Odd \"Name\""), std::string("\"Odd \"\"Name\"\"\""));
        QCOMPARE(lManager.setDbFormatField(-9007199254740993LL), std::string("-9007199254740993"));
    }

    // The first listener notified erases the other one, which must then not be called: exactly one
    // handler runs and one listener remains.
    void aListenerMayLeaveTheSetWhileItIsNotified()
    {
        ListenerSet<EventListener<int>> lSet;
        Counter lFirst, lSecond;
        QVERIFY(lSet.insert(&lFirst));
        // Inserting the same pointer a second time is refused.
        QVERIFY(!lSet.insert(&lFirst));
        lSet.insert(&lSecond);
        lSet.forEach([&](EventListener<int> *aListener) {
            int lValue = 0;
            aListener->changeEventHandler(lValue);
            lSet.erase(aListener == &lFirst ? static_cast<EventListener<int> *>(&lSecond) : &lFirst);
        });
        QCOMPARE(lFirst.calls + lSecond.calls, 1);
        QCOMPARE(lSet.size(), std::size_t(1));
        // Erasing both removes only the one still present, so the counts sum to 1.
        QCOMPARE(lSet.erase(&lFirst) + lSet.erase(&lSecond), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestModelRecords)
#include "tst_model_records.moc"
