#include "testing_form.h"

#include "instrument/instrument.h"
#include "model/model.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

TestingForm::TestingForm(const QString &aOperatorName, QWidget *parent)
    : QWidget(parent)
    , operatorName(aOperatorName)
{
    setObjectName(QStringLiteral("TestingForm"));
    auto *lLayout = new QVBoxLayout(this);
    auto *lTitle = new QLabel(tr("MP Test"), this);
    lTitle->setProperty("MainTitle", true);
    lLayout->addWidget(lTitle);
    auto *lHome = new QPushButton(tr("Home"), this);
    connect(lHome, &QPushButton::clicked, this, [this]() { emit signal_RequestPageSwitch(0); });
    lLayout->addWidget(lHome, 0, Qt::AlignLeft);
    lLayout->addStretch();

    Veskar::Model::instance()->mpTestListeners.insert(this);
}

TestingForm::~TestingForm()
{
    Veskar::Model::instance()->mpTestListeners.erase(this);
}

Veskar::ErrorCode TestingForm::setPatientUnderTest(Veskar::FerovanPid aPatientId, bool aNewTest)
{
    Veskar::Patient lPatient;
    const Veskar::ErrorCode lResult = Veskar::Model::instance()->setPatientUnderTest(aPatientId, Veskar::EyeRight, lPatient);
    if (lResult == 0) {
        mPatientId = aPatientId;
        if (aNewTest)
            Veskar::Model::instance()->clearCurrentResult();
    }
    return lResult;
}

bool TestingForm::confirmLeave()
{
    if (Veskar::Instrument::instance()->state() == Veskar::Instrument::RunningTest) {
        const auto lAnswer = QMessageBox::warning(this, tr("A test is still running"),
                                                  tr("A test is still in progress - do you want to abort it?"),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (lAnswer != QMessageBox::Yes)
            return false;
        Veskar::Instrument::instance()->abortTest();
    }
    return true;
}

void TestingForm::changeEventHandler(Veskar::InstrumentStateEvent &)
{
    emit signal_InstrumentStateChanged();
}

void TestingForm::changeEventHandler(Veskar::MPTestEvent &)
{
}
