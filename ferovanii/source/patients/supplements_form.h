#pragma once

#include "model/patient.h"

#include <QString>
#include <QWidget>

class DosageListModel;
class QSortFilterProxyModel;

namespace Ui {
class SupplementsForm;
}

// A patient's supplement history, newest entry first, with a button that adds a dosage.
// Each new dosage is written to the database at once, independent of saving the patient;
// a patient not yet stored cannot get one. Embedded in the add-or-edit patient page and in
// the testing screen, each of which hands it the patient.
class SupplementsForm : public QWidget
{
    Q_OBJECT
public:
    explicit SupplementsForm(QWidget *parent = nullptr);
    ~SupplementsForm() override;

    // Shows that patient's history (loaded 100 ms later); aOperatorName is the author of the
    // dosages added from now on.
    void setPatient(const Veskar::Patient &aPatient, const QString &aOperatorName);
    const Veskar::Patient &patient() const { return mPatient; }
    QString operatorName() const { return mOperatorName; }

public slots:
    // The current operator changed: later dosages are credited to the new one.
    void setOperatorName(const QString &aOperatorName);
    void slot_GetSupplementForThisPatient();
    void slot_AddSupplementation();

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    Ui::SupplementsForm *ui;
    Veskar::Patient mPatient;
    QString mOperatorName;
    DosageListModel *mModel;
    QSortFilterProxyModel *mProxy;
};
