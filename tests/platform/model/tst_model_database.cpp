/*
 * Drives the shared Model singleton against a live PostgreSQL server and checks both the codes its
 * calls return and the rows they leave behind. Each slot builds a fresh FvTest::TestDatabase,
 * calls initialise(false), works through the model's public calls, and often inspects or alters
 * the data through a second SQL session of its own. Helpers in the anonymous namespace build
 * patients, read the audit trail, end or refuse server sessions, run one named desk action, and
 * fingerprint the whole database. Data-driven slots pair a _data function with QFETCH, and the
 * actions() list feeds both session slots.
 */
#include "recording_listeners.h"
#include "silent_desk.h"
#include "test_database.h"

#include "model/model.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <thread>

using namespace Veskar;

namespace {

// Builds a patient with only name, medical reference and birth date set, always with the title
// "Dr". The default birth date is the one findPatientBySurnameAndBirth probes with, and the one
// the "find by surname and birth" action relies on.
Patient makePatient(const std::string &aFamily, const std::string &aGiven, const std::string &aReference,
                    const EDate &aBirth = EDate(1960, 5, 17, false))
{
    Patient lPatient;
    lPatient.setName(Name(aFamily, aGiven, "Dr"));
    lPatient.setMedicalReference(aReference);
    lPatient.setDateBirth(aBirth);
    return lPatient;
}

// Reduces a search result to its family names in the vector's order, so that both the content and
// the order of a search can be compared in one QCOMPARE.
std::vector<std::string> familyNames(const std::vector<Patient> &aPatients)
{
    std::vector<std::string> lNames;
    for (const Patient &lPatient : aPatients)
        lNames.push_back(lPatient.name().familyName());
    return lNames;
}

// Audit rows as "author|text|response", oldest first.
QStringList auditRows(FvTest::TestDatabase &aDb)
{
    QSqlQuery lQuery(aDb.connection());
    // Ordering by audit_id gives the rows in the order their ids were assigned. Without it
    // PostgreSQL may return them in any order, and the before/after trail comparisons in the
    // stale-edit and server-away slots would fail at random.
    lQuery.exec("SELECT operator_name, value, database_response FROM audit_log ORDER BY audit_id");
    QStringList lRows;
    while (lQuery.next())
        lRows << lQuery.value(0).toString() + "|" + lQuery.value(1).toString() + "|" + lQuery.value(2).toString();
    return lRows;
}

// Ends every session of the model on that database, as a restart of the server does, and
// waits until they are gone.
bool endModelSessions(FvTest::TestDatabase &aDb)
{
    // The test's own session as it is: opening it again may be refused.
    QSqlDatabase lSession = QSqlDatabase::database(aDb.name(), false);
    // The query runs on the test's own backend. The pid <> pg_backend_pid() filter keeps that
    // backend alive while every other session on this database, the model's included, is
    // terminated.
    QSqlQuery lQuery(lSession.isOpen() ? lSession : aDb.connection());
    // Returns false when no session was terminated, so a slot that expects to cut the model off
    // fails instead of passing on a no-op.
    if (!lQuery.exec(QStringLiteral("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                    " WHERE datname = current_database() AND pid <> pg_backend_pid()"))
        || !lQuery.next() || lQuery.value(0).toInt() == 0)
        return false;
    // pg_terminate_backend only signals the backends, which leave pg_stat_activity a moment later.
    // The same count is therefore polled for up to 20 seconds until no other session remains.
    return QTest::qWaitFor(
        [&lQuery]() {
            return lQuery.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                              " AND pid <> pg_backend_pid()"))
                   && lQuery.next() && lQuery.value(0).toInt() == 0;
        },
        20000);
}

// Lets the server take new sessions of the database, or refuse them as a server that is away
// does; the sessions it has stay.
bool allowConnections(FvTest::TestDatabase &aDb, bool aAllow)
{
    // The change is made from a separate session on the "postgres" database under a fixed
    // connection name. It uses the same PGHOST, PGPORT and PGUSER environment the model reads.
    const QString lName = QStringLiteral("fvtest_server");
    bool lDone = false;
    {
        // The inner scope destroys lServer before removeDatabase runs. Qt warns and keeps a
        // connection that is removed while a QSqlDatabase handle to it is still alive.
        QSqlDatabase lServer = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), lName);
        lServer.setHostName(qEnvironmentVariable("PGHOST"));
        lServer.setPort(qEnvironmentVariableIntValue("PGPORT"));
        lServer.setUserName(qEnvironmentVariable("PGUSER"));
        lServer.setDatabaseName(QStringLiteral("postgres"));
        // lDone is true only if the session opened and the ALTER succeeded. The && skips the ALTER
        // when open fails.
        lDone = lServer.open()
                && QSqlQuery(lServer).exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2")
                                               .arg(aDb.name(), aAllow ? QStringLiteral("true") : QStringLiteral("false")));
        lServer.close();
    }
    QSqlDatabase::removeDatabase(lName);
    return lDone;
}

// One action of a desk on the patient aId, as its result code.
int runAction(const QString &aAction, FerovanPid aId)
{
    // Each known action string picks one model call, and only its return code is passed on. Any
    // other string, such as "count rows", falls through to countRows on the patients table.
    Model *lModel = Model::instance();
    if (aAction == "find patients") {
        std::vector<Patient> lFound;
        // An empty probe with false lists every patient, as the first row of the fragment search
        // shows.
        return lModel->findPatient("", Patient(), lFound, false);
    }
    if (aAction == "find by surname and birth") {
        std::vector<Patient> lFound;
        // Probes for the surname "Before" with the default birth date: the patient the session
        // slots add first.
        return lModel->findPatient("", makePatient("Before", "", ""), lFound, true);
    }
    // The remaining actions work on a patient known only by its id; aId always comes from a
    // patient the caller stored.
    Patient lPatient;
    lPatient.setPId(aId);
    if (aAction == "read a patient")
        return lModel->getPatient(lPatient);
    if (aAction == "add a patient") {
        Patient lNew = makePatient("Added", "", "");
        return lModel->addThisPatient(lNew, "op");
    }
    if (aAction == "edit a patient") {
        // A failed read returns its own code at once. Otherwise the read fills the record, its row
        // version included, which the edit then presents.
        if (const int lRead = lModel->getPatient(lPatient))
            return lRead;
        // Appending "+" makes each call a real change of the notes, even when the action is run
        // twice.
        lPatient.setNotes(lPatient.notes() + "+");
        return lModel->editThisPatient(lPatient, "op");
    }
    if (aAction == "dosages") {
        std::vector<Dosage> lDosages;
        return lModel->getDosagesFromThisPatient(lPatient, lDosages);
    }
    if (aAction == "results") {
        std::vector<Result> lResults;
        // Default EDate values leave both ends of the period open, as the "open ends" row of the
        // results slot shows.
        return lModel->getAllResultsBetweenDates(lPatient, EDate(), EDate(), lResults);
    }
    if (aAction == "operators") {
        std::vector<Operator> lOperators;
        return lModel->getAll(lOperators);
    }
    if (aAction == "changed since the backup") {
        bool lChanged = false;
        return lModel->dirtyDatabase(lChanged);
    }
    int64_t lCount = 0;
    // This reaches past the model to its connection object directly, which is how a raw call is
    // also tested after a session ends.
    return lModel->dbManager->connection->countRows("patients", lCount);
}

// Every row of every table of the database and where each sequence stands, as one text.
QString everythingStored(QSqlDatabase aDb)
{
    // Lists the public tables, then gives each one's row count and an md5 of all its rows as text,
    // and finally each public sequence's last value. Two calls give equal texts only if no row and
    // no sequence moved. This is how a refused write is shown to have stored nothing, the audit
    // trail and sequences included.
    QSqlQuery lQuery(aDb);
    QStringList lTables;
    lQuery.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = 'public' ORDER BY 1"));
    while (lQuery.next())
        lTables << lQuery.value(0).toString();
    QString lText;
    for (const QString &lTable : lTables) {
        // Rows are sorted by their text before hashing, so the digest does not depend on where
        // PostgreSQL keeps them. coalesce turns the NULL aggregate of an empty table into '', so
        // an empty table still gives "0 " followed by a digest.
        lQuery.exec(QStringLiteral("SELECT count(*) || ' ' || md5(coalesce(string_agg(t::text, E'\\n' ORDER BY t::text), ''))"
                                   " FROM public.%1 t")
                        .arg(lTable));
        // A table whose query fails shows "?" instead of ending the loop, so the other tables are
        // still compared.
        lText += lTable + QLatin1Char(' ') + (lQuery.next() ? lQuery.value(0).toString() : QStringLiteral("?")) + QLatin1Char('\n');
    }
    // last_value is NULL for a sequence never drawn from, so coalesce reports it as 0. A single
    // nextval anywhere then changes the text, even when its transaction rolled back.
    lQuery.exec(QStringLiteral("SELECT string_agg(sequencename || ' ' || coalesce(last_value, 0), ', ' ORDER BY 1)"
                               " FROM pg_sequences WHERE schemaname = 'public'"));
    return lText + (lQuery.next() ? lQuery.value(0).toString() : QStringLiteral("?"));
}

// Shared data for the two session slots. Each row's tag and value are the same runAction string,
// and "count rows" is the one that reaches the fall-through case.
void actions()
{
    QTest::addColumn<QString>("action");
    for (const char *lAction : {"find patients", "find by surname and birth", "read a patient", "add a patient",
                                "edit a patient", "dosages", "results", "operators", "changed since the backup",
                                "count rows"})
        QTest::newRow(lAction) << QString::fromLatin1(lAction);
}

} // namespace

// Every slot uses the one Model held in mModel. Each slot makes its own TestDatabase and calls
// initialise(false) before using the model, so no slot relies on the state an earlier one left.
class TestModelDatabase : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    // prepare is a ';'-separated script. The word INIT runs initialise once to lay down the
    // schema, and any other step is SQL run on the test's session. expected is the code of the
    // next initialise: 0 for an empty or current database, 4 for a later schema_version, 11 for a
    // patients table or a version it does not read.
    void initialiseReportsTheStateOfTheDatabase_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty database gets the schema") << "" << 0;
        QTest::newRow("patients of an unknown older version") << "CREATE TABLE patients (id int)" << 11;
        QTest::newRow("schema of a newer version") << "INIT;UPDATE fv_meta SET schema_version = 99" << 4;
        QTest::newRow("schema of a version before any we read") << "INIT;UPDATE fv_meta SET schema_version = 0" << 11;
        QTest::newRow("our own schema again") << "INIT" << 0;
    }
    void initialiseReportsTheStateOfTheDatabase()
    {
        QFETCH(QString, prepare);
        QFETCH(int, expected);
        FvTest::TestDatabase lDb("init");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        // SkipEmptyParts makes the empty prepare run no step, so the first row calls initialise on
        // a bare database.
        for (const QString &lStep : prepare.split(';', Qt::SkipEmptyParts)) {
            if (lStep == "INIT") {
                QCOMPARE(mModel->initialise(false), 0);
            } else {
                QSqlQuery lQuery(lDb.connection());
                QVERIFY2(lQuery.exec(lStep), qPrintable(lQuery.lastError().text()));
            }
        }
        // The same database may be initialised twice: the "our own schema again" row expects a
        // second initialise of a current schema to give 0 as well.
        QCOMPARE(mModel->initialise(false), expected);
        // Ties the code to the connection for every row: a failed initialise must leave no
        // connection, and a successful one must leave one.
        QCOMPARE(mModel->dbManager->connection != nullptr, expected == 0);
        if (expected == 0) {
            int64_t lCount = -1;
            // Only successful rows get here. A 0 code with a count of 0 shows that patients exists
            // and that initialise stored no patient.
            QCOMPARE(mModel->dbManager->connection->countRows("patients", lCount), 0);
            QCOMPARE(lCount, int64_t(0));
        }
    }

    void initialiseWithoutAServerGivesTwoAndLeavesNoConnection()
    {
        const QByteArray lHost = qgetenv("PGHOST");
        // A socket folder that does not exist makes the connect fail. PGHOST is put back before
        // any QCOMPARE, because a failing QCOMPARE returns at once and would leave the later slots
        // without a server.
        qputenv("PGHOST", "/nonexistent-socket-folder");
        const int lResult = mModel->initialise(false);
        qputenv("PGHOST", lHost);
        QCOMPARE(lResult, 2);
        QVERIFY(mModel->dbManager->connection == nullptr);
        std::vector<Patient> lPatients;
        // With no connection, reads and writes alike return 2 instead of trying again.
        QCOMPARE(mModel->findPatient("", Patient(), lPatients, false), 2);
        Patient lPatient = makePatient("Nobody", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 2);
        // The failed add assigns no id: the patient keeps -1.
        QCOMPARE(lPatient.pId(), FerovanPid(-1));
        bool lChanged = false;
        QCOMPARE(mModel->dirtyDatabase(lChanged), 2);
    }

    void everyFieldOfAPatientRoundTrips_data()
    {
        // Each text goes into every string field with a distinct suffix, so a column swapped with
        // another, or a value cut at a quote, semicolon, backslash or line break, would show in
        // the comparison.
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Smith";
        QTest::newRow("quotes and semicolons") << "O'Brien\"; DROP TABLE patients; --";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë Ølberg 山田 🙂");
        QTest::newRow("line breaks and blanks") << "  first line\nsecond\r\nthird  ";
        QTest::newRow("backslashes and percent") << "a\\b%c_d";
    }
    void everyFieldOfAPatientRoundTrips()
    {
        QFETCH(QString, text);
        FvTest::TestDatabase lDb("roundtrip");
        QCOMPARE(mModel->initialise(false), 0);
        const std::string lText = text.toStdString();
        Patient lPatient;
        lPatient.setName(Name(lText + "f", lText + "g", lText + "t"));
        lPatient.setSex(SexMale);
        // 29 February 1948 is a leap day and must be stored and read back as that date.
        lPatient.setDateBirth(EDate(1948, 2, 29, false));
        Address lAddress;
        lAddress.setAddressLine1(lText + "1");
        lAddress.setAddressLine2(lText + "2");
        lAddress.setCity(lText + "c");
        lAddress.setProvince(lText + "p");
        lAddress.setZip(lText + "z");
        lAddress.setCountry(lText + "C");
        lAddress.setTelephone(lText + "T");
        lAddress.setMobile(lText + "M");
        lAddress.setFax(lText + "F");
        lAddress.setEmail(lText + "E");
        lAddress.setWebsite(lText + "W");
        lPatient.setAddress(lAddress);
        lPatient.setMedicalReference(lText + "r");
        lPatient.setNotes(lText + "n");
        lPatient.setIntraOcularLensFitted(EyeRight, true);
        lPatient.setEyeAge(EyeRight, 7);
        // Extreme values go in too: 65535 as an eye age, -1 fags per day and zero vegetable
        // portions must all come back unchanged.
        lPatient.setEyeAge(EyeLeft, 65535);
        lPatient.setDiabetes(AnswerYes);
        lPatient.setWeight(72.35);
        lPatient.setHeight(0.1 + 0.2); // not exactly representable: must still come back bit for bit
        lPatient.setFagsPerDay(-1);
        lPatient.setAlcoholPerWeek(14);
        lPatient.setVegetablePortionsPerDay(0);
        lPatient.setAMDFamilyHistory(AnswerNo);
        lPatient.setEyeColour(EyeColourOther);

        // The audit author is the text itself, so the trail row checked at the end starts with it.
        QCOMPARE(mModel->addThisPatient(lPatient, lText), 0);
        QVERIFY(lPatient.pId() > 0);

        Patient lRead;
        lRead.setPId(lPatient.pId());
        QCOMPARE(mModel->getPatient(lRead, false), 0);
        QVERIFY(lRead == lPatient);
        // The double is compared on its own as well: 0.1 + 0.2 must come back exactly, which a
        // conversion through text with too few significant digits would lose.
        QCOMPARE(lRead.height(), 0.1 + 0.2);
        QCOMPARE(lRead.notes(), lText + "n");

        std::vector<Patient> lAll;
        // getAll reads whole patients by another path. With one patient stored, it must give the
        // same record.
        QCOMPARE(mModel->getAll(lAll), 0);
        QCOMPARE(lAll.size(), std::size_t(1));
        QVERIFY(lAll[0] == lPatient);
        // The trail row is built from the author text and must match exactly, so the text is
        // stored there unaltered as well.
        QVERIFY(auditRows(lDb).contains(text + "|Add patient|OK"));
    }

    // Values the program itself never writes (another version's, or a hand-edited row) come
    // back as stored, so that a screen can tell them from the ones it offers.
    // Both readers of whole patients (the search and the record templates) name their columns:
    // a table whose columns stand elsewhere (one dropped, one added) reads the same.
    void aPatientReadsTheSameWhereverItsColumnsStand()
    {
        FvTest::TestDatabase lDb("columns");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Placed", "Pia", "P7");
        lPatient.setNotes("notes");
        lPatient.setEyeColour(EyeColourOther);
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        QSqlQuery lSql(lDb.connection());
        // The test counts are set by SQL, outside the model, so every reader has to find them by
        // column name.
        QVERIFY(lSql.exec("UPDATE patients SET tests_left = 3, tests_right = 4"));
        // The row version is taken before the columns move, and all three reads below must report
        // this same value.
        QVERIFY(lSql.exec("SELECT row_version FROM patients") && lSql.next());
        const qlonglong lVersion = lSql.value(0).toLongLong();
        // Dropping reference_folded and adding a column at the end shifts where every following
        // column stands in a SELECT *. A reader that went by position would mix up the fields.
        QVERIFY(lSql.exec("ALTER TABLE patients DROP COLUMN reference_folded, ADD COLUMN later text DEFAULT 'x'"));

        Patient lSearched;
        lSearched.setPId(lPatient.pId());
        QCOMPARE(mModel->getPatient(lSearched), 0);
        Patient lEntry;
        lEntry.setPId(lPatient.pId());
        QCOMPARE(mModel->getEntry(lEntry), 0);
        std::vector<Patient> lAll;
        QCOMPARE(mModel->getAll(lAll), 0);
        QCOMPARE(lAll.size(), std::size_t(1));
        // The three readers are the search by id, the getEntry template and getAll. Each must give
        // an equal patient, the same row version and both test counts.
        for (const Patient &lRead : {lSearched, lEntry, lAll[0]}) {
            QVERIFY(lRead == lPatient);
            QCOMPARE(lRead.rowVersion(), int64_t(lVersion));
            QCOMPARE(lRead.numberOfTests(EyeLeft), 3);
            QCOMPARE(lRead.numberOfTests(EyeRight), 4);
        }
    }

    // A patient carries the key it was added under; a copy of it added as a new patient is one:
    // it is stored beside it under a key of its own, never taken for a send again of the first
    // add.
    void aStoredPatientAddedAgainIsANewPatient()
    {
        FvTest::TestDatabase lDb("copyadd");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lFirst = makePatient("Copied", "Cora", "C1");
        QCOMPARE(mModel->addThisPatient(lFirst, "op"), 0);
        // After an add, the patient passed in holds no add key; only a read fills it.
        QVERIFY(lFirst.addKey().empty());
        Patient lCopy;
        lCopy.setPId(lFirst.pId());
        QCOMPARE(mModel->getPatient(lCopy), 0);
        QVERIFY(!lCopy.addKey().empty());
        // Resetting the id to -1 marks the copy as new, while the key it read from the stored row
        // stays on it.
        lCopy.setPId(-1);
        QCOMPARE(mModel->addThisPatient(lCopy, "op"), 0);
        QVERIFY(lCopy.pId() > lFirst.pId());
        QSqlQuery lSql(lDb.connection());
        // Two distinct add_key values for the one family name show the copy got a key of its own
        // and was not taken for a repeat of the first add.
        QVERIFY(lSql.exec("SELECT count(DISTINCT add_key) FROM patients WHERE family_name = 'Copied'") && lSql.next());
        QCOMPARE(lSql.value(0).toInt(), 2);
    }

    void codesOutsideTheProgramsRangeComeBackAsStored_data()
    {
        // Row one holds values the program offers. The other rows hold sex, answer and colour
        // numbers the row names call outside that range.
        QTest::addColumn<int>("sex");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("colour");
        QTest::newRow("the program's own") << 1 << 2 << 10;
        QTest::newRow("other than 0 and 1 for sex") << 2 << 0 << 0;
        QTest::newRow("outside 0..2 and unnamed colours") << 7 << 5 << 9;
    }
    void codesOutsideTheProgramsRangeComeBackAsStored()
    {
        QFETCH(int, sex);
        QFETCH(int, answer);
        QFETCH(int, colour);
        FvTest::TestDatabase lDb("codes");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Code", "Cy", "");
        // static_cast stores the int in the enum unchanged. The read-back compares as int, so any
        // mapping or clamping on either side would fail.
        lPatient.setSex(static_cast<Sex>(sex));
        lPatient.setDiabetes(static_cast<Answer>(answer));
        lPatient.setAMDFamilyHistory(static_cast<Answer>(answer));
        lPatient.setEyeColour(static_cast<EyeColour>(colour));
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Patient lRead;
        lRead.setPId(lPatient.pId());
        QCOMPARE(mModel->getPatient(lRead), 0);
        QCOMPARE(int(lRead.sex()), sex);
        QCOMPARE(int(lRead.diabetes()), answer);
        QCOMPARE(int(lRead.AMDFamilyHistory()), answer);
        QCOMPARE(int(lRead.eyeColour()), colour);
    }

    void addAndEditReportTheirChangeAfterTheCallFromTheModelsThread()
    {
        FvTest::TestDatabase lDb("events");
        QCOMPARE(mModel->initialise(false), 0);
        // Listeners start recording only now, after initialise. take() returns each event as text,
        // and noneOn tells whether any event arrived on the given thread.
        RecordingListeners lListeners;
        Patient lPatient = makePatient("Event", "Eve", "E1");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        lPatient.setNotes("changed");
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        // One add and one edit must give exactly "db 1", "db 9", "db 2", "db 9" in this order. An
        // extra, missing or reordered event fails the whole comparison.
        const std::vector<std::string> lExpected{"db 1", "db 9", "db 2", "db 9"};
        QCOMPARE(lListeners.take(), lExpected);
        // No event may arrive on the calling thread. They came from the model's own thread, by the
        // time take() ran.
        QVERIFY(lListeners.noneOn(QThread::currentThread()));

        Patient lRead;
        lRead.setPId(lPatient.pId());
        QCOMPARE(mModel->getPatient(lRead), 0);
        // The edited notes are read back to show the edit reached the database, not just the
        // events.
        QCOMPARE(lRead.notes(), std::string("changed"));
    }

    void editAndGetOfAnUnknownPatientFailWithoutWriting()
    {
        FvTest::TestDatabase lDb("unknown");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Ghost", "", "");
        lPatient.setPId(4242);
        // Id 4242 names no patient in an empty database, so both the edit and the read give 3.
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 3);
        QCOMPARE(mModel->getPatient(lPatient), 3);
        lPatient.setPId(-1);
        // A patient that was never stored (id -1) is refused with 4, a different code from an
        // unknown id.
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 4);
        int64_t lCount = -1;
        // The table is still empty, so neither failed edit added a row in place of the missing
        // one.
        QCOMPARE(mModel->dbManager->connection->countRows("patients", lCount), 0);
        QCOMPARE(lCount, int64_t(0));
        // Nothing was changed, so nothing enters the trail either.
        QCOMPARE(auditRows(lDb).size(), 0);
    }

    // Two desks hold one record as read: the second save never overwrites the first one's
    // change, nor a record that is gone; it writes nothing, not even to the trail.
    void anEditOverAChangeMadeElsewhereWritesNothing_data()
    {
        // record picks a patient or the practice, and elsewhere picks how another desk or program
        // changed it. expected is the code for this desk's later save: 8 when the record changed,
        // 3 when its id no longer exists.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<int>("expected");
        QTest::newRow("patient edited at another desk") << "patient" << "edit" << 8;
        QTest::newRow("patient removed by a restore") << "patient" << "remove" << 3;
        // A desk of an earlier version, or any other client, writes with its own statements.
        QTest::newRow("patient changed by another program") << "patient" << "sql" << 8;
        QTest::newRow("practice changed by another program") << "practice" << "sql" << 8;
        QTest::newRow("practice edited at another desk") << "practice" << "edit" << 8;
        // A restore deletes the practice and adds it again under a new id, so this desk's id is
        // gone: 3.
        QTest::newRow("practice replaced by a restore") << "practice" << "replace" << 3;
        // This desk never stored a practice. Its save, after another desk entered one, is refused
        // rather than adding a second.
        QTest::newRow("practice added at another desk") << "practice" << "add" << 8;
    }
    void anEditOverAChangeMadeElsewhereWritesNothing()
    {
        QFETCH(QString, record);
        QFETCH(QString, elsewhere);
        QFETCH(int, expected);
        FvTest::TestDatabase lDb("stale");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lSql(lDb.connection());
        if (record == "patient") {
            Patient lHere = makePatient("Stale", "Sam", "S1");
            QCOMPARE(mModel->addThisPatient(lHere, "A"), 0);
            // lThere copies lHere, row version included, so the two stand for two desks that read
            // the same row.
            Patient lThere = lHere;
            if (elsewhere == "edit") {
                lThere.setNotes("from the other desk");
                QCOMPARE(mModel->editThisPatient(lThere, "B"), 0);
                // A successful edit moves the row version, and only lThere learns the new one.
                QVERIFY(lThere.rowVersion() != lHere.rowVersion());
            } else if (elsewhere == "sql") {
                // This update bypasses the model, yet the row still expects 8. The version the
                // save checks must therefore change on an update the model did not make.
                QVERIFY(lSql.exec("UPDATE patients SET notes = 'from another program'"));
            } else {
                QVERIFY(lSql.exec("DELETE FROM patients"));
            }
            // The trail is taken just before the stale save, so the comparison after it shows the
            // refusal added no audit row, not even a failed one.
            const QStringList lAudit = auditRows(lDb);
            lHere.setMedicalReference("from this desk");
            QCOMPARE(mModel->editThisPatient(lHere, "A"), expected);
            QCOMPARE(auditRows(lDb), lAudit);
            Patient lStored;
            lStored.setPId(lHere.pId());
            // The stored record is read back; only the "remove" row finds it gone.
            QCOMPARE(mModel->getPatient(lStored), elsewhere == "remove" ? 3 : 0);
            if (elsewhere == "sql")
                QCOMPARE(lStored.notes(), std::string("from another program"));
            if (elsewhere == "edit") {
                QVERIFY(lStored == lThere);
                // Read again, the edit goes over what is stored now.
                lStored.setMedicalReference("from this desk");
                // Edited from the fresh read, this desk's save goes through, and now the other
                // desk's copy is the stale one: 8.
                QCOMPARE(mModel->editThisPatient(lStored, "A"), 0);
                QCOMPARE(mModel->editThisPatient(lThere, "B"), 8);
            }
            return;
        }
        Practice lHere;
        // In the "add" row lHere is never stored, so it carries no id or row version.
        if (elsewhere != "add") {
            lHere.setName("Eye Care");
            QCOMPARE(mModel->addThePractice(lHere, "A"), 0);
        }
        // lThere starts from lHere, so in the "edit" row it carries the practice's stored id and
        // version, and in the "add" row it carries none.
        Practice lThere = lHere;
        lThere.setName("Eye Care Ltd");
        if (elsewhere == "edit") {
            QCOMPARE(mModel->editThePractice(lThere, "B"), 0);
        } else if (elsewhere == "sql") {
            QVERIFY(lSql.exec("UPDATE practices SET name = 'Eye Care Ltd'"));
        } else if (elsewhere == "replace") {
            QVERIFY(lSql.exec("DELETE FROM practices"));
            QCOMPARE(mModel->addThePractice(lThere, "B"), 0);
        } else {
            // The "add" row: an edit with no practice stored adds one, as
            // thePracticeIsEditedInPlaceOrAddedWhenMissing shows.
            QCOMPARE(mModel->editThePractice(lThere, "B"), 0);
        }
        const QStringList lAudit = auditRows(lDb);
        lHere.setName("Eye Care & Co");
        // In every practice row, this desk's stale save is refused and the trail stays as it was.
        QCOMPARE(mModel->editThePractice(lHere, "A"), expected);
        QCOMPARE(auditRows(lDb), lAudit);
        Practice lStored;
        QCOMPARE(mModel->getEntry(lStored), 0);
        // Whatever happened elsewhere, exactly one practice remains, holding the other desk's
        // name.
        QCOMPARE(lStored.name(), std::string("Eye Care Ltd"));
        QVERIFY(lSql.exec("SELECT count(*) FROM practices") && lSql.next());
        QCOMPARE(lSql.value(0).toInt(), 1);
        // Made from the fresh read, the same change now goes through.
        lStored.setName("Eye Care & Co");
        QCOMPARE(mModel->editThePractice(lStored, "A"), 0);
    }

    // Another desk's session that locked what a write needs and then went silent, never
    // committing (a desk that hung or lost its network in the middle of a write): the write
    // gives up after a few seconds with InUse and leaves nothing half-written, and works as
    // soon as that session is gone. Its change of any record also holds the change counter
    // that every write moves, so any write waits on it.
    void aWriteGivesUpOnALockHeldElsewhereAndWritesNothing_data()
    {
        // held is SQL that a silent session runs and keeps open without committing. The :patient
        // and :other placeholders are replaced with real ids before it runs.
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("action");
        // FOR UPDATE locks only the row of the patient the action targets.
        const QString lPatientRow = QStringLiteral("SELECT 1 FROM patients WHERE patient_id = :patient FOR UPDATE");
        // A no-op update of the other patient still makes the holding session a writer of a
        // patients row. The rows using it expect an add and an operator rename to be blocked all
        // the same.
        const QString lOtherChange = QStringLiteral("UPDATE patients SET notes = notes WHERE patient_id = :other");
        QTest::newRow("the patient's row, editing the patient") << lPatientRow << "edit a patient";
        QTest::newRow("the patient's row, adding a dosage") << lPatientRow << "add a dosage";
        QTest::newRow("another patient changed, adding a patient") << lOtherChange << "add a patient";
        QTest::newRow("another patient changed, renaming an operator") << lOtherChange << "rename an operator";
        // SHARE ROW EXCLUSIVE conflicts with the ROW EXCLUSIVE lock that any insert or update of
        // practices needs.
        QTest::newRow("the practices locked, entering the practice")
            << QStringLiteral("LOCK TABLE practices IN SHARE ROW EXCLUSIVE MODE") << "edit the practice";
        // As a restore under way holds it: the refusal's own audit row does not wait for it either.
        QTest::newRow("the audit trail locked, adding a patient")
            << QStringLiteral("LOCK TABLE audit_log IN SHARE MODE") << "add a patient";
    }
    void aWriteGivesUpOnALockHeldElsewhereAndWritesNothing()
    {
        QFETCH(QString, held);
        QFETCH(QString, action);
        FvTest::TestDatabase lDb("inuse");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Held", "Hal", "H1");
        Patient lOther = makePatient("Other", "Olga", "O1");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        QCOMPARE(mModel->addThisPatient(lOther, "op"), 0);
        Operator lOperator("Olive", true);
        QCOMPARE(mModel->addThisOperator(lOperator, "op"), 0);
        // One text fingerprints everything these writes touch: each patient's id, notes and row
        // version, the dosage count, operator names, the practice count and fv_meta's
        // change_count.
        const QString lData = QStringLiteral(
            "SELECT concat_ws('|', (SELECT string_agg(concat_ws(',', patient_id, notes, row_version), ';' ORDER BY patient_id)"
            " FROM patients), (SELECT count(*) FROM dosages), (SELECT string_agg(name, ',' ORDER BY operator_id)"
            " FROM operators), (SELECT count(*) FROM practices), (SELECT change_count FROM fv_meta))");
        QSqlQuery lSql(lDb.connection());
        QVERIFY(lSql.exec(lData) && lSql.next());
        const QString lBefore = lSql.value(0).toString();

        // Actions with no case here go through runAction, with the held patient as target.
        const auto lRun = [&]() {
            if (action == "add a dosage") {
                Dosage lDosage;
                lDosage.setPatientId(lPatient.pId());
                lDosage.setDescription("Lutein");
                return mModel->addThisDosage(lDosage, "op");
            }
            if (action == "rename an operator")
                return mModel->renameOperator("Olive", "Olivia", lOperator.pId());
            if (action == "edit the practice") {
                Practice lPractice;
                lPractice.setName("Eye Care");
                return mModel->editThePractice(lPractice, "op");
            }
            return runAction(action, lPatient.pId());
        };
        {
            // Scoped so that the holding session is gone before the retry below, which must then
            // succeed.
            FvTest::SilentDesk lElsewhere;
            const QString lHeld = QString(held)
                                      .replace(QLatin1String(":patient"), QString::number(lPatient.pId()))
                                      .replace(QLatin1String(":other"), QString::number(lOther.pId()));
            QVERIFY2(lElsewhere.hold(lHeld), qPrintable(lElsewhere.error()));
            // The write has to give up with InUse instead of waiting forever on the lock.
            QCOMPARE(lRun(), int(ErrorCodes::InUse));
            // The holding session must still be there after the refusal, so the write returned
            // while the lock was still held.
            QVERIFY(!lElsewhere.wasCutOff());
            QVERIFY(lSql.exec(lData) && lSql.next());
            // The fingerprint is unchanged: the refused write left nothing half-written.
            QCOMPARE(lSql.value(0).toString(), lBefore);
        }
        // Once the lock is gone, the same write succeeds and changes the fingerprint, which shows
        // the action really writes.
        QCOMPARE(lRun(), 0);
        QVERIFY(lSql.exec(lData) && lSql.next());
        QVERIFY(lSql.value(0).toString() != lBefore);
    }

    // Two desks find no practice stored and both enter one: the first is stored, the second
    // writes nothing and learns that another desk entered it; the reports never print a
    // second desk's details over the first one's unseen.
    void theFirstPracticeIsAddedByOneDeskOnly_data()
    {
        QTest::addColumn<bool>("atOnce"); // both adds wait at the same time for the table
        QTest::newRow("one after the other") << false;
        QTest::newRow("both at once") << true;
    }
    void theFirstPracticeIsAddedByOneDeskOnly()
    {
        QFETCH(bool, atOnce);
        FvTest::TestDatabase lDb("first_practice");
        QCOMPARE(mModel->initialise(false), 0);
        // Taken once: each connection() opens the session again.
        QSqlDatabase lSession = lDb.connection();
        QSqlQuery lSql(lSession);
        // Each desk is a thread of its own, with a session of its own.
        const auto lAdd = [this](const std::string &aName, int &aResult) {
            Practice lPractice;
            lPractice.setName(aName);
            aResult = mModel->addThePractice(lPractice, aName);
            mModel->dbManager->connection->dropSession();
        };
        int lFirst = -1;
        int lSecond = -1;
        if (atOnce) {
            // The table is held while both desks send their adds, so that both wait for it.
            QVERIFY(lSession.transaction());
            QVERIFY(lSql.exec("LOCK TABLE practices IN ACCESS EXCLUSIVE MODE"));
            std::thread lDeskA(lAdd, "Desk A", std::ref(lFirst));
            std::thread lDeskB(lAdd, "Desk B", std::ref(lSecond));
            QSqlQuery lWaiting(lSession);
            // Polls pg_locks until exactly two requests on practices are waiting, so both adds are
            // known to be queued before the lock is let go.
            const bool lBothWait = QTest::qWaitFor(
                [&lWaiting]() {
                    return lWaiting.exec("SELECT count(*) FROM pg_locks WHERE NOT granted"
                                         " AND relation = 'practices'::regclass")
                           && lWaiting.next() && lWaiting.value(0).toInt() == 2;
                },
                20000);
            // finish() lets go of the last result set before the commit.
            lWaiting.finish();
            QVERIFY(lSession.commit());
            lDeskA.join();
            lDeskB.join();
            // Checked only after both joins. A failing QVERIFY returns at once, and leaving a
            // joinable std::thread to its destructor would terminate the program.
            QVERIFY(lBothWait);
        } else {
            std::thread lDeskA(lAdd, "Desk A", std::ref(lFirst));
            lDeskA.join();
            // Desk B runs on the test thread after A has finished, so the order is fixed in this
            // row.
            lAdd("Desk B", lSecond);
        }
        // One add gets Success and the other Changed. In the concurrent row either desk may win,
        // so min and max are compared instead of each desk's code.
        QCOMPARE(std::min(lFirst, lSecond), int(ErrorCodes::Success));
        QCOMPARE(std::max(lFirst, lSecond), int(ErrorCodes::Changed));
        // The winner is the desk whose add returned 0; its name is the only one stored and the one
        // getEntry reads.
        const std::string lWinner = lFirst == 0 ? "Desk A" : "Desk B";
        QVERIFY(lSql.exec("SELECT name FROM practices"));
        QStringList lStored;
        while (lSql.next())
            lStored << lSql.value(0).toString();
        QCOMPARE(lStored, QStringList{QString::fromStdString(lWinner)});
        Practice lCurrent;
        QCOMPARE(mModel->getEntry(lCurrent), 0);
        QCOMPARE(lCurrent.name(), lWinner);
        // Only the stored add is in the trail as done.
        QVERIFY(lSql.exec("SELECT count(*) FROM audit_log WHERE value LIKE 'Add practice%' AND database_response = 'OK'"));
        QVERIFY(lSql.next());
        QCOMPARE(lSql.value(0).toInt(), 1);
    }

    // A result saved at another desk counts the patient's tests; the record itself is not
    // changed by that, so an edit of it still goes through.
    void aChangeOfTheTestCountsAloneLeavesAnEditValid()
    {
        FvTest::TestDatabase lDb("counts");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lHere = makePatient("Counted", "Cy", "C1");
        QCOMPARE(mModel->addThisPatient(lHere, "A"), 0);
        QSqlQuery lSql(lDb.connection());
        // Raising both counts by SQL stands for a result saved at another desk. lHere still holds
        // its old row version, and the edit must still succeed.
        QVERIFY(lSql.exec("UPDATE patients SET tests_left = tests_left + 1, tests_right = tests_right + 1"));
        lHere.setNotes("edited");
        QCOMPARE(mModel->editThisPatient(lHere, "A"), 0);
    }

    void findPatientMatchesFragmentsLiterally_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty probe lists everyone by family name")
            << "" << "" << "" << QStringList{"100% Pure", "back\\slash", "O'Neil", "Smith", "smithers", "under_score", "Ölberg"};
        QTest::newRow("case-insensitive family fragment") << "" << "SMI" << "" << QStringList{"Smith", "smithers"};
        QTest::newRow("percent is a character") << "" << "%" << "" << QStringList{"100% Pure"};
        QTest::newRow("underscore is a character") << "" << "_" << "" << QStringList{"under_score"};
        QTest::newRow("backslash is a character") << "" << "\\" << "" << QStringList{"back\\slash"};
        QTest::newRow("quote") << "" << "'n" << "" << QStringList{"O'Neil"};
        // Upper-case "ÖL" finds "Ölberg", and "zoË" finds Zoë, so non-ASCII letters also match
        // without regard to case.
        QTest::newRow("non-ASCII folded") << "" << QString::fromUtf8("ÖL") << "" << QStringList{QString::fromUtf8("Ölberg")};
        QTest::newRow("given name fragment") << QString::fromUtf8("zoË") << "" << "" << QStringList{QString::fromUtf8("Ölberg")};
        // The lower-case "a-1" finds the reference "A-1", so references match without regard to
        // case too.
        QTest::newRow("reference fragment") << "" << "" << "a-1" << QStringList{"Smith"};
        // "ann" and "smith" together find only smithers: Smith fails the given-name fragment.
        QTest::newRow("all fragments must match") << "ann" << "smith" << "" << QStringList{"smithers"};
        QTest::newRow("no match") << "" << "xyz" << "" << QStringList{};
    }
    void findPatientMatchesFragmentsLiterally()
    {
        QFETCH(QString, given);
        QFETCH(QString, family);
        QFETCH(QString, reference);
        QFETCH(QStringList, expected);
        FvTest::TestDatabase lDb("find");
        QCOMPARE(mModel->initialise(false), 0);
        const std::vector<Patient> lFixture{
            makePatient("Smith", "John", "A-1"), makePatient("smithers", "Ann", "B-2"),
            makePatient("O'Neil", "Sean", "C-3"), makePatient("100% Pure", "Per", "D-4"),
            makePatient("under_score", "Una", "E-5"), makePatient("back\\slash", "Bo", "F-6"),
            makePatient("Ölberg", "Zoë", "G-7")};
        // The loop takes copies, because addThisPatient writes the new id into its argument and
        // the fixture is const.
        for (Patient lPatient : lFixture)
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);

        Patient lProbe;
        lProbe.setName(Name(family.toStdString(), given.toStdString()));
        lProbe.setMedicalReference(reference.toStdString());
        // lFound already holds one patient before the search.
        std::vector<Patient> lFound{makePatient("kept", "", "")};
        QCOMPARE(mModel->findPatient("", lProbe, lFound, false), 0);
        QStringList lNames;
        for (const std::string &lName : familyNames(lFound))
            lNames << QString::fromStdString(lName);
        QCOMPARE(lNames.takeFirst(), QString("kept")); // appends, never clears
        QCOMPARE(lNames, expected);
    }

    void findPatientBySurnameAndBirth_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << "Smith" << 17 << 1;
        QTest::newRow("blanks and case ignored") << "  sMITH " << 17 << 1;
        QTest::newRow("other birthday") << "Smith" << 18 << 0;
        QTest::newRow("a fragment is not a surname") << "Smi" << 17 << 0;
    }
    void findPatientBySurnameAndBirth()
    {
        QFETCH(QString, family);
        QFETCH(int, day);
        QFETCH(int, expected);
        FvTest::TestDatabase lDb("duplicate");
        QCOMPARE(mModel->initialise(false), 0);
        for (Patient lPatient : {makePatient("Smith", "John", "1"), makePatient("Smithers", "Ann", "2"),
                                 makePatient("Smith", "Jane", "3", EDate(1961, 5, 17, false))})
            QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        // Only the day varies between rows; the year and month are John's.
        Patient lProbe = makePatient(family.toStdString(), "", "", EDate(1960, 5, static_cast<uint16_t>(day), false));
        std::vector<Patient> lFound;
        // true selects the surname-and-birth search instead of the fragment search.
        QCOMPARE(mModel->findPatient("", lProbe, lFound, true), 0);
        QCOMPARE(int(lFound.size()), expected);
        if (expected == 1)
            QCOMPARE(lFound[0].name().givenName(), std::string("John"));
    }

    void dosagesAreStampedAndListedOldestFirst()
    {
        FvTest::TestDatabase lDb("dosage");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Dose", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        // Today is taken before the adds, and each stamp may equal it or today after the add, so a
        // midnight in between does not fail the slot.
        const EDate lBefore = EDate::today();
        for (const char *lText : {"Lutein; 10 mg", "Zeaxanthin \"Z\""}) {
            Dosage lDosage;
            lDosage.setDescription(lText);
            lDosage.setDosage(12.5);
            lDosage.setTimesPerDay(3);
            lDosage.setPatientId(lPatient.pId());
            QCOMPARE(mModel->addThisDosage(lDosage, "op"), 0);
            QVERIFY(lDosage.dateEntry() == lBefore || lDosage.dateEntry() == EDate::today());
        }
        std::vector<Dosage> lDosages;
        QCOMPARE(mModel->getDosagesFromThisPatient(lPatient, lDosages), 0);
        QCOMPARE(lDosages.size(), std::size_t(2));
        // Listed in the order they were added, with description, dose and times per day intact,
        // quotes and semicolons included.
        QCOMPARE(lDosages[0].description(), std::string("Lutein; 10 mg"));
        QCOMPARE(lDosages[1].description(), std::string("Zeaxanthin \"Z\""));
        QCOMPARE(lDosages[1].dosage(), 12.5);
        QCOMPARE(int(lDosages[1].timesPerDay()), 3);
        QVERIFY(lDosages[0].dateEntry().isValid());

        std::vector<Dosage> lNone;
        // A default Patient, never stored, has no dosages. The read still succeeds and adds
        // nothing.
        QCOMPARE(mModel->getDosagesFromThisPatient(Patient(), lNone), 0);
        QVERIFY(lNone.empty());
        Dosage lOrphan;
        // A dosage with no patient id is refused with some nonzero code.
        QVERIFY(mModel->addThisDosage(lOrphan, "op") != 0);
        // A write the database refuses is rolled back, and the attempt is in the trail with the
        // database's answer.
        lOrphan.setPatientId(lPatient.pId() + 1000);
        // An id 1000 past the only patient is refused by the database: code 1.
        QCOMPARE(mModel->addThisDosage(lOrphan, "op"), 1);
        lDosages.clear();
        // The two earlier dosages are still the only ones, so the refused add left no row.
        QCOMPARE(mModel->getDosagesFromThisPatient(lPatient, lDosages), 0);
        QCOMPARE(lDosages.size(), std::size_t(2));
        const QString lLast = auditRows(lDb).last();
        // The last trail row is the refused add, with the database's own message after "Failed: ".
        QVERIFY2(lLast.startsWith(QString("op|Add dosage for patient %1|Failed: ").arg(lPatient.pId() + 1000)), qPrintable(lLast));
    }

    void operatorsAreAddedRenamedAndActivatedByIdWithAnAuditEach()
    {
        FvTest::TestDatabase lDb("operators");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lOperator("Ann O'Hara", true);
        QCOMPARE(mModel->addThisOperator(lOperator, "admin"), 0);
        // isValid after the add shows that an id was assigned.
        QVERIFY(lOperator.isValid());
        QCOMPARE(mModel->renameOperator("Ann O'Hara", "Ann Smith", lOperator.pId()), 0);
        QCOMPARE(mModel->activateOperator("Ann O'Hara", false, lOperator.pId()), 0);
        // An id 100 past the only operator names nobody: 3.
        QCOMPARE(mModel->renameOperator("x", "y", lOperator.pId() + 100), 3);

        std::vector<Operator> lAll;
        QCOMPARE(mModel->getAll(lAll), 0);
        QCOMPARE(lAll.size(), std::size_t(1));
        QCOMPARE(lAll[0].name(), std::string("Ann Smith"));
        QCOMPARE(lAll[0].active(), false);
        QCOMPARE(lAll[0].pId(), lOperator.pId());

        const QStringList lAudit = auditRows(lDb);
        // The first three trail rows are the add under its caller's name, the rename under the new
        // name and the deactivation under the name passed in. Each call records the author in its
        // own way.
        QCOMPARE(lAudit.mid(0, 3), (QStringList{"admin|Add operator Ann O'Hara|OK",
                                                "Ann Smith|Rename operator Ann O'Hara to Ann Smith|OK",
                                                "Ann O'Hara|Deactivate operator Ann O'Hara|OK"}));
    }

    void thePracticeIsEditedInPlaceOrAddedWhenMissing()
    {
        FvTest::TestDatabase lDb("practice");
        QCOMPARE(mModel->initialise(false), 0);
        Practice lPractice;
        lPractice.setName("Eye Care");
        // With no practice stored, editThePractice adds one and fills in its id and row version.
        QCOMPARE(mModel->editThePractice(lPractice, "admin"), 0);
        QVERIFY(lPractice.isValid());
        const int64_t lFirstId = lPractice.pId();

        Practice lEdited;
        lEdited.setPId(lPractice.pId());
        // The edit carries the stored id and row version, as a read would give them.
        lEdited.setRowVersion(lPractice.rowVersion());
        lEdited.setName("Eye Care & Co");
        Address lAddress;
        // Quotes, semicolons, a line break, non-ASCII letters and "%", "_", "&" in the address
        // must all round-trip through the edit.
        lAddress.setAddressLine1("1 O'Connell St; \"rear\"");
        lAddress.setAddressLine2("line\ntwo");
        lAddress.setCity("Zürich");
        lAddress.setProvince("ZH");
        lAddress.setZip("8001");
        lAddress.setCountry("Schweiz");
        lAddress.setTelephone("+41 44 000 00 00");
        lAddress.setMobile("079");
        lAddress.setFax("044");
        lAddress.setEmail("a%b_c@example.org");
        lAddress.setWebsite("https://example.org/?a=1&b='2'");
        lEdited.setAddress(lAddress);
        QCOMPARE(mModel->editThePractice(lEdited, "admin"), 0);
        // Edited in place, the practice keeps its id.
        QCOMPARE(lEdited.pId(), lFirstId);

        Practice lStored;
        QCOMPARE(mModel->getEntry(lStored), 0);
        QCOMPARE(lStored.pId(), lFirstId);
        QVERIFY(lStored == lEdited);

        // An add over the stored practice writes nothing.
        Practice lSecond;
        lSecond.setName("Second");
        // An add while a practice is stored writes nothing and gets Changed, and lSecond receives
        // no id.
        QCOMPARE(mModel->addThePractice(lSecond, "admin"), int(ErrorCodes::Changed));
        QVERIFY(!lSecond.isValid());
        Practice lNewest;
        QCOMPARE(mModel->getEntry(lNewest), 0);
        // The stored practice is still the first one, under its edited name.
        QCOMPARE(lNewest.pId(), lFirstId);
        QCOMPARE(lNewest.name(), std::string("Eye Care & Co"));
    }

    void resultsBetweenDatesIncludeBothEndsOldestFirst_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("byOperator");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("notes");
        // Stored: "a" 2024-01-10 by Ann, "b" 2024-02-01 by Bob, "c" 2024-02-01 later by Ann, "d"
        // 2024-03-05 by Ann; stored in the order d, b, a, c, so the order shown is the model's.
        QTest::newRow("open ends") << QDate() << QDate() << false << 0 << "abcd";
        // From 10 January to 1 February gives a, b and c, because both ends count. b comes before
        // c on the same day, ordered by time.
        QTest::newRow("both ends included") << QDate(2024, 1, 10) << QDate(2024, 2, 1) << false << 0 << "abc";
        QTest::newRow("open start") << QDate() << QDate(2024, 1, 31) << false << 0 << "a";
        // From 2 February on leaves only d.
        QTest::newRow("open end") << QDate(2024, 2, 2) << QDate() << false << 0 << "d";
        // A start after the end finds nothing and is not an error.
        QTest::newRow("start after end") << QDate(2024, 3, 1) << QDate(2024, 1, 1) << false << 0 << "";
        // Only Ann's results: a, c and d.
        QTest::newRow("one operator") << QDate() << QDate() << true << 0 << "acd";
        // An impossible end date gives code 4, and the vector keeps only its "kept" entry.
        QTest::newRow("impossible date") << QDate() << QDate() << false << 4 << "kept"; // end 2024-02-30
    }
    void resultsBetweenDatesIncludeBothEndsOldestFirst()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, byOperator);
        QFETCH(int, code);
        QFETCH(QString, notes);
        FvTest::TestDatabase lDb("between");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Dated", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Operator lAnn("Ann", true), lBob("Bob", true);
        QCOMPARE(mModel->addThisOperator(lAnn, ""), 0);
        QCOMPARE(mModel->addThisOperator(lBob, ""), 0);
        QSqlQuery lQuery(lDb.connection());
        const QStringList lRows{"d|2024-03-05|09:00:00|" + QString::number(lAnn.pId()),
                                "b|2024-02-01|08:00:00|" + QString::number(lBob.pId()),
                                "a|2024-01-10|17:00:00|" + QString::number(lAnn.pId()),
                                "c|2024-02-01|12:30:00|" + QString::number(lAnn.pId())};
        for (const QString &lRow : lRows) {
            const QStringList lParts = lRow.split('|');
            // Each result is inserted by SQL with bound values, and PostgreSQL casts the date and
            // time text itself.
            QVERIFY(lQuery.prepare("INSERT INTO results (patient_id, operator_id, date_entry, time_entry, note)"
                                   " VALUES (?, ?, ?::date, ?::time, ?) RETURNING result_id"));
            lQuery.addBindValue(qlonglong(lPatient.pId()));
            lQuery.addBindValue(lParts[3].toLongLong());
            lQuery.addBindValue(lParts[1]);
            lQuery.addBindValue(lParts[2]);
            lQuery.addBindValue(lParts[0]);
            QVERIFY2(lQuery.exec() && lQuery.next(), qPrintable(lQuery.lastError().text()));
            const qlonglong lResultId = lQuery.value(0).toLongLong();
            // Each result gets one data row for eye 1 with raw centre points, which the check
            // below reads as the right eye's points (1, 30) and (2, 25).
            QVERIFY(lQuery.exec(QString("INSERT INTO result_data (result_id, eye, centre_raw) VALUES (%1, 1, '1 30;2 25')").arg(lResultId)));
        }
        // An invalid QDate becomes a default EDate, which leaves that end of the period open.
        auto lDate = [](const QDate &aDate) { return aDate.isValid() ? EDate(aDate.year(), aDate.month(), aDate.day(), false) : EDate(); };
        // lResults starts with one "kept" entry. Results must be appended after it, and on an
        // error it must be all that is left.
        std::vector<Result> lResults(1);
        lResults[0].setNote("kept");
        // Only the "impossible date" row puts 30 February in place of the open end.
        const EDate lEnd = end.isNull() && QTest::currentDataTag() == QString("impossible date") ? EDate(2024, 2, 30, false) : lDate(end);
        const int lResult = byOperator ? mModel->getAllResultsBetweenDates(lAnn, lDate(start), lEnd, lResults)
                                       : mModel->getAllResultsBetweenDates(Operator(), lDate(start), lEnd, lResults);
        QCOMPARE(lResult, code);
        QString lSeen;
        // Starts at index 1 to skip the entry the vector started with.
        for (std::size_t i = 1; i < lResults.size(); ++i)
            lSeen += QString::fromStdString(lResults[i].note());
        // On success, the notes read in order must match. On an error, the starting entry must
        // still read "kept".
        QCOMPARE(code == 0 ? lSeen : QString::fromStdString(lResults[0].note()), notes);
        if (code == 0 && !notes.isEmpty()) {
            // The first result found carries its right-eye data, parsed into points.
            QVERIFY(lResults[1].resultDataPId(EyeRight) > 0);
            QCOMPARE(lResults[1].getResultData(EyeRight)->centreRawPoints(), (std::vector<Point>{Point(1, 30), Point(2, 25)}));
            if (!byOperator) { // the patient's results are the same ones here
                std::vector<Result> lOfPatient;
                // Read for the patient instead of any operator, the same results come back.
                // lOfPatient starts empty, so its size is compared with lResults less its first
                // entry.
                QCOMPARE(mModel->getAllResultsBetweenDates(lPatient, lDate(start), lEnd, lOfPatient), 0);
                QCOMPARE(lOfPatient.size(), lResults.size() - 1);
            }
        }
    }

    // The server went away and came back (a restart ends every session): the next action of
    // any kind notices its broken session, opens a new one and works.
    void aSessionTheServerEndedIsOpenedAgainByTheNextAction_data() { actions(); }
    void aSessionTheServerEndedIsOpenedAgainByTheNextAction()
    {
        QFETCH(QString, action);
        FvTest::TestDatabase lDb("ended");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Before", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        // Ends every model session, as a server restart would.
        QVERIFY(endModelSessions(lDb));
        // The first action must notice the broken session, open a new one and succeed. The second
        // shows the new session stays usable.
        QCOMPARE(runAction(action, lPatient.pId()), 0);
        QCOMPARE(runAction(action, lPatient.pId()), 0);
    }

    // A NUL pasted into a field cannot be stored in PostgreSQL's texts. The model drops it
    // where it binds its values, so the write succeeds with the rest of the text (and its
    // audit row with it) instead of failing as a database error.
    void aNulInAStoredTextIsDroppedAndTheWriteSucceeds_data()
    {
        QTest::addColumn<QString>("record");
        for (const char *lRecord : {"patient", "operator", "practice"})
            QTest::newRow(lRecord) << QString::fromLatin1(lRecord);
    }
    void aNulInAStoredTextIsDroppedAndTheWriteSucceeds()
    {
        QFETCH(QString, record);
        FvTest::TestDatabase lDb("nul_" + record);
        QCOMPARE(mModel->initialise(false), 0);
        // Five characters with a NUL between "Ann" and "e". The explicit length keeps the NUL
        // inside the std::string.
        const std::string lTyped("Ann\0e", 5);
        std::string lStored;
        if (record == "patient") {
            Patient lPatient = makePatient(lTyped, "", "");
            QCOMPARE(mModel->addThisPatient(lPatient, lTyped), 0);
            Patient lRead;
            lRead.setPId(lPatient.pId());
            QCOMPARE(mModel->getPatient(lRead), 0);
            lStored = lRead.name().familyName();
        } else if (record == "operator") {
            Operator lOperator(lTyped, true);
            QCOMPARE(mModel->addThisOperator(lOperator, lTyped), 0);
            std::vector<Operator> lAll;
            QCOMPARE(mModel->getAll(lAll), 0);
            for (const Operator &lRead : lAll)
                if (lRead.pId() == lOperator.pId())
                    lStored = lRead.name();
        } else {
            Practice lPractice;
            lPractice.setName(lTyped);
            QCOMPARE(mModel->addThePractice(lPractice, lTyped), 0);
            Practice lRead;
            QCOMPARE(mModel->getEntry(lRead), 0);
            lStored = lRead.name();
        }
        // Stored and read back as "Anne": only the NUL was dropped.
        QCOMPARE(lStored, std::string("Anne"));
        QVERIFY(!auditRows(lDb).isEmpty());
        // The audit author, which is also the typed text, was stored as "Anne" too.
        QVERIFY(auditRows(lDb).last().startsWith("Anne|"));
    }

    // A read that lost its session while it ran (here the server ended it as it waited for
    // another desk's lock) runs once more on a new session: the reports dialog's patient list
    // opens, and an unsaved result's report names its operator, instead of failing.
    void aReadWhoseSessionEndedIsRetriedOnce_data()
    {
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("table");
        QTest::newRow("patient choices") << "choices" << "patients";
        QTest::newRow("operator of a result") << "operator" << "operators";
    }
    void aReadWhoseSessionEndedIsRetriedOnce()
    {
        QFETCH(QString, read);
        QFETCH(QString, table);
        FvTest::TestDatabase lDb("read_retried");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Chosen", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Operator lOperator("Ivana", true);
        QCOMPARE(mModel->addThisOperator(lOperator, ""), 0);
        // A second session locks the table inside a transaction, so the model's read has to wait
        // for it.
        QSqlDatabase lDesk = lDb.connection();
        QSqlQuery lSql(lDesk);
        QVERIFY(lDesk.transaction());
        QVERIFY2(lSql.exec("LOCK TABLE " + table + " IN ACCESS EXCLUSIVE MODE"), qPrintable(lSql.lastError().text()));
        int lResult = -1;
        std::vector<std::string> lNames;
        int64_t lOperatorId = -1;
        // The read runs on its own thread, because it blocks on the lock while this thread ends
        // its session.
        std::unique_ptr<QThread> lReader(QThread::create([&]() {
            if (read == "choices")
                lResult = mModel->forEachPatientChoice(
                    [&lNames](const Patient &aPatient, std::size_t) { lNames.push_back(aPatient.name().familyName()); });
            else
                lResult = mModel->getOperatorIdForResult("Ivana", lOperatorId);
        }));
        lReader->start();
        // Ends exactly one session, the one waiting on a lock, which is the model's blocked read.
        // It polls until that session has been found.
        QVERIFY(QTest::qWaitFor(
            [&lSql]() {
                // The activity a transaction reads is taken once unless it is let go.
                return lSql.exec("SELECT pg_stat_clear_snapshot()")
                       && lSql.exec("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                                    " WHERE datname = current_database() AND wait_event_type = 'Lock'")
                       && lSql.next() && lSql.value(0).toInt() == 1;
            },
            20000));
        // The commit releases the lock, so the repeated read can go through.
        QVERIFY(lDesk.commit());
        QVERIFY(lReader->wait(60000));
        // The read succeeded although its first session was ended, so it was run again on a new
        // one.
        QCOMPARE(lResult, 0);
        if (read == "choices")
            QCOMPARE(lNames, std::vector<std::string>{"Chosen"});
        else
            QCOMPARE(lOperatorId, int64_t(lOperator.pId()));
    }

    // While the server cannot be reached, every action fails with 2 (no connection) and
    // writes nothing; once it is back, the next action works.
    void whileTheServerIsAwayEveryActionFailsWithNoConnection_data() { actions(); }
    void whileTheServerIsAwayEveryActionFailsWithNoConnection()
    {
        QFETCH(QString, action);
        FvTest::TestDatabase lDb("away");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Before", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        const QStringList lAudit = auditRows(lDb);
        // The server refuses new sessions, then ends those it has.
        QVERIFY(allowConnections(lDb, false));
        QVERIFY(endModelSessions(lDb));
        // Run while no session can be opened.
        const int lResult = runAction(action, lPatient.pId());
        // Sessions are allowed again before any check, because a failing QCOMPARE returns at once
        // and would leave the database refusing every later session.
        QVERIFY(allowConnections(lDb, true));
        QCOMPARE(lResult, 2);
        // The failed action added no audit row.
        QCOMPARE(auditRows(lDb), lAudit);
        // Once the server takes sessions again, the next action opens one and works.
        QCOMPARE(runAction(action, lPatient.pId()), 0);
    }

    // The connection breaks while a write runs (here: its own session ends), once in one of
    // its statements and once during its commit, after which nobody can tell whether it was
    // stored. Either way the caller is told 2 and the write is not sent again.
    void aWriteWhoseConnectionBrokeIsReportedAndNotRepeated_data()
    {
        QTest::addColumn<QString>("trigger");
        // The first row fires the function inside the INSERT into patients. The second defers it,
        // as a constraint trigger on the audit row, until the commit.
        QTest::newRow("during a statement") << "CREATE TRIGGER fv_lose BEFORE INSERT ON patients FOR EACH ROW"
                                               " EXECUTE FUNCTION fv_lose()";
        QTest::newRow("during the commit") << "CREATE CONSTRAINT TRIGGER fv_lose AFTER INSERT ON audit_log"
                                              " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION fv_lose()";
    }
    void aWriteWhoseConnectionBrokeIsReportedAndNotRepeated()
    {
        QFETCH(QString, trigger);
        FvTest::TestDatabase lDb("broken_write");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lSql(lDb.connection());
        // Counted outside the transaction, which the session's end rolls back.
        QVERIFY(lSql.exec("CREATE SEQUENCE fv_attempts"));
        // The function counts the attempt in a sequence, which a rollback does not undo, and then
        // ends its own session.
        QVERIFY(lSql.exec("CREATE FUNCTION fv_lose() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                          " PERFORM nextval('fv_attempts'); PERFORM pg_terminate_backend(pg_backend_pid());"
                          " PERFORM pg_sleep(30); RETURN NULL; END $$"));
        QVERIFY2(lSql.exec(trigger), qPrintable(lSql.lastError().text()));

        Patient lLost = makePatient("Lost", "", "");
        // The model reports 2 and assigns no id.
        QCOMPARE(mModel->addThisPatient(lLost, "op"), 2);
        QCOMPARE(lLost.pId(), FerovanPid(-1));
        QVERIFY(lSql.exec("SELECT last_value FROM fv_attempts") && lSql.next());
        // The sequence stands at 1, so the trigger ran once and the write was not sent again.
        QCOMPARE(lSql.value(0).toInt(), 1);
        // CASCADE also drops the trigger, so the add below can succeed.
        QVERIFY(lSql.exec("DROP FUNCTION fv_lose() CASCADE"));
        // The trail is empty: the audit row went with the lost transaction.
        QCOMPARE(auditRows(lDb), QStringList());

        Patient lAfter = makePatient("After", "", "");
        QCOMPARE(mModel->addThisPatient(lAfter, "op"), 0);
        std::vector<Patient> lAll;
        QCOMPARE(mModel->findPatient("", Patient(), lAll, false), 0);
        // Only "After" is stored. The lost patient was not stored and was not added again by a
        // later call.
        QCOMPARE(familyNames(lAll), std::vector<std::string>{"After"});
    }

    // A desk left running while a newer version of the program brought the database up to its
    // own schema writes nothing more: whatever it writes is refused with its own code, before
    // anything is stored (the audit trail and the sequences included) or announced.
    void everyWriteIsRefusedOnceTheDatabaseIsNewer_data()
    {
        QTest::addColumn<QString>("write");
        // One row per kind of write, backup and export included.
        for (const char *lWrite : {"add a patient", "edit a patient", "add a dosage", "add an operator", "rename an operator",
                                   "deactivate an operator", "update an operator", "add the practice", "edit the practice",
                                   "save a result", "back up", "export"})
            QTest::newRow(lWrite) << QString::fromLatin1(lWrite);
    }
    void everyWriteIsRefusedOnceTheDatabaseIsNewer()
    {
        QFETCH(QString, write);
        FvTest::TestDatabase lDb("newer");
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient = makePatient("Stored", "", "");
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Operator lAnn("Ann", true);
        QCOMPARE(mModel->addThisOperator(lAnn, "op"), 0);
        Practice lPractice;
        lPractice.setName("Eye Care");
        // A practice is stored beforehand only for the edit row. In the add row none exists, so
        // the add would succeed once the version is back.
        if (write == "edit the practice")
            QCOMPARE(mModel->addThePractice(lPractice, "op"), 0);
        if (write == "save a result") {
            // For "save a result", the patient is set under test, the instrument is made Ready and
            // a test is run to its end, so that a current result exists to be saved.
            Patient lUnderTest;
            QCOMPARE(mModel->setPatientUnderTest(lPatient.pId(), EyeRight, lUnderTest), 0);
            mModel->clearCurrentResult();
            Instrument::instance()->setState(Instrument::Ready);
            QCOMPARE(mModel->startMPTest(lPatient.pId(), EyeRight, true), 0);
            MPTestDriver::runToEnd();
        }
        // Backup and export write into this temporary folder, which must stay empty when they are
        // refused.
        QTemporaryDir lFolder;
        const auto lRun = [&]() -> int {
            if (write == "add a patient") {
                Patient lNew = makePatient("New", "", "");
                return mModel->addThisPatient(lNew, "op");
            }
            if (write == "edit a patient") {
                Patient lEdited = lPatient;
                lEdited.setNotes("edited");
                return mModel->editThisPatient(lEdited, "op");
            }
            if (write == "add a dosage") {
                Dosage lDosage;
                lDosage.setPatientId(lPatient.pId());
                lDosage.setDescription("Lutein");
                return mModel->addThisDosage(lDosage, "op");
            }
            if (write == "add an operator") {
                Operator lBob("Bob", true);
                return mModel->addThisOperator(lBob, "op");
            }
            if (write == "rename an operator")
                return mModel->renameOperator("Ann", "Anna", lAnn.pId());
            if (write == "deactivate an operator")
                return mModel->activateOperator("Ann", false, lAnn.pId());
            if (write == "update an operator")
                return mModel->updateOperator("Ann", "Anna", false, lAnn.pId());
            if (write == "add the practice")
                return mModel->addThePractice(lPractice, "op");
            if (write == "edit the practice") {
                Practice lEdited = lPractice;
                lEdited.setName("Eye Care & Co");
                return mModel->editThePractice(lEdited, "op");
            }
            if (write == "save a result")
                return mModel->saveCurrentResultToDb("Ann");
            if (write == "back up")
                return mModel->backupDb("op", lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup").toStdString());
            return mModel->exportDb(lFolder.filePath("results.csv").toStdString(), "op");
        };
        // Events from the setup are let through before the listeners start recording.
        MPTestDriver::waitForEvents();
        QSqlQuery lSql(lDb.connection());
        // Raising schema_version by one makes the database newer than this program.
        QVERIFY(lSql.exec("UPDATE fv_meta SET schema_version = schema_version + 1"));
        // The fingerprint is taken after the raise, so only the refused write could change it.
        const QString lBefore = everythingStored(lDb.connection());
        RecordingListeners lListeners;

        // Refused with DatabaseNewer instead of a generic failure.
        QCOMPARE(lRun(), int(ErrorCodes::DatabaseNewer));
        QCOMPARE(everythingStored(lDb.connection()), lBefore);
        // No file may appear in the folder, hidden ones included.
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // Nothing was announced to the listeners.
        QCOMPARE(lListeners.take(), std::vector<std::string>());

        // The version alone refused it: back at this program's, the same write is stored.
        QVERIFY(lSql.exec("UPDATE fv_meta SET schema_version = schema_version - 1"));
        QCOMPARE(lRun(), 0);
        // At this program's version, the same write stores something.
        QVERIFY(everythingStored(lDb.connection()) != lBefore);
    }

    void rawQueriesGiveTextRowsAndCountRowsTakesOnlyPlainNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("table") << "operators" << true;
        QTest::newRow("injection") << "operators; DROP TABLE patients" << false;
        QTest::newRow("quote") << "operators\"" << false;
        QTest::newRow("unknown table") << "no_such_table" << false;
        QTest::newRow("empty") << "" << false;
    }
    void rawQueriesGiveTextRowsAndCountRowsTakesOnlyPlainNames()
    {
        QFETCH(QString, table);
        QFETCH(bool, accepted);
        FvTest::TestDatabase lDb("raw");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lOperator("Zoë", false);
        QCOMPARE(mModel->addThisOperator(lOperator, ""), 0);
        int64_t lCount = -1;
        // Only acceptance is compared, as a zero or nonzero code; the count is checked only when
        // accepted.
        QCOMPARE(mModel->dbManager->connection->countRows(table.toStdString(), lCount) == 0, accepted);
        if (accepted)
            QCOMPARE(lCount, int64_t(1));
        DbRows lRows;
        // runQuery gives every value as text: a false boolean as "0", NULL as an empty string and
        // 2.5 as "2.5". A trailing semicolon is accepted.
        QCOMPARE(mModel->dbManager->connection->runQuery("SELECT operator_id, name, active, NULL, 2.5 FROM operators;", lRows), 0);
        QCOMPARE(lRows.size(), std::size_t(1));
        // The name "Zoë" must come back byte for byte.
        const std::vector<std::string> lExpected{std::to_string(lOperator.pId()), "Zoë", "0", "", "2.5"};
        QCOMPARE(lRows[0], lExpected);
        // A query that finds no rows still succeeds.
        QCOMPARE(mModel->dbManager->connection->runQuery("SELECT * FROM patients", lRows), 0);
        // A query PostgreSQL cannot parse gives a nonzero code.
        QVERIFY(mModel->dbManager->connection->runQuery("SELEC nonsense", lRows) != 0);
    }
};

// Runs the slots with a QCoreApplication, without any GUI.
QTEST_GUILESS_MAIN(TestModelDatabase)
#include "tst_model_database.moc"
