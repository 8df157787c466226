#pragma once

#include "patient_choice_model.h"

#include <QDate>
#include <QDialog>
#include <QString>

class UserReportModel;

namespace Ui {
class ReportsDialog;
}

// The modal Reports window: the date range, the operator and patient choosers and the
// details of the report on the current tab, the Practice Timeline and the Patient Timeline.
// Every change is passed to both report forms; the export button saves the current tab's
// report. Built by the main window for each use.
class ReportsDialog : public QDialog
{
    Q_OBJECT
public:
    // The operator's name is not used: reports belong to the practice, not to who views them.
    ReportsDialog(const QString &aOperatorName, QWidget *parent = nullptr);
    ~ReportsDialog() override;

    // The first day of the range shown when the dialog opens on aToday.
    static QDate defaultStartDate(const QDate &aToday);

private slots:
    void slot_saveData();
    void slot_CurrentTabChanged(int aIndex);
    void slot_startDateChanged(const QDate &aDate);
    void slot_endDateChanged(const QDate &aDate);
    void slot_selectPatient();
    void slot_operatorChanged(int aIndex);
    void on_patientComboBox_activated(const QString &aText);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void updateDetails();
    // Passes the dates shown to both reports; a start after the end is said once, here.
    void rangeChanged();
    // Only the report of the current tab reads; the other one waits until it is shown.
    void deferHiddenReport();
    // Reads every patient into the patient box.
    void readPatients();
    // The entry text of a patient in the box, in the current language and locale.
    PatientChoiceModel::TextOf patientItemTexts() const;

    Ui::ReportsDialog *ui;
    UserReportModel *userReportModel;
    PatientChoiceModel *patients = nullptr;
};
