#pragma once

#include <QString>
#include <QWizard>

class BackupManager;

// PLACEHOLDER for the first-time configuration wizard: construction, the three signals its
// pages send and their connections to the main window, until administration is built.
class ConfigWizard : public QWizard
{
    Q_OBJECT
public:
    // parent must be the main window: the wizard connects its pages to the parent's slots.
    ConfigWizard(BackupManager *aBackupManager, const QString &aCurrentOperator, const QString &aLanguage,
                 const QString &aAdminPassword, QWidget *parent);

signals:
    // Sent by the language page, the operator page, and the operator and practice pages.
    void signal_LanguageChanged(const QString &aLanguage);
    void signal_OperatorChanged(const QString &aOperatorName);
    void signal_DatabaseChanged();

private:
    QString mLanguage;
    QString mAdminPassword;
};
