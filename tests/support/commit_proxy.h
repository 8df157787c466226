#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <mutex>
#include <thread>

namespace FvTest {

// A proxy between a desk and the test cluster that can lose a commit: it listens on a Unix
// socket of its own (point PGHOST at folder()) and forwards every session to the cluster's
// socket, byte for byte. Armed, it acts on the next COMMIT any session sends:
// - AnswerLost: the COMMIT reaches the server, which commits; its answer is dropped and the
//   session broken, as when the network fails right after the commit;
// - CommitLost: the COMMIT never reaches the server, and the session is broken.
// - CommitHeld: the desk's side of the session is broken, but the server's side stays open, in
//   its transaction, with the COMMIT held back until release() sends it on late.
// Once it has acted it forwards again; while it refuses, it breaks every new session at once
// (the server cannot be reached).
class CommitProxy
{
public:
    enum Loss { AnswerLost, CommitLost, CommitHeld };

    // aServerFolder and aPort: where the cluster's socket is (PGHOST, PGPORT).
    CommitProxy(const QString &aServerFolder, int aPort);
    ~CommitProxy();
    CommitProxy(const CommitProxy &) = delete;
    CommitProxy &operator=(const CommitProxy &) = delete;

    bool isReady() const { return mListener >= 0; }
    QString folder() const { return mFolder.path(); }

    // aThenRefuse: once it has acted, it refuses new sessions until told otherwise.
    void arm(Loss aLoss, bool aThenRefuse = false);
    // Whether the armed loss has happened.
    bool hasActed() const { return mActed; }
    void setRefusing(bool aRefusing) { mRefusing = aRefusing; }
    // Sends a held COMMIT on to the server, as a network that delivers it late would.
    void release();

private:
    void run();

    QTemporaryDir mFolder;
    QByteArray mServerPath;
    int mListener = -1;
    int mWake[2] = {-1, -1};
    std::atomic<int> mArmed{-1};
    std::atomic<bool> mActed{false};
    std::atomic<bool> mRefusing{false};
    std::atomic<bool> mRefuseAfter{false};
    std::atomic<bool> mStop{false};
    std::thread mThread;
    std::mutex mHeldMutex;
    int mHeldServer = -1;
    QByteArray mHeldCommit;
};

} // namespace FvTest
