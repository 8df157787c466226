#include "test_database.h"

#include "connections/database_connection_factory.h"

#include <QScopeGuard>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <libpq-fe.h>

using namespace Veskar;

namespace {

// The session's settings as the server took them: "name=value (source)".
QStringList serverSettings(QSqlDatabase aDb)
{
    QSqlQuery lQuery(aDb);
    lQuery.exec("SELECT name, setting, source FROM pg_settings WHERE name IN ('idle_in_transaction_session_timeout',"
                " 'tcp_keepalives_idle', 'tcp_keepalives_interval', 'tcp_keepalives_count', 'tcp_user_timeout')"
                " ORDER BY name");
    QStringList lSettings;
    while (lQuery.next())
        lSettings << lQuery.value(0).toString() + "=" + lQuery.value(1).toString() + " (" + lQuery.value(2).toString() + ")";
    return lSettings;
}

PGconn *libpqConnection(QSqlDatabase aDb)
{
    const QVariant lHandle = aDb.driver()->handle();
    return lHandle.isValid() && qstrcmp(lHandle.typeName(), "PGconn*") == 0 ? *static_cast<PGconn *const *>(lHandle.data())
                                                                           : nullptr;
}

// The client's connection options that bound a wait on a lost server, as libpq uses them.
QStringList clientSettings(QSqlDatabase aDb)
{
    PGconn *lConnection = libpqConnection(aDb);
    QStringList lSettings;
    PQconninfoOption *lOptions = lConnection == nullptr ? nullptr : PQconninfo(lConnection);
    for (PQconninfoOption *lOption = lOptions; lOption != nullptr && lOption->keyword != nullptr; ++lOption) {
        const QString lKeyword = QString::fromLatin1(lOption->keyword);
        if (lKeyword.startsWith("keepalives") || lKeyword == "tcp_user_timeout" || lKeyword == "connect_timeout")
            lSettings << lKeyword + "=" + QString::fromUtf8(lOption->val);
    }
    PQconninfoFree(lOptions);
    lSettings.sort();
    return lSettings;
}

// The options libpq sent for the server's side of the session (its "options" parameter).
QString sentServerOptions(QSqlDatabase aDb)
{
    PGconn *lConnection = libpqConnection(aDb);
    QString lSent;
    PQconninfoOption *lOptions = lConnection == nullptr ? nullptr : PQconninfo(lConnection);
    for (PQconninfoOption *lOption = lOptions; lOption != nullptr && lOption->keyword != nullptr; ++lOption) {
        if (qstrcmp(lOption->keyword, "options") == 0)
            lSent = QString::fromUtf8(lOption->val);
    }
    PQconninfoFree(lOptions);
    return lSent;
}

} // namespace

class TestDatabaseConnectionFactory : public QObject
{
    Q_OBJECT

    QTemporaryDir mSettings;

private slots:
    void initTestCase()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
    }

    void theEnvironmentWinsOverTheSettings()
    {
        QSettings lSettings("Corlith", "FerovanII");
        lSettings.setValue("database/name", "from_settings");
        lSettings.setValue("database/port", 6543);
        lSettings.sync();
        const QByteArray lDatabase = qgetenv("PGDATABASE");
        const QByteArray lPort = qgetenv("PGPORT");
        qunsetenv("PGDATABASE");
        qunsetenv("PGPORT");
        DatabaseConnectionFactory::Parameters lParameters = DatabaseConnectionFactory::parameters();
        QCOMPARE(lParameters.database, QString("from_settings"));
        QCOMPARE(lParameters.port, 6543);
        qputenv("PGDATABASE", "from_environment");
        qputenv("PGPORT", lPort);
        lParameters = DatabaseConnectionFactory::parameters();
        QCOMPARE(lParameters.database, QString("from_environment"));
        QCOMPARE(lParameters.port, lPort.toInt());
        qputenv("PGDATABASE", lDatabase);
        lSettings.clear();
    }

    void aConnectionOpensOnTheDatabaseOfTheEnvironment()
    {
        FvTest::TestDatabase lDb("factory");
        QVERIFY(lDb.isReady());
        {
            QSqlDatabase lConnection = DatabaseConnectionFactory::createConnection("factory_test");
            QVERIFY(lConnection.isOpen());
            QSqlQuery lQuery(lConnection);
            QVERIFY(lQuery.exec("SELECT current_database()") && lQuery.next());
            QCOMPARE(lQuery.value(0).toString(), lDb.name());
            lConnection.close();
        }
        QSqlDatabase::removeDatabase("factory_test");
        qputenv("PGDATABASE", "fv_no_such_database");
        QVERIFY(!DatabaseConnectionFactory::createConnection("factory_missing").isOpen());
        QSqlDatabase::removeDatabase("factory_missing");
    }

    // A desk that goes away in the middle of a transaction (a lost network, a crash, a hang)
    // holds its locks no longer than the server's bounds on the session: its keepalives, which
    // notice a silent desk within a minute, and the idle-in-transaction time-out. The desk
    // itself gives up on a lost server within the same minute. A session opened again keeps
    // them. On the tests' Unix socket the server reads its keepalives as 0, but took them:
    // what they were is seen in what libpq sent it.
    void aSessionIsBoundedAgainstAPeerThatWentAway()
    {
        FvTest::TestDatabase lDb("bounds");
        QVERIFY(lDb.isReady());
        const QByteArray lGiven = qgetenv("PGOPTIONS");
        qunsetenv("PGOPTIONS");
        const auto lRestore = qScopeGuard([&lGiven] {
            if (!lGiven.isNull())
                qputenv("PGOPTIONS", lGiven);
        });
        const QString lSent = "-c tcp_keepalives_idle=20 -c tcp_keepalives_interval=5 -c tcp_keepalives_count=4"
                              " -c tcp_user_timeout=50000 -c idle_in_transaction_session_timeout=300000";
        const QStringList lServer{"idle_in_transaction_session_timeout=300000 (client)", "tcp_keepalives_count=0 (client)",
                                  "tcp_keepalives_idle=0 (client)", "tcp_keepalives_interval=0 (client)",
                                  "tcp_user_timeout=0 (client)"};
        const QStringList lClient{"connect_timeout=5", "keepalives=1", "keepalives_count=4", "keepalives_idle=20",
                                  "keepalives_interval=5", "tcp_user_timeout=50000"};
        // A desk notices a lost peer within a minute, whichever side went silent.
        QVERIFY(DatabaseConnectionFactory::KeepaliveIdleS
                    + DatabaseConnectionFactory::KeepaliveIntervalS * DatabaseConnectionFactory::KeepaliveCount
                < 60);
        QVERIFY(DatabaseConnectionFactory::UserTimeoutMs < 60000);
        {
            QSqlDatabase lConnection = DatabaseConnectionFactory::createConnection("factory_bounds");
            QVERIFY(lConnection.isOpen());
            QCOMPARE(serverSettings(lConnection), lServer);
            QCOMPARE(sentServerOptions(lConnection), lSent);
            QCOMPARE(clientSettings(lConnection), lClient);
            lConnection.close();
            QVERIFY(lConnection.open());
            QCOMPARE(serverSettings(lConnection), lServer);
            QCOMPARE(sentServerOptions(lConnection), lSent);
            QCOMPARE(clientSettings(lConnection), lClient);
            lConnection.close();
        }
        QSqlDatabase::removeDatabase("factory_bounds");
    }

    // Options the environment gives the server are kept beside the program's own.
    void optionsOfTheEnvironmentAreKept()
    {
        FvTest::TestDatabase lDb("options");
        QVERIFY(lDb.isReady());
        const QByteArray lGiven = qgetenv("PGOPTIONS");
        qputenv("PGOPTIONS", "-c application_name=fv_it's_mine");
        {
            QSqlDatabase lConnection = DatabaseConnectionFactory::createConnection("factory_options");
            QVERIFY(lConnection.isOpen());
            QSqlQuery lQuery(lConnection);
            QVERIFY(lQuery.exec("SELECT current_setting('application_name'), current_setting('idle_in_transaction_session_timeout')")
                    && lQuery.next());
            QCOMPARE(lQuery.value(0).toString(), QString("fv_it's_mine"));
            QCOMPARE(lQuery.value(1).toString(), QString("5min"));
            lConnection.close();
        }
        QSqlDatabase::removeDatabase("factory_options");
        if (lGiven.isNull())
            qunsetenv("PGOPTIONS");
        else
            qputenv("PGOPTIONS", lGiven);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseConnectionFactory)
#include "tst_database_connection_factory.moc"
