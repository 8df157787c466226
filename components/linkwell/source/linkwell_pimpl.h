#pragma once

#include "linkwell_export.h"

#include "linkwell.h"
#include "usb_message_queue.h"

#include <QSharedPointer>

#include <memory>
#include <mutex>
#include <string>

namespace Veskar {
namespace USB {

class CFactory;

class LINKWELL_EXPORT CLinkwellPimpl : public CLinkwell
{
public:
    // Made only through create(): the shared pointer's deleter knows how to free it from any
    // thread, including the library's own.
    static QSharedPointer<CLinkwellPimpl> create(QSharedPointer<CFactory> aFactory, const std::string &aFirmwarePath);
    ~CLinkwellPimpl() override;

    void start() override;
    QSharedPointer<CMessageFactory> getMessageFactory(
        Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener) override;

    // Lends the factory when no lease is out, whatever the readiness.
    QSharedPointer<CMessageFactory> leaseMessageFactory(Veskar::EventListener<QSharedPointer<CMsgCompletionEvent>> &aListener);

    const QSharedPointer<CFactory> &getFactory() const { return mFactory; }
    CMessageQueue &getMessageQueue() { return mMessageQueue; }

private:
    // The lease record, shared with every lent factory's deleter: a lease may be given back
    // while the queue (and the firmware check's lease with it) is being destroyed, or after
    // this object is gone.
    struct SLease {
        std::mutex mMutex;
        CMessageFactory *mCurrentMessageFactory = nullptr;
    };

    CLinkwellPimpl(QSharedPointer<CFactory> aFactory, const std::string &aFirmwarePath);
    static void destroy(CLinkwellPimpl *aLinkwell);
    static void giveBack(SLease &aLease, CMessageFactory *aMessageFactory);

    QSharedPointer<CFactory> mFactory;
    // Declared before the queue, so that it outlives the queue's destruction.
    std::shared_ptr<SLease> mLease;
    CMessageQueue mMessageQueue;
};

} // namespace USB
} // namespace Veskar
