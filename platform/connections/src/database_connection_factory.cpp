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
    auto lPick = [&lSettings](const char *aVariable, const char *aKey) {
        const QString lValue = qEnvironmentVariable(aVariable);
        return lValue.isEmpty() ? lSettings.value(QLatin1String(aKey)).toString() : lValue;
    };
    Parameters lParameters;
    lParameters.host = lPick("PGHOST", "database/host");
    bool lOk = false;
    const int lPort = lPick("PGPORT", "database/port").toInt(&lOk);
    lParameters.port = lOk ? lPort : -1;
    lParameters.user = lPick("PGUSER", "database/user");
    lParameters.database = lPick("PGDATABASE", "database/name");
    return lParameters;
}

QSqlDatabase DatabaseConnectionFactory::createConnection(const QString &aConnectionName)
{
    const Parameters lParameters = parameters();
    if (QSqlDatabase::contains(aConnectionName)) {
        QSqlDatabase::database(aConnectionName, false).close();
        QSqlDatabase::removeDatabase(aConnectionName);
    }
    QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), aConnectionName);
    // Unset parameters stay unset, so libpq applies its own environment and defaults.
    if (!lParameters.host.isEmpty())
        lDb.setHostName(lParameters.host);
    if (lParameters.port > 0)
        lDb.setPort(lParameters.port);
    if (!lParameters.user.isEmpty())
        lDb.setUserName(lParameters.user);
    if (!lParameters.database.isEmpty())
        lDb.setDatabaseName(lParameters.database);
    lDb.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (lDb.open()) {
        Logging::log(logPerComponent().info, "DatabaseConnectionFactory: opened database " + lParameters.database.toStdString());
    } else {
        Logging::log(logPerComponent().error,
                     "DatabaseConnectionFactory: could not open the database: " + lDb.lastError().text().toStdString());
    }
    return lDb;
}

} // namespace Veskar
