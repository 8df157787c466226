/*
 * Builds a started communications object over a scripted instrument for the tests and tears it
 * down, plus helpers that read a message's state, its error text, and a request's encoded text.
 * The constructor disables the firmware version check, registers the connection listener before
 * start(), and gets the message factory only after the connection has arrived.
 */
#include "link_fixture.h"

#include "firmware.h"

#include <cstring>

namespace FvTest {

using namespace Veskar::USB;

LinkFixture::LinkFixture(bool aPresent)
{
    // Set before create(); it is a static, so it also holds for every fixture built later.
    CFirmware::mRequiredFirmwareVersion = CFirmware::NO_VERSION_CHECK;
    mFactory.reset(new ScriptedFactory(mInstrument, aPresent));
    mLinkwell = CLinkwellPimpl::create(mFactory, "tovrek7.bin");
    // Registered before start(), so a connection reported during start-up is not lost.
    mLinkwell->addListener(&mConnections);
    mLinkwell->start();
    if (aPresent) {
        // Waits up to 60000 ms; the result is not checked.
        mConnections.waitFor();
        mMessages = mLinkwell->getMessageFactory(mCompletions);
    } else {
        mMessages = mLinkwell->leaseMessageFactory(mCompletions);
    }
}

LinkFixture::~LinkFixture()
{
    // The message factory is dropped before the communications object.
    mMessages.clear();
    mLinkwell.clear();
}

CMsg::EState stateOf(const QSharedPointer<CMsg> &aMsg)
{
    return aMsg->getState();
}

std::string errorTextOf(const QSharedPointer<CMsg> &aMsg)
{
    // mErrorText is read directly, so it is read under the message's own mutex.
    std::lock_guard<std::recursive_mutex> lLock(aMsg->mMutex);
    return aMsg->mErrorText;
}

std::string requestTextOf(const SRequest &aRequest)
{
    char lBuffer[512];
    std::memset(lBuffer, 0, sizeof(lBuffer));
    SCodecCursor lCursor(lBuffer, sizeof(lBuffer));
    encodeRequest(lCursor, aRequest);
    // Only the bytes the encoder used are returned; the zeroed rest of the 512-byte buffer is not.
    return std::string(lBuffer, lCursor.usedLength());
}

} // namespace FvTest
