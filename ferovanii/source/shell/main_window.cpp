/*
 * Main window that holds the page stack (home, patient search, add patient, testing), switches
 * pages on their requests, and ties the model, the instrument and the backup manager to the
 * window. The constructor's order matters: passwords and settings come first, then the pages, then
 * database initialisation. When initialisation returns a failure code, every page and the menu bar
 * are disabled and construction stops, leaving databaseReady false, no backup manager and no
 * listeners. On success the window registers as an instrument and database listener, whose
 * callbacks only re-emit signals handled by slots, and choosing the operator is put off by a
 * timer.
 */
#include "main_window.h"
#include "ui_mainwindow.h"

#include "about_box.h"
#include "administration/audit_viewer_dialog.h"
#include "backup/backup_manager.h"
#include "built_in_passwords.h"
#include "home_screen_form.h"
#include "patients/add_patient_form.h"
#include "patients/patient_search_form.h"
#include "testing/testing_form.h"
#include "display/text_elider.h"

#include "instrument/i_calibration.h"
#include "instrument/instrument.h"
#include "logging/logging.h"
#include "model/model.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaType>
#include <QTimer>

namespace {
// A function-local static, so the setter and the constructor share one initialiser; while it is
// empty, the constructor falls back to model->initialise.
MainWindow::DatabaseInitialiser &databaseInitialiser()
{
    static MainWindow::DatabaseInitialiser sInitialiser;
    return sInitialiser;
}

const char *const SupportAddress = "support@corlith.example";
// How long after the window is built the operator is chosen, so the window is on screen first.
constexpr int DeferredStartMs = 200;

bool isWindowsXpOr2003()
{
#ifdef Q_OS_WIN
    // True only on Windows XP or Server 2003; the result is passed to database initialisation.
    return QSysInfo::windowsVersion() == QSysInfo::WV_XP || QSysInfo::windowsVersion() == QSysInfo::WV_2003;
#else
    return false;
#endif
}
} // namespace

// Takes effect only for a window constructed afterwards; assigning an empty function brings back
// model->initialise.
void MainWindow::setDatabaseInitialiser(const DatabaseInitialiser &aInitialiser)
{
    databaseInitialiser() = aInitialiser;
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
    , qtTranslator(new QTranslator)
    , appTranslator(new QTranslator)
{
    ui->setupUi(this);

    // Registered by name, as Qt requires for types carried as arguments through queued
    // connections.
    qRegisterMetaType<Veskar::ICalibration::Leds>("Veskar::ICalibration::Leds");
    qRegisterMetaType<Veskar::FerovanPid>("Veskar::FerovanPid");

    model = Veskar::Model::instance();
    instrument = Veskar::Instrument::instance();
    // Runs before any password prompt can open, so no plain-text password stays in the settings
    // during the run.
    BuiltInPasswords::hashPlainTextPasswords();

    // Comes before the pages, which are built with currentOperatorName, and before startLanguage
    // is loaded.
    readSettings();

    // Built inside the stack rather than moved into it: moving a whole page under the
    // application style sheet restyles every widget of it once more.
    homeScreen = new HomeScreenForm(currentOperatorName, ui->stackedWidget);
    patientSearchPage = new PatientSearchForm(currentOperatorName, true, ui->stackedWidget);
    addPatientPage = new AddPatientForm(currentOperatorName, ui->stackedWidget);
    testingScreen = new TestingForm(currentOperatorName, ui->stackedWidget);
    // setCurrentIndex with HomePage, AddPatientPage and the other page constants, and the numbers
    // the pages send, select pages by their place in the stack, so reordering these calls changes
    // which page each shows.
    ui->stackedWidget->addWidget(homeScreen);
    ui->stackedWidget->addWidget(patientSearchPage);
    ui->stackedWidget->addWidget(addPatientPage);
    ui->stackedWidget->addWidget(testingScreen);
    ui->stackedWidget->setCurrentIndex(HomePage);

    slot_LoadLanguage(startLanguage);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool lXpOr2003 = isWindowsXpOr2003();
    // The injected initialiser, when one was set, replaces model->initialise; both receive the
    // same XP-or-2003 flag.
    const int lResult = databaseInitialiser() ? databaseInitialiser()(lXpOr2003) : model->initialise(lXpOr2003);
    QApplication::restoreOverrideCursor();

    // 0 means success; only then is success logged.
    if (lResult == 0)
        Veskar::Logging::log(5, "Successfully initialised database connections.");
    showDatabaseMessage(lResult);

    // Only these three codes stop construction; UnsupportedOldVersion, for example, shows its
    // message and the window carries on.
    if (lResult == Veskar::InitialiseCodes::CannotOpen || lResult == Veskar::InitialiseCodes::ImportProblems
        || lResult == Veskar::InitialiseCodes::ImportFailed) {
        for (int lPage = 0; lPage < ui->stackedWidget->count(); ++lPage)
            ui->stackedWidget->widget(lPage)->setEnabled(false);
        ui->menuBar->setEnabled(false);
        return;
    }
    // Set only on the path past the failure check.
    databaseReady = true;

    backupManager = new BackupManager;
    buildStatusBar();
    operatorNameElider = new TextElider(operatorNameLabel, Qt::ElideRight);

    // The relays are connected before any listener is registered, and the state is shown only
    // once the window listens: a change reported at any moment of this is not lost.
    connectRelays();
    instrument->addListener(this);
    instrument->addListener(testingScreen);
    // Called once directly, to show the state already present when listening began.
    slot_InstrumentStateChanged();
    model->databaseChangeListeners.insert(this);

    // Needs backupManager and operatorNameElider, so it runs only on this path, after both exist;
    // on the failure path no page signal reaches the window.
    makeConnections();
    // The timer is tied to this window, so the call is dropped if the window is destroyed first.
    QTimer::singleShot(DeferredStartMs, this, SLOT(slot_DeferredStart()));
}

QString MainWindow::adminPassword() const
{
    // The delivered password's stored form costs a deliberately slow hash: made at start, it
    // would keep every start waiting for a dialog that may never be opened.
    return BuiltInPasswords::administratorPasswordHash();
}

MainWindow::~MainWindow()
{
    // Listeners are removed before the settings are written and the form is deleted, so no
    // callback reaches a window being torn down.
    instrument->removeListener(testingScreen);
    instrument->removeListener(this);
    model->databaseChangeListeners.erase(this);

    writeSettings();

    delete operatorNameElider;
    operatorNameElider = nullptr;
    delete backupManager;
    backupManager = nullptr;
    delete ui;

    // The pages go with the window; the translators were the window's own.
    QCoreApplication::removeTranslator(qtTranslator);
    QCoreApplication::removeTranslator(appTranslator);
    // Removed from the application before they are deleted, so the application holds no dangling
    // translator.
    delete qtTranslator;
    delete appTranslator;
}

void MainWindow::showDatabaseMessage(int aResult)
{
    const auto lText = [](const QString &aHeading, const QString &aDetail) {
        // Example: heading "A" and detail "B" give "<p align='left'><b>A</b><br>B</p>".
        return QStringLiteral("<p align='left'><b>") + aHeading + QStringLiteral("</b><br>") + aDetail
               + QStringLiteral("</p>");
    };

    switch (aResult) {
    case Veskar::InitialiseCodes::CannotOpen:
        QMessageBox::critical(this, tr("Error opening the database"),
                              lText(tr("There has been an error opening the database"),
                                    tr("Check that the database has been installed correctly.")),
                              QMessageBox::Ok);
        break;
    case Veskar::InitialiseCodes::ImportProblems:
        QMessageBox::information(
            this, tr("Error importing the database"),
            lText(tr("There were issues with importing the database from a previous version."),
                  tr("You may not have a database to import.")),
            QMessageBox::Ok);
        break;
    case Veskar::InitialiseCodes::ImportFailed:
        QMessageBox::critical(this, tr("Database import error"),
                              lText(tr("Contact ") + QLatin1String(SupportAddress), QString()), QMessageBox::Ok);
        break;
    case Veskar::InitialiseCodes::UnsupportedOldVersion:
        QMessageBox::information(
            this, tr("Unsupported database version found"),
            lText(tr("A version 2.03 database has been found."),
                  tr("This cannot be imported into this version of the Ferovan II software.")),
            QMessageBox::Ok);
        break;
    // Success and any other code show no message.
    default:
        break;
    }
}

void MainWindow::makeConnections()
{
    connect(this, SIGNAL(signal_OperatorChanged(QString)), this, SLOT(slot_OperatorChanged(QString)));
    // Names go through the elider, which forwards the shortened text to the label.
    connect(this, SIGNAL(signal_NameTextEdited(const QString &)), operatorNameElider, SLOT(setText(const QString &)));
    connect(operatorNameElider, SIGNAL(textChanged(const QString &)), operatorNameLabel, SLOT(setText(const QString &)));
    connect(backupManager, SIGNAL(signal_BackupCompleted()), this, SLOT(slot_BackupChanged()));
    connect(backupManager, SIGNAL(signal_BackupSettingsChanged()), this, SLOT(slot_BackupChanged()));
    connect(backupManager, SIGNAL(signal_BackupDirectoryDoesntExist()), this, SLOT(slot_BackupDirectoryDoesntExist()));
    connect(backupManager, SIGNAL(signal_BackupDirectoryReserved()), this, SLOT(slot_BackupDirectoryReserved()));
    connect(backupManager, SIGNAL(signal_BackupDirectoryNotWriteable()), this, SLOT(slot_BackupDirectoryNotWriteable()));
    connect(backupManager, SIGNAL(signal_BackupLocationFull()), this, SLOT(slot_BackupLocationFull()));
    connect(backupManager, SIGNAL(signal_BackupUnsuccessful()), this, SLOT(slot_BackupUnsuccessful()));
    // An unconfirmed backup refreshes the display in the same way as a completed one.
    connect(backupManager, SIGNAL(signal_BackupUnconfirmed()), this, SLOT(slot_BackupChanged()));
    connect(backupManager, SIGNAL(signal_RestoreSuccessful()), this, SLOT(slot_RestoreSuccesful()));
    connect(backupManager, SIGNAL(signal_RestoreUnsuccessful()), this, SLOT(slot_RestoreUnsuccessful()));
    connect(backupManager, SIGNAL(signal_RestoreCorruptFileUnsuccessful()), this,
            SLOT(slot_RestoreCorruptFileUnsuccessful()));
    connect(homeScreen, SIGNAL(signal_RequestPageSwitch(int)), this, SLOT(slot_RequestPageSwitch(int)));
    connect(homeScreen, SIGNAL(signal_AddNewPatient()), this, SLOT(slot_AddNewPatient()));
    connect(patientSearchPage, SIGNAL(signal_RequestPageSwitch(int)), this, SLOT(slot_RequestPageSwitch(int)));
    connect(patientSearchPage, SIGNAL(signal_EditExistingPatient(const Veskar::FerovanPid)), this,
            SLOT(slot_EditExistingPatient(const Veskar::FerovanPid)));
    connect(patientSearchPage, SIGNAL(signal_AddNewPatient()), this, SLOT(slot_AddNewPatient()));
    connect(addPatientPage, SIGNAL(signal_RequestPageSwitch(int)), this, SLOT(slot_RequestPageSwitch(int)));
    connect(testingScreen, SIGNAL(signal_RequestPageSwitch(int)), this, SLOT(slot_RequestPageSwitch(int)));
    connect(testingScreen, SIGNAL(signal_EditExistingPatient(Veskar::FerovanPid)), this,
            SLOT(slot_EditExistingPatient(Veskar::FerovanPid)));
    // The home screen's buttons reuse the slots behind the menu actions.
    connect(homeScreen, SIGNAL(signal_RequestManageUsers()), this, SLOT(on_actionManageUsers_triggered()));
    connect(homeScreen, SIGNAL(signal_ViewReports()), this, SLOT(on_actionReports_triggered()));
    connect(addPatientPage, SIGNAL(signal_RequestNewTestScreen(const Veskar::FerovanPid, bool)), this,
            SLOT(slot_RequestFreshTestScreen(const Veskar::FerovanPid, bool)));
    connect(patientSearchPage, SIGNAL(signal_RequestNewTestScreen(const Veskar::FerovanPid, bool)), this,
            SLOT(slot_RequestFreshTestScreen(const Veskar::FerovanPid, bool)));
}

void MainWindow::connectRelays()
{
    connect(this, SIGNAL(signal_InstrumentStateChanged()), this, SLOT(slot_InstrumentStateChanged()));
    // A database change refreshes the backup display.
    connect(this, SIGNAL(signal_DatabaseStateChanged()), this, SLOT(slot_BackupChanged()));
}

void MainWindow::changeEventHandler(Veskar::InstrumentStateEvent &)
{
    // The listener callback only emits; the work is done in slot_InstrumentStateChanged.
    emit signal_InstrumentStateChanged();
}

void MainWindow::changeEventHandler(Veskar::DatabaseChangeEvent &)
{
    emit signal_DatabaseStateChanged();
}

void MainWindow::slot_RequestPageSwitch(int page)
{
    // The number is used as a stack index without any range check.
    ui->stackedWidget->setCurrentIndex(page);
    updateActionStates();
}

void MainWindow::slot_AddNewPatient()
{
    addPatientPage->startAddPatient();
    ui->stackedWidget->setCurrentIndex(AddPatientPage);
    updateActionStates();
}

void MainWindow::slot_EditExistingPatient(const Veskar::FerovanPid pid)
{
    // A patient that cannot be read is not shown: the page has told the operator why.
    if (!addPatientPage->startEditPatient(pid))
        return;
    ui->stackedWidget->setCurrentIndex(AddPatientPage);
    updateActionStates();
}

Veskar::ErrorCode MainWindow::slot_RequestFreshTestScreen(const Veskar::FerovanPid patientId, bool newTest)
{
    // The page switches only on 0; callers that reach this slot through a signal do not see the
    // returned error.
    const Veskar::ErrorCode lResult = testingScreen->setPatientUnderTest(patientId, newTest);
    if (lResult == 0) {
        ui->stackedWidget->setCurrentIndex(TestingPage);
        updateActionStates();
    }
    return lResult;
}

void MainWindow::slot_RequestViewResults()
{
    // Does exactly what slot_RequestEditResults does.
    ui->stackedWidget->setCurrentIndex(PatientSearchPage);
    updateActionStates();
}

void MainWindow::slot_RequestEditResults()
{
    ui->stackedWidget->setCurrentIndex(PatientSearchPage);
    updateActionStates();
}
