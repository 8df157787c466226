#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace FvTest {

// The instrument behind the scripted HID devices of the link library's tests. Each request
// written is answered with the reports scripted for its name; reads with nothing to give
// either time out at once (so event time-outs are counted in reads, not waited for), wait
// for real, or fail.
class ScriptedInstrument
{
public:
    enum EEmptyRead {
        TIME_OUT_AT_ONCE,
        WAIT_FOR_REPORT,
        FAIL_READ,
    };

    // Reports sent back when a request whose name is aRequestName is written.
    void script(const std::string &aRequestName, const std::vector<std::string> &aReports);
    void setEmptyRead(EEmptyRead aMode);
    // Held reports are kept back until releaseHeld().
    void setHoldReports(bool aHold);
    void releaseHeld();
    void push(const std::string &aReport);
    // The next aCount device threads fail to open (both identities).
    void failOpens(int aCount);
    // While held, opening a device waits.
    void holdOpens(bool aHold);

    std::vector<std::string> writtenRequests() const;
    std::vector<unsigned short> openedVendors() const;
    // Reads that timed out, one entry per closed device, in closing order.
    std::vector<int> emptyReadsPerDevice() const;
    int openDevices() const;

    // Called by the scripted devices and factory.
    bool takeOpenFailure(unsigned short aVendorId);
    void written(const std::string &aText);
    int read(std::vector<unsigned char> &aBuffer, int aTimeoutMs, int &aEmptyReads);
    void deviceOpened(unsigned short aVendorId);
    void deviceClosed(int aEmptyReads);
    // Stops every waiting read (the instrument went away).
    void unplug();
    void plugBackIn();

private:
    mutable std::mutex mMutex;
    std::condition_variable mReportArrived;
    std::map<std::string, std::vector<std::string>> mScript;
    std::deque<std::string> mReports;
    std::deque<std::string> mHeld;
    EEmptyRead mEmptyRead = TIME_OUT_AT_ONCE;
    bool mHoldReports = false;
    bool mHoldOpens = false;
    std::condition_variable mOpensReleased;
    bool mUnplugged = false;
    int mOpenFailures = 0;
    int mOpenDevices = 0;
    std::vector<std::string> mWritten;
    std::vector<unsigned short> mOpenedVendors;
    std::vector<int> mEmptyReads;
};

} // namespace FvTest
