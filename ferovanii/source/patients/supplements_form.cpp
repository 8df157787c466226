/*
 * Shows one patient's dosages in a table and adds new ones through a dialog. The table reads a
 * case-insensitive sort proxy over the form's own DosageListModel. setPatient stores the patient
 * and operator, then a 100 ms single-shot timer reloads the model and sorts it by date, newest
 * first. Adding writes the dialog's dosage through Veskar::Model at once and reloads the table on
 * success; a patient whose pId is -1 cannot get one.
 */
#include "supplements_form.h"
#include "ui_supplementsform.h"

#include "add_supplement_dialog.h"
#include "dosage_list_model.h"
#include "display/display_helpers.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QTimer>

SupplementsForm::SupplementsForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SupplementsForm)
{
    ui->setupUi(this);

    // Both models are children of this widget, so Qt deletes them with it; only ui is deleted by
    // hand.
    mModel = new DosageListModel(this);
    mProxy = new QSortFilterProxyModel(this);
    mProxy->setSourceModel(mModel);
    mProxy->setSortRole(DosageListModel::SortRole);
    mProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    ui->supplementTable->setModel(mProxy);
    ui->supplementTable->horizontalHeader()->setStretchLastSection(true);
    ui->supplementTable->setSortingEnabled(false);
    ui->supplementTable->horizontalHeader()->setSectionsMovable(false);

    connect(ui->addSupplementButton, SIGNAL(clicked()), this, SLOT(slot_AddSupplementation()));
    ui->addSupplementButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+L", "Shortcut for Add Supplement button on Supplement Form")));
}

SupplementsForm::~SupplementsForm()
{
    delete ui;
}

void SupplementsForm::setPatient(const Veskar::Patient &aPatient, const QString &aOperatorName)
{
    mPatient = aPatient;
    // A pId of -1 marks a patient not yet stored: the add button is disabled and the warning is
    // shown.
    const bool lStored = mPatient.pId() != -1;
    ui->addSupplementButton->setEnabled(lStored);
    ui->addSupplementWarning->setVisible(!lStored);
    mOperatorName = aOperatorName;
    // Deferred: the load runs after setPatient returns, and two calls within 100 ms queue two
    // loads, both reading the latest mPatient.
    QTimer::singleShot(100, this, SLOT(slot_GetSupplementForThisPatient()));
}

void SupplementsForm::setOperatorName(const QString &aOperatorName)
{
    mOperatorName = aOperatorName;
}

void SupplementsForm::slot_GetSupplementForThisPatient()
{
    // The dosages are loaded and sorted only while the table still shows this form's proxy over
    // its own model; the resizing below runs either way.
    if (ui->supplementTable->model() == mProxy && mProxy->sourceModel() == mModel) {
        mModel->loadDosages(mPatient);
        ui->supplementTable->sortByColumn(DosageListModel::ColumnDate, Qt::DescendingOrder);
    }
    // Columns first: rows measured against the empty columns would wrap every word.
    ui->supplementTable->resizeColumnsToContents();
    ui->supplementTable->resizeRowsToContents();
    ui->supplementTable->horizontalHeader()->setSectionResizeMode(DosageListModel::ColumnDescription,
                                                                  QHeaderView::ResizeToContents);
}

void SupplementsForm::slot_AddSupplementation()
{
    // The button is disabled for such a patient; its shortcut or a direct call must not
    // open the dialog either.
    if (mPatient.pId() == -1)
        return;

    AddSupplementDialog lDialog(this);
    // A dosage the database refused stays in the dialog, so the operator can try again or
    // cancel it knowingly.
    while (lDialog.exec() == QDialog::Accepted) {
        Veskar::Dosage lDosage = lDialog.dosage();
        // The patient's id is set here, after the -1 check, so each stored dosage carries a stored
        // patient's id.
        lDosage.setPatientId(mPatient.pId());

        // A wait cursor covers the blocking database call; nothing between setting and restoring
        // it returns early.
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        const int lResult = Veskar::Model::instance()->addThisDosage(lDosage, mOperatorName.toUtf8().toStdString());
        QGuiApplication::restoreOverrideCursor();

        // Zero means stored; any other result is logged, shown with its error number, and the loop
        // reopens the dialog.
        if (lResult == 0) {
            Veskar::Logging::log(6, "SupplementForm: Successfully added a new supplement.");
            slot_GetSupplementForThisPatient();
            return;
        }
        Veskar::Logging::log(2, "SupplementForm: Failed to add a new supplement. Error ", lResult);
        const QString lHeading = writeRefusalText(
            lResult, tr("The supplement could not be saved to the database (error %1).",
                        "Heading of the message box when a supplement could not be stored")
                         .arg(lResult));
        QMessageBox::warning(this, tr("Supplement Not Saved", "Title of the message box when a supplement could not be stored"),
                             QStringLiteral("<p align='left'><b>") + lHeading + QStringLiteral("</b><br>")
                                 + tr("The entry is shown again: press OK to try once more, or Cancel to discard it.",
                                      "Detail of the message box when a supplement could not be stored")
                                 + QStringLiteral("</p>"),
                             QMessageBox::Ok);
    }
}

void SupplementsForm::changeEvent(QEvent *aEvent)
{
    // A language change redoes the model's header texts and the designer's texts; every event
    // still reaches QWidget.
    if (aEvent->type() == QEvent::LanguageChange) {
        mModel->retranslateHeaders();
        ui->retranslateUi(this);
    }
    QWidget::changeEvent(aEvent);
}
