#include "patient_search_form.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

PatientSearchForm::PatientSearchForm(const QString &aOperatorName, bool aShowAllOnOpen, QWidget *parent)
    : QWidget(parent)
    , mOperatorName(aOperatorName)
{
    Q_UNUSED(aShowAllOnOpen);
    setObjectName(QStringLiteral("PatientSearchForm"));
    auto *lLayout = new QVBoxLayout(this);
    auto *lTitle = new QLabel(tr("Patient Search"), this);
    lTitle->setProperty("MainTitle", true);
    lLayout->addWidget(lTitle);
    auto *lHome = new QPushButton(tr("Home"), this);
    connect(lHome, &QPushButton::clicked, this, [this]() { emit signal_RequestPageSwitch(0); });
    lLayout->addWidget(lHome, 0, Qt::AlignLeft);
    lLayout->addStretch();
}

void PatientSearchForm::slot_UpdateDatabase()
{
    ++mReloadCount;
}
