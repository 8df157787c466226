#include "operator_names.h"
#include "recording_listeners.h"
#include "silent_desk.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include "instrument/instrument.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Veskar;

namespace {

QStringList familyNames()
{
    std::vector<Patient> lPatients;
    Model::instance()->findPatient("", Patient(), lPatients, false);
    QStringList lNames;
    for (const Patient &lPatient : lPatients)
        lNames << QString::fromStdString(lPatient.name().familyName());
    return lNames;
}

void addPatient(const std::string &aFamily)
{
    Patient lPatient;
    lPatient.setName(Name(aFamily, "Given"));
    lPatient.setDateBirth(EDate(1955, 3, 4, false));
    QCOMPARE(Model::instance()->addThisPatient(lPatient, "op"), 0);
}

// A backup one patient behind the data: aBefore is stored and backed up to aFile, then aAfter
// is stored.
void backUpThenAdd(const std::string &aBefore, const QString &aFile, const std::string &aAfter)
{
    addPatient(aBefore);
    QCOMPARE(Model::instance()->backupDb("op", aFile.toStdString()), 0);
    addPatient(aAfter);
}

bool isDirty()
{
    bool lChanged = false;
    return Model::instance()->dirtyDatabase(lChanged) == 0 && lChanged;
}

int auditCount()
{
    std::vector<Audit> lAudit;
    return Model::instance()->getAll(lAudit) == 0 ? int(lAudit.size()) : -1;
}

// pg_dump of a database, as anyone could make one by hand.
bool dumpDatabase(const QString &aDatabase, const QString &aFile, const QStringList &aExtra = {})
{
    QProcess lDump;
    lDump.start("pg_dump", QStringList{"--format=custom", "--file=" + aFile} + aExtra + QStringList{aDatabase});
    return lDump.waitForFinished(60000) && lDump.exitStatus() == QProcess::NormalExit && lDump.exitCode() == 0;
}

bool execAll(QSqlDatabase aDb, const QStringList &aStatements)
{
    QSqlQuery lQuery(aDb);
    for (const QString &lSql : aStatements) {
        if (!lQuery.exec(lSql)) {
            qWarning() << lSql << lQuery.lastError().text();
            return false;
        }
    }
    return true;
}

// Sessions of the test's database that a client program holds, by the program's name at the
// start of its application name; aWaiting: only those waiting for a lock.
int clientSessions(QSqlDatabase aDb, const QString &aProgram, bool aWaiting)
{
    QSqlQuery lQuery(aDb);
    // Inside a transaction the server keeps showing the sessions as they were at its start.
    lQuery.exec("SELECT pg_stat_clear_snapshot()");
    lQuery.prepare("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                   " AND (application_name = ? OR application_name LIKE ? || ' %')"
                   + QString(aWaiting ? " AND wait_event_type = 'Lock'" : ""));
    lQuery.addBindValue(aProgram);
    lQuery.addBindValue(aProgram);
    return lQuery.exec() && lQuery.next() ? lQuery.value(0).toInt() : -1;
}

// Processes whose command line mentions the text (a folder or file of the test).
int processesMentioning(const QString &aText)
{
    int lCount = 0;
    const QStringList lPids = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &lPid : lPids) {
        QFile lCommandLine("/proc/" + lPid + "/cmdline");
        if (lPid.toInt() > 0 && lPid.toInt() != QCoreApplication::applicationPid() && lCommandLine.open(QIODevice::ReadOnly)
            && lCommandLine.readAll().contains(aText.toUtf8()))
            ++lCount;
    }
    return lCount;
}

// The program run again as a helper that makes a backup or a restore, as another desk or a
// program that is then killed; its exit code is the model's result. aStallMs: the helper's
// bound on a run without progress (0: the model's own).
QProcess *startHelper(const QString &aOperation, const QString &aFile, int aStallMs = 0)
{
    auto *lHelper = new QProcess;
    lHelper->setProcessChannelMode(QProcess::ForwardedChannels);
    lHelper->start(QCoreApplication::applicationFilePath(), {"--helper", aOperation, aFile, QString::number(aStallMs)});
    return lHelper;
}

// The helper's result once it has ended by itself within the time; -1 when it is still running
// then (it is killed).
int helperResult(QProcess &aHelper, int aWithinMs)
{
    if (!QTest::qWaitFor([&] { return aHelper.state() == QProcess::NotRunning; }, aWithinMs)) {
        aHelper.kill();
        aHelper.waitForFinished(10000);
        return -1;
    }
    return aHelper.exitStatus() == QProcess::NormalExit ? aHelper.exitCode() : -2;
}

// A pid no process has now.
qint64 unusedPid()
{
    for (qint64 lPid = 4194000; lPid > 1000; --lPid) {
        if (::kill(pid_t(lPid), 0) != 0 && errno == ESRCH)
            return lPid;
    }
    return -1;
}

void writeFile(const QString &aPath, const QByteArray &aContent)
{
    QFile lFile(aPath);
    QVERIFY(lFile.open(QIODevice::WriteOnly));
    lFile.write(aContent);
}

QByteArray readFile(const QString &aPath)
{
    QFile lFile(aPath);
    return lFile.open(QIODevice::ReadOnly) ? lFile.readAll() : QByteArray();
}

// Who writes a dump in progress, as the names of dumps and claims tell it:
// "<machine>_<host>_<boot>_<pid>_<random>".
QString tagPart(QString aText)
{
    aText.replace(QRegularExpression("[^A-Za-z0-9-]"), "-");
    return aText.isEmpty() ? "0" : aText;
}

QString ownerTag(const QString &aMachine, const QString &aHost, const QString &aBoot, qint64 aPid)
{
    return QStringList{aMachine, aHost, aBoot, QString::number(aPid), "r4nd0m"}.join('_');
}

QString thisMachine()
{
    return tagPart(QString::fromLatin1(QSysInfo::machineUniqueId()));
}

QString thisHost()
{
    return tagPart(QSysInfo::machineHostName());
}

QString thisBoot()
{
    return tagPart(QString::fromLatin1(QSysInfo::bootUniqueId()).remove('-').left(12));
}

// Sets a file's modification time aHours back.
bool age(const QString &aPath, int aHours)
{
    QFile lFile(aPath);
    return lFile.open(QIODevice::ReadWrite)
           && lFile.setFileTime(QDateTime::currentDateTime().addSecs(-qint64(aHours) * 3600), QFileDevice::FileModificationTime);
}

// The files a list of backups shows: not hidden, named as backups are.
QStringList listedBackups(const QString &aFolder)
{
    return QDir(aFolder).entryList({"*.backup"}, QDir::Files);
}

// RFC 4180 reader: fields separated by commas, records by CRLF, quoted fields may hold
// commas, line breaks and doubled quotes.
QList<QStringList> parseCsv(const QString &aText)
{
    QList<QStringList> lRecords;
    QStringList lRecord;
    QString lField;
    bool lQuoted = false;
    for (int i = 0; i < aText.size(); ++i) {
        const QChar lChar = aText[i];
        if (lQuoted) {
            if (lChar == '"' && i + 1 < aText.size() && aText[i + 1] == '"') {
                lField += '"';
                ++i;
            } else if (lChar == '"') {
                lQuoted = false;
            } else {
                lField += lChar;
            }
        } else if (lChar == '"') {
            lQuoted = true;
        } else if (lChar == ',') {
            lRecord << lField;
            lField.clear();
        } else if (lChar == '\r' && i + 1 < aText.size() && aText[i + 1] == '\n') {
            lRecord << lField;
            lRecords << lRecord;
            lRecord.clear();
            lField.clear();
            ++i;
        } else {
            lField += lChar;
        }
    }
    return lRecords;
}

} // namespace

class TestModelBackup : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    void initTestCase()
    {
        MPTestDriver::setManual(true);
    }

    void aRestoreBringsBackTheBackedUpState()
    {
        FvTest::TestDatabase lDb("backup");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        QVERIFY(!isDirty());
        addPatient("Kept");
        QVERIFY(isDirty());

        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        QCOMPARE(mModel->backupDb("Ann", lFile.toStdString()), 0);
        QVERIFY(QFileInfo(lFile).size() > 0);
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(lFile).fileName()});
        QVERIFY(!isDirty());

        addPatient("Added later");
        QVERIFY(isDirty());
        MPTestDriver::waitForEvents();
        RecordingListeners lListeners;
        QCOMPARE(mModel->restoreDb("Bob", lFile.toStdString()), 0);
        QCOMPARE(familyNames(), QStringList{"Kept"});
        // What was restored is not what the last backup holds.
        QVERIFY(isDirty());
        const std::vector<std::string> lExpected{"db 7", "db 2", "db 3", "db 4", "db 9"};
        QCOMPARE(lListeners.take(), lExpected);

        std::vector<Audit> lAudit;
        QCOMPARE(mModel->getAll(" order by audit_id", lAudit), 0);
        QVERIFY(lAudit.size() >= 2);
        QCOMPARE(lAudit.back().operatorName(), std::string("Bob"));
        QCOMPARE(QString::fromStdString(lAudit.back().value()), "Restore from " + lFile);
    }

    // Files that must never replace the practice's data: after each the data, the audit trail
    // and the model are as they were, and a good backup still restores.
    void unusableFilesAreRefusedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("random bytes") << "random";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("dump of another database") << "foreign";
        QTest::newRow("dump of a database with our table names") << "our names";
        QTest::newRow("... and our version marker") << "our names and marker";
        QTest::newRow("backup of an older version") << "older";
        QTest::newRow("backup of a newer version") << "newer";
        QTest::newRow("backup without dosages") << "no dosages";
        QTest::newRow("backup without data") << "schema only";
        QTest::newRow("backup whose columns have other types") << "other types";
        QTest::newRow("truncated backup") << "truncated";
    }
    void unusableFilesAreRefusedAndNothingChanges()
    {
        QFETCH(QString, kind);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("candidate.backup");
        const QStringList lTables{"fv_meta", "operators", "practices", "patients", "dosages", "results", "result_data", "audit_log"};
        if (kind == "text" || kind == "empty" || kind == "random") {
            QFile lText(lFile);
            QVERIFY(lText.open(QIODevice::WriteOnly));
            if (kind == "text")
                lText.write("PGDMP but not really\n");
            for (int i = 0; kind == "random" && i < 4096; ++i)
                lText.putChar(char(QRandomGenerator::global()->bounded(256)));
        } else if (kind != "missing") {
            FvTest::TestDatabase lSource("source");
            QStringList lSetUp;
            QStringList lDumpOptions;
            if (kind == "foreign") {
                lSetUp << "CREATE TABLE notes (id int)";
            } else if (kind.startsWith("our names")) {
                for (const QString &lTable : lTables) {
                    if (lTable == "fv_meta" && kind == "our names and marker")
                        lSetUp << "CREATE TABLE fv_meta (schema_version integer NOT NULL, change_count bigint NOT NULL,"
                                  " backup_count bigint NOT NULL)"
                               << "INSERT INTO fv_meta VALUES (1, 0, 0)";
                    else
                        lSetUp << "CREATE TABLE " + lTable + " (id int, note text)" << "INSERT INTO " + lTable + " VALUES (1, 'x')";
                }
            } else {
                QCOMPARE(mModel->initialise(false), 0);
                addPatient("In the file");
                if (kind == "older")
                    lSetUp << "UPDATE fv_meta SET schema_version = 0";
                else if (kind == "newer")
                    lSetUp << "UPDATE fv_meta SET schema_version = schema_version + 1";
                else if (kind == "other types")
                    lSetUp << "ALTER TABLE patients ALTER COLUMN notes TYPE varchar(4000)";
                else if (kind == "no dosages")
                    lDumpOptions << "--exclude-table=dosages";
                else if (kind == "schema only")
                    lDumpOptions << "--schema-only";
            }
            QVERIFY(execAll(lSource.connection(), lSetUp));
            QVERIFY(dumpDatabase(lSource.name(), lFile, lDumpOptions));
            if (kind == "truncated") {
                QFile lCut(lFile);
                QVERIFY(lCut.resize(lCut.size() * 3 / 4));
            }
        }

        FvTest::TestDatabase lDb("refuse");
        QCOMPARE(mModel->initialise(false), 0);
        const QString lGood = lFolder.filePath("good.backup");
        backUpThenAdd("Untouched", lGood, "Added");
        const int lAudit = auditCount();

        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 4);
        QCOMPARE(familyNames(), (QStringList{"Added", "Untouched"}));
        QCOMPARE(auditCount(), lAudit);
        QCOMPARE(mModel->initialise(false), 0);
        QCOMPARE(mModel->restoreDb("op", lGood.toStdString()), 0);
        QCOMPARE(familyNames(), QStringList{"Untouched"});
    }

    // The restore is recorded in its own transaction: when the record cannot be written the
    // data are not replaced either.
    void aRestoreThatCannotBeAuditedChangesNothing()
    {
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("refuses_audit.backup");
        {
            FvTest::TestDatabase lSource("noaudit");
            QCOMPARE(mModel->initialise(false), 0);
            addPatient("In the file");
            QVERIFY(execAll(lSource.connection(),
                            {"CREATE FUNCTION no_audit() RETURNS trigger LANGUAGE plpgsql AS"
                             " $$ BEGIN RAISE EXCEPTION 'no audit here'; END $$",
                             "CREATE TRIGGER no_audit BEFORE INSERT ON audit_log FOR EACH ROW EXECUTE FUNCTION no_audit()"}));
            QVERIFY(dumpDatabase(lSource.name(), lFile));
        }
        FvTest::TestDatabase lDb("audit");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Current");
        const int lResult = mModel->restoreDb("op", lFile.toStdString());
        QVERIFY(lResult != 0 && lResult != 4);
        QCOMPARE(familyNames(), QStringList{"Current"});
    }

    void aRestoreThatFailsHalfWayChangesNothing()
    {
        FvTest::TestDatabase lDb("halfway");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_x.backup");
        backUpThenAdd("Old", lFile, "New");
        // A view on the patients keeps the restore from dropping the table: it must fail as a
        // whole and leave the current data.
        QSqlQuery lQuery(lDb.connection());
        QVERIFY2(lQuery.exec("CREATE VIEW patient_names AS SELECT family_name FROM patients"), qPrintable(lQuery.lastError().text()));
        const int lResult = mModel->restoreDb("op", lFile.toStdString());
        QVERIFY(lResult != 0 && lResult != 4);
        QCOMPARE(familyNames(), (QStringList{"New", "Old"}));
    }

    // A desk may still hold an identifier given out after the backup: after the restore no new
    // record may get it, or that desk's next save would land on it.
    void aRestoreNeverGivesOutAnIdentifierAgain()
    {
        FvTest::TestDatabase lDb("sequences");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_x.backup");
        addPatient("Kept");
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), 0);

        // After the backup every sequence moves on: patients and their edits, operators, the
        // practice, dosages, a result with its eyes' data, the trail.
        Patient lHeld;
        lHeld.setName(Name("Held", "Given"));
        lHeld.setDateBirth(EDate(1955, 3, 4, false));
        QCOMPARE(mModel->addThisPatient(lHeld, "op"), 0);
        lHeld.setNotes("edited");
        QCOMPARE(mModel->editThisPatient(lHeld, "op"), 0);
        Operator lOperator("Olga", true);
        QCOMPARE(mModel->addThisOperator(lOperator, "op"), 0);
        Practice lPractice;
        lPractice.setName("Vista");
        QCOMPARE(mModel->addThePractice(lPractice, "op"), 0);
        Dosage lDosage;
        lDosage.setPatientId(lHeld.pId());
        lDosage.setDescription("Lutein");
        QCOMPARE(mModel->addThisDosage(lDosage, "op"), 0);
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(lHeld.pId(), EyeRight, lFilled), 0);
        mModel->clearCurrentResult();
        Instrument::instance()->setState(Instrument::Ready);
        QCOMPARE(mModel->startMPTest(lHeld.pId(), EyeRight, true), 0);
        MPTestDriver::runToEnd();
        QCOMPARE(mModel->saveCurrentResultToDb("Olga"), 0);
        MPTestDriver::waitForEvents();
        const QString lSequences = QStringLiteral("SELECT sequencename, coalesce(last_value, 0) FROM pg_sequences"
                                                  " WHERE schemaname = 'public' ORDER BY 1");
        QMap<QString, qlonglong> lBefore;
        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec(lSequences));
        while (lQuery.next())
            lBefore[lQuery.value(0).toString()] = lQuery.value(1).toLongLong();
        QCOMPARE(lBefore.size(), 8);

        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 0);
        QCOMPARE(familyNames(), QStringList{"Kept"});
        QVERIFY(lQuery.exec(lSequences));
        int lSeen = 0;
        while (lQuery.next()) {
            const QString lName = lQuery.value(0).toString();
            QVERIFY2(lQuery.value(1).toLongLong() >= lBefore.value(lName), qPrintable(lName));
            ++lSeen;
        }
        QCOMPARE(lSeen, lBefore.size());

        // The desk that held the removed patient cannot save onto a new one.
        Patient lNew;
        lNew.setName(Name("New", "Given"));
        lNew.setDateBirth(EDate(1960, 1, 1, false));
        QCOMPARE(mModel->addThisPatient(lNew, "op"), 0);
        QVERIFY(lNew.pId() > lHeld.pId());
        QCOMPARE(mModel->editThisPatient(lHeld, "op"), 3);
        QCOMPARE(familyNames(), (QStringList{"Kept", "New"}));
    }

    // A practice keeps its backups across an update of the program: one made by the earlier
    // version restores into the new one, migrated in the restore's own transaction.
    void aBackupOfAnOlderVersionIsRestoredAndMigrated()
    {
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_v1.backup");
        {
            FvTest::TestDatabase lSource("v1_source");
            const QString lLoaded = lSource.runScript(QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v1.sql"));
            QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
            QVERIFY(dumpDatabase(lSource.name(), lFile));
        }
        FvTest::TestDatabase lDb("v1_restore");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Current");
        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.exec("SELECT schema_version FROM fv_meta") && lQuery.next());
        const int lVersion = lQuery.value(0).toInt();

        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 0);
        QCOMPARE(familyNames(), (QStringList{"O'Brien", "Smith", QString::fromUtf8("山田")}));
        QVERIFY(lQuery.exec("SELECT schema_version FROM fv_meta") && lQuery.next());
        QCOMPARE(lQuery.value(0).toInt(), lVersion);
        std::vector<Operator> lOperators;
        QCOMPARE(mModel->getAll(" ORDER BY operator_id", lOperators), 0);
        QCOMPARE(lOperators.size(), std::size_t(6));
        QCOMPARE(lOperators[3].name(), std::string("Ann Baker (2)"));
        Operator lRepeat("ann baker", true);
        QCOMPARE(mModel->addThisOperator(lRepeat, "op"), 1);

        // The restored records are edited like any other.
        Patient lPatient;
        lPatient.setPId(3);
        QCOMPARE(mModel->getPatient(lPatient), 0);
        QCOMPARE(lPatient.name().familyName(), std::string("Smith"));
        lPatient.setNotes("after the restore");
        QCOMPARE(mModel->editThisPatient(lPatient, "op"), 0);
        std::vector<Result> lResults;
        QCOMPARE(mModel->getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults), 0);
        QCOMPARE(lResults.size(), std::size_t(2));
    }

    // The restore's migration gives every operator the key the program computes, as a desk's
    // start does: every code point the key treats apart from a plain letter, in a backup of a
    // version that stored other keys.
    void anOlderBackupGetsTheProgramsOperatorKeys()
    {
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_v5.backup");
        QMap<qlonglong, QString> lBefore;
        {
            FvTest::TestDatabase lSource("v5_source");
            const QString lLoaded = lSource.runScript(QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v5.sql"));
            QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
            const QString lAdded = addOperatorsWithStaleKeys(lSource.connection(), namesOverEveryKeyedCodePoint());
            QVERIFY2(lAdded.isEmpty(), qPrintable(lAdded));
            lBefore = operatorNames(lSource.connection());
            QVERIFY(dumpDatabase(lSource.name(), lFile));
        }
        FvTest::TestDatabase lDb("v5_restore");
        QCOMPARE(mModel->initialise(false), 0);

        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 0);
        const QString lWrong = keyedAsTheProgramKeysThem(lDb.connection(), lBefore);
        QVERIFY2(lWrong.isEmpty(), qPrintable(lWrong));
        // The operator whose key held U+FEFF kept its name; its look-alike was renamed.
        std::vector<Operator> lOperators;
        QCOMPARE(mModel->getAll(" WHERE operator_id IN (7, 8) ORDER BY operator_id", lOperators), 0);
        QCOMPARE(lOperators.size(), std::size_t(2));
        QCOMPARE(lOperators[1].name(), std::string("Cid Dunn (2)"));
        QCOMPARE(mModel->updateOperator(lOperators[0].name(), lOperators[0].name(), false, 7), 0);
    }

    // A restore whose migration fails half-way, after psql answered the rows it was asked for,
    // or before, changes nothing.
    void aRestoreWhoseMigrationFailsChangesNothing_data()
    {
        QTest::addColumn<QString>("prepare");
        QTest::newRow("the key's index is not where the migration drops it")
            << "ALTER INDEX operators_name_key RENAME TO operators_other_key";
        QTest::newRow("the operators' rows cannot be read") << "ALTER TABLE operators DROP COLUMN name_key";
    }
    void aRestoreWhoseMigrationFailsChangesNothing()
    {
        QFETCH(QString, prepare);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_v5.backup");
        {
            FvTest::TestDatabase lSource("v5_broken");
            const QString lLoaded = lSource.runScript(QStringLiteral(FV_MODEL_FIXTURES "/practice_schema_v5.sql"));
            QVERIFY2(lLoaded.isEmpty(), qPrintable(lLoaded));
            QVERIFY(execAll(lSource.connection(), {prepare}));
            QVERIFY(dumpDatabase(lSource.name(), lFile));
        }
        FvTest::TestDatabase lDb("v5_not_restored");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Current");
        const int lAudit = auditCount();

        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), int(ErrorCodes::Failed));
        QCOMPARE(familyNames(), QStringList{"Current"});
        QCOMPARE(auditCount(), lAudit);
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lDb.connection(), "psql", false), 0, 20000);
    }

    void aBackupIntoAMissingFolderWritesNothing()
    {
        FvTest::TestDatabase lDb("missing");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        QCOMPARE(mModel->backupDb("op", lFolder.filePath("gone/FerovanII_x.backup").toStdString()), 5);
        QCOMPARE(mModel->backupDb("op", ""), 5);
        QVERIFY(QDir(lFolder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    void aBackupNeverReplacesAFile()
    {
        FvTest::TestDatabase lDb("replace");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), 0);
        const QByteArray lFirst = [&] {
            QFile lRead(lFile);
            return lRead.open(QIODevice::ReadOnly) ? lRead.readAll() : QByteArray();
        }();
        addPatient("Later");
        const int lResult = mModel->backupDb("op", lFile.toStdString());
        QVERIFY(lResult != 0 && lResult != 5);
        QFile lRead(lFile);
        QVERIFY(lRead.open(QIODevice::ReadOnly));
        QCOMPARE(lRead.readAll(), lFirst);
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(lFile).fileName()});
    }

    // A full disk is told from other failures whatever language the user's session speaks.
    void aFullDiskIsRecognisedInEveryLanguage()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to mount a small file system");
        QTemporaryDir lMountPoint;
        QProcess lMount;
        lMount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", lMountPoint.path()});
        if (!lMount.waitForFinished(10000) || lMount.exitCode() != 0)
            QSKIP("cannot mount a small file system here");
        auto lUnmount = qScopeGuard([&] { QProcess::execute("umount", {lMountPoint.path()}); });

        FvTest::TestDatabase lDb("full");
        QCOMPARE(mModel->initialise(false), 0);
        // Text that compresses badly, so the dump is larger than the file system.
        QVERIFY(execAll(lDb.connection(), {"INSERT INTO patients (family_name, notes) SELECT md5(g::text), md5((g * 7)::text)"
                                           " FROM generate_series(1, 20000) g"}));
        const QByteArray lLanguage = qgetenv("LANGUAGE");
        const QByteArray lLocale = qgetenv("LC_ALL");
        qputenv("LANGUAGE", "de");
        qputenv("LC_ALL", "C.UTF-8");
        auto lRestoreLocale = qScopeGuard([&] {
            qputenv("LANGUAGE", lLanguage);
            qputenv("LC_ALL", lLocale);
        });
        const QString lFile = QDir(lMountPoint.path()).filePath("FerovanII_2026_01_02_03_04_05.backup");
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), 5);
        QVERIFY(QDir(lMountPoint.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // A program killed while it dumps leaves no dump running on, and what it left is cleared by
    // the next backup into that folder.
    void aKilledBackupLeavesNothingBehind()
    {
        FvTest::TestDatabase lDb("killbackup");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Kept");
        QTemporaryDir lFolder;
        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"}));
        std::unique_ptr<QProcess> lHelper(startHelper("backup", lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup")));
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "pg_dump", true), 1, 30000);
        lHelper->kill();
        lHelper->waitForFinished(10000);
        // Gone while it still waits: left running, it would write its dump once the lock goes.
        QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(lFolder.path()), 0, 20000);
        QVERIFY(lLocker.commit());
        // Nothing it left looks like a backup: a list of backups shows nothing.
        QCOMPARE(listedBackups(lFolder.path()), QStringList());

        const QString lNext = lFolder.filePath("FerovanII_2026_01_02_03_04_06.backup");
        QCOMPARE(mModel->backupDb("op", lNext.toStdString()), 0);
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(lNext).fileName()});
    }

    // Another desk adds a patient while a restore runs. Whenever its id is drawn, no record
    // made after the restore gets it again: the desk may still show or edit that patient.
    void aPatientAddedDuringARestoreKeepsItsIdentifierToItself()
    {
        FvTest::TestDatabase lDb("restorebeside");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        backUpThenAdd("Old", lFile, "New");

        // Every table but the patients is held, so the restore stands still at its first
        // statement on one of them, while the patients stay open to other desks.
        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE audit_log, dosages, fv_backups, fv_meta, operators, practices, result_data,"
                                  " results IN ACCESS SHARE MODE"}));
        std::unique_ptr<QProcess> lRestore(startHelper("restore", lFile));
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "psql", true), 1, 30000);

        qlonglong lHeld = -1;
        {
            QSqlDatabase lDesk = QSqlDatabase::addDatabase("QPSQL", "other_desk");
            lDesk.setHostName(qEnvironmentVariable("PGHOST"));
            lDesk.setPort(qEnvironmentVariableIntValue("PGPORT"));
            lDesk.setUserName(qEnvironmentVariable("PGUSER"));
            lDesk.setDatabaseName(lDb.name());
            QVERIFY(lDesk.open());
            QSqlQuery lAdd(lDesk);
            // A desk waits a bounded time; the restore may hold the patients already.
            QVERIFY(lAdd.exec("SET lock_timeout = '2s'"));
            if (lAdd.exec("INSERT INTO patients (family_name) VALUES ('Beside') RETURNING patient_id") && lAdd.next())
                lHeld = lAdd.value(0).toLongLong();
            lAdd.finish();
            lDesk.close();
        }
        QSqlDatabase::removeDatabase("other_desk");
        QVERIFY(lLocker.commit());
        QCOMPARE(helperResult(*lRestore, 60000), 0);

        Patient lNew;
        lNew.setName(Name("After", "Given"));
        lNew.setDateBirth(EDate(1960, 1, 1, false));
        QCOMPARE(mModel->addThisPatient(lNew, "op"), 0);
        QVERIFY2(lNew.pId() > lHeld, qPrintable(QStringLiteral("%1 after %2").arg(lNew.pId()).arg(lHeld)));
    }

    // While a restore holds every table, the window that started it keeps painting from the
    // restore's wait handler and may read from the database on the same thread. That read
    // fails after a while instead of waiting for the restore, which only this thread feeds.
    void aReadFromTheWaitHandlerCannotStopTheRestore()
    {
        FvTest::TestDatabase lDb("restorewait");
        QCOMPARE(mModel->initialise(false), 0);
        // Enough rows that the restore holds the tables for a good while.
        QVERIFY(execAll(lDb.connection(), {"INSERT INTO patients (family_name, notes) SELECT md5(g::text), md5((g * 7)::text)"
                                           " FROM generate_series(1, 100000) g"}));
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), 0);

        // Should the read wait for the restore, this ends it after a while, so the test ends.
        QProcess lWatchdog;
        lWatchdog.start("psql", {"--no-psqlrc", "--quiet", "--dbname", lDb.name(), "--command",
                                 "SELECT pg_sleep(20); SELECT pg_cancel_backend(pid) FROM pg_stat_activity"
                                 " WHERE datname = current_database() AND wait_event_type = 'Lock'"
                                 " AND application_name NOT LIKE 'psql%'"});
        QVERIFY(lWatchdog.waitForStarted());
        auto lEndWatchdog = qScopeGuard([&] {
            lWatchdog.kill();
            lWatchdog.waitForFinished(10000);
        });
        QSqlDatabase lProbe = lDb.connection();
        int lRead = -1;
        qint64 lReadMs = -1;
        ClientLimits lLimits;
        lLimits.waitHandler = [&]() {
            if (lRead >= 0)
                return;
            QSqlQuery lHeld(lProbe);
            if (!lHeld.exec("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation"
                            " WHERE c.relname = 'fv_meta' AND l.mode = 'AccessExclusiveLock' AND l.granted")
                || !lHeld.next() || lHeld.value(0).toInt() == 0)
                return;
            QElapsedTimer lTimer;
            lTimer.start();
            bool lChanged = false;
            lRead = mModel->dirtyDatabase(lChanged);
            lReadMs = lTimer.elapsed();
        };
        QCOMPARE(mModel->restoreDb("op", lFile.toStdString(), lLimits), 0);
        QVERIFY2(lRead > 0, "the handler never read while the restore held the tables");
        QVERIFY2(lReadMs < 15000, qPrintable(QStringLiteral("the read waited %1 ms").arg(lReadMs)));
        // The session reads as before once the restore is over.
        bool lChanged = false;
        QCOMPARE(mModel->dirtyDatabase(lChanged), 0);
    }

    void aKilledRestoreChangesNothing()
    {
        FvTest::TestDatabase lDb("killrestore");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        backUpThenAdd("Old", lFile, "New");
        const int lAudit = auditCount();

        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"}));
        std::unique_ptr<QProcess> lHelper(startHelper("restore", lFile));
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "psql", true) + clientSessions(lLocker, "pg_restore", true), 1, 30000);
        lHelper->kill();
        lHelper->waitForFinished(10000);
        QTRY_COMPARE_WITH_TIMEOUT(processesMentioning(lFile), 0, 20000);
        QVERIFY(lLocker.commit());
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "psql", false) + clientSessions(lLocker, "pg_restore", false), 0, 20000);

        QCOMPARE(familyNames(), (QStringList{"New", "Old"}));
        QCOMPARE(auditCount(), lAudit);
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(lFile).fileName()});
    }

    // Another desk backing up under the same name at the same moment: the name is taken
    // before the dump starts, so a second backup under it is refused at once, removes nothing,
    // and the first desk's backup comes out whole.
    void theNameIsTakenBeforeTheDump()
    {
        FvTest::TestDatabase lDb("claim");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Kept");
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"}));
        std::unique_ptr<QProcess> lOtherDesk(startHelper("backup", lFile));
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "pg_dump", true), 1, 30000);
        // Claimed, and yet no file under the name until the backup is whole.
        QVERIFY(Model::isBackupNameTaken(lFile.toStdString()));
        QCOMPARE(listedBackups(lFolder.path()), QStringList());
        const int lResult = mModel->backupDb("op", lFile.toStdString());
        QVERIFY(lResult != 0 && lResult != 5);
        QVERIFY(Model::isBackupNameTaken(lFile.toStdString()));
        QVERIFY(lLocker.commit());
        QCOMPARE(helperResult(*lOtherDesk, 60000), 0);

        addPatient("Later");
        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 0);
        QCOMPARE(familyNames(), QStringList{"Kept"});
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(lFile).fileName()});
    }

    // A dump in progress of another process is removed only when it is provably left behind:
    // its process, of this very machine and boot, has ended, or it has not grown for hours.
    // Desks cloned from one disk image share their machine id and often their host name, but
    // never their boot: another boot's dump that still grows is another desk's, at work. Its
    // claim on a backup's name goes with it; a finished backup is never touched.
    void aDumpOfAnotherProcessIsRemovedOnlyWhenProvablyLeft_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("hoursUnchanged");
        QTest::addColumn<bool>("removed");
        const qint64 lGone = unusedPid();
        const qint64 lRunning = ::getppid();
        const QString lOtherBoot = thisBoot() == "000000000000" ? "111111111111" : "000000000000";
        const QString lOtherMachine = thisMachine() == "0123456789abcdef" ? "fedcba9876543210" : "0123456789abcdef";
        QTest::newRow("this boot, its process gone") << ownerTag(thisMachine(), thisHost(), thisBoot(), lGone) << 0 << true;
        QTest::newRow("this boot, its process running") << ownerTag(thisMachine(), thisHost(), thisBoot(), lRunning) << 0 << false;
        QTest::newRow("a clone of this machine, at work") << ownerTag(thisMachine(), thisHost(), lOtherBoot, lGone) << 0 << false;
        QTest::newRow("a clone of this machine, still for hours") << ownerTag(thisMachine(), thisHost(), lOtherBoot, lGone) << 13 << true;
        QTest::newRow("another host of this machine id") << ownerTag(thisMachine(), "other-host", thisBoot(), lGone) << 0 << false;
        QTest::newRow("another machine, at work") << ownerTag(lOtherMachine, "desk2", lOtherBoot, lGone) << 1 << false;
        QTest::newRow("another machine, still for hours") << ownerTag(lOtherMachine, "desk2", lOtherBoot, lGone) << 13 << true;
        QTest::newRow("an earlier version's dump, still for hours") << lOtherMachine + "_" + lOtherBoot + "_" + QString::number(lGone) + "_k3" << 13 << true;
        QTest::newRow("an earlier version's dump, at work") << lOtherMachine + "_" + lOtherBoot + "_" + QString::number(lGone) + "_k3" << 0 << false;
    }
    void aDumpOfAnotherProcessIsRemovedOnlyWhenProvablyLeft()
    {
        QFETCH(QString, owner);
        QFETCH(int, hoursUnchanged);
        QFETCH(bool, removed);
        FvTest::TestDatabase lDb("abandoned");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lClaimed = "FerovanII_2026_01_01_16_00_00.backup";
        // The earlier versions' dumps have no ending of their own and claimed the backup's name
        // with an empty file.
        const bool lEarlier = owner.count('_') == 3;
        const QString lDump = ".FerovanII_incomplete_" + owner + "_" + lClaimed + (lEarlier ? "" : ".part");
        const QString lClaim = lEarlier ? lClaimed : ".FerovanII_claim_" + lClaimed + ".part";
        const QString lFinished = "FerovanII_2026_01_01_15_00_00.backup";
        writeFile(lFolder.filePath(lDump), "a dump in progress");
        writeFile(lFolder.filePath(lClaim), lEarlier ? QByteArray() : owner.toLatin1());
        writeFile(lFolder.filePath(lFinished), "a finished backup");
        for (const QString &lName : {lDump, lClaim, lFinished})
            QVERIFY(age(lFolder.filePath(lName), hoursUnchanged));
        QVERIFY(Model::isBackupNameTaken(lFolder.filePath(lClaimed).toStdString()));
        QCOMPARE(listedBackups(lFolder.path()).size(), lEarlier ? 2 : 1);

        const QString lNext = "FerovanII_2026_01_02_03_04_05.backup";
        QCOMPARE(mModel->backupDb("op", lFolder.filePath(lNext).toStdString()), 0);
        QStringList lExpected{lFinished, lNext};
        if (!removed)
            lExpected << lDump << lClaim;
        lExpected.sort();
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), lExpected);
        QCOMPARE(readFile(lFolder.filePath(lFinished)), QByteArray("a finished backup"));
        if (!removed)
            QCOMPARE(readFile(lFolder.filePath(lDump)), QByteArray("a dump in progress"));
        QCOMPARE(Model::isBackupNameTaken(lFolder.filePath(lClaimed).toStdString()), !removed);
    }

    // A claim whose owner never got to write itself into it (killed at once) goes once it has
    // stood for hours; before that it may be a desk's claim being made.
    void anEmptyClaimGoesOnlyAfterHours_data()
    {
        QTest::addColumn<int>("hoursUnchanged");
        QTest::addColumn<bool>("removed");
        QTest::newRow("just made") << 0 << false;
        QTest::newRow("left for hours") << 13 << true;
    }
    void anEmptyClaimGoesOnlyAfterHours()
    {
        QFETCH(int, hoursUnchanged);
        QFETCH(bool, removed);
        FvTest::TestDatabase lDb("emptyclaim");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lClaim = ".FerovanII_claim_FerovanII_2026_01_01_16_00_00.backup.part";
        writeFile(lFolder.filePath(lClaim), "");
        QVERIFY(age(lFolder.filePath(lClaim), hoursUnchanged));
        QCOMPARE(mModel->backupDb("op", lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup").toStdString()), 0);
        QCOMPARE(QFileInfo::exists(lFolder.filePath(lClaim)), !removed);
    }

    // A backup is the user's file like any other: the umask decides who else may read it
    // (another account of the desk, a replacement machine reading the stick).
    void theFileFollowsTheUmask_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("mode");
        QTest::newRow("group and others read") << 022 << 0644;
        QTest::newRow("the group reads") << 027 << 0640;
        QTest::newRow("only the owner") << 077 << 0600;
    }
    void theFileFollowsTheUmask()
    {
        QFETCH(int, umask);
        QFETCH(int, mode);
        FvTest::TestDatabase lDb("umask");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        const mode_t lBefore = ::umask(mode_t(umask));
        const int lResult = mModel->backupDb("op", lFile.toStdString());
        ::umask(lBefore);
        QCOMPARE(lResult, 0);
        struct stat lStat;
        QCOMPARE(::stat(QFile::encodeName(lFile).constData(), &lStat), 0);
        QCOMPARE(int(lStat.st_mode & 07777), mode);
    }

    // A backup this account may not read is a failed restore, not a file that is no backup:
    // the file may be perfectly good, as it is for its owner.
    void aFileThatCannotBeReadIsNoBadBackup()
    {
        FvTest::TestDatabase lDb("unreadable");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        backUpThenAdd("Old", lFile, "New");
        // The folder may be looked into, the file not read.
        QVERIFY(QFile::setPermissions(lFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                          | QFile::ExeOther));
        QVERIFY(QFile::setPermissions(lFile, {}));
        std::unique_ptr<QProcess> lHelper(startHelper("restore-as-nobody", lFile));
        QCOMPARE(helperResult(*lHelper, 60000), 1);
        QCOMPARE(familyNames(), (QStringList{"New", "Old"}));
        QVERIFY(QFile::setPermissions(lFile, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 0);
        QCOMPARE(familyNames(), QStringList{"Old"});
    }

    // A dump that stands still (here: waiting for a lock another desk holds) is ended after
    // the bound, fails, leaves no file and no session behind, and the database still counts as
    // not backed up.
    void aBackupThatMakesNoProgressIsEnded()
    {
        FvTest::TestDatabase lDb("stalldump");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Kept");
        QVERIFY(isDirty());
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"}));
        std::unique_ptr<QProcess> lDesk(startHelper("backup", lFile, 2000));
        QCOMPARE(helperResult(*lDesk, 60000), 1);
        // Ended, though the lock it waited for is still held.
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "pg_dump", false), 0, 20000);
        QVERIFY(lLocker.commit());
        QVERIFY(QDir(lFolder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(isDirty());
    }

    void aRestoreThatMakesNoProgressIsEndedAndChangesNothing()
    {
        FvTest::TestDatabase lDb("stallrestore");
        QCOMPARE(mModel->initialise(false), 0);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup");
        backUpThenAdd("Old", lFile, "New");
        const int lAudit = auditCount();
        QSqlDatabase lLocker = lDb.connection();
        QVERIFY(lLocker.transaction());
        QVERIFY(execAll(lLocker, {"LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"}));
        std::unique_ptr<QProcess> lDesk(startHelper("restore", lFile, 2000));
        QCOMPARE(helperResult(*lDesk, 60000), 1);
        QTRY_COMPARE_WITH_TIMEOUT(clientSessions(lLocker, "psql", false), 0, 20000);
        QVERIFY(lLocker.commit());
        QCOMPARE(familyNames(), (QStringList{"New", "Old"}));
        QCOMPARE(auditCount(), lAudit);
    }

    // Another desk holds what the write that records an export or a backup needs, and goes
    // silent (a desk that hung in the middle of its own write, or a restore under way): the
    // write gives up with InUse, and the file it would have recorded is not left behind, whose
    // name it was to take only with the record. Nothing waits on that desk without end, the
    // failure's own audit row included; once it is gone the same write works.
    void aWriteThatCannotRecordItsFileLeavesNone_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("backup");
        const QString lVersionRow = QStringLiteral("SELECT 1 FROM fv_meta FOR UPDATE");
        const QString lAuditTrail = QStringLiteral("LOCK TABLE audit_log IN SHARE MODE");
        QTest::newRow("a migration holds the version, exporting") << lVersionRow << false;
        QTest::newRow("a restore holds the audit trail, exporting") << lAuditTrail << false;
        QTest::newRow("another write holds the counter, backing up")
            << QStringLiteral("UPDATE fv_meta SET change_count = change_count + 1") << true;
        QTest::newRow("a restore holds the audit trail, backing up") << lAuditTrail << true;
    }
    void aWriteThatCannotRecordItsFileLeavesNone()
    {
        QFETCH(QString, held);
        QFETCH(bool, backup);
        FvTest::TestDatabase lDb("held");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Stored");
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath(backup ? "FerovanII_2026_01_02_03_04_05.backup" : "results.csv");
        const auto lRun = [&]() {
            return backup ? mModel->backupDb("op", lFile.toStdString()) : mModel->exportDb(lFile.toStdString(), "op");
        };
        const auto lRecorded = [&lDb]() {
            QSqlQuery lQuery(lDb.connection());
            return lQuery.exec("SELECT count(*) FROM audit_log WHERE database_response = 'OK'"
                               " AND (value LIKE 'Backup to %' OR value LIKE 'Export results to %')")
                           && lQuery.next()
                       ? lQuery.value(0).toInt()
                       : -1;
        };
        {
            FvTest::SilentDesk lElsewhere;
            QVERIFY2(lElsewhere.hold(held), qPrintable(lElsewhere.error()));
            QCOMPARE(lRun(), int(ErrorCodes::InUse));
            QVERIFY(!lElsewhere.wasCutOff());
            QCOMPARE(QDir(lFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
        QCOMPARE(lRecorded(), 0);
        QCOMPARE(lRun(), 0);
        QCOMPARE(lRecorded(), 1);
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(lFile).fileName()});
    }

    // A desk left running with an older version learns that its backup would be refused before
    // it dumps the whole database, which a due backup would do again every minute: the dump
    // never starts, so a table another desk holds cannot even hold it up.
    void aNewerDatabaseIsRefusedBeforeTheDump()
    {
        FvTest::TestDatabase lDb("newer_dump");
        QCOMPARE(mModel->initialise(false), 0);
        QSqlQuery lSql(lDb.connection());
        QVERIFY(lSql.exec("UPDATE fv_meta SET schema_version = schema_version + 1"));
        FvTest::SilentDesk lElsewhere;
        QVERIFY2(lElsewhere.hold("LOCK TABLE patients IN ACCESS EXCLUSIVE MODE"), qPrintable(lElsewhere.error()));
        QTemporaryDir lFolder;
        ClientLimits lLimits;
        lLimits.stallTimeoutMs = 2000;
        QCOMPARE(mModel->backupDb("op", lFolder.filePath("FerovanII_2026_01_02_03_04_05.backup").toStdString(), lLimits),
                 int(ErrorCodes::DatabaseNewer));
        QCOMPARE(QDir(lFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void theExportHoldsOneRowPerResultAndEye()
    {
        FvTest::TestDatabase lDb("export");
        QCOMPARE(mModel->initialise(false), 0);
        Operator lOperator("Olga, \"the\" tester", true);
        QCOMPARE(mModel->addThisOperator(lOperator, ""), 0);
        Patient lPatient;
        lPatient.setName(Name("Doe, Jr.", "Jane\nMarie", "Ms"));
        lPatient.setDateBirth(EDate(1950, 12, 31, false));
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        Patient lFilled;
        QCOMPARE(mModel->setPatientUnderTest(lPatient.pId(), EyeRight, lFilled), 0);
        mModel->clearCurrentResult();
        Instrument::instance()->setState(Instrument::Ready);
        for (Eye lEye : {EyeRight, EyeLeft}) {
            QCOMPARE(mModel->startMPTest(lPatient.pId(), lEye, true), 0);
            MPTestDriver::runToEnd();
        }
        mModel->getCurrentResult()->setNote("a, b \"c\"\r\nd");
        QCOMPARE(mModel->saveCurrentResultToDb(lOperator.name()), 0);
        MPTestDriver::waitForEvents();

        QTemporaryDir lFolder;
        const QString lPath = lFolder.filePath("export.csv");
        QCOMPARE(mModel->exportDb(lPath.toStdString(), "op"), 0);
        QFile lFile(lPath);
        QVERIFY(lFile.open(QIODevice::ReadOnly));
        const QList<QStringList> lRows = parseCsv(QString::fromUtf8(lFile.readAll()));
        QCOMPARE(lRows.size(), 3);
        const QStringList &lHeader = lRows[0];
        QCOMPARE(lHeader.size(), 18);
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(lRows[i].size(), lHeader.size());
            QCOMPARE(lRows[i][lHeader.indexOf("Family Name")], QString("Doe, Jr."));
            QCOMPARE(lRows[i][lHeader.indexOf("Given Name")], QString("Jane\nMarie"));
            QCOMPARE(lRows[i][lHeader.indexOf("Date of Birth")], QString("1950-12-31"));
            QCOMPARE(lRows[i][lHeader.indexOf("Operator")], QString("Olga, \"the\" tester"));
            QCOMPARE(lRows[i][lHeader.indexOf("Note")], QString("a, b \"c\"\r\nd"));
            const Eye lEye = lRows[i][lHeader.indexOf("Eye")] == "Right" ? EyeRight : EyeLeft;
            QCOMPARE(lRows[i][lHeader.indexOf("Estimated MP")],
                     QString::fromStdString(mModel->getMpValueString(MPValueEstimated, mModel->getCurrentResult(), lEye, "", "")));
        }
        QVERIFY(lRows[1][lHeader.indexOf("Eye")] != lRows[2][lHeader.indexOf("Eye")]);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication lApplication(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--helper") == 0) {
        Model *lModel = Model::instance();
        if (lModel->initialise(false) != 0)
            return 100;
        ClientLimits lLimits;
        if (const int lStallMs = QByteArray(argv[4]).toInt(); lStallMs > 0)
            lLimits.stallTimeoutMs = lStallMs;
        const std::string lFile = argv[3];
        if (qstrcmp(argv[2], "restore-as-nobody") == 0) {
            // An account that may not read root's files; the session stays the one opened.
            if (::getuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
                return 101;
            return lModel->restoreDb("helper", lFile, lLimits);
        }
        return qstrcmp(argv[2], "backup") == 0 ? lModel->backupDb("helper", lFile, lLimits) : lModel->restoreDb("helper", lFile, lLimits);
    }
    TestModelBackup lTest;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&lTest, argc, argv);
}
#include "tst_model_backup.moc"
