#pragma once

#include <QString>
#include <QWizard>

class BackupManager;
class BackupManagerPage;
class LanguagePage;
class LoginPage;
class ManageUsersPage;
class PracticeDetailsPage;

namespace Ui {
class ConfigWizard;
}

// The first-time set-up: language, administrator password, operators, practice details and
// backups, one page each. Each page writes its own data as it goes; the wizard orders the
// pages and passes their signals to the main window. Cancel brings back the language the
// wizard started with; what was written stays.
class ConfigWizard : public QWizard
{
    Q_OBJECT
public:
    enum PageId
    {
        LanguagePageId = 0,
        LoginPageId = 1,
        ManageUsersPageId = 2,
        PracticeDetailsPageId = 3,
        BackupManagerPageId = 4
    };

    // parent must be the main window: the wizard connects its pages to the parent's slots
    // (slot_LoadLanguage, slot_OperatorChanged, slot_CurrentOperatorNameChanged,
    // slot_DatabaseChanged). aLanguage is the language in force, for the practice's address
    // layout.
    ConfigWizard(BackupManager *aBackupManager, const QString &aCurrentOperator, const QString &aLanguage,
                 const QString &aAdminPassword, QWidget *parent);
    ~ConfigWizard() override;

public slots:
    void reject() override;

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void slot_CorrectPasswordEntered();

private:
    Ui::ConfigWizard *ui;
    LanguagePage *languagePage;
    LoginPage *loginPage;
    ManageUsersPage *manageUsersPage;
    PracticeDetailsPage *practiceDetailsPage;
    BackupManagerPage *backupManagerPage;
};
