#pragma once

#include "event_listener.h"
#include "instrument/instrument_state_event.h"
#include "model/database_change_event.h"
#include "model/model_types.h"
#include "model/operator.h"

#include <QDateTime>
#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <functional>
#include <vector>

namespace Ui {
class MainWindow;
}
namespace Veskar {
class Instrument;
class Model;
} // namespace Veskar

class AddPatientForm;
class AuditViewerDialog;
class BackupManager;
class HomeScreenForm;
class PatientSearchForm;
class QLabel;
class QSettings;
class TestingForm;
class TextElider;

// The program's only main window: the four pages, the menus, the status bar, the languages,
// the current operator and the close-down. Events of the outside libraries arrive on their
// threads and are only relayed here as signals, so that the work runs on the GUI thread.
class MainWindow : public QMainWindow,
                   public Veskar::EventListener<Veskar::InstrumentStateEvent>,
                   public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
    Q_OBJECT

public:
    enum Page
    {
        HomePage = 0,
        PatientSearchPage = 1,
        AddPatientPage = 2,
        TestingPage = 3
    };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void updateActionStates();
    bool manageBackups();

    void setBackupStatus(const QString &aText, bool aInError, const QString &aIconPath);

    bool loadTranslation(QTranslator &aTranslator, const QString &aFileName);
    void saveLanguageSetting(QSettings &aSettings);
    void readSettings();
    void writeSettings();

    void setCurrentOperator(const QString &aName);
    int createDefaultOperator();
    int selectOperatorAtStart();
    bool selectOperatorFromList(const std::vector<Veskar::Operator> &aOperators);
    bool manageOperators();
    bool runConfigWizard();
    static bool containsActiveOperator(const std::vector<Veskar::Operator> &aOperators, const QString &aName);

    bool showClosedownBackupError(int aStatus);
    // Closes as a close request does, for when nobody is there to answer the screens'
    // questions (the system ends the program): the testing screen and the patient page are
    // not asked, so a running test is aborted and unsaved details are given up; the close-down
    // backup still runs. False when the window stayed open.
    bool closeUnattended();

    // The language code of a system locale name: the part before its last "_"; empty when it
    // has none.
    static QString languageCodeFromLocaleName(const QString &aLocaleName);
    // The name of the language in force, in that language.
    static QString languageName();
    // The proposed name of a results export written at that time into that folder.
    static QString exportFileName(const QString &aFolder, const QDateTime &aTime);

    // Replaces the database start-up call (tests reach every start-up outcome through it);
    // an empty function restores the model's own.
    using DatabaseInitialiser = std::function<int(bool aXpOr2003)>;
    static void setDatabaseInitialiser(const DatabaseInitialiser &aInitialiser);

    QString currentOperator() const { return currentOperatorName; }
    QString language() const { return currentLanguage; }
    BackupManager *backups() const { return backupManager; }

    void changeEventHandler(Veskar::InstrumentStateEvent &e) override;
    void changeEventHandler(Veskar::DatabaseChangeEvent &e) override;

signals:
    void signal_OperatorChanged(QString aName);
    void signal_InstrumentStateChanged();
    void signal_DatabaseStateChanged();
    void signal_NameTextEdited(const QString &aText);

public slots:
    void slot_LoadLanguage(const QString &rLanguage);
    void slot_DatabaseChanged();
    void slot_EditExistingPatient(const Veskar::FerovanPid pid);
    void slot_AddNewPatient();
    void on_actionAbout_triggered();
    void on_actionConfigurationWizard_triggered();
    void slot_BackupChanged();
    void slot_InstrumentStateChanged();
    void slot_BackupDirectoryDoesntExist();
    void slot_BackupDirectoryNotWriteable();
    void slot_BackupLocationFull();
    void slot_BackupDirectoryReserved();
    // A dump that failed shows like a folder that failed.
    void slot_BackupUnsuccessful();
    void slot_RestoreSuccesful();
    void slot_RestoreUnsuccessful();
    void slot_RestoreCorruptFileUnsuccessful();
    void slot_DeferredStart();
    void slot_OperatorChanged(const QString &newOperatorName);
    void on_actionView_Audit_Log_triggered();
    void on_actionView_Instruction_Manual_triggered();
    bool on_actionManage_Backups_triggered();
    void on_actionExportResults_triggered();
    void on_actionReports_triggered();
    void on_actionManageUsers_triggered();
    void on_actionEditPractice_triggered();
    void slot_RequestPageSwitch(int page);
    Veskar::ErrorCode slot_RequestFreshTestScreen(const Veskar::FerovanPid patientId, bool newTest);
    void slot_RequestViewResults();
    void slot_RequestEditResults();
    void slot_CurrentOperatorNameChanged(const QString &oldName, const QString &newName);
    void on_actionExit_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *aEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void buildStatusBar();
    void connectRelays();
    void makeConnections();
    void showDatabaseMessage(int aResult);

    Ui::MainWindow *ui;
    AuditViewerDialog *auditLogViewer = nullptr;
    QTranslator *qtTranslator = nullptr;
    QTranslator *appTranslator = nullptr;
    QString currentLanguage;
    QString startLanguage;
    BackupManager *backupManager = nullptr;
    QLabel *backupStatusLabel = nullptr;
    QLabel *backupIconLabel = nullptr;
    QLabel *operatorIconLabel = nullptr;
    QLabel *operatorNameLabel = nullptr;
    QLabel *instrumentIconLabel = nullptr;
    QLabel *instrumentStateLabel = nullptr;
    Veskar::Model *model = nullptr;
    Veskar::Instrument *instrument = nullptr;
    QString currentOperatorName;
    bool usePreviousOperator = false;
    QString previousOperatorName;
    TextElider *operatorNameElider = nullptr;
    HomeScreenForm *homeScreen = nullptr;
    PatientSearchForm *patientSearchPage = nullptr;
    AddPatientForm *addPatientPage = nullptr;
    TestingForm *testingScreen = nullptr;
    bool backupLabelsActive = true;
    bool operatorLabelsActive = true;
    bool databaseReady = false;
    bool unattendedClose = false;

    // The administrator's password in its stored form (PasswordHash), which the dialogs check
    // what is typed against; made when a dialog first needs it, not at start.
    QString adminPassword() const;
};
