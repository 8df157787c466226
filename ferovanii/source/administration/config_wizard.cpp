#include "config_wizard.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWizardPage>

ConfigWizard::ConfigWizard(BackupManager *aBackupManager, const QString &aCurrentOperator, const QString &aLanguage,
                           const QString &aAdminPassword, QWidget *parent)
    : QWizard(parent)
    , mLanguage(aLanguage)
    , mAdminPassword(aAdminPassword)
{
    Q_UNUSED(aBackupManager);
    Q_UNUSED(aCurrentOperator);
    setWindowTitle(tr("Configuration Wizard"));
    auto *lPage = new QWizardPage(this);
    lPage->setTitle(tr("Welcome"));
    auto *lLayout = new QVBoxLayout(lPage);
    lLayout->addWidget(new QLabel(tr("Set up the language, operators, practice details and backups."), lPage));
    addPage(lPage);

    if (parent) {
        connect(this, SIGNAL(signal_LanguageChanged(QString)), parent, SLOT(slot_LoadLanguage(QString)));
        connect(this, SIGNAL(signal_OperatorChanged(QString)), parent, SLOT(slot_OperatorChanged(QString)));
        connect(this, SIGNAL(signal_DatabaseChanged()), parent, SLOT(slot_DatabaseChanged()));
    }
}
