/*
 * Home page whose buttons only emit requests for the main window to act on. Button states come
 * from two facts: whether an operator name is set, and the count of rows in the patient table.
 * Both are checked again on each show and on each change of operator. The existing-patient button
 * counts once more when clicked, so a count that fails or drops to zero after the page was shown
 * gives a message instead of a page switch.
 */
#include "home_screen_form.h"
#include "ui_homescreenform.h"

#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

HomeScreenForm::HomeScreenForm(const QString &aOperatorName, QWidget *parent)
    : QWidget(parent)
    , operatorName(aOperatorName)
    , ui(new Ui::HomeScreenForm)
{
    ui->setupUi(this);
    // Stays disabled until updateButtons runs, on the first show or on setOperatorName.
    ui->enrolPatientButton->setEnabled(false);
}

HomeScreenForm::~HomeScreenForm()
{
    delete ui;
}

bool HomeScreenForm::countPatients(int64_t &aCount)
{
    // Without a database (its start failed) there is nothing to count: a failed count.
    Veskar::Model *lModel = Veskar::Model::instance();
    if (!lModel || !lModel->dbManager || !lModel->dbManager->connection)
        return false;
    // A result of 0 from countRows is taken as success; with any other result the count is
    // reported as failed and aCount is not used.
    return lModel->dbManager->connection->countRows(Veskar::PatientAdaptor::tableNameStr, aCount) == 0;
}

void HomeScreenForm::updateButtons()
{
    const bool lOperatorSet = !operatorName.isEmpty();
    int64_t lCount = 0;
    const bool lCounted = countPatients(lCount);

    ui->enrolPatientButton->setEnabled(lOperatorSet);
    ui->viewReportsButton->setEnabled(lOperatorSet);
    // Example: with an operator set, a successful count of 0 disables this button; a failed count
    // also disables it, while enrol and reports stay enabled.
    ui->existingPatientButton->setEnabled(lOperatorSet && lCounted && lCount != 0);
    // Always enabled, even with no operator, so that an operator can be chosen.
    ui->changeOperatorButton->setEnabled(true);
}

void HomeScreenForm::setOperatorName(const QString &aName)
{
    // The label gets "No operator" for an empty name, but the stored name stays empty, so the
    // operator-only buttons are disabled.
    emit signal_NameTextEdited(aName.isEmpty() ? tr("No operator") : aName);
    operatorName = aName;
    updateButtons();
}

void HomeScreenForm::showEvent(QShowEvent *aEvent)
{
    // Counts again on every show, so patients added or removed on other pages are reflected.
    updateButtons();
    QWidget::showEvent(aEvent);
}

void HomeScreenForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(aEvent);
}

void HomeScreenForm::on_enrolPatientButton_clicked()
{
    emit signal_AddNewPatient();
}

void HomeScreenForm::on_changeOperatorButton_clicked()
{
    emit signal_RequestManageUsers();
}

void HomeScreenForm::on_viewReportsButton_clicked()
{
    emit signal_ViewReports();
}

void HomeScreenForm::on_existingPatientButton_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int64_t lCount = 0;
    const bool lCounted = countPatients(lCount);
    // The busy cursor is restored before any message box opens, so the box does not show it.
    QApplication::restoreOverrideCursor();

    if (!lCounted) {
        QMessageBox::critical(this, tr("Database Error"),
                              tr("The patients in the database could not be counted. Check that the database is "
                                 "running, then try again."),
                              QMessageBox::Ok);
    } else if (lCount == 0) {
        QMessageBox::warning(this, tr("No Existing Patients"),
                             tr("There are no existing patients, please add a patient using the Test New Patient "
                                "button."),
                             QMessageBox::Ok);
    } else {
        // The main window passes this number straight to its page stack.
        emit signal_RequestPageSwitch(1);
    }
}
