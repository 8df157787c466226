/*
 * Builds QPSQL connections from environment variables or stored settings, plus fixed libpq
 * options. parameters() resolves host, port, user and database name, and createConnection()
 * applies only the ones that are set. It then passes clientOptions() and a quoted serverOptions()
 * as connect options, bounding both the client's waits and the server session's idle time. Each
 * open and each failure is logged.
 */
#include "connections/database_connection_factory.h"

#include "logging/logging.h"

#include <QSettings>
#include <QSqlError>

namespace Veskar {

LogPerComponent &DatabaseConnectionFactory::logPerComponent()
{
    static LogPerComponent lLog;
    return lLog;
}

DatabaseConnectionFactory::Parameters DatabaseConnectionFactory::parameters()
{
    const QSettings lSettings(QStringLiteral("Corlith"), QStringLiteral("FerovanII"));
    // An environment variable set to an empty string counts as unset, so the setting is used
    // instead.
    auto lPick = [&lSettings](const char *aVariable, const char *aKey) {
        const QString lValue = qEnvironmentVariable(aVariable);
        return lValue.isEmpty() ? lSettings.value(QLatin1String(aKey)).toString() : lValue;
    };
    Parameters lParameters;
    lParameters.host = lPick("PGHOST", "database/host");
    bool lOk = false;
    // A port that does not parse, such as "abc" or an empty value, fails toInt and becomes -1,
    // which createConnection leaves unset.
    const int lPort = lPick("PGPORT", "database/port").toInt(&lOk);
    lParameters.port = lOk ? lPort : -1;
    lParameters.user = lPick("PGUSER", "database/user");
    lParameters.database = lPick("PGDATABASE", "database/name");
    return lParameters;
}

QString DatabaseConnectionFactory::clientOptions()
{
    // With the declared constants, a silent server is dropped after 20 idle seconds plus 4 probes
    // 5 seconds apart, about 40 seconds in all.
    return QStringLiteral("connect_timeout=5 keepalives=1 keepalives_idle=%1 keepalives_interval=%2 keepalives_count=%3"
                          " tcp_user_timeout=%4")
        .arg(KeepaliveIdleS)
        .arg(KeepaliveIntervalS)
        .arg(KeepaliveCount)
        .arg(UserTimeoutMs);
}

QString DatabaseConnectionFactory::serverOptions(int aIdleInTransactionMs)
{
    // On a Unix socket the server ignores its keepalive settings; they cost nothing there.
    const QString lOwn = QStringLiteral("-c tcp_keepalives_idle=%1 -c tcp_keepalives_interval=%2"
                                        " -c tcp_keepalives_count=%3 -c tcp_user_timeout=%4"
                                        " -c idle_in_transaction_session_timeout=%5")
                             .arg(KeepaliveIdleS)
                             .arg(KeepaliveIntervalS)
                             .arg(KeepaliveCount)
                             .arg(UserTimeoutMs)
                             .arg(aIdleInTransactionMs);
    const QString lGiven = qEnvironmentVariable("PGOPTIONS").trimmed();
    // PGOPTIONS comes first and the server applies -c options in order, so for the same setting
    // these later values take effect.
    return lGiven.isEmpty() ? lOwn : lGiven + QLatin1Char(' ') + lOwn;
}

QString DatabaseConnectionFactory::quotedValue(const QString &aValue)
{
    QString lQuoted = aValue;
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: a'b becomes 'a\'b'.
    lQuoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + lQuoted + QLatin1Char('\'');
}

QSqlDatabase DatabaseConnectionFactory::createConnection(const QString &aConnectionName)
{
    const Parameters lParameters = parameters();
    // The old connection is fetched with open set to false, so it is not opened just to be closed
    // before removal.
    if (QSqlDatabase::contains(aConnectionName)) {
        QSqlDatabase::database(aConnectionName, false).close();
        QSqlDatabase::removeDatabase(aConnectionName);
    }
    QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), aConnectionName);
    // Unset parameters stay unset, so libpq applies its own environment and defaults.
    if (!lParameters.host.isEmpty())
        lDb.setHostName(lParameters.host);
    // A port of -1 (unset or unparsable) or 0 is left to libpq.
    if (lParameters.port > 0)
        lDb.setPort(lParameters.port);
    if (!lParameters.user.isEmpty())
        lDb.setUserName(lParameters.user);
    if (!lParameters.database.isEmpty())
        lDb.setDatabaseName(lParameters.database);
    // QPSQL turns every ';' of these into ' ': only an option of PGOPTIONS could hold one.
    lDb.setConnectOptions(clientOptions() + QStringLiteral(" options=") + quotedValue(serverOptions()));
    // A failed open still returns the connection, so callers must check isOpen() themselves.
    if (lDb.open()) {
        Logging::log(logPerComponent().info, "DatabaseConnectionFactory: opened database " + lParameters.database.toStdString());
    } else {
        Logging::log(logPerComponent().error,
                     "DatabaseConnectionFactory: could not open the database: " + lDb.lastError().text().toStdString());
    }
    return lDb;
}

} // namespace Veskar
