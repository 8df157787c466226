/*
 * Routes the model's sessions through a CommitProxy for as long as the object lives, by changing
 * PGHOST around each re-initialisation of the model. It also lends a side session that goes
 * straight to the server. The constructor keeps the server's host and starts the proxy toward it,
 * then points PGHOST at the proxy's folder and reopens the model. The destructor restores PGHOST
 * before reopening, then drops the side session.
 */
#include "model_through_proxy.h"

#include "model/model.h"

#include <QAtomicInt>
#include <QFile>

namespace FvTest {

namespace {

// Shared by every instance, so each direct session gets a distinct Qt connection name.
QAtomicInt gSessions;

} // namespace

// mHost is declared before mProxy, so it is read from the environment before the proxy is built
// from it.
ModelThroughProxy::ModelThroughProxy()
    : mHost(qgetenv("PGHOST"))
    , mProxy(QString::fromLocal8Bit(mHost), qEnvironmentVariableIntValue("PGPORT"))
{
    qputenv("PGHOST", QFile::encodeName(mProxy.folder()));
    // Ready needs both the listening proxy and initialise(false) returning 0.
    mReady = mProxy.isReady() && Veskar::Model::instance()->initialise(false) == 0;
}

ModelThroughProxy::~ModelThroughProxy()
{
    qputenv("PGHOST", mHost);
    Veskar::Model::instance()->initialise(false);
    if (!mDirectName.isEmpty()) {
        QSqlDatabase::database(mDirectName, false).close();
        QSqlDatabase::removeDatabase(mDirectName);
    }
}

QSqlDatabase ModelThroughProxy::direct()
{
    if (mDirectName.isEmpty()) {
        // The name is fixed on first use, so later calls return the same connection.
        mDirectName = QStringLiteral("fvtest_direct_%1").arg(gSessions.fetchAndAddOrdered(1));
        QSqlDatabase lDb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), mDirectName);
        lDb.setHostName(QString::fromLocal8Bit(mHost));
        lDb.setPort(qEnvironmentVariableIntValue("PGPORT"));
        lDb.setUserName(qEnvironmentVariable("PGUSER"));
        lDb.setDatabaseName(qEnvironmentVariable("PGDATABASE"));
        lDb.open();
    }
    return QSqlDatabase::database(mDirectName, false);
}

} // namespace FvTest
