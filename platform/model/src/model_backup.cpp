#include "model/model.h"

#include "model_private.h"
#include "row_reader.h"

#include "connections/database_connection_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

#include <signal.h>
#include <sys/prctl.h>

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

// A client program that ends with the thread that started it: a dump or restore left running
// by a killed program would go on writing a backup or changing the database with nobody to
// finish, check or record it.
class ClientProcess : public QProcess
{
public:
    ClientProcess()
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
        // Errors are told apart by their text (a full disk), so they must not come translated.
        lEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        lEnvironment.remove(QStringLiteral("LANGUAGE"));
        setProcessEnvironment(lEnvironment);
    }

    // Runs the program to its end; false when it could not start or did not exit with 0.
    bool run(const QString &aProgram, const QStringList &aArguments, QByteArray *aOutput, QByteArray &aErrors)
    {
        startProgram(aProgram, aArguments);
        if (!waitForStarted(10000)) {
            aErrors = errorString().toUtf8();
            return false;
        }
        closeWriteChannel();
        waitForFinished(-1);
        if (aOutput != nullptr)
            *aOutput = readAllStandardOutput();
        aErrors = readAllStandardError();
        return succeeded();
    }

    void startProgram(const QString &aProgram, const QStringList &aArguments)
    {
        start(clientProgram(aProgram), aArguments);
    }

    bool succeeded() const { return exitStatus() == QProcess::NormalExit && exitCode() == 0; }

protected:
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    }
};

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

namespace {

// The name of a dump in progress: hidden, unlike a backup's name, and marked with the machine
// and process that write it, so that what a killed program left behind can be told from a dump
// another machine is writing into a shared folder.
QString incompletePrefix()
{
    QString lHost = QSysInfo::machineHostName();
    lHost.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]")), QStringLiteral("-"));
    return QStringLiteral(".FerovanII_incomplete_") + lHost + QLatin1Char('_');
}

// Removes the dumps of this machine whose process is gone.
void removeAbandonedDumps(QDir aFolder)
{
    const QString lPrefix = incompletePrefix();
    const QStringList lNames = aFolder.entryList({lPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &lName : lNames) {
        bool lIsNumber = false;
        const qint64 lPid = lName.mid(lPrefix.size()).section(QLatin1Char('_'), 0, 0).toLongLong(&lIsNumber);
        if (!lIsNumber || lPid <= 0 || lPid == QCoreApplication::applicationPid())
            continue;
        if (::kill(static_cast<pid_t>(lPid), 0) != 0 && errno == ESRCH) {
            Logging::log(Model::logPerComponent().info, "Model: removing an abandoned dump " + lName.toStdString());
            aFolder.remove(lName);
        }
    }
}

// Whether a client program failed because the folder could take no more (full, over quota,
// a file system's size limit) or went away: the backup may succeed elsewhere.
bool isLocationFailure(const QByteArray &aErrors, const QFileInfo &aTarget)
{
    return aErrors.contains("No space left on device") || aErrors.contains("Disk quota exceeded")
           || aErrors.contains("File too large") || !QFileInfo(aTarget.absolutePath()).isDir();
}

} // namespace

int Model::backupDb(const std::string &aAuthor, const std::string &aFilePath)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QFileInfo lTarget(QString::fromStdString(aFilePath));
    if (aFilePath.empty() || !lTarget.absoluteDir().exists())
        return ErrorCodes::NotWritten;
    if (lTarget.exists() || lTarget.isSymLink()) {
        Logging::log(logPerComponent().error, "Model: backup not written, a file of that name exists: " + aFilePath);
        return ErrorCodes::Failed;
    }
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
    removeAbandonedDumps(lTarget.absoluteDir());
    QTemporaryFile lTemporary(lTarget.absolutePath() + QLatin1Char('/') + incompletePrefix()
                              + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("_XXXXXX"));
    if (!lTemporary.open())
        return ErrorCodes::NotWritten;
    lTemporary.close();
    QByteArray lErrors;
    ClientProcess lDump;
    const bool lDumped = lDump.run(QStringLiteral("pg_dump"),
                                   {QStringLiteral("--format=custom"), QStringLiteral("--no-owner"),
                                    QStringLiteral("--file=") + lTemporary.fileName(), dbnameArgument(lDatabase)},
                                   nullptr, lErrors);
    if (!lDumped) {
        Logging::log(logPerComponent().error, "Model: backup failed: " + lErrors.toStdString());
        return isLocationFailure(lErrors, lTarget) ? ErrorCodes::NotWritten : ErrorCodes::Failed;
    }

    // The file takes its name in the transaction that records the backup: either both happen
    // or neither. A rename never replaces a file that is there.
    bool lRenamed = false;
    lResult = d->write(
        aAuthor, "Backup to " + lTarget.absoluteFilePath().toStdString(),
        [&](QSqlDatabase &, QSqlQuery &aQuery, QString &aError) {
            if (!d->exec(aQuery, {QStringLiteral("UPDATE fv_meta SET backup_count = ?::bigint"), {lCount}}, aError))
                return ErrorCodes::Failed;
            if (!QFile::rename(lTemporary.fileName(), lTarget.absoluteFilePath())) {
                aError = QStringLiteral("the dump could not take the backup's name");
                return QFileInfo(lTarget.absolutePath()).isDir() && !QFileInfo::exists(lTarget.absoluteFilePath())
                           ? ErrorCodes::NotWritten
                           : ErrorCodes::Failed;
            }
            lRenamed = true;
            lTemporary.setAutoRemove(false);
            return ErrorCodes::Success;
        },
        {});
    if (lResult != 0 && lRenamed)
        QFile::remove(lTarget.absoluteFilePath());
    return lResult;
}

namespace {

// The system's own tables and the shape of each column, from the database the model opened
// (always of this version): what a restored database must have.
struct SchemaShape
{
    QStringList tables;
    // "table.column type nullable", comma-separated, sorted.
    QString columns;

    QSet<QString> columnNames() const
    {
        QSet<QString> lNames;
        for (const QString &lColumn : columns.split(QLatin1Char(',')))
            lNames.insert(lColumn.section(QLatin1Char(' '), 0, 0));
        return lNames;
    }
};

const char *const gTablesQuery =
    "SELECT string_agg(table_name::text, ',' ORDER BY table_name) FROM information_schema.tables"
    " WHERE table_schema = 'public' AND table_type = 'BASE TABLE'";
// The same text is computed inside the restore's transaction, so both sides use one query.
const char *const gColumnsQuery =
    "SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable, ','"
    " ORDER BY table_name, column_name) FROM information_schema.columns WHERE table_schema = 'public'"
    " AND table_name = ANY (pg_catalog.string_to_array(%1, ','))";

int readSchemaShape(ModelPrivate *aModel, SchemaShape &aShape)
{
    DbRows lRows;
    int lResult = aModel->select({QString::fromLatin1(gTablesQuery), {}}, lRows);
    if (lResult != 0 || lRows.size() != 1 || lRows[0].empty())
        return lResult != 0 ? lResult : ErrorCodes::Failed;
    const QString lTables = QString::fromStdString(lRows[0][0]);
    aShape.tables = lTables.split(QLatin1Char(','), Qt::SkipEmptyParts);
    lRows.clear();
    lResult = aModel->select({QString::fromLatin1(gColumnsQuery).arg(QStringLiteral("?")), {lTables}}, lRows);
    if (lResult != 0 || lRows.size() != 1 || lRows[0].empty())
        return lResult != 0 ? lResult : ErrorCodes::Failed;
    aShape.columns = QString::fromStdString(lRows[0][0]);
    return aShape.tables.contains(QStringLiteral("fv_meta")) ? 0 : ErrorCodes::Failed;
}

// The schema version that the archive's fv_meta row holds, from pg_restore's text of that
// table's rows; -1 when there is not exactly one row with a version.
int archivedSchemaVersion(const QByteArray &aScript)
{
    static const QByteArray lStart("COPY public.fv_meta (");
    static const QByteArray lEnd(") FROM stdin;");
    const QList<QByteArray> lLines = aScript.split('\n');
    for (int i = 0; i < lLines.size(); ++i) {
        if (!lLines[i].startsWith(lStart) || !lLines[i].endsWith(lEnd))
            continue;
        QList<QByteArray> lColumns = lLines[i].mid(lStart.size(), lLines[i].size() - lStart.size() - lEnd.size()).split(',');
        for (QByteArray &lColumn : lColumns)
            lColumn = lColumn.trimmed();
        const int lColumn = lColumns.indexOf("schema_version");
        if (lColumn < 0 || i + 2 >= lLines.size() || lLines[i + 2] != "\\.")
            return -1;
        const QList<QByteArray> lValues = lLines[i + 1].split('\t');
        if (lValues.size() != lColumns.size())
            return -1;
        bool lIsNumber = false;
        const int lVersion = lValues[lColumn].toInt(&lIsNumber);
        return lIsNumber ? lVersion : -1;
    }
    return -1;
}

// "table.column" of every column the archive's CREATE TABLE statements give, from
// pg_restore's text of the archive's schema.
QSet<QString> archivedColumnNames(const QByteArray &aScript)
{
    static const QByteArray lStart("CREATE TABLE public.");
    QSet<QString> lNames;
    QString lTable;
    for (const QByteArray &lLine : aScript.split('\n')) {
        if (lLine.startsWith(lStart) && lLine.endsWith(" (")) {
            lTable = QString::fromUtf8(lLine.mid(lStart.size(), lLine.size() - lStart.size() - 2));
            continue;
        }
        if (lTable.isEmpty())
            continue;
        if (!lLine.startsWith("    ")) {
            lTable.clear();
            continue;
        }
        const QByteArray lDefinition = lLine.trimmed();
        if (lDefinition.startsWith("CONSTRAINT "))
            continue;
        // Quoted names are written in full; pg_dump quotes every name that needs it.
        QByteArray lName = lDefinition.left(lDefinition.indexOf(' '));
        if (lName.startsWith('"'))
            lName = lName.mid(1, lName.size() - 2).replace("\"\"", "\"");
        lNames.insert(lTable + QLatin1Char('.') + QString::fromUtf8(lName));
    }
    return lNames;
}

// Checks the file without touching the database: a readable archive of a database of this
// system (its version marker holds this schema version) with every one of the system's
// tables and their rows. A foreign archive that happens to use some of the same table names
// fails here or, at the latest, at the check of the restored tables before the commit.
bool isUsableArchive(const QString &aPath, const SchemaShape &aShape)
{
    QByteArray lList;
    QByteArray lErrors;
    if (!ClientProcess().run(QStringLiteral("pg_restore"), {QStringLiteral("--list"), aPath}, &lList, lErrors)) {
        Logging::log(Model::logPerComponent().error, "Model: not a backup file: " + lErrors.toStdString());
        return false;
    }
    QSet<QByteArray> lEntries;
    for (const QByteArray &lLine : lList.split('\n')) {
        const int lStart = lLine.indexOf(" TABLE ");
        if (!lLine.startsWith(';') && lStart >= 0)
            lEntries.insert(lLine.mid(lStart + 1) + ' ');
    }
    for (const QString &lTable : aShape.tables) {
        const QByteArray lName = lTable.toUtf8();
        const bool lHasTable = std::any_of(lEntries.cbegin(), lEntries.cend(), [&](const QByteArray &aEntry) {
            return aEntry.startsWith("TABLE public " + lName + ' ');
        });
        const bool lHasRows = std::any_of(lEntries.cbegin(), lEntries.cend(), [&](const QByteArray &aEntry) {
            return aEntry.startsWith("TABLE DATA public " + lName + ' ');
        });
        if (!lHasTable || !lHasRows) {
            Logging::log(Model::logPerComponent().error, "Model: the file holds no table " + lName.toStdString());
            return false;
        }
    }
    QByteArray lSchema;
    if (!ClientProcess().run(QStringLiteral("pg_restore"), {QStringLiteral("--schema-only"), QStringLiteral("--file=-"), aPath},
                             &lSchema, lErrors)) {
        Logging::log(Model::logPerComponent().error, "Model: the file's tables cannot be read: " + lErrors.toStdString());
        return false;
    }
    // Column names only: their types are compared inside the restore, by the server.
    QSet<QString> lArchived;
    for (const QString &lColumn : archivedColumnNames(lSchema)) {
        if (aShape.tables.contains(lColumn.section(QLatin1Char('.'), 0, 0)))
            lArchived.insert(lColumn);
    }
    if (lArchived != aShape.columnNames()) {
        QStringList lDifferent = (lArchived - aShape.columnNames()).values() + (aShape.columnNames() - lArchived).values();
        lDifferent.sort();
        Logging::log(Model::logPerComponent().error,
                     "Model: the file's tables are not this system's; they differ in " + lDifferent.join(QStringLiteral(", ")).toStdString());
        return false;
    }
    QByteArray lMeta;
    if (!ClientProcess().run(QStringLiteral("pg_restore"),
                             {QStringLiteral("--data-only"), QStringLiteral("--table=fv_meta"), QStringLiteral("--file=-"), aPath},
                             &lMeta, lErrors)) {
        Logging::log(Model::logPerComponent().error, "Model: the file's version cannot be read: " + lErrors.toStdString());
        return false;
    }
    const int lVersion = archivedSchemaVersion(lMeta);
    if (lVersion != ModelPrivate::SchemaVersion) {
        Logging::log(Model::logPerComponent().error, "Model: the file is not a backup of this version; its schema version: ",
                     lVersion);
        return false;
    }
    return true;
}

// A random key that switches psql's backslash commands off while it reads the archive's text,
// so that nothing in a backup file can reach the shell.
QString restrictKey()
{
    QString lKey;
    for (int i = 0; i < 32; ++i)
        lKey += QLatin1Char("abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::system()->bounded(36)]);
    return lKey;
}

// Statements that follow the archive's text in the restore's transaction: the restored tables
// must be those of this version with one version row, and the restore is recorded; only then
// does the transaction commit. Values come in as psql variables, quoted by psql.
const char *const gRestoreEnd =
    "SELECT pg_catalog.set_config('fv.restore_tables', :'fv_tables', true),"
    " pg_catalog.set_config('fv.restore_columns', :'fv_columns', true),"
    " pg_catalog.set_config('fv.restore_version', :'fv_version', true);\n"
    "DO $fv$\n"
    "DECLARE\n"
    "  lColumns text;\n"
    "  lRows bigint;\n"
    "  lVersion integer;\n"
    "BEGIN\n"
    "  %1 INTO lColumns;\n"
    "  IF lColumns IS DISTINCT FROM pg_catalog.current_setting('fv.restore_columns') THEN\n"
    "    RAISE EXCEPTION 'fv_restore_check: the restored tables are not those of this version';\n"
    "  END IF;\n"
    "  SELECT pg_catalog.count(*), pg_catalog.min(schema_version) INTO lRows, lVersion FROM public.fv_meta;\n"
    "  IF lRows <> 1 OR lVersion IS DISTINCT FROM pg_catalog.current_setting('fv.restore_version')::integer THEN\n"
    "    RAISE EXCEPTION 'fv_restore_check: the restored version marker is not this version''s';\n"
    "  END IF;\n"
    "END $fv$;\n"
    // What was restored is not the last backup's state any more.
    "UPDATE public.fv_meta SET backup_count = change_count - 1;\n"
    "INSERT INTO public.audit_log (value, database_response, operator_name) VALUES (:'fv_text', 'OK', :'fv_author');\n"
    "COMMIT;\n";

} // namespace

int Model::restoreDb(const std::string &aAuthor, const std::string &aFilePath)
{
    if (dbManager->connection == nullptr)
        return ErrorCodes::NoConnection;
    const QString lPath = QFileInfo(QString::fromStdString(aFilePath)).absoluteFilePath();
    if (aFilePath.empty() || !QFileInfo(lPath).isFile())
        return ErrorCodes::InvalidArgument;
    SchemaShape lShape;
    if (const int lResult = readSchemaShape(d.get(), lShape)) {
        Logging::log(logPerComponent().error, "Model: restore failed: the database's own tables cannot be read");
        return lResult;
    }
    if (!isUsableArchive(lPath, lShape))
        return ErrorCodes::InvalidArgument;
    const QString lDatabase = currentDatabase(d.get());
    if (lDatabase.isEmpty())
        return ErrorCodes::NoConnection;

    // pg_restore writes the archive as SQL text and psql runs it in one transaction that this
    // function alone can commit: the closing statements are sent only once the whole archive
    // was read, so a file that breaks off half-way, a failed statement or a killed program all
    // end without a commit and the database stays as it was.
    const QString lAuditText = QStringLiteral("Restore from ") + lPath;
    ClientProcess lReader;
    ClientProcess lWriter;
    lWriter.setStandardOutputFile(QProcess::nullDevice());
    lWriter.startProgram(QStringLiteral("psql"),
                         {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--set=ON_ERROR_STOP=1"),
                          QStringLiteral("--set=fv_author=") + QString::fromStdString(aAuthor),
                          QStringLiteral("--set=fv_text=") + lAuditText,
                          QStringLiteral("--set=fv_tables=") + lShape.tables.join(QLatin1Char(',')),
                          QStringLiteral("--set=fv_columns=") + lShape.columns,
                          QStringLiteral("--set=fv_version=") + QString::number(ModelPrivate::SchemaVersion),
                          dbnameArgument(lDatabase)});
    lReader.startProgram(QStringLiteral("pg_restore"),
                         {QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
                          QStringLiteral("--no-privileges"), QStringLiteral("--restrict-key=") + restrictKey(),
                          QStringLiteral("--file=-"), lPath});
    if (!lWriter.waitForStarted(10000) || !lReader.waitForStarted(10000)) {
        Logging::log(logPerComponent().error, "Model: restore failed, the PostgreSQL client programs cannot be run");
        return ErrorCodes::Failed;
    }
    lWriter.write("BEGIN;\n");
    // At most this much of the text waits in memory for psql; psql is kept fed while
    // pg_restore has nothing new.
    constexpr qint64 lMaxQueued = 8 * 1024 * 1024;
    while (lWriter.state() == QProcess::Running) {
        while (lWriter.bytesToWrite() > 0 && lWriter.waitForBytesWritten(0)) {
        }
        if (lWriter.bytesToWrite() > lMaxQueued) {
            lWriter.waitForBytesWritten(100);
            continue;
        }
        if (lReader.bytesAvailable() == 0) {
            if (lReader.state() == QProcess::NotRunning)
                break;
            lReader.waitForReadyRead(lWriter.bytesToWrite() > 0 ? 1 : 100);
        }
        lWriter.write(lReader.readAllStandardOutput());
    }
    // psql gave up half-way: a statement of the archive failed.
    const bool lStatementFailed = lWriter.state() != QProcess::Running;
    if (lStatementFailed)
        lReader.kill();
    lReader.waitForFinished(-1);
    const bool lArchiveRead = !lStatementFailed && lReader.succeeded();
    if (lArchiveRead) {
        lWriter.write(QString::fromLatin1(gRestoreEnd)
                          .arg(QString::fromLatin1(gColumnsQuery).arg(QStringLiteral("pg_catalog.current_setting('fv.restore_tables')")))
                          .toUtf8());
        lWriter.closeWriteChannel();
    } else {
        // No commit was sent: the server drops the transaction with the connection.
        lWriter.kill();
    }
    lWriter.waitForFinished(-1);
    if (!lArchiveRead || !lWriter.succeeded()) {
        const QByteArray lErrors = lReader.readAllStandardError() + lWriter.readAllStandardError();
        Logging::log(logPerComponent().error, "Model: restore failed, nothing changed: " + lErrors.toStdString());
        // A file that breaks off, or whose tables turn out not to be this system's, is not a
        // usable backup; a statement the server refused is a failure of the restore itself.
        if (lStatementFailed)
            return ErrorCodes::Failed;
        if (!lArchiveRead || lErrors.contains("fv_restore_check"))
            return ErrorCodes::InvalidArgument;
        return ErrorCodes::Failed;
    }
    for (int lHint : {DatabaseChangeEvent::DatabaseRestored, DatabaseChangeEvent::PatientEdited,
                      DatabaseChangeEvent::OperatorsChanged, DatabaseChangeEvent::PracticeChanged,
                      DatabaseChangeEvent::AuditChanged})
        d->notifyDatabaseChange(lHint);
    return 0;
}

int Model::exportDb(const std::string &aPath, const std::string &aOperatorName)
{
    std::vector<Result> lResults;
    std::vector<Patient> lPatients;
    std::vector<Operator> lOperators;
    // The rows of a result name its patient and operator as they stood when it was read.
    int lResult = d->readInOneSnapshot([&]() {
        int lRead = getAllResultsBetweenDates(Operator(), EDate(), EDate(), lResults, ResultParts::WithoutPointSeries);
        if (lRead == 0)
            lRead = getAll(lPatients);
        if (lRead == 0)
            lRead = getAll(lOperators);
        return lRead;
    });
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
