/*
 * Builds the configuration wizard from five pages, each with a fixed id, and wires their signals
 * to each other and to the parent window. Language changes flow from the language page to the
 * practice details page and to the parent. Operator changes flow from the users page to the same
 * two. A correct administrator password moves the wizard on by itself.
 */
#include "config_wizard.h"
#include "ui_configwizard.h"

#include "backup/backup_manager_page.h"
#include "language_page.h"
#include "login_page.h"
#include "manage_users_page.h"
#include "practice_details_page.h"

#include <QEvent>
#include <QPixmap>

ConfigWizard::ConfigWizard(BackupManager *aBackupManager, const QString &aCurrentOperator, const QString &aLanguage,
                           const QString &aAdminPassword, QWidget *parent)
    : QWizard(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::ConfigWizard)
{
    practiceDetailsPage = new PracticeDetailsPage(aCurrentOperator, this);
    ui->setupUi(this);

    languagePage = new LanguagePage(this);
    loginPage = new LoginPage(aAdminPassword, this);
    manageUsersPage = new ManageUsersPage(aCurrentOperator, this);
    backupManagerPage = new BackupManagerPage(aBackupManager, this);
    // QWizard goes through the pages in rising id order, so the PageId values fix the order of the
    // steps.
    setPage(LanguagePageId, languagePage);
    setPage(LoginPageId, loginPage);
    setPage(ManageUsersPageId, manageUsersPage);
    setPage(PracticeDetailsPageId, practiceDetailsPage);
    setPage(BackupManagerPageId, backupManagerPage);

    // Gives the practice page the language in force before any choice is made on the language
    // page.
    practiceDetailsPage->slot_languageChanged(aLanguage);

    const QPixmap lSidePanel(QStringLiteral(":/icons/wizardsidepanel"));
    // The same image serves as banner and watermark, whichever one the wizard style shows.
    setPixmap(QWizard::BannerPixmap, lSidePanel);
    setPixmap(QWizard::WatermarkPixmap, lSidePanel);

    connect(languagePage, &LanguagePage::signal_LanguageChanged, practiceDetailsPage,
            &PracticeDetailsPage::slot_languageChanged);
    connect(loginPage, &LoginPage::signal_CorrectPasswordEntered, this, &ConfigWizard::slot_CorrectPasswordEntered);
    connect(manageUsersPage, &ManageUsersPage::signal_OperatorChanged, practiceDetailsPage,
            &PracticeDetailsPage::slot_OperatorChanged);
    connect(manageUsersPage, &ManageUsersPage::signal_CurrentOperatorNameChanged, practiceDetailsPage,
            &PracticeDetailsPage::slot_CurrentOperatorNameChanged);
    if (parent) {
        // Connected by name, as parent is only a QWidget here; a parent without these slots makes
        // connect fail with a runtime warning.
        connect(languagePage, SIGNAL(signal_LanguageChanged(QString)), parent, SLOT(slot_LoadLanguage(QString)));
        connect(manageUsersPage, SIGNAL(signal_OperatorChanged(QString)), parent, SLOT(slot_OperatorChanged(QString)));
        // A rename of the current operator is passed on at once, as the operators dialog does,
        // so the program never keeps a name the database no longer has.
        connect(manageUsersPage, SIGNAL(signal_CurrentOperatorNameChanged(QString, QString)), parent,
                SLOT(slot_CurrentOperatorNameChanged(QString, QString)));
        connect(manageUsersPage, SIGNAL(signal_DatabaseChanged()), parent, SLOT(slot_DatabaseChanged()));
        connect(practiceDetailsPage, SIGNAL(signal_DatabaseChanged()), parent, SLOT(slot_DatabaseChanged()));
    }
}

ConfigWizard::~ConfigWizard()
{
    delete ui;
}

void ConfigWizard::reject()
{
    // Emitted before closing, so the program's language returns to the one in force when the
    // wizard opened.
    languagePage->restoreInitialLanguage();
    QWizard::reject();
}

void ConfigWizard::slot_CorrectPasswordEntered()
{
    // Advances one page as soon as the password is right, without Next being pressed.
    next();
}

void ConfigWizard::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Configuration Wizard", "Title of Configuration Wizard"));
        setButtonText(QWizard::NextButton, tr("&Next >"));
        setButtonText(QWizard::FinishButton, tr("&Finish"));
        setButtonText(QWizard::CancelButton, tr("Cancel"));
    }
    QWizard::changeEvent(aEvent);
}
