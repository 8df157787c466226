/*
 * Answers modal dialogs for tests that open them from blocking calls. A 20 ms timer polls for the
 * active modal widget, records each new one's class, title and, for message boxes, text and icon,
 * and hands it the next queued action. The public helpers only queue actions through then, so the
 * queue order must match the order in which dialogs appear. A dialog arriving with no action left
 * is counted as unexpected and rejected, so the test does not hang.
 */
#include "modal_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

ModalBoxAnswerer::ModalBoxAnswerer(QObject *aParent)
    : QObject(aParent)
{
    // Polling starts at construction, so every dialog opened while the object lives is seen.
    connect(&mTimer, &QTimer::timeout, this, &ModalBoxAnswerer::poll);
    mTimer.start(20);
}

ModalBoxAnswerer::~ModalBoxAnswerer() = default;

void ModalBoxAnswerer::pressButton(QMessageBox::StandardButton aButton)
{
    // A message box's own standard button is tried first, then any QDialogButtonBox in the dialog;
    // if neither has it, the dialog is rejected.
    then([aButton](QWidget *aWidget) {
        if (auto *lBox = qobject_cast<QMessageBox *>(aWidget)) {
            if (QAbstractButton *lButton = lBox->button(aButton)) {
                lButton->click();
                return;
            }
        }
        if (auto *lDialog = qobject_cast<QDialog *>(aWidget)) {
            for (auto *lButtons : lDialog->findChildren<QDialogButtonBox *>()) {
                // QDialogButtonBox::StandardButton shares QMessageBox's values, so the cast keeps
                // the same button.
                if (QAbstractButton *lButton = lButtons->button(QDialogButtonBox::StandardButton(int(aButton)))) {
                    lButton->click();
                    return;
                }
            }
            lDialog->reject();
        }
    });
}

void ModalBoxAnswerer::pressButtonText(const QString &aText)
{
    then([aText](QWidget *aWidget) {
        // When no button has the text, a dialog is rejected so the blocked caller can go on.
        if (!clickButtonWithText(aWidget, aText)) {
            if (auto *lDialog = qobject_cast<QDialog *>(aWidget))
                lDialog->reject();
        }
    });
}

void ModalBoxAnswerer::typePassword(const QString &aPassword)
{
    then([aPassword](QWidget *aPrompt) {
        for (QLineEdit *lEditor : aPrompt->findChildren<QLineEdit *>()) {
            if (lEditor->echoMode() == QLineEdit::Password) {
                lEditor->setText(aPassword);
                // Return submits the prompt as a user would, instead of calling accept directly.
                QTest::keyClick(lEditor, Qt::Key_Return);
            }
        }
        // If the prompt stays open, because no password field was found or the password was
        // refused, it is rejected rather than left blocking.
        if (auto *lDialog = qobject_cast<QDialog *>(aPrompt); lDialog && lDialog->isVisible())
            lDialog->reject();
    });
}

QStringList ModalBoxAnswerer::seenTitles() const
{
    QStringList lTitles;
    for (const Seen &lSeen : mSeen)
        lTitles << lSeen.title;
    return lTitles;
}

void ModalBoxAnswerer::accept()
{
    then([](QWidget *aWidget) {
        if (auto *lDialog = qobject_cast<QDialog *>(aWidget))
            lDialog->accept();
    });
}

void ModalBoxAnswerer::reject()
{
    then([](QWidget *aWidget) {
        if (auto *lDialog = qobject_cast<QDialog *>(aWidget))
            lDialog->reject();
    });
}

void ModalBoxAnswerer::then(const Action &aAction)
{
    mActions.append(aAction);
}

bool ModalBoxAnswerer::clickButtonWithText(QWidget *aDialog, const QString &aText)
{
    for (QAbstractButton *lButton : aDialog->findChildren<QAbstractButton *>()) {
        QString lText = lButton->text();
        // Removing the ampersands lets "&No" match "No"; the first button whose text then matches
        // is clicked.
        lText.remove(QLatin1Char('&'));
        if (lText == aText) {
            lButton->click();
            return true;
        }
    }
    return false;
}

void ModalBoxAnswerer::poll()
{
    QWidget *lModal = QApplication::activeModalWidget();
    // Entries for deleted or hidden widgets are dropped, so the list only holds dialogs still
    // open.
    mHandled.erase(std::remove_if(mHandled.begin(), mHandled.end(),
                                  [](const QPointer<QWidget> &aWidget) { return !aWidget || !aWidget->isVisible(); }),
                   mHandled.end());
    // A dialog is answered once while it stays open, even though every poll finds it again.
    if (!lModal || mHandled.contains(lModal))
        return;
    mHandled.append(lModal);

    Seen lSeen;
    lSeen.className = QString::fromLatin1(lModal->metaObject()->className());
    lSeen.title = lModal->windowTitle();
    if (auto *lBox = qobject_cast<QMessageBox *>(lModal)) {
        lSeen.text = lBox->text();
        lSeen.icon = lBox->icon();
    }
    mSeen.append(lSeen);

    if (mActions.isEmpty()) {
        // A dialog with no queued action counts as unexpected and is rejected.
        ++mUnexpected;
        if (auto *lDialog = qobject_cast<QDialog *>(lModal))
            lDialog->reject();
        return;
    }
    // Run outside this timer's slot: an answer that opens another dialog blocks in it, and
    // the timer must keep polling meanwhile to answer that one too.
    const Action lAction = mActions.takeFirst();
    QPointer<QWidget> lTarget(lModal);
    // The QPointer check skips the action if the dialog was deleted before the deferred call ran.
    QTimer::singleShot(0, this, [lAction, lTarget]() {
        if (lTarget)
            lAction(lTarget);
    });
}
