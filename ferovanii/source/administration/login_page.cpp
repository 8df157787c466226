/*
 * Wraps one administrator password form in a wizard page and forwards the form's correct-password
 * signal as the page's own signal.
 */
#include "login_page.h"
#include "ui_loginpage.h"

#include "display/display_helpers.h"
#include "login_details_form.h"

LoginPage::LoginPage(const QString &aPasswordHash, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::LoginPage)
{
    ui->setupUi(this);
    setFinalPage(true);
    // The form is parented to the page, so Qt deletes it with the page; the destructor frees only
    // ui.
    loginForm = new LoginDetailsForm(UserTypeAdministrator, aPasswordHash, this);
    loginForm->setObjectName(QStringLiteral("loginForm"));
    ui->horizontalLayout->addWidget(loginForm);
    connect(loginForm, &LoginDetailsForm::signal_CorrectPasswordEntered, this,
            &LoginPage::signal_CorrectPasswordEntered);
}

LoginPage::~LoginPage()
{
    delete ui;
}

bool LoginPage::isComplete() const
{
    return false;
}
