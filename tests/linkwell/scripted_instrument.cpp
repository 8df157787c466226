/*
 * Shared state behind one mutex for the scripted devices. A write looks up replies by the
 * request's first word and queues them, either for reading or, while holding, in a separate held
 * queue. A read pops the front report into a 64-byte buffer, or handles an empty queue according
 * to the empty-read mode. mReportArrived wakes waiting reads; mOpensReleased wakes opens blocked
 * by holdOpens.
 */
#include "scripted_instrument.h"

#include <chrono>

namespace FvTest {

void ScriptedInstrument::script(const std::string &aRequestName, const std::vector<std::string> &aReports)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    // Replaces any earlier script for the name; it affects only writes made afterwards.
    mScript[aRequestName] = aReports;
}

void ScriptedInstrument::setEmptyRead(EEmptyRead aMode)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mEmptyRead = aMode;
    // Wakes a waiting read so it rechecks its predicate when the mode leaves WAIT_FOR_REPORT.
    mReportArrived.notify_all();
}

void ScriptedInstrument::setHoldReports(bool aHold)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    // Clearing the hold here does not move already-held reports; only releaseHeld() does.
    mHoldReports = aHold;
}

void ScriptedInstrument::releaseHeld()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mHoldReports = false;
    // Held reports go, in order, after any reports already queued.
    while (!mHeld.empty()) {
        mReports.push_back(mHeld.front());
        mHeld.pop_front();
    }
    mReportArrived.notify_all();
}

void ScriptedInstrument::push(const std::string &aReport)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    (mHoldReports ? mHeld : mReports).push_back(aReport);
    mReportArrived.notify_all();
}

void ScriptedInstrument::failOpens(int aCount)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    // Overwrites the remaining count instead of adding to it.
    mOpenFailures = aCount;
}

std::vector<std::string> ScriptedInstrument::writtenRequests() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mWritten;
}

std::vector<unsigned short> ScriptedInstrument::openedVendors() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mOpenedVendors;
}

std::vector<int> ScriptedInstrument::emptyReadsPerDevice() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mEmptyReads;
}

int ScriptedInstrument::openDevices() const
{
    std::lock_guard<std::mutex> lLock(mMutex);
    return mOpenDevices;
}

void ScriptedInstrument::holdOpens(bool aHold)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mHoldOpens = aHold;
    mOpensReleased.notify_all();
}

bool ScriptedInstrument::takeOpenFailure(unsigned short aVendorId)
{
    std::unique_lock<std::mutex> lLock(mMutex);
    // Blocks until holdOpens(false); the vendor id is recorded even for an open that then fails.
    mOpensReleased.wait(lLock, [this] { return !mHoldOpens; });
    mOpenedVendors.push_back(aVendorId);
    if (mOpenFailures == 0)
        return false;
    // The second identity is the last one tried: the failure of this thread is complete.
    if (aVendorId == 0x007B)
        --mOpenFailures;
    return true;
}

void ScriptedInstrument::written(const std::string &aText)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mWritten.push_back(aText);
    // The name is the text before the first space, or the whole text if there is none. A name with
    // no script is recorded but gets no reply.
    const std::string lName = aText.substr(0, aText.find(' '));
    const auto lFound = mScript.find(lName);
    if (lFound == mScript.end())
        return;
    for (const std::string &lReport : lFound->second)
        (mHoldReports ? mHeld : mReports).push_back(lReport);
    mReportArrived.notify_all();
}

int ScriptedInstrument::read(std::vector<unsigned char> &aBuffer, int aTimeoutMs, int &aEmptyReads)
{
    std::unique_lock<std::mutex> lLock(mMutex);
    // Only WAIT_FOR_REPORT waits, for at most aTimeoutMs. The predicate guards against spurious
    // wakeups and stops on unplug or a mode change.
    if (mReports.empty() && mEmptyRead == WAIT_FOR_REPORT && !mUnplugged)
        mReportArrived.wait_for(lLock, std::chrono::milliseconds(aTimeoutMs),
                                [this] { return !mReports.empty() || mUnplugged || mEmptyRead != WAIT_FOR_REPORT; });
    // An unplugged instrument fails every read, even with reports queued.
    if (mUnplugged)
        return 2;
    if (mReports.empty()) {
        if (mEmptyRead == FAIL_READ)
            return 2;
        // An empty read returns 1 and is counted. In TIME_OUT_AT_ONCE this happens without
        // waiting.
        ++aEmptyReads;
        return 1;
    }
    const std::string lReport = mReports.front();
    mReports.pop_front();
    // The buffer is always 64 bytes, and a report longer than that is truncated. For example, "ok"
    // gives 'o', 'k' and then 62 zero bytes.
    aBuffer.assign(64, 0);
    for (std::size_t lIndex = 0; lIndex < lReport.size() && lIndex < 64; ++lIndex)
        aBuffer[lIndex] = static_cast<unsigned char>(lReport[lIndex]);
    return 0;
}

void ScriptedInstrument::deviceOpened(unsigned short aVendorId)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    (void)aVendorId;
    ++mOpenDevices;
}

void ScriptedInstrument::deviceClosed(int aEmptyReads)
{
    std::lock_guard<std::mutex> lLock(mMutex);
    --mOpenDevices;
    // Called from the device's destructor, so entries follow the order in which devices were
    // destroyed.
    mEmptyReads.push_back(aEmptyReads);
}

void ScriptedInstrument::unplug()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mUnplugged = true;
    mReportArrived.notify_all();
}

void ScriptedInstrument::plugBackIn()
{
    std::lock_guard<std::mutex> lLock(mMutex);
    mUnplugged = false;
    // Reports queued before plugging back in are discarded; held reports are kept.
    mReports.clear();
}

} // namespace FvTest
