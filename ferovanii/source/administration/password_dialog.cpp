/*
 * Builds a small fixed-size dialog around one LoginDetailsForm. The form's correct-password signal
 * accepts the dialog, while a wrong password keeps it open with the form's warning. The title
 * names the user type and is rewritten on each language change.
 */
#include "password_dialog.h"

#include "display/display_helpers.h"
#include "login_details_form.h"

#include <QEvent>
#include <QVBoxLayout>

PasswordDialog::PasswordDialog(int aUserType, const QString &aPasswordHash, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , userType(aUserType)
{
    setObjectName(QStringLiteral("PasswordDialog"));
    // This is only a starting size; showEvent sets the dialog to the form's size once the dialog
    // is shown.
    resize(232, 58);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout = new QVBoxLayout(this);
    form = new LoginDetailsForm(aUserType, aPasswordHash, this);
    form->setObjectName(QStringLiteral("loginDetailsForm"));
    layout->addWidget(form);
    layout->addStretch(1);
    connect(form, &LoginDetailsForm::signal_CorrectPasswordEntered, this, &QDialog::accept);
    retranslate();
}

bool PasswordDialog::confirm(int aUserType, const QString &aPasswordHash, QWidget *parent)
{
    PasswordDialog lPrompt(aUserType, aPasswordHash, parent);
    // The form's flag is checked as well as the result, so only an accepted dialog whose last
    // submission matched counts.
    return lPrompt.exec() == QDialog::Accepted && lPrompt.isPasswordCorrect();
}

bool PasswordDialog::isPasswordCorrect() const
{
    return form->isPasswordCorrect();
}

void PasswordDialog::showEvent(QShowEvent *aEvent)
{
    QDialog::showEvent(aEvent);
    resize(form->width(), form->height());
}

void PasswordDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(aEvent);
}

void PasswordDialog::retranslate()
{
    // userTypeName is called again on each retranslation, so the title follows the new language.
    setWindowTitle(tr("Enter %1 Password").arg(userTypeName(userType)));
}
