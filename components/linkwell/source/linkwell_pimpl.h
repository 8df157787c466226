#pragma once

#include "linkwell_export.h"

#include "linkwell.h"
#include "usb_message_queue.h"

#include <QSharedPointer>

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
    CLinkwellPimpl(QSharedPointer<CFactory> aFactory, const std::string &aFirmwarePath);
    static void destroy(CLinkwellPimpl *aLinkwell);
    void giveBack(CMessageFactory *aMessageFactory);

    QSharedPointer<CFactory> mFactory;
    CMessageQueue mMessageQueue;
    std::mutex mLeaseMutex;
    CMessageFactory *mCurrentMessageFactory;
};

} // namespace USB
} // namespace Veskar
