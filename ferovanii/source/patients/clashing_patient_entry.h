#pragma once

#include "model/patient.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One row of the matching-patients popup: a stored patient's name, date of birth, gender and
// address, and while adding a button that switches to editing that patient instead.
class ClashingPatientEntry : public QWidget
{
    Q_OBJECT
public:
    ClashingPatientEntry(const Veskar::Patient &aPatient, bool aEditMode, QWidget *parent = nullptr);

    const Veskar::Patient &patient() const { return mPatient; }
    QString text() const;

signals:
    void signal_RequestEditExistingPatient(Veskar::FerovanPid aPatientId);

public slots:
    void onClicked();

private:
    Veskar::Patient mPatient;
    QLabel *mLabel = nullptr;
    QPushButton *mButton = nullptr;
};
