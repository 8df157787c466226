#include "model/model.h"

#include "model_private.h"
#include "row_reader.h"

#include "connections/database_connection_factory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

namespace Veskar {

namespace {

// The PostgreSQL client programs: from PATH, else from the newest server installation.
QString clientProgram(const QString &aName)
{
    const QString lFound = QStandardPaths::findExecutable(aName);
    if (!lFound.isEmpty())
        return lFound;
    const QStringList lVersions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (auto lIt = lVersions.crbegin(); lIt != lVersions.crend(); ++lIt) {
        const QString lPath = QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(*lIt, aName);
        if (QFileInfo(lPath).isExecutable())
            return lPath;
    }
    return aName;
}

// Runs a client program with the database's connection details in its environment, never
// through a shell. False when it could not run or did not exit with 0.
bool runClient(const QString &aProgram, const QStringList &aArguments, QByteArray *aOutput, QByteArray &aErrors)
{
    const DatabaseConnectionFactory::Parameters lParameters = DatabaseConnectionFactory::parameters();
    QProcessEnvironment lEnvironment = QProcessEnvironment::systemEnvironment();
    if (!lParameters.host.isEmpty())
        lEnvironment.insert(QStringLiteral("PGHOST"), lParameters.host);
    if (lParameters.port > 0)
        lEnvironment.insert(QStringLiteral("PGPORT"), QString::number(lParameters.port));
    if (!lParameters.user.isEmpty())
        lEnvironment.insert(QStringLiteral("PGUSER"), lParameters.user);
    if (!lParameters.database.isEmpty())
        lEnvironment.insert(QStringLiteral("PGDATABASE"), lParameters.database);
    QProcess lProcess;
    lProcess.setProcessEnvironment(lEnvironment);
    lProcess.start(clientProgram(aProgram), aArguments);
    if (!lProcess.waitForStarted(10000)) {
        aErrors = lProcess.errorString().toUtf8();
        return false;
    }
    lProcess.closeWriteChannel();
    lProcess.waitForFinished(-1);
    if (aOutput != nullptr)
        *aOutput = lProcess.readAllStandardOutput();
    aErrors = lProcess.readAllStandardError();
    return lProcess.exitStatus() == QProcess::NormalExit && lProcess.exitCode() == 0;
}

// RFC 4180: a field with a comma, quote or line break goes in double quotes, quotes doubled.
QString csvField(const QString &aText)
{
    if (!aText.contains(QLatin1Char(',')) && !aText.contains(QLatin1Char('"')) && !aText.contains(QLatin1Char('\n'))
        && !aText.contains(QLatin1Char('\r')))
        return aText;
    QString lQuoted = aText;
    lQuoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + lQuoted + QLatin1Char('"');
}

} // namespace

namespace {
// The database the model's session is on, so the client programs work on that very one even
// when the environment names none.
QString currentDatabase(ModelPrivate *aModel)
{
    DbRows lRows;
    if (aModel->select({QStringLiteral("SELECT current_database()"), {}}, lRows) != 0 || lRows.empty() || lRows[0].empty())
        return QString();
    return QString::fromStdString(lRows[0][0]);
}

// The --dbname argument as a connection string, so that no database name is ever read as
// one (a name with '=' would be).
QString dbnameArgument(const QString &aDatabase)
{
    QString lQuoted = aDatabase;
    lQuoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QStringLiteral("--dbname=dbname='") + lQuoted + QLatin1Char('\'');
}
} // namespace

int Model::dirtyDatabase(bool &aChanged)
{
    DbRows lRows;
    const int lResult = d->select({QStringLiteral("SELECT change_count <> backup_count FROM fv_meta"), {}}, lRows);
    if (lResult != 0)
        return lResult;
    if (lRows.size() != 1 || lRows[0].empty())
        return ErrorCodes::Failed;
    aChanged = lRows[0][0] == "1";
    return 0;
}

int Model::backupDb(const std::string &aAuthor, const std::string &aFilePath)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QFileInfo lTarget(QString::fromStdString(aFilePath));
    if (aFilePath.empty() || !lTarget.absoluteDir().exists())
        return ErrorCodes::NotWritten;
    DbRows lRows;
    int lResult = d->select({QStringLiteral("SELECT change_count FROM fv_meta"), {}}, lRows);
    if (lResult != 0)
        return lResult;
    // Counted before the dump: changes made while it runs stay marked as not backed up.
    const QString lCount = lRows.empty() || lRows[0].empty() ? QStringLiteral("0") : QString::fromStdString(lRows[0][0]);
    const QString lDatabase = currentDatabase(d.get());
    if (lDatabase.isEmpty())
        return ErrorCodes::NoConnection;

    // The dump goes to a temporary file beside the target and takes the target's name only
    // when complete, so a failed backup never leaves a file that looks like one.
    QTemporaryFile lTemporary(lTarget.absolutePath() + QStringLiteral("/.FerovanII_backup_XXXXXX"));
    if (!lTemporary.open())
        return ErrorCodes::NotWritten;
    lTemporary.close();
    QByteArray lErrors;
    const bool lDumped = runClient(QStringLiteral("pg_dump"),
                                   {QStringLiteral("--format=custom"), QStringLiteral("--no-owner"),
                                    QStringLiteral("--file=") + lTemporary.fileName(), dbnameArgument(lDatabase)},
                                   nullptr, lErrors);
    if (!lDumped) {
        Logging::log(logPerComponent().error, "Model: backup failed: " + lErrors.toStdString());
        const bool lNoSpace = lErrors.contains("No space left on device") || lErrors.contains("could not write");
        return lNoSpace ? ErrorCodes::NotWritten : ErrorCodes::Failed;
    }
    if (std::rename(QFile::encodeName(lTemporary.fileName()).constData(), QFile::encodeName(lTarget.absoluteFilePath()).constData()) != 0)
        return ErrorCodes::NotWritten;
    lTemporary.setAutoRemove(false);

    return d->write(
        aAuthor, "Backup to " + lTarget.absoluteFilePath().toStdString(),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            return d->exec(aQuery, {QStringLiteral("UPDATE fv_meta SET backup_count = ?::bigint"), {lCount}}, aError)
                ? 0
                : ErrorCodes::Failed;
        },
        {});
}

int Model::restoreDb(const std::string &aAuthor, const std::string &aFilePath)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QString lPath = QFileInfo(QString::fromStdString(aFilePath)).absoluteFilePath();
    if (aFilePath.empty() || !QFileInfo(lPath).isFile())
        return ErrorCodes::InvalidArgument;
    QByteArray lList;
    QByteArray lErrors;
    if (!runClient(QStringLiteral("pg_restore"), {QStringLiteral("--list"), lPath}, &lList, lErrors)) {
        Logging::log(logPerComponent().error, "Model: not a backup file: " + lErrors.toStdString());
        return ErrorCodes::InvalidArgument;
    }
    for (const char *lTable : {"fv_meta", "patients", "results", "result_data", "operators", "practices", "audit_log"}) {
        if (!lList.contains(QByteArray("TABLE DATA public ") + lTable + ' ')) {
            Logging::log(logPerComponent().error, std::string("Model: the backup has no table ") + lTable);
            return ErrorCodes::InvalidArgument;
        }
    }
    const QString lDatabase = currentDatabase(d.get());
    if (lDatabase.isEmpty())
        return ErrorCodes::NoConnection;
    // One transaction: when anything fails the database stays as it was.
    const bool lRestored = runClient(QStringLiteral("pg_restore"),
                                     {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                      QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                      QStringLiteral("--no-owner"), dbnameArgument(lDatabase),
                                      lPath},
                                     nullptr, lErrors);
    if (!lRestored) {
        Logging::log(logPerComponent().error, "Model: restore failed: " + lErrors.toStdString());
        return ErrorCodes::Failed;
    }
    const int lResult = d->write(
        aAuthor, "Restore from " + lPath.toStdString(),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            // What was restored is not the last backup's state any more.
            return d->exec(aQuery, {QStringLiteral("UPDATE fv_meta SET backup_count = change_count - 1"), {}}, aError)
                ? 0
                : ErrorCodes::Failed;
        },
        {DatabaseChangeEvent::DatabaseRestored, DatabaseChangeEvent::PatientEdited,
         DatabaseChangeEvent::OperatorsChanged, DatabaseChangeEvent::PracticeChanged});
    return lResult;
}

int Model::exportDb(const std::string &aPath, const std::string &aOperatorName)
{
    std::vector<Result> lResults;
    int lResult = getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults);
    if (lResult != 0)
        return lResult;
    std::vector<Patient> lPatients;
    lResult = getAll(lPatients);
    if (lResult != 0)
        return lResult;
    std::vector<Operator> lOperators;
    lResult = getAll(lOperators);
    if (lResult != 0)
        return lResult;
    std::map<int64_t, const Patient *> lPatientById;
    for (const Patient &lPatient : lPatients)
        lPatientById[lPatient.pId()] = &lPatient;
    std::map<int64_t, std::string> lOperatorById;
    for (const Operator &lOperator : lOperators)
        lOperatorById[lOperator.pId()] = lOperator.name();

    QSaveFile lFile(QString::fromStdString(aPath));
    if (!lFile.open(QIODevice::WriteOnly))
        return ErrorCodes::NotWritten;
    const QStringList lHeader{"Result ID", "Date", "Time", "Patient ID", "Title", "Given Name", "Family Name",
                              "Date of Birth", "Medical Reference", "Operator", "Instrument Serial Number", "Eye",
                              "Estimated MP", "Absolute MP", "Graph Adjusted MP", "Centre Confidence",
                              "Peripheral Confidence", "Note"};
    auto lWriteRow = [&lFile](const QStringList &aFields) {
        QStringList lQuoted;
        for (const QString &lField : aFields)
            lQuoted << csvField(lField);
        lFile.write((lQuoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8());
    };
    lWriteRow(lHeader);
    auto lDate = [](const EDate &aDate) {
        return aDate.isNull() ? QString() : QString::asprintf("%04d-%02d-%02d", aDate.year(), aDate.month(), aDate.day());
    };
    for (const Result &lEntry : lResults) {
        const auto lPatientIt = lPatientById.find(lEntry.patientId());
        const Patient lPatient = lPatientIt == lPatientById.end() ? Patient() : *lPatientIt->second;
        const auto lOperatorIt = lOperatorById.find(lEntry.operatorId());
        for (Eye lEye : {EyeRight, EyeLeft}) {
            if (lEntry.resultDataPId(lEye) <= 0)
                continue;
            const ResultData &lData = *lEntry.getResultData(lEye);
            auto lValue = [&lData](MPValueSource aSource) {
                return lData.hasMpValue(aSource) ? QString::number(lData.mpValue(aSource), 'f', 2) : QString();
            };
            const ETime &lTime = lEntry.timeEntry();
            lWriteRow({QString::number(lEntry.pId()), lDate(lEntry.dateEntry()),
                       QString::asprintf("%02d:%02d:%02d", lTime.hour(), lTime.minute(), lTime.second()),
                       QString::number(lEntry.patientId()), QString::fromStdString(lPatient.name().title()),
                       QString::fromStdString(lPatient.name().givenName()),
                       QString::fromStdString(lPatient.name().familyName()), lDate(lPatient.dateBirth()),
                       QString::fromStdString(lPatient.medicalReference()),
                       lOperatorIt == lOperatorById.end() ? QString() : QString::fromStdString(lOperatorIt->second),
                       QString::fromStdString(lEntry.instrumentation().serialNumber()),
                       lEye == EyeRight ? QStringLiteral("Right") : QStringLiteral("Left"), lValue(MPValueEstimated),
                       lValue(MPValueAbsolute), lValue(MPValueGraphAdjusted),
                       QString::number(lData.centreConfidenceLevel()), QString::number(lData.peripheralConfidenceLevel()),
                       QString::fromStdString(lEntry.note())});
        }
    }
    if (!lFile.commit())
        return ErrorCodes::NotWritten;
    return d->write(
        aOperatorName, "Export results to " + aPath, [](QSqlDatabase &, QSqlQuery &, QString &) { return 0; }, {});
}

} // namespace Veskar
