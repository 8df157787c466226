#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a piece of code opens, in order, from a polling timer: for each
// expected dialog it records its title, text and icon (message boxes) and then runs the
// given action, which usually presses a button. Dialogs that appear when no answer is left
// are rejected and counted as unexpected, so a test can never hang on a box.
class ModalBoxAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };
    using Action = std::function<void(QWidget *)>;

    explicit ModalBoxAnswerer(QObject *aParent = nullptr);
    ~ModalBoxAnswerer() override;

    // Presses the message-box button of that role, or the button with that text.
    void pressButton(QMessageBox::StandardButton aButton);
    void pressButtonText(const QString &aText);
    void accept();
    void reject();
    // Types the password into the dialog's password fields and submits it with Enter, as a
    // user does; a prompt still open then (a wrong password) is rejected.
    void typePassword(const QString &aPassword);
    void then(const Action &aAction);

    const QList<Seen> &seen() const { return mSeen; }
    // The titles of the dialogs seen, in order.
    QStringList seenTitles() const;
    int unexpected() const { return mUnexpected; }
    int pending() const { return mActions.size(); }

    // Clicks a button of a dialog by its text (any QAbstractButton child).
    static bool clickButtonWithText(QWidget *aDialog, const QString &aText);

private slots:
    void poll();

private:
    QTimer mTimer;
    QList<Action> mActions;
    QList<Seen> mSeen;
    // Dialogs answered and still on screen: one that becomes the active modal widget again
    // when a dialog it opened has closed is not answered twice. A dialog that was hidden in
    // between (run again) is answered again.
    QList<QPointer<QWidget>> mHandled;
    int mUnexpected = 0;
};
