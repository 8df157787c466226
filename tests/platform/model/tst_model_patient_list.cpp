/*
 * Tests against a real test database that the model's patient search returns just the fields a
 * list shows, gives the same rows and order while the model's own session still has a forward-only
 * read pending, orders like the server's C collation of folded names then identifier, and that
 * saving a result sends the patient's change hint as well. Each test builds its own
 * FvTest::TestDatabase and calls initialise(false) before using the model singleton. fullPatient
 * sets every field, so a list-only read can be told apart from a whole record. listFields reduces
 * a patient to the listed columns for comparison, and modelSession finds the model's QtSql
 * connection so a test can keep it busy.
 */
#include "recording_listeners.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace Veskar;

namespace {

// Every field gets a value that differs from its unknown one, so a field the list leaves unread
// shows up as a difference; the birth date 1948-02-29 is a leap day and the given name is beyond
// ASCII.
Patient fullPatient(const std::string &aFamily)
{
    Patient lPatient;
    lPatient.setName(Name(aFamily, "Zoë", "Dr"));
    lPatient.setSex(SexMale);
    lPatient.setDateBirth(EDate(1948, 2, 29, false));
    Address lAddress;
    lAddress.setAddressLine1("1 High St");
    lAddress.setAddressLine2("Flat 2");
    lAddress.setCity("Bath");
    lAddress.setProvince("Somerset");
    lAddress.setZip("BA1 1AA");
    lAddress.setCountry("UK");
    lAddress.setTelephone("0123");
    lAddress.setMobile("0777");
    lAddress.setFax("0456");
    lAddress.setEmail("z@example.org");
    lAddress.setWebsite("example.org");
    lPatient.setAddress(lAddress);
    lPatient.setMedicalReference("MR-7");
    lPatient.setNotes("note\nline");
    lPatient.setIntraOcularLensFitted(EyeLeft, true);
    lPatient.setEyeAge(EyeLeft, 12);
    lPatient.setDiabetes(AnswerYes);
    lPatient.setWeight(70.5);
    lPatient.setHeight(1.8);
    lPatient.setFagsPerDay(3);
    lPatient.setAlcoholPerWeek(4);
    lPatient.setVegetablePortionsPerDay(5);
    lPatient.setAMDFamilyHistory(AnswerNo);
    lPatient.setEyeColour(EyeColourHazel);
    return lPatient;
}

// The fields a list of patients shows, as one text.
QString listFields(const Patient &aPatient)
{
    const Address &lAddress = aPatient.address();
    const EDate &lBirth = aPatient.dateBirth();
    // Joined with '|': identifier, full name, sex as a number, birth date unpadded (1948-2-29),
    // both address lines, city, province, zip, medical reference and test counts right then left,
    // so 5 right and 2 left give "5/2"; telephone, notes and the like are left out.
    return QStringList{QString::number(aPatient.pId()), QString::fromStdString(aPatient.name().toString()),
                       QString::number(aPatient.sex()),
                       QStringLiteral("%1-%2-%3").arg(lBirth.year()).arg(lBirth.month()).arg(lBirth.day()),
                       QString::fromStdString(lAddress.addressLine1()), QString::fromStdString(lAddress.addressLine2()),
                       QString::fromStdString(lAddress.city()), QString::fromStdString(lAddress.province()),
                       QString::fromStdString(lAddress.zip()), QString::fromStdString(aPatient.medicalReference()),
                       QStringLiteral("%1/%2").arg(aPatient.numberOfTests(EyeRight)).arg(aPatient.numberOfTests(EyeLeft))}
        .join(QLatin1Char('|'));
}

// The model's own session of this thread.
QSqlDatabase modelSession()
{
    // Takes the first connection whose name starts with "fv_model_", passing false so it is not
    // opened here; with none it returns a default, invalid QSqlDatabase, which the callers' isOpen
    // check or later reads then fail on.
    for (const QString &lName : QSqlDatabase::connectionNames())
        if (lName.startsWith(QLatin1String("fv_model_")))
            return QSqlDatabase::database(lName, false);
    return QSqlDatabase();
}

} // namespace

// The search's list of patients, and the change hints that keep such lists current.
class TestModelPatientList : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    void aSearchListsWhatAListShows()
    {
        FvTest::TestDatabase lDb("list_fields");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lStored = fullPatient("Ölberg");
        QCOMPARE(mModel->addThisPatient(lStored, "op"), 0);
        QSqlQuery lCounts(lDb.connection());
        // The counts are written straight into every row, and only one patient exists here.
        QVERIFY(lCounts.exec("UPDATE patients SET tests_left = 2, tests_right = 5"));

        // The expected record carries the same counts, so both listFields and the == against
        // getPatient's result match.
        lStored.setNumberOfTests(EyeLeft, 2);
        lStored.setNumberOfTests(EyeRight, 5);

        // Searched by fragments, and every patient (which the model reads another way).
        Patient lProbe;
        // The fragments differ in case from what is stored ("Ölberg", "Zoë", "MR-7"), so the one
        // match proves the search ignores case.
        lProbe.setName(Name("öl", "ZO"));
        lProbe.setMedicalReference("mr-");
        // The empty Patient as the second probe lists every patient.
        for (const Patient &lSearch : {lProbe, Patient()}) {
            std::vector<Patient> lFound;
            QCOMPARE(mModel->findPatient("", lSearch, lFound, false), 0);
            QCOMPARE(lFound.size(), std::size_t(1));
            const Patient &lListed = lFound.front();
            QCOMPARE(listFields(lListed), listFields(lStored));
            QCOMPARE(lListed.name().title(), std::string("Dr"));
            // The rest is left at its unknown value; the whole record comes from getPatient.
            QVERIFY(lListed.notes().empty());
            QVERIFY(lListed.address().telephone().empty());
            QCOMPARE(lListed.weight(), 0.0);
            QCOMPARE(lListed.fagsPerDay(), -1);
            Patient lWhole;
            lWhole.setPId(lListed.pId());
            QCOMPARE(mModel->getPatient(lWhole), 0);
            // Only the identifier is set, so everything compared here, the edited counts included,
            // comes from getPatient's read.
            QVERIFY(lWhole == lStored);
        }
    }

    void aBusySessionStillGivesTheSameList()
    {
        FvTest::TestDatabase lDb("list_busy");
        QCOMPARE(mModel->initialise(false), 0);
        // "abbot" and "Abbot" differ only in case, so their order rests on the identifier: "abbot"
        // is added first and must be listed first, as the last two checks require.
        for (const char *lFamily : {"Baker", "abbot", "Zeta", "Abbot"}) {
            Patient lPatient = fullPatient(lFamily);
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        }
        std::vector<Patient> lQuiet;
        QCOMPARE(mModel->findPatient("", Patient(), lQuiet, false), 0);
        QCOMPARE(lQuiet.size(), std::size_t(4));

        // A forward-only read of QtSql's still runs on the session: the search takes QtSql's road.
        QSqlDatabase lSession = modelSession();
        QVERIFY(lSession.isOpen());
        QSqlQuery lPending(lSession);
        lPending.setForwardOnly(true);
        // One next() leaves the 100000-row result unfinished, so the session is still busy while
        // findPatient runs.
        QVERIFY(lPending.exec("SELECT generate_series(1, 100000)"));
        QVERIFY(lPending.next());
        std::vector<Patient> lBusy;
        QCOMPARE(mModel->findPatient("", Patient(), lBusy, false), 0);
        QCOMPARE(lBusy.size(), lQuiet.size());
        // Row by row, the busy read must give the same fields in the same order as the quiet one.
        for (std::size_t i = 0; i < lQuiet.size(); ++i)
            QCOMPARE(listFields(lBusy[i]), listFields(lQuiet[i]));
        QCOMPARE(QString::fromStdString(lQuiet[0].name().familyName()), QStringLiteral("abbot"));
        QCOMPARE(QString::fromStdString(lQuiet[1].name().familyName()), QStringLiteral("Abbot"));
    }

    // The list's order is the server's byte order of the folded names (its C collation), then
    // the identifier: asked of the server itself here, for names that agree in their first
    // eight bytes or differ only after them, of exactly eight bytes, and beyond ASCII. Both
    // roads, libpq's own and QtSql's, give it, with numbers beyond 32 bits and below zero.
    void theListComesInTheServersOrder()
    {
        FvTest::TestDatabase lDb("list_order");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lQuery(lDb.connection());
        // The sequence is moved so every new identifier is above 4294967290, beyond 32 bits; the
        // check after each search relies on this.
        QVERIFY(lQuery.exec("SELECT setval('patients_patient_id_seq', 4294967290)"));
        // Twelve names: three that fold to the same first eight bytes "fitzgera", "Abercrom" of
        // exactly eight bytes three times (twice with the same given name, so those fall to the
        // identifier), one beyond ASCII and one all empty.
        const char *const lNames[][2] = {{"Fitzgeraldine", "Ann"}, {"fitzgerald", "Bo"},   {"FITZGERALDO", "Cy"},
                                         {"Abercrom", "Di"},       {"Abercromby", "Ed"},   {"abercrom", "Di"},
                                         {"Ölberg", "Fay"},        {"Zed", "Gus"},         {"Fitzgerald", "Bonaventura"},
                                         {"fitzgerald", "Bonaventure"}, {"Abercrom", "Di"}, {"", ""}};
        for (const auto &lName : lNames) {
            Patient lPatient;
            lPatient.setName(Name(lName[0], lName[1]));
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        }
        // The "zed" row gets a count below zero, a count above 32767 and sex -1, which both reads
        // must return unchanged.
        QVERIFY(lQuery.exec("UPDATE patients SET tests_left = -2, tests_right = 40000, sex = -1"
                            " WHERE family_folded = 'zed'"));
        // The expected order is asked of the server itself, using the C collation on the folded
        // columns and then patient_id.
        QVERIFY(lQuery.exec("SELECT patient_id FROM patients"
                            " ORDER BY family_folded COLLATE \"C\", given_folded COLLATE \"C\", patient_id"));
        QStringList lServers;
        while (lQuery.next())
            lServers << lQuery.value(0).toString();
        QCOMPARE(lServers.size(), 12);

        // The first pass leaves the session idle; the second leaves a 1000-row forward-only read
        // pending on it.
        for (bool lBusy : {false, true}) {
            QSqlQuery lPending(modelSession());
            if (lBusy) {
                lPending.setForwardOnly(true);
                QVERIFY(lPending.exec("SELECT generate_series(1, 1000)"));
                QVERIFY(lPending.next());
            }
            std::vector<Patient> lFound;
            QCOMPARE(mModel->findPatient("", Patient(), lFound, false), 0);
            QStringList lListed;
            for (const Patient &lPatient : lFound) {
                lListed << QString::number(lPatient.pId());
                if (lPatient.name().familyName() == "Zed") {
                    QCOMPARE(lPatient.numberOfTests(EyeLeft), -2);
                    QCOMPARE(lPatient.numberOfTests(EyeRight), 40000);
                    QCOMPARE(static_cast<int>(lPatient.sex()), -1);
                }
            }
            QCOMPARE(lListed, lServers);
            QVERIFY(lFound.front().pId() > 4294967290LL);
        }
    }

    // The driver is set to manual with a succeeding outcome and the test is run to its end, so a
    // current result exists when it is saved.
    void aSavedResultIsAChangeOfItsPatient()
    {
        FvTest::TestDatabase lDb("list_result");
        QCOMPARE(mModel->initialise(false), 0);
        MPTestDriver::setManual(true);
        MPTestDriver::setOutcome(MPTestDriver::Succeed);
        Patient lPatient = fullPatient("Tested");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(lPatient.pId(), EyeRight, lFilled), 0);
        mModel->clearCurrentResult();
        Instrument::instance()->setState(Instrument::Ready);
        QCOMPARE(mModel->startMPTest(lPatient.pId(), EyeRight, true), 0);
        MPTestDriver::runToEnd();

        RecordingListeners lListeners;
        // This first take empties anything recorded so far, so lEvents holds only what the save
        // sends.
        lListeners.take();
        QCOMPARE(mModel->saveCurrentResultToDb("op"), 0);
        const std::vector<std::string> lEvents = lListeners.take();
        // The counts a list shows changed: the patient hint comes with the result's.
        QVERIFY(std::find(lEvents.begin(), lEvents.end(), "db 5") != lEvents.end());
        QVERIFY(std::find(lEvents.begin(), lEvents.end(), "db 2") != lEvents.end());
        std::vector<Patient> lListed;
        QCOMPARE(mModel->findPatient("", Patient(), lListed, false), 0);
        // The only patient now lists one right-eye test.
        QCOMPARE(lListed.at(0).numberOfTests(EyeRight), 1);
        mModel->abortMPTest();
        MPTestDriver::waitForEvents();
    }
};

QTEST_GUILESS_MAIN(TestModelPatientList)
#include "tst_model_patient_list.moc"
