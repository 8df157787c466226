#pragma once

#include <QObject>
#include <QPointer>

class MainWindow;
class QSocketNotifier;
class QWidget;

// Closes the program as a close request would when the system asks it to end: SIGTERM
// (shutdown, logout, kill), SIGINT (Ctrl+C) and SIGHUP (its terminal closed). The handler
// only writes the signal's number into a pipe; the work runs on the GUI thread once the pipe
// is read. There, one step at a time so that each dialog's own event loop has unwound before
// the next step: every open modal dialog is dismissed as Escape would (the first-start wizard,
// a message box, and any dialog the close itself opens, which nobody is there to answer), and
// then the window is closed without its screens' questions (MainWindow::closeUnattended: a
// running test is aborted, the settings written, the close-down backup made when set).
// signal_Finished follows in every case: even when the window stayed open, the program must
// end.
//
// One object per process: it owns the process's handlers of the three signals while it lives
// and gives back the previous ones when destroyed.
class SignalCloseHandler : public QObject
{
    Q_OBJECT
public:
    explicit SignalCloseHandler(QObject *aParent = nullptr);
    ~SignalCloseHandler() override;

    // False when the pipe or the handlers could not be set up; the signals then keep their
    // previous handling.
    bool isInstalled() const { return mInstalled; }

    // The window to close. A signal that arrives before it is known only dismisses dialogs
    // until then.
    void setWindow(MainWindow *aWindow);

    // The name the log gives a signal ("SIGTERM").
    static QString signalName(int aSignal);

signals:
    // The close has run; aClosed false when a screen kept the window open.
    void signal_Finished(bool aClosed);

private slots:
    void slot_SignalArrived();
    void slot_Step();

private:
    void dismiss(QWidget *aModal);

    bool mInstalled = false;
    QSocketNotifier *mNotifier = nullptr;
    QPointer<MainWindow> mWindow;
    int mSignal = 0;
    bool mClosing = false;
    bool mFinished = false;
    int mDismissed = 0;
};
