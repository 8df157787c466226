#include "signal_close_handler.h"

#include "main_window.h"

#include "logging/logging.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int HandledCount = sizeof(HandledSignals) / sizeof(HandledSignals[0]);

// The pipe between the handler (write end) and the GUI thread (read end), and the handlers
// there were before; one set per process.
int gPipe[2] = {-1, -1};
struct sigaction gPrevious[HandledCount];

// Between two steps the caller of a dismissed dialog goes on, and may open the next one.
constexpr int StepMs = 10;
// Code that opens a dialog again each time it is dismissed must not keep the program alive.
constexpr int MaxDismissed = 100;

void onSignal(int aSignal)
{
    // Only async-signal-safe calls here. The write end never blocks: when the pipe is full,
    // the GUI thread has a signal to read already.
    const int lSavedErrno = errno;
    const unsigned char lNumber = static_cast<unsigned char>(aSignal);
    (void)!write(gPipe[1], &lNumber, 1);
    errno = lSavedErrno;
}

bool setFlags(int aFd)
{
    return fcntl(aFd, F_SETFD, FD_CLOEXEC) == 0 && fcntl(aFd, F_SETFL, fcntl(aFd, F_GETFL) | O_NONBLOCK) == 0;
}

void log(const QString &aText)
{
    Veskar::Logging::log(5, aText.toUtf8().toStdString());
}

} // namespace

SignalCloseHandler::SignalCloseHandler(QObject *aParent)
    : QObject(aParent)
{
    if (gPipe[0] != -1) {
        qWarning("SignalCloseHandler: another handler owns the signals of this process");
        return;
    }
    if (pipe(gPipe) != 0 || !setFlags(gPipe[0]) || !setFlags(gPipe[1])) {
        qWarning("SignalCloseHandler: no pipe for the signals: %s", strerror(errno));
        for (int &lEnd : gPipe) {
            if (lEnd != -1)
                close(lEnd);
            lEnd = -1;
        }
        return;
    }
    mNotifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &SignalCloseHandler::slot_SignalArrived);

    struct sigaction lAction;
    std::memset(&lAction, 0, sizeof(lAction));
    lAction.sa_handler = onSignal;
    sigemptyset(&lAction.sa_mask);
    lAction.sa_flags = SA_RESTART;
    for (int i = 0; i < HandledCount; ++i)
        sigaction(HandledSignals[i], &lAction, &gPrevious[i]);
    mInstalled = true;
}

SignalCloseHandler::~SignalCloseHandler()
{
    if (!mInstalled)
        return;
    // The handlers go first, so that none writes into a closed pipe.
    for (int i = 0; i < HandledCount; ++i)
        sigaction(HandledSignals[i], &gPrevious[i], nullptr);
    delete mNotifier;
    for (int &lEnd : gPipe) {
        close(lEnd);
        lEnd = -1;
    }
}

void SignalCloseHandler::setWindow(MainWindow *aWindow)
{
    mWindow = aWindow;
}

QString SignalCloseHandler::signalName(int aSignal)
{
    switch (aSignal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(aSignal);
    }
}

void SignalCloseHandler::slot_SignalArrived()
{
    unsigned char lNumber = 0;
    while (read(gPipe[0], &lNumber, 1) == 1) {
        if (mSignal != 0) {
            log(QStringLiteral("Received %1 while already closing.").arg(signalName(lNumber)));
            continue;
        }
        mSignal = lNumber;
        log(QStringLiteral("Received %1: closing the program.").arg(signalName(lNumber)));
        QTimer::singleShot(StepMs, this, &SignalCloseHandler::slot_Step);
    }
}

void SignalCloseHandler::slot_Step()
{
    if (mFinished)
        return;
    // The next step is armed first, on a timer of its own: a timer does not fire again inside
    // its own slot, and the close below runs the event loops of the dialogs it opens.
    QTimer::singleShot(StepMs, this, &SignalCloseHandler::slot_Step);

    // Dialogs first, also those the close itself opens: each is dismissed, and the next step
    // comes once its event loop has given control back to whoever opened it.
    if (QWidget *lModal = QApplication::activeModalWidget()) {
        if (++mDismissed > MaxDismissed) {
            log(QStringLiteral("Dialogs keep opening; the program ends without closing its window."));
            mFinished = true;
            emit signal_Finished(false);
            return;
        }
        dismiss(lModal);
        return;
    }
    // Before the window exists only its start-up's dialogs are dismissed.
    if (mClosing || !mWindow)
        return;

    mClosing = true;
    const bool lClosed = mWindow->closeUnattended();
    mClosing = false;
    mFinished = true;
    if (!lClosed)
        log(QStringLiteral("The window was kept open; the program ends anyway."));
    emit signal_Finished(lClosed);
}

void SignalCloseHandler::dismiss(QWidget *aModal)
{
    const QString lTitle = aModal->windowTitle();
    log(QStringLiteral("Closing: dismissing the dialog \"%1\" (%2).")
            .arg(lTitle, QString::fromLatin1(aModal->metaObject()->className())));
    // A message box answers as with Escape: its No or Cancel, or its only button.
    if (auto *lBox = qobject_cast<QMessageBox *>(aModal)) {
        lBox->close();
        if (!lBox->isVisible())
            return;
    }
    if (auto *lDialog = qobject_cast<QDialog *>(aModal))
        lDialog->reject();
    else
        aModal->close();
}
