#include "linkwell_pimpl.h"

#include "firmware.h"
#include "protocol_assert.h"
#include "usb_hid_device_thread.h"
#include "usb_message_factory.h"

#include <logging/log_per_component.h>
#include <logging/logging.h>

#include <QThread>

#include <thread>

namespace Veskar {
namespace USB {

namespace {

void logInfo(const std::string &aText)
{
    Veskar::Logging::log(CLinkwell::getComponentLog().info, aText);
}

} // namespace

QSharedPointer<CLinkwellPimpl> CLinkwellPimpl::create(QSharedPointer<CFactory> aFactory, const std::string &aFirmwarePath)
{
    return QSharedPointer<CLinkwellPimpl>(new CLinkwellPimpl(std::move(aFactory), aFirmwarePath), &CLinkwellPimpl::destroy);
}

void CLinkwellPimpl::destroy(CLinkwellPimpl *aLinkwell)
{
    // The last reference may go in a listener on the queue thread or on a device thread;
    // there the queue cannot wait for its own thread, so the object is freed from a thread of
    // its own instead.
    const bool lOnLibraryThread =
        QThread::currentThread() == &aLinkwell->mMessageQueue || CHIDDeviceThread::currentSerial() != 0;
    if (lOnLibraryThread)
        std::thread([aLinkwell]() { delete aLinkwell; }).detach();
    else
        delete aLinkwell;
}

CLinkwellPimpl::CLinkwellPimpl(QSharedPointer<CFactory> aFactory, const std::string &aFirmwarePath)
    : mFactory(std::move(aFactory))
    , mLease(std::make_shared<SLease>())
    , mMessageQueue(*this, aFirmwarePath)
{
    logInfo("CLinkwellPimpl: constructed with version: " + CFirmware::mRequiredFirmwareVersion + " path: " + aFirmwarePath);
}

CLinkwellPimpl::~CLinkwellPimpl() = default;

void CLinkwellPimpl::start()
{
    mMessageQueue.start();
}

QSharedPointer<CMessageFactory> CLinkwellPimpl::getMessageFactory(
    Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener)
{
    if (mMessageQueue.getFirmwareCheckHandler().getReadiness() != CFirmwareCheckHandler::READINESS_READY) {
        logInfo("CLinkwellPimpl: refusing access to message factory due to device not ready");
        return QSharedPointer<CMessageFactory>();
    }
    return leaseMessageFactory(aListener);
}

QSharedPointer<CMessageFactory> CLinkwellPimpl::leaseMessageFactory(
    Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener)
{
    // Taken on callers' threads and on the queue thread, given back on any: one lock keeps
    // a second lease from slipping in.
    std::lock_guard<std::mutex> lLock(mLease->mMutex);
    if (mLease->mCurrentMessageFactory) {
        logInfo("CLinkwellPimpl: refusing access to message factory due to existing one");
        return QSharedPointer<CMessageFactory>();
    }
    mLease->mCurrentMessageFactory = new CMessageFactory(*this, mMessageQueue.getHIDMessageHandler(), aListener);
    std::shared_ptr<SLease> lLease = mLease;
    return QSharedPointer<CMessageFactory>(mLease->mCurrentMessageFactory,
                                           [lLease](CMessageFactory *aFactory) { giveBack(*lLease, aFactory); });
}

void CLinkwellPimpl::giveBack(SLease &aLease, CMessageFactory *aMessageFactory)
{
    std::lock_guard<std::mutex> lLock(aLease.mMutex);
    VESKAR_ASSERT(aLease.mCurrentMessageFactory == aMessageFactory);
    delete aMessageFactory;
    if (aLease.mCurrentMessageFactory == aMessageFactory)
        aLease.mCurrentMessageFactory = nullptr;
    logInfo("CLinkwellPimpl: releasing message factory");
}

} // namespace USB
} // namespace Veskar
