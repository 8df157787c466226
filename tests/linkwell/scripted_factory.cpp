/*
 * Test doubles the factory hands to the link library. HID devices forward reads and writes to one
 * shared ScriptedInstrument. The detector can report a connection as it is built. DFU devices
 * answer from atomics owned by the factory. The instrument counts open devices through each
 * device's constructor and destructor, and gets each device's empty-read count when it closes.
 */
#include "scripted_factory.h"

#include "dfu_device.h"

#include <stdexcept>
#include <string>

namespace FvTest {

using namespace Veskar::USB;

ScriptedHidDevice::ScriptedHidDevice(ScriptedInstrument &aInstrument, unsigned short aVendorId)
    : mInstrument(aInstrument)
{
    // Paired with deviceClosed in the destructor, so openDevices() counts live device objects.
    mInstrument.deviceOpened(aVendorId);
}

ScriptedHidDevice::~ScriptedHidDevice()
{
    mInstrument.deviceClosed(mEmptyReads);
}

int ScriptedHidDevice::readInputReport(std::vector<unsigned char> &aBuffer, int aTimeoutMs)
{
    // The instrument increments mEmptyReads each time it returns 1 for this device.
    return mInstrument.read(aBuffer, aTimeoutMs, mEmptyReads);
}

int ScriptedHidDevice::writeRequest(const char *aText, std::size_t aLength)
{
    // A zero-length write returns 2 and is not recorded. Otherwise the text is recorded, its
    // scripted replies are queued, and 0 is returned.
    if (aLength == 0)
        return 2;
    mInstrument.written(std::string(aText, aLength));
    return 0;
}

void ScriptedHidDevice::printLastError(std::ostream &aStream)
{
    (void)aStream;
}

ScriptedDetector::ScriptedDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener, bool aPresent,
                                   Veskar::CountingSemaphore *aDestroyed)
    : CUSBDetector(aListener)
    , mDestroyed(aDestroyed)
{
    // Reported from the constructor, so the connection event is delivered while createUSBDetector
    // is still running.
    if (aPresent)
        report(CUSBDetectionEvent::DETECTION_TOVREK7_HID, CUSBDetectionEvent::DETECTION_CONNECTED);
}

ScriptedDetector::~ScriptedDetector()
{
    // mDestroyed may be null; the factory always passes its own semaphore, so the factory must
    // outlive the detector.
    if (mDestroyed)
        mDestroyed->release();
}

void ScriptedDetector::report(CUSBDetectionEvent::EDetectionDeviceType aType, CUSBDetectionEvent::EDetectionChange aChange)
{
    notifyDetection(QSharedPointer<CUSBDetectionEvent>(new CUSBDetectionEvent(aType, aChange)));
}

ScriptedFactory::ScriptedFactory(ScriptedInstrument &aInstrument, bool aPresentAtStart)
    : mInstrument(aInstrument)
    , mPresentAtStart(aPresentAtStart)
{
}

QSharedPointer<CHIDDevice> ScriptedFactory::createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                                            Veskar::LogPerComponent &aLog)
{
    (void)aLog;
    // takeOpenFailure may block while opens are held, and it records the vendor id whether or not
    // the open fails.
    if (mInstrument.takeOpenFailure(aVendorId))
        throw std::runtime_error("Failed to locate device path for: " + std::to_string(aVendorId) + " : " +
                                 std::to_string(aProductId));
    return QSharedPointer<CHIDDevice>(new ScriptedHidDevice(mInstrument, aVendorId));
}

QSharedPointer<CUSBDetector> ScriptedFactory::createUSBDetector(Veskar::EventListener<QSharedPointer<CUSBDetectionEvent>> &aListener,
                                                                Veskar::LogPerComponent &aLog)
{
    (void)aLog;
    QSharedPointer<ScriptedDetector> lDetector(new ScriptedDetector(aListener, mPresentAtStart, &mDetectorDestroyed));
    // Kept weak, so detector() gives the test access without extending its life; once the library
    // drops it, detector() returns null.
    mDetector = lDetector;
    return lDetector;
}

QSharedPointer<CDFUDevice> ScriptedFactory::createDFUDevice()
{
    // Every DFU device refers to the factory's atomics, so changing a knob affects devices already
    // created. The factory must outlive them.
    return QSharedPointer<CDFUDevice>(new ScriptedDfuDevice(mDownloadResult, mImageResult, mDownloads));
}

ScriptedDfuDevice::ScriptedDfuDevice(std::atomic<int> &aDownloadResult, std::atomic<int> &aImageResult,
                                     std::atomic<int> &aDownloads)
    : mDownloadResult(aDownloadResult)
    , mImageResult(aImageResult)
    , mDownloads(aDownloads)
{
}

int ScriptedDfuDevice::performFirmwareUpgrade(Veskar::LogPerComponent &, const std::string &, bool aMustFind)
{
    // The initial check at creation (must-find clear) finds no boot loader.
    if (!aMustFind)
        return 0;
    // Only must-find calls are counted; mDownloadResult is returned as it stands.
    ++mDownloads;
    return mDownloadResult.load();
}

int ScriptedDfuDevice::checkBeforeUpgrade(Veskar::LogPerComponent &, const std::string &)
{
    // mImageResult is returned unchanged, with no range check.
    return mImageResult.load();
}

} // namespace FvTest
