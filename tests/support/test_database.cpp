/*
 * Gives one test a uniquely named database in the cluster the libpq environment points at, and
 * redirects PGDATABASE to it until destruction. Each admin statement runs on a short-lived
 * connection to the postgres maintenance database that is removed right after. connection() reuses
 * one Qt connection named after the database. runScript() hands a file to an external psql
 * process. The destructor closes the test's connection, drops the database and writes back the
 * former PGDATABASE.
 */
#include "test_database.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace FvTest {

namespace {

// Numbers databases within one process, so two tests with the same tag still get distinct names.
QAtomicInt gCounter;

QSqlDatabase openPsql(const QString &aConnectionName, const QString &aDatabase)
{
    // Reuses a registered connection instead of adding a duplicate, so repeated connection() calls
    // reconfigure and reopen the same one.
    QSqlDatabase lDb = QSqlDatabase::contains(aConnectionName) ? QSqlDatabase::database(aConnectionName, false)
                                                               : QSqlDatabase::addDatabase("QPSQL", aConnectionName);
    lDb.setHostName(qEnvironmentVariable("PGHOST"));
    lDb.setPort(qEnvironmentVariableIntValue("PGPORT"));
    lDb.setUserName(qEnvironmentVariable("PGUSER"));
    lDb.setDatabaseName(aDatabase);
    lDb.open();
    return lDb;
}

// Runs one statement on the maintenance database; identifiers here are generated, never
// typed by anyone.
QString runAdmin(const QString &aSql)
{
    const QString lConnection = QStringLiteral("fvtest_admin");
    QString lError;
    {
        // The inner scope lets every handle go before removeDatabase, which Qt wants called with
        // no copies of the connection alive.
        QSqlDatabase lDb = openPsql(lConnection, QStringLiteral("postgres"));
        if (!lDb.isOpen()) {
            lError = lDb.lastError().text();
        } else {
            QSqlQuery lQuery(lDb);
            if (!lQuery.exec(aSql))
                lError = lQuery.lastError().text();
        }
        lDb.close();
    }
    QSqlDatabase::removeDatabase(lConnection);
    return lError;
}

} // namespace

TestDatabase::TestDatabase(const QString &aTag)
{
    QString lTag = aTag.toLower();
    // Only ASCII letters and digits survive, so the name can go unquoted into DROP and CREATE; for
    // example "Réport-1" lowers and becomes "r_port_1".
    for (QChar &lChar : lTag)
        if (!(lChar.isLetterOrNumber() && lChar.unicode() < 128))
            lChar = QLatin1Char('_');
    // The tag is cut to 30 characters and followed by the pid and the counter, for example
    // fv_r_port_1_4242_0.
    mName = QStringLiteral("fv_%1_%2_%3").arg(lTag.left(30)).arg(QCoreApplication::applicationPid()).arg(gCounter.fetchAndAddOrdered(1));
    // Clears a leftover of the same name; its error is ignored, and only CREATE decides readiness.
    runAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(mName));
    mError = runAdmin(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(mName));
    mReady = mError.isEmpty();
    // Saved whether or not creation worked, since the destructor writes it back in every case.
    mPreviousDatabase = qEnvironmentVariable("PGDATABASE");
    if (mReady)
        qputenv("PGDATABASE", mName.toUtf8());
}

TestDatabase::~TestDatabase()
{
    // The test's own connection is closed before the drop, since FORCE would otherwise end it
    // under Qt.
    if (QSqlDatabase::contains(mName)) {
        QSqlDatabase::database(mName, false).close();
        QSqlDatabase::removeDatabase(mName);
    }
    if (mReady)
        runAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(mName));
    qputenv("PGDATABASE", mPreviousDatabase.toUtf8());
}

QSqlDatabase TestDatabase::connection()
{
    return openPsql(mName, mName);
}

QString TestDatabase::runScript(const QString &aPath)
{
    QString lPsql = QStandardPaths::findExecutable(QStringLiteral("psql"));
    if (lPsql.isEmpty()) {
        // Without psql on PATH, the highest version directory is picked, compared as numbers so
        // "9" sorts before "16". With none, bare "psql" fails to start and is reported through the
        // timeout branch below.
        QStringList lVersions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(lVersions.begin(), lVersions.end(), [](const QString &aFirst, const QString &aSecond) {
            return aFirst.toInt() < aSecond.toInt();
        });
        lPsql = lVersions.isEmpty() ? QStringLiteral("psql") : QStringLiteral("/usr/lib/postgresql/%1/bin/psql").arg(lVersions.last());
    }
    QProcess lProcess;
    // ON_ERROR_STOP makes psql exit non-zero at the first failing statement; output goes to
    // /dev/null, so only stderr is reported.
    lProcess.start(lPsql, {QStringLiteral("--no-psqlrc"), QStringLiteral("--quiet"), QStringLiteral("--set=ON_ERROR_STOP=1"),
                           QStringLiteral("--output=/dev/null"), QStringLiteral("--file=") + QFileInfo(aPath).absoluteFilePath(),
                           QStringLiteral("--dbname=") + mName});
    // Also false when the process never started; gives a two-minute bound.
    if (!lProcess.waitForFinished(120000))
        return QStringLiteral("psql did not finish: ") + lProcess.errorString();
    // A crash counts as a failure even when the exit code reads 0.
    if (lProcess.exitStatus() != QProcess::NormalExit || lProcess.exitCode() != 0)
        return QStringLiteral("psql failed: ") + QString::fromLocal8Bit(lProcess.readAllStandardError());
    return QString();
}

} // namespace FvTest
