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
    // The wizard's pages share one size; the form keeps the share of it its layout was made for.
    mForm->setFixedSize(int(mForm->width() * 0.522), int(mForm->height() * 1.36));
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
