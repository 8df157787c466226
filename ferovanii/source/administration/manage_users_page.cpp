/*
 * Places an editable ManageUsersForm on a wizard page and forwards its signals. Each contents
 * change also emits completeChanged, so the wizard asks isComplete again and enables moving on
 * only while an active operator exists. Leaving the page commits the current operator.
 */
#include "manage_users_page.h"
#include "ui_manageuserspage.h"

#include "manage_users_form.h"

ManageUsersPage::ManageUsersPage(const QString &aCurrentOperatorName, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::ManageUsersPage)
{
    ui->setupUi(this);
    setFinalPage(true);
    form = new ManageUsersForm(aCurrentOperatorName, false, this);
    form->setObjectName(QStringLiteral("manageUsersForm"));
    ui->horizontalLayout->addWidget(form);
    connect(form, &ManageUsersForm::signal_ContentsChanged, this, &QWizardPage::completeChanged);
    connect(form, &ManageUsersForm::signal_ContentsChanged, this, &ManageUsersPage::signal_DatabaseChanged);
    connect(form, &ManageUsersForm::signal_OperatorChanged, this, &ManageUsersPage::signal_OperatorChanged);
    connect(form, &ManageUsersForm::signal_CurrentOperatorNameChanged, this,
            &ManageUsersPage::signal_CurrentOperatorNameChanged);
}

ManageUsersPage::~ManageUsersPage()
{
    delete ui;
}

bool ManageUsersPage::isComplete() const
{
    return form->activeOperatorCount() > 0;
}

bool ManageUsersPage::validatePage()
{
    // commitCurrentOperator always returns true, so validation never holds the wizard on this
    // page.
    return form->commitCurrentOperator();
}

void ManageUsersPage::initializePage()
{
}
