#include "closedown_error_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ClosedownErrorDialog::ClosedownErrorDialog(BackupManager *aBackupManager, int aStatus, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(aBackupManager);
    setWindowTitle(tr("Backup on Close Error"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("The database could not be backed up (status %1).").arg(aStatus), this));
    auto *lButtons = new QHBoxLayout;
    auto *lClose = new QPushButton(tr("Close Anyway"), this);
    auto *lEdit = new QPushButton(tr("Edit Backup Settings..."), this);
    auto *lCancel = new QPushButton(tr("Cancel Close"), this);
    lButtons->addWidget(lClose);
    lButtons->addWidget(lEdit);
    lButtons->addWidget(lCancel);
    lLayout->addLayout(lButtons);
    connect(lClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lEdit, &QPushButton::clicked, this, [this]() {
        reject();
        emit signal_RequestBackupSettingsDialog();
    });
    connect(lCancel, &QPushButton::clicked, this, &QDialog::reject);
}
