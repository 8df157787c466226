#include "test_database.h"

#include "connections/database_connection_factory.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Veskar;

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
};

QTEST_GUILESS_MAIN(TestDatabaseConnectionFactory)
#include "tst_database_connection_factory.moc"
