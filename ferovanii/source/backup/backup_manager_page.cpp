#include "backup_manager_page.h"
#include "ui_backupmanagerpage.h"

#include "backup_manager_form.h"

#include <QBoxLayout>
#include <QEvent>

BackupManagerPage::BackupManagerPage(BackupManager *aManager, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::BackupManagerPage)
    , mForm(new BackupManagerForm(aManager, false, this))
    , mManager(aManager)
{
    ui->setupUi(this);
    mForm->setObjectName(QStringLiteral("centralWidget"));
    // The wizard's pages share one size; the form keeps the share of its width its layout was
    // made for. Its height follows the page: a fixed height taller than the wizard's page area
    // (1.36 times the form's own) cut off the schedule's last row.
    mForm->setFixedWidth(int(mForm->width() * 0.522));
    QSizePolicy lPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lPolicy.setVerticalStretch(1);
    mForm->setSizePolicy(lPolicy);
    ui->horizontalLayout->insertWidget(0, mForm);
    connect(mForm, SIGNAL(signal_ContentsChanged()), this, SIGNAL(completeChanged()));
}

BackupManagerPage::~BackupManagerPage()
{
    delete ui;
}

bool BackupManagerPage::validatePage()
{
    return mForm->applySettings();
}

bool BackupManagerPage::isComplete() const
{
    return mForm->isValid();
}

void BackupManagerPage::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWizardPage::changeEvent(aEvent);
}
