/*
 * Runs a Unix-socket proxy on its own thread between a desk and a PostgreSQL server socket,
 * forwarding bytes both ways and, once armed, acting on one COMMIT. The constructor binds a
 * listener in a temporary folder and starts run(). The destructor sets a stop flag and writes to a
 * wake pipe so the poll loop returns before the join. run() polls the wake pipe, the listener and
 * both ends of every session, and cuts the desk's bytes into whole messages to spot a simple-query
 * COMMIT. The other methods reach the thread through atomics, and the held server socket and
 * COMMIT are shared under mHeldMutex.
 */
#include "commit_proxy.h"

#include <QFile>

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace FvTest {

namespace {

// Rejects a path as long as sun_path, because the zeroed byte after the copied path must remain as
// its terminator.
bool address(const QByteArray &aPath, sockaddr_un &aAddress)
{
    std::memset(&aAddress, 0, sizeof aAddress);
    aAddress.sun_family = AF_UNIX;
    if (aPath.size() >= int(sizeof aAddress.sun_path))
        return false;
    std::memcpy(aAddress.sun_path, aPath.constData(), size_t(aPath.size()));
    return true;
}

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
// error return instead of SIGPIPE.
bool sendAll(int aSocket, const char *aData, size_t aSize)
{
    while (aSize > 0) {
        const ssize_t lSent = ::send(aSocket, aData, aSize, MSG_NOSIGNAL);
        if (lSent <= 0)
            return false;
        aData += lSent;
        aSize -= size_t(lSent);
    }
    return true;
}

// Protocol length fields are big-endian; bytes 00 00 00 0C give 12.
quint32 bigEndian32(const char *aData)
{
    const auto *lBytes = reinterpret_cast<const unsigned char *>(aData);
    return (quint32(lBytes[0]) << 24) | (quint32(lBytes[1]) << 16) | (quint32(lBytes[2]) << 8) | quint32(lBytes[3]);
}

// One session: the desk's socket, the server's, and the desk's bytes not yet forwarded (whole
// protocol messages are forwarded, so that a COMMIT is seen before it goes on).
struct Session
{
    int desk = -1;
    int server = -1;
    // False until the start-up message, which has no type byte, has been cut off.
    bool started = false;
    // Desk bytes of a message not yet complete.
    QByteArray pending;
};

void closeSession(Session &aSession)
{
    ::close(aSession.desk);
    ::close(aSession.server);
    // A desk of -1 marks the session for removal at the end of the round.
    aSession.desk = aSession.server = -1;
}

} // namespace

// The proxy's socket name matches the server's, so a desk with PGHOST=folder() and the same port
// reaches the proxy. On any failure mListener stays -1, isReady() is false and no thread runs.
CommitProxy::CommitProxy(const QString &aServerFolder, int aPort)
    : mServerPath(QFile::encodeName(aServerFolder + QStringLiteral("/.s.PGSQL.") + QString::number(aPort)))
{
    sockaddr_un lAddress;
    const QByteArray lOwn = QFile::encodeName(mFolder.path() + QStringLiteral("/.s.PGSQL.") + QString::number(aPort));
    if (!mFolder.isValid() || !address(lOwn, lAddress) || ::pipe2(mWake, O_CLOEXEC) != 0)
        return;
    const int lListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (lListener < 0)
        return;
    if (::bind(lListener, reinterpret_cast<sockaddr *>(&lAddress), sizeof lAddress) != 0 || ::listen(lListener, 16) != 0) {
        ::close(lListener);
        return;
    }
    mListener = lListener;
    mThread = std::thread([this] { run(); });
}

CommitProxy::~CommitProxy()
{
    // Setting mStop alone would wait out the 1000 ms poll timeout; the byte on the wake pipe ends
    // the poll at once.
    if (mThread.joinable()) {
        mStop = true;
        const char lByte = 0;
        (void)!::write(mWake[1], &lByte, 1);
        mThread.join();
    }
    if (mListener >= 0)
        ::close(mListener);
    if (mHeldServer >= 0)
        ::close(mHeldServer);
    for (int lEnd : mWake)
        if (lEnd >= 0)
            ::close(lEnd);
}

void CommitProxy::arm(Loss aLoss, bool aThenRefuse)
{
    // mArmed is stored last, so the thread sees the new mActed and mRefuseAfter by the time it can
    // take the loss. Arming again replaces a loss not yet used.
    mActed = false;
    mRefuseAfter = aThenRefuse;
    mArmed = int(aLoss);
}

void CommitProxy::release()
{
    // A second call sends nothing, since the commit is cleared; the held socket stays open until
    // the destructor or the next held commit.
    std::lock_guard<std::mutex> lLock(mHeldMutex);
    if (mHeldServer >= 0)
        sendAll(mHeldServer, mHeldCommit.constData(), size_t(mHeldCommit.size()));
    mHeldCommit.clear();
}

void CommitProxy::run()
{
    std::vector<Session> lSessions;
    char lBuffer[65536];
    while (!mStop) {
        std::vector<pollfd> lPolls{{mWake[0], POLLIN, 0}, {mListener, POLLIN, 0}};
        for (const Session &lSession : lSessions) {
            lPolls.push_back({lSession.desk, POLLIN, 0});
            lPolls.push_back({lSession.server, POLLIN, 0});
        }
        // An interrupted poll just retries; the timeout lets mStop be rechecked.
        if (::poll(lPolls.data(), lPolls.size(), 1000) < 0)
            continue;
        // A session accepted below has no entry in this round's polls: it is served from the next.
        const std::size_t lPolled = lSessions.size();
        if (lPolls[1].revents & POLLIN) {
            const int lDesk = ::accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
            if (lDesk >= 0) {
                Session lSession;
                lSession.desk = lDesk;
                sockaddr_un lAddress;
                lSession.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                if (mRefusing || lSession.server < 0 || !address(mServerPath, lAddress)
                    || ::connect(lSession.server, reinterpret_cast<sockaddr *>(&lAddress), sizeof lAddress) != 0)
                    closeSession(lSession);
                else
                    lSessions.push_back(lSession);
            }
        }
        for (std::size_t i = 0; i < lPolled; ++i) {
            Session &lSession = lSessions[i];
            // Entry 0 is the wake pipe and entry 1 the listener; session i is at 2+2i (desk) and
            // 3+2i (server).
            const short lFromDesk = lPolls[2 + 2 * i].revents;
            const short lFromServer = lPolls[3 + 2 * i].revents;
            // Server bytes pass on unparsed. HUP and ERR are included so a closed server gives
            // recv <= 0 and ends the session.
            if (lFromServer & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t lRead = ::recv(lSession.server, lBuffer, sizeof lBuffer, 0);
                if (lRead <= 0 || !sendAll(lSession.desk, lBuffer, size_t(lRead))) {
                    closeSession(lSession);
                    continue;
                }
            }
            if (!(lFromDesk & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t lRead = ::recv(lSession.desk, lBuffer, sizeof lBuffer, 0);
            if (lRead <= 0) {
                closeSession(lSession);
                continue;
            }
            lSession.pending.append(lBuffer, int(lRead));
            // Whole messages: the start-up message has no type byte, every later one has.
            for (;;) {
                // After start-up, the length counts itself but not the type byte. Query "COMMIT\0"
                // has length 11, so lSize is 12 and mid(5) is "COMMIT\0".
                const int lHeader = lSession.started ? 5 : 4;
                if (lSession.pending.size() < lHeader)
                    break;
                const int lSize = int(bigEndian32(lSession.pending.constData() + lHeader - 4)) + lHeader - 4;
                if (lSession.pending.size() < lSize)
                    break;
                const QByteArray lMessage = lSession.pending.left(lSize);
                lSession.pending.remove(0, lSize);
                // Only an exact simple-query COMMIT matches; other spellings pass through.
                const bool lCommit = lSession.started && lMessage[0] == 'Q' && lMessage.mid(5) == QByteArray("COMMIT\0", 7);
                lSession.started = true;
                // exchange consumes the arming, so only the first COMMIT in any session acts.
                const int lArmed = lCommit ? mArmed.exchange(-1) : -1;
                if (lArmed == int(CommitHeld)) {
                    {
                        std::lock_guard<std::mutex> lLock(mHeldMutex);
                        if (mHeldServer >= 0)
                            ::close(mHeldServer);
                        // The session's server socket now belongs to mHeldServer; an earlier held
                        // one is closed and its commit is never sent.
                        mHeldServer = lSession.server;
                        mHeldCommit = lMessage;
                    }
                    ::close(lSession.desk);
                    lSession.desk = lSession.server = -1;
                    if (mRefuseAfter)
                        mRefusing = true;
                    mActed = true;
                    // Leaves any remaining pending bytes unsent; the session is erased this round.
                    break;
                }
                if (lArmed == int(CommitLost)) {
                    closeSession(lSession);
                    if (mRefuseAfter)
                        mRefusing = true;
                    mActed = true;
                    break;
                }
                if (!sendAll(lSession.server, lMessage.constData(), size_t(lMessage.size()))) {
                    closeSession(lSession);
                    break;
                }
                // Reads the reply until a 'Z' byte shows or 10 s pass quietly, then drops it and
                // breaks both ends.
                if (lArmed == int(AnswerLost)) {
                    // The server's answer ends with ReadyForQuery; by then it has committed.
                    QByteArray lAnswer;
                    pollfd lPoll{lSession.server, POLLIN, 0};
                    while (!lAnswer.contains('Z') && ::poll(&lPoll, 1, 10000) > 0) {
                        const ssize_t lGot = ::recv(lSession.server, lBuffer, sizeof lBuffer, 0);
                        if (lGot <= 0)
                            break;
                        lAnswer.append(lBuffer, int(lGot));
                    }
                    closeSession(lSession);
                    if (mRefuseAfter)
                        mRefusing = true;
                    mActed = true;
                    break;
                }
            }
        }
        // Removes closed and held sessions alike, since both have desk -1.
        for (auto lIt = lSessions.begin(); lIt != lSessions.end();)
            lIt = lIt->desk < 0 ? lSessions.erase(lIt) : lIt + 1;
    }
    // A held server socket is not in lSessions; the destructor closes it.
    for (Session &lSession : lSessions)
        closeSession(lSession);
}

} // namespace FvTest
