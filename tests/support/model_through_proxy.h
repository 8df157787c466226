#pragma once

#include "commit_proxy.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace FvTest {

// The model's sessions go through a CommitProxy in front of the test cluster, which can lose a
// commit, for as long as this lives: the constructor points PGHOST at the proxy and opens the
// model again, the destructor points it back at the server and opens the model there. Make it
// after the test's database (TestDatabase), so that the model opens that one.
class ModelThroughProxy
{
public:
    ModelThroughProxy();
    ~ModelThroughProxy();
    ModelThroughProxy(const ModelThroughProxy &) = delete;
    ModelThroughProxy &operator=(const ModelThroughProxy &) = delete;

    // The proxy listens and the model opened its database through it.
    bool isReady() const { return mReady; }
    CommitProxy &proxy() { return mProxy; }
    // Where the server itself listens, for desks that do not go through the proxy.
    QByteArray serverHost() const { return mHost; }
    // A session of the test's own on the test database, straight to the server, which no loss
    // of the proxy touches; opened on first use.
    QSqlDatabase direct();

private:
    QByteArray mHost;
    CommitProxy mProxy;
    QString mDirectName;
    bool mReady = false;
};

} // namespace FvTest
