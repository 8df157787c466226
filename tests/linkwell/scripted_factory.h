#pragma once

#include "scripted_instrument.h"

#include "dfu_device.h"
#include "factory.h"
#include "hid_device.h"
#include "usb_detector.h"

#include "counting_semaphore.h"
#include <QSharedPointer>
#include <QWeakPointer>

#include <atomic>

namespace FvTest {

class ScriptedHidDevice : public Veskar::USB::CHIDDevice
{
public:
    ScriptedHidDevice(ScriptedInstrument &aInstrument, unsigned short aVendorId);
    ~ScriptedHidDevice() override;

    int readInputReport(std::vector<unsigned char> &aBuffer, int aTimeoutMs) override;
    int writeRequest(const char *aText, std::size_t aLength) override;
    void printLastError(std::ostream &aStream) override;

private:
    ScriptedInstrument &mInstrument;
    int mEmptyReads = 0;
};

// Reports what the test tells it to, on the test's thread.
class ScriptedDetector : public Veskar::USB::CUSBDetector
{
public:
    ScriptedDetector(Veskar::EventListener<QSharedPointer<Veskar::USB::CUSBDetectionEvent>> &aListener, bool aPresent,
                     Veskar::CountingSemaphore *aDestroyed);
    ~ScriptedDetector() override;

    void report(Veskar::USB::CUSBDetectionEvent::EDetectionDeviceType aType,
                Veskar::USB::CUSBDetectionEvent::EDetectionChange aChange);

private:
    Veskar::CountingSemaphore *mDestroyed;
};

// Downloads nothing; answers what the factory's knobs say and counts the calls.
class ScriptedDfuDevice : public Veskar::USB::CDFUDevice
{
public:
    ScriptedDfuDevice(std::atomic<int> &aDownloadResult, std::atomic<int> &aImageResult, std::atomic<int> &aDownloads);
    int performFirmwareUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath, bool aMustFind) override;
    int checkBeforeUpgrade(Veskar::LogPerComponent &aLog, const std::string &aFirmwarePath) override;

private:
    std::atomic<int> &mDownloadResult;
    std::atomic<int> &mImageResult;
    std::atomic<int> &mDownloads;
};

// The platform factory of the tests: HID devices from a ScriptedInstrument (or, with a real
// device maker, from the simulated bus) and a detector the test drives.
class ScriptedFactory : public Veskar::USB::CFactory
{
public:
    explicit ScriptedFactory(ScriptedInstrument &aInstrument, bool aPresentAtStart = true);

    QSharedPointer<Veskar::USB::CHIDDevice> createHIDDevice(unsigned short aVendorId, unsigned short aProductId,
                                                            Veskar::LogPerComponent &aLog) override;
    QSharedPointer<Veskar::USB::CUSBDetector> createUSBDetector(
        Veskar::EventListener<QSharedPointer<Veskar::USB::CUSBDetectionEvent>> &aListener,
        Veskar::LogPerComponent &aLog) override;
    QSharedPointer<Veskar::USB::CDFUDevice> createDFUDevice() override;

    QSharedPointer<ScriptedDetector> detector() const { return mDetector.toStrongRef(); }
    // Released once when the detector is destroyed (with its communications object).
    Veskar::CountingSemaphore mDetectorDestroyed;
    // What the DFU devices answer (mImageResult: a CDFUDevice::EUpgradeCheck), and how many
    // downloads with the must-find flag were asked for.
    std::atomic<int> mDownloadResult{0};
    std::atomic<int> mImageResult{0};
    std::atomic<int> mDownloads{0};

private:
    ScriptedInstrument &mInstrument;
    bool mPresentAtStart;
    QWeakPointer<ScriptedDetector> mDetector;
};

} // namespace FvTest
