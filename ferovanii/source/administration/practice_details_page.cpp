/*
 * Hosts an editable PracticeDetailsForm as the wizard's final page. Each editor change re-runs the
 * wizard's completeness check through isComplete, which revalidates the form. validatePage saves
 * through commitPractice. The language and operator slots pass their values straight on to the
 * form.
 */
#include "practice_details_page.h"
#include "ui_practicedetailspage.h"

#include "practice_details_form.h"

PracticeDetailsPage::PracticeDetailsPage(const QString &aCurrentOperator, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::PracticeDetailsPage)
{
    ui->setupUi(this);
    setFinalPage(true);
    form = new PracticeDetailsForm(aCurrentOperator, false, this);
    form->setObjectName(QStringLiteral("practiceDetailsForm"));
    ui->horizontalLayout->addWidget(form);
    // Every editor change makes the wizard ask isComplete again, which enables or disables its
    // buttons.
    connect(form, &PracticeDetailsForm::signal_PracticeChanged, this, &QWizardPage::completeChanged);
    connect(form, &PracticeDetailsForm::signal_DatabaseChanged, this, &PracticeDetailsPage::signal_DatabaseChanged);
}

PracticeDetailsPage::~PracticeDetailsPage()
{
    delete ui;
}

void PracticeDetailsPage::slot_languageChanged(const QString &aCurrentLanguage)
{
    form->setAddressLayout(aCurrentLanguage);
}

void PracticeDetailsPage::slot_OperatorChanged(const QString &aName)
{
    form->setCurrentOperator(aName);
}

void PracticeDetailsPage::slot_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName)
{
    // Only a rename of the operator the save is credited to is followed. Renaming any other
    // operator leaves the credit unchanged.
    if (form->currentOperatorName() == aOldName)
        form->setCurrentOperator(aNewName);
}

bool PracticeDetailsPage::isComplete() const
{
    return form->isValid();
}

bool PracticeDetailsPage::validatePage()
{
    return form->commitPractice();
}
