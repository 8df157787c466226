#include "add_patient_form.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

AddPatientForm::AddPatientForm(const QString &aOperatorName, QWidget *parent)
    : QWidget(parent)
    , mOperatorName(aOperatorName)
{
    setObjectName(QStringLiteral("AddPatientForm"));
    auto *lLayout = new QVBoxLayout(this);
    auto *lTitle = new QLabel(tr("Patient Details"), this);
    lTitle->setProperty("MainTitle", true);
    lLayout->addWidget(lTitle);
    auto *lHome = new QPushButton(tr("Home"), this);
    connect(lHome, &QPushButton::clicked, this, [this]() { emit signal_RequestPageSwitch(0); });
    lLayout->addWidget(lHome, 0, Qt::AlignLeft);
    lLayout->addStretch();
}

void AddPatientForm::startAddPatient()
{
    mPatientId = -1;
    mUnsaved = false;
}

void AddPatientForm::startEditPatient(Veskar::FerovanPid aPatientId)
{
    mPatientId = aPatientId;
    mUnsaved = false;
}

void AddPatientForm::setCurrentOperatorName(const QString &aName)
{
    mOperatorName = aName;
}

bool AddPatientForm::isCloseRefused()
{
    if (!mShown || !mUnsaved)
        return false;
    const auto lAnswer = QMessageBox::question(this, tr("Patient Details Not Saved"),
                                               tr("The patient details have changed. Do you want to save them?"),
                                               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                               QMessageBox::Cancel);
    return lAnswer == QMessageBox::Cancel;
}

void AddPatientForm::slot_LanguageChanged(const QString &aLanguage)
{
    mLanguage = aLanguage;
}

void AddPatientForm::showEvent(QShowEvent *aEvent)
{
    mShown = true;
    QWidget::showEvent(aEvent);
}
