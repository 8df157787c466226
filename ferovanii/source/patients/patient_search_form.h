#pragma once

#include "model/model_types.h"

#include <QString>
#include <QWidget>

// PLACEHOLDER for the patient search page (page 1): only the names, signals and slots the
// main window connects, until the patient records screens are built.
class PatientSearchForm : public QWidget
{
    Q_OBJECT
public:
    PatientSearchForm(const QString &aOperatorName, bool aShowAllOnOpen, QWidget *parent = nullptr);

    // How often the list was asked to reload.
    int reloadCount() const { return mReloadCount; }

public slots:
    void slot_UpdateDatabase();

signals:
    void signal_RequestPageSwitch(int page);
    void signal_EditExistingPatient(const Veskar::FerovanPid pid);
    void signal_AddNewPatient();
    void signal_RequestNewTestScreen(const Veskar::FerovanPid patientId, bool newTest);

private:
    QString mOperatorName;
    int mReloadCount = 0;
};
