#include "backup_manager_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

BackupManagerDialog::BackupManagerDialog(BackupManager *aBackupManager, const QString &aAdminPassword,
                                         QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(aBackupManager);
    Q_UNUSED(aAdminPassword);
    setWindowTitle(tr("Manage Backups"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Backup location, schedule and restore."), this));
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(lButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}
