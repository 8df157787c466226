#include "delayed_cmd.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <exception>
#include <string>

CDelayedCmd::CDelayedCmd(const boost::function<void()> &aFunction, int aDelayMs, Veskar::LogPerComponent &aLog)
    : mFunction(aFunction)
    , mDelayMs(aDelayMs)
    , mLog(aLog)
{
}

CDelayedCmd::~CDelayedCmd()
{
    wait();
}

QSharedPointer<CDelayedCmd> CDelayedCmd::start(const boost::function<void()> &aFunction, int aDelayMs,
                                               Veskar::LogPerComponent &aLog)
{
    QSharedPointer<CDelayedCmd> lCmd(new CDelayedCmd(aFunction, aDelayMs, aLog), [](CDelayedCmd *aCmd) {
        aCmd->wait();
        delete aCmd;
    });
    lCmd->QThread::start(QThread::InheritPriority);
    return lCmd;
}

void CDelayedCmd::run()
{
    if (mDelayMs > 0)
        QThread::msleep(static_cast<unsigned long>(mDelayMs));
    Veskar::Logging::log(mLog.info, "CDelayedCmd: Executing delayed function");
    // An exception leaving a thread body ends the whole program; a failed abort is logged
    // instead, and the test it was meant for ends by its own time-out.
    try
    {
        mFunction();
    }
    catch (const std::exception &aError)
    {
        Veskar::Logging::log(mLog.error, std::string("CDelayedCmd: delayed function failed: ") + aError.what());
    }
}
