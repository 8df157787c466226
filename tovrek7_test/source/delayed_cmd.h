#pragma once

#include <boost/function.hpp>

#include <QSharedPointer>
#include <QThread>

namespace Veskar {
class LogPerComponent;
}

// Runs one function on a thread of its own after a delay; used to abort a running test from
// outside the main thread, which meanwhile waits for the test to complete. Destroying it waits
// for the thread, so the function never outlives what it was bound to when the owner lets go
// of the bound object only after this.
class CDelayedCmd : public QThread
{
public:
    CDelayedCmd(const boost::function<void()> &aFunction, int aDelayMs, Veskar::LogPerComponent &aLog);
    ~CDelayedCmd() override;

    // Creates the command and starts it with the inherited priority; the pointer's deleter
    // waits for the thread before deleting it.
    static QSharedPointer<CDelayedCmd> start(const boost::function<void()> &aFunction, int aDelayMs,
                                             Veskar::LogPerComponent &aLog);

protected:
    void run() override;

private:
    boost::function<void()> mFunction;
    int mDelayMs;
    Veskar::LogPerComponent &mLog;
};
