#pragma once

#include <QString>

// Disks that fill up while a report is written, for tests of what a cut-short file does.
namespace FullDisk {

// Gives the test process a mount namespace of its own, in which it may mount a small file
// system that no other process sees and that ends with the process. Call it first in main(),
// while the process has a single thread. Where the system refuses (no privileges, no user
// namespaces), smallDisk() says so and tests use a file size limit instead.
void enterPrivateMounts();

// Mounts a tmpfs of aKilobytes at aFolder (created if missing): a real disk that fills up with
// "No space left on device". False, with the reason in aWhy, when it cannot be mounted.
bool smallDisk(const QString &aFolder, int aKilobytes, QString *aWhy);
void removeSmallDisk(const QString &aFolder);

// While it lives, every write of this process beyond aBytes into any file fails ("File too
// large"), as on a disk that is full at that point. Files of other processes are not touched.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 aBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return mActive; }

private:
    bool mActive = false;
    unsigned long long mSoftBefore = 0;
    void (*mSignalBefore)(int) = nullptr;
};

} // namespace FullDisk
