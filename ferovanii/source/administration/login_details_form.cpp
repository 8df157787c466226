#include "login_details_form.h"
#include "ui_logindetailsform.h"

#include "display/display_helpers.h"
#include "password_hash.h"

#include <QEvent>
#include <QKeyEvent>

namespace {
// Where practices ask for the export password, which is handed out by support only.
const char *const SupportAddress = "support@corlith.example";
} // namespace

LoginDetailsForm::LoginDetailsForm(int aUserType, const QString &aPasswordHash, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginDetailsForm)
    , passwordHash(aPasswordHash)
    , userType(aUserType)
{
    ui->setupUi(this);
    setUserType(userType);
    ui->incorrectPasswordWarning->hide();
}

LoginDetailsForm::~LoginDetailsForm()
{
    delete ui;
}

void LoginDetailsForm::setUserType(int aUserType)
{
    if (aUserType == UserTypeExport)
        ui->enterText->setText(tr("Contact <b>%1</b> for the password.").arg(QLatin1String(SupportAddress)));
    else
        ui->enterText->setText(tr("Enter the %1 password provided with the software.").arg(userTypeName(aUserType)));
}

bool LoginDetailsForm::checkPassword() const
{
    return PasswordHash::matches(ui->passwordEditor->text(), passwordHash);
}

void LoginDetailsForm::on_submitButton_clicked()
{
    passwordCorrect = checkPassword();
    ui->incorrectPasswordWarning->setVisible(!passwordCorrect);
    if (passwordCorrect)
        emit signal_CorrectPasswordEntered();
    else
        emit signal_IncorrectPasswordEntered();
}

void LoginDetailsForm::on_passwordEditor_returnPressed()
{
    on_submitButton_clicked();
}

void LoginDetailsForm::on_passwordEditor_textChanged(const QString &)
{
    ui->incorrectPasswordWarning->hide();
}

void LoginDetailsForm::keyPressEvent(QKeyEvent *aEvent)
{
    // Return in the editor has submitted already. Passed on, it would also press the default
    // button of the dialog around, such as the wizard's Next on the page the right password
    // has just opened.
    if (aEvent->key() == Qt::Key_Return || aEvent->key() == Qt::Key_Enter) {
        aEvent->accept();
        return;
    }
    QWidget::keyPressEvent(aEvent);
}

void LoginDetailsForm::changeEvent(QEvent *aEvent)
{
    QWidget::changeEvent(aEvent);
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setUserType(userType);
    }
}
