#include "recording_listeners.h"
#include "test_database.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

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

bool isDirty()
{
    bool lChanged = false;
    return Model::instance()->dirtyDatabase(lChanged) == 0 && lChanged;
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

    void unusableFilesAreRefusedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file") << "text";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("missing file") << "missing";
        QTest::newRow("backup of another database") << "foreign";
        QTest::newRow("truncated backup") << "truncated";
    }
    void unusableFilesAreRefusedAndNothingChanges()
    {
        QFETCH(QString, kind);
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("candidate.backup");
        if (kind == "foreign" || kind == "truncated") {
            // A real dump: of a database without our tables, or ours cut short.
            FvTest::TestDatabase lOther("foreign");
            if (kind == "truncated")
                QCOMPARE(mModel->initialise(false), 0);
            QSqlQuery lQuery(lOther.connection());
            QVERIFY(lQuery.exec("CREATE TABLE notes (id int)"));
            QProcess lDump;
            lDump.start("pg_dump", {"--format=custom", "--file=" + lFile, lOther.name()});
            QVERIFY(lDump.waitForFinished(60000));
            QCOMPARE(lDump.exitCode(), 0);
            if (kind == "truncated") {
                QFile lCut(lFile);
                QVERIFY(lCut.resize(lCut.size() / 2));
            }
        } else if (kind != "missing") {
            QFile lText(lFile);
            QVERIFY(lText.open(QIODevice::WriteOnly));
            if (kind == "text")
                lText.write("PGDMP but not really\n");
        }

        FvTest::TestDatabase lDb("refuse");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Untouched");
        QCOMPARE(mModel->restoreDb("op", lFile.toStdString()), 4);
        QCOMPARE(familyNames(), QStringList{"Untouched"});
    }

    void aRestoreThatFailsHalfWayChangesNothing()
    {
        FvTest::TestDatabase lDb("halfway");
        QCOMPARE(mModel->initialise(false), 0);
        addPatient("Old");
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath("FerovanII_x.backup");
        QCOMPARE(mModel->backupDb("op", lFile.toStdString()), 0);
        addPatient("New");
        // A view on the patients keeps the restore from dropping the table: it must fail as a
        // whole and leave the current data.
        QSqlQuery lQuery(lDb.connection());
        QVERIFY2(lQuery.exec("CREATE VIEW patient_names AS SELECT family_name FROM patients"), qPrintable(lQuery.lastError().text()));
        const int lResult = mModel->restoreDb("op", lFile.toStdString());
        QVERIFY(lResult != 0 && lResult != 4);
        QCOMPARE(familyNames(), (QStringList{"New", "Old"}));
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

QTEST_GUILESS_MAIN(TestModelBackup)
#include "tst_model_backup.moc"
