/*
 * Tests how the administrator and export passwords are kept in QSettings and checked. PasswordHash
 * makes and checks Argon2id strings. BuiltInPasswords::hashPlainTextPasswords replaces a
 * plain-text setting with its hash. administratorPasswordHash and exportPasswordHash give the hash
 * a check compares against, and the delivered password matches it when the setting holds no usable
 * password. init clears the settings before each test. The end-to-end tests trigger the main
 * window's actions, and a ModalBoxAnswerer answers each modal dialog they open with its queued
 * steps, in order.
 */
#include "admin_test_support.h"
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/config_wizard.h"
#include "administration/password_hash.h"
#include "built_in_passwords.h"
#include "logging_setup.h"

#include "logging/log_capture.h"
#include "logging/log_file_factory.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QWizard>
#include <QtTest>

#include <fstream>

namespace {

// Looks up a push button by object name; callers use the result directly, so the dialog must have
// that button.
QPushButton *button(QWidget *aParent, const char *aName)
{
    return aParent->findChild<QPushButton *>(QLatin1String(aName));
}

// Collects every Qt message of the end-to-end test so it can be searched for passwords. It is
// cleared before collectQtMessage is installed.
QStringList sQtMessages;

void collectQtMessage(QtMsgType, const QMessageLogContext &, const QString &aMessage)
{
    sQtMessages << aMessage;
}

// The setting's stored form, of the key it is kept under.
QString storedHash(const QByteArray &aKey)
{
    // Only the administrator key is tested; any other key gets the export password's hash.
    return aKey == BuiltInPasswords::administratorPasswordKey ? BuiltInPasswords::administratorPasswordHash()
                                                               : BuiltInPasswords::exportPasswordHash();
}

} // namespace

// The administrator and export passwords as the settings keep them: only in a salted slow
// hash, a plain text of an earlier version hashed at start, nothing that lets an empty entry
// in, and no password written or logged anywhere.
class TstStoredPasswords : public QObject
{
    Q_OBJECT

private slots:
    void init() { FvShellTest::clearSettings(); }

    // The tests make hashes at the least cost; what the program stores costs what it should.
    void aStoredFormIsASaltedArgon2idHashOfTheStandardCost()
    {
        // Turns the reduced test cost off so hash() uses the standard parameters checked below. It
        // is turned back on right after, so the other hashes stay quick to make.
        PasswordHash::setLeastCostForTests(false);
        const QString lFirst = PasswordHash::hash(QStringLiteral("plonkur"));
        const QString lSecond = PasswordHash::hash(QStringLiteral("plonkur"));
        PasswordHash::setLeastCostForTests(true);
        for (const QString &lStored : {lFirst, lSecond}) {
            // The prefix fixes variant, version 19 and cost: 65536 KiB of memory, 2 passes, 1
            // lane.
            QVERIFY2(lStored.startsWith(QLatin1String("$argon2id$v=19$m=65536,t=2,p=1$")), qPrintable(lStored));
            QVERIFY(!lStored.contains(QLatin1String("plonkur")));
            QVERIFY(PasswordHash::isHash(lStored));
        }
        QVERIFY(lFirst != lSecond); // a salt of its own each time
        QVERIFY(PasswordHash::matches(QStringLiteral("plonkur"), lFirst));
        // A single letter in another case must not match.
        QVERIFY(!PasswordHash::matches(QStringLiteral("plonkuR"), lSecond));
    }

    // What each setting may hold, which password then opens, and what the setting holds
    // afterwards: never plain text, and never something an empty entry matches.
    void theSettingsHoldOnlyAStoredForm_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QVariant>("stored"); // invalid: no setting
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("hashedAtStart"); // else the setting is left as it was
        const QByteArray lAdmin(BuiltInPasswords::administratorPasswordKey);
        const QByteArray lExport(BuiltInPasswords::exportPasswordKey);
        const QString lDelivered = FvShellTest::deliveredAdministratorPassword();
        const QString lOwn = QStringLiteral("practice-own");
        // Rows with nothing usable stored expect the delivered password to open, an empty entry to
        // be refused, and the setting to stay as it was.
        QTest::newRow("administrator: none") << lAdmin << QVariant() << lDelivered << QString() << false;
        QTest::newRow("administrator: empty") << lAdmin << QVariant(QString()) << lDelivered << QString() << false;
        // Values that are not a single string count as no password, just like an empty one.
        QTest::newRow("administrator: a list") << lAdmin << QVariant(QStringList{"", ""}) << lDelivered << QString() << false;
        QTest::newRow("administrator: a number") << lAdmin << QVariant(QPoint(0, 0)) << lDelivered << QString() << false;
        // A well-formed prefix with nothing after it does not count as a password, so the
        // delivered one still opens.
        QTest::newRow("administrator: a damaged stored form")
            << lAdmin << QVariant(QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$"))
            << lDelivered << QString() << false;
        QTest::newRow("administrator: plain text of an earlier version")
            << lAdmin << QVariant(lOwn) << lOwn << lDelivered << true;
        QTest::newRow("administrator: a stored form") << lAdmin << QVariant(PasswordHash::hash(lOwn)) << lOwn << lDelivered
                                                      << false;
        // A hash of an empty password is honoured, so here an empty entry does open. Only settings
        // without a password must refuse it.
        QTest::newRow("administrator: a stored form of an empty password")
            << lAdmin << QVariant(PasswordHash::hash(QString())) << QString() << lDelivered << false;
        // With no export setting, the administrator's delivered password is refused, so the two
        // defaults are kept apart.
        QTest::newRow("export: none") << lExport << QVariant() << FvShellTest::deliveredExportPassword() << lDelivered
                                      << false;
        QTest::newRow("export: empty") << lExport << QVariant(QString()) << FvShellTest::deliveredExportPassword()
                                       << QString() << false;
        QTest::newRow("export: plain text of an earlier version")
            << lExport << QVariant(lOwn) << lOwn << FvShellTest::deliveredExportPassword() << true;
    }
    void theSettingsHoldOnlyAStoredForm()
    {
        QFETCH(QByteArray, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, opens);
        QFETCH(QString, refused);
        QFETCH(bool, hashedAtStart);
        // An invalid QVariant marks the rows with no setting, so nothing is written and the
        // settings stay as init cleared them.
        if (stored.isValid())
            QSettings().setValue(QLatin1String(key), stored);

        // Runs the start-up conversion. Only rows with hashedAtStart expect the setting to be
        // rewritten.
        BuiltInPasswords::hashPlainTextPasswords();
        const QVariant lAfter = QSettings().value(QLatin1String(key));
        if (hashedAtStart) {
            QVERIFY(PasswordHash::isHash(lAfter.toString()));
            // The new hash must not carry the old plain text inside it.
            QVERIFY(!lAfter.toString().contains(stored.toString()));
        } else {
            QCOMPARE(lAfter, stored);
        }
        const QString lHash = storedHash(key);
        QVERIFY(PasswordHash::isHash(lHash));
        // After a conversion, checks must compare against exactly the hash now in the settings.
        if (hashedAtStart)
            QCOMPARE(lHash, lAfter.toString());
        QVERIFY(PasswordHash::matches(opens, lHash));
        QVERIFY(!PasswordHash::matches(refused, lHash));
        // Asked again, the same answer, with nothing stored anew.
        QVERIFY(PasswordHash::matches(opens, storedHash(key)));
        // Matching against lAfter shows that checking a password never rewrites the setting.
        QCOMPARE(QSettings().value(QLatin1String(key)), lAfter);
    }

    // Passwords typed through the program's own prompts, right and wrong, reach no file of the
    // program's folders (settings, log, export), no log line, no toolkit message and no audit
    // entry.
    void noPasswordIsWrittenOrLoggedAnywhere()
    {
        // The fixture's database must outlive the window, because the audit table is queried at
        // the end.
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("secrets"));
        QVERIFY(lFixture);
        const QString lOwn = QStringLiteral("admin-own");
        // Stored as plain text, so the final check that the setting is a hash shows the conversion
        // ran during this test.
        QSettings().setValue(QLatin1String(BuiltInPasswords::administratorPasswordKey), lOwn);
        const QStringList lSecrets{lOwn, FvShellTest::deliveredAdministratorPassword(),
                                   FvShellTest::deliveredExportPassword()};
        // The file scan starts at the work directory's parent and covers every folder below it.
        const QDir lRoot(FvShellTest::workDir() + QStringLiteral("/.."));
        const QString lExported = FvShellTest::workDir() + QStringLiteral("/results.csv");
        const QString lLogPath = QString::fromStdString(Veskar::LogFileFactory::filePath("Veskar", "FerovanII"));
        // Removing the old log makes the later size check prove that this run wrote it.
        QFile::remove(lLogPath);

        QObject lLogOwner;
        // setUpLogging returns the open log stream. shutDownLogging closes it before the file is
        // read.
        std::ofstream *lLogFile = setUpLogging(&lLogOwner);
        QVERIFY(lLogFile);
        Veskar::LogCapture lLog;
        sQtMessages.clear();
        // The previous handler is restored after the window closes, so later tests log as before.
        const QtMessageHandler lPrevious = qInstallMessageHandler(collectQtMessage);
        bool lWrongRefused = false;
        bool lUnlocked = false;
        bool lWizardOpened = false;
        {
            std::unique_ptr<MainWindow> lWindow = Probe::openWindow();
            ModalBoxAnswerer lAnswerer;
            // Steps are queued in the order the dialogs open. The operators dialog comes first,
            // and its unlock button opens the prompt handled by the next step. lUnlocked becomes
            // true when that button is disabled after the right password.
            lAnswerer.then([&](QWidget *aDialog) {
                button(aDialog, "unlockButton")->click(); // the prompt, below
                lUnlocked = !button(aDialog, "unlockButton")->isEnabled();
                static_cast<QDialog *>(aDialog)->reject();
            });
            lAnswerer.then([&](QWidget *aPrompt) {
                // Once an own password is stored, the delivered one is wrong; the prompt staying
                // visible shows it was refused.
                FvAdminTest::submitPassword(aPrompt, FvShellTest::deliveredAdministratorPassword());
                lWrongRefused = aPrompt->isVisible();
                FvAdminTest::submitPassword(aPrompt, lOwn);
            });
            Probe::action(*lWindow, "actionManageUsers")->trigger();

            lAnswerer.then([](QWidget *aPrompt) {
                FvAdminTest::submitPassword(aPrompt, FvShellTest::deliveredExportPassword());
            });
            // Exporting asks for the export password and then opens a file dialog. The file name
            // is typed into the dialog and accepted, writing the export inside the scanned
            // folders.
            lAnswerer.then([lExported](QWidget *aDialog) {
                auto *lFiles = qobject_cast<QFileDialog *>(aDialog);
                QVERIFY(lFiles);
                lFiles->setDirectory(QFileInfo(lExported).absolutePath());
                lFiles->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(lExported).fileName());
                QMetaObject::invokeMethod(lFiles, "accept");
            });
            Probe::action(*lWindow, "actionExportResults")->trigger();

            // The wizard's second page asks for the administrator password. Reaching the
            // manage-users page shows it was accepted.
            lAnswerer.then([&](QWidget *aDialog) {
                auto *lWizard = static_cast<QWizard *>(aDialog);
                lWizard->next();
                FvAdminTest::submitPassword(lWizard->currentPage(), lOwn);
                lWizardOpened = lWizard->currentId() == ConfigWizard::ManageUsersPageId;
                lWizard->reject();
            });
            Probe::action(*lWindow, "actionConfigurationWizard")->trigger();
            // No step is left over and no dialog arrived unexpectedly, so every prompt above was
            // really reached.
            QCOMPARE(lAnswerer.pending(), 0);
            QCOMPARE(lAnswerer.unexpected(), 0);
        }
        // The window is destroyed at the end of the block above, before logging shuts down, so its
        // last lines reach the file.
        shutDownLogging(lLogFile);
        qInstallMessageHandler(lPrevious);
        // Writes the settings to disk so the file scan below sees them.
        QSettings().sync();
        QVERIFY(lWrongRefused);
        QVERIFY(lUnlocked);
        QVERIFY(lWizardOpened);
        QVERIFY(QFile::exists(lExported));
        QVERIFY(QFileInfo(lLogPath).size() > 0);
        QVERIFY(PasswordHash::isHash(QSettings().value(QLatin1String(BuiltInPasswords::administratorPasswordKey)).toString()));

        int lFilesRead = 0;
        // Hidden files are read as well, in every subfolder.
        QDirIterator lFiles(lRoot.absolutePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (lFiles.hasNext()) {
            QFile lFile(lFiles.next());
            QVERIFY2(lFile.open(QIODevice::ReadOnly), qPrintable(lFile.fileName()));
            const QByteArray lText = lFile.readAll();
            ++lFilesRead;
            // Each secret is searched for as its UTF-8 bytes, the form a file would hold.
            for (const QString &lSecret : lSecrets)
                QVERIFY2(!lText.contains(lSecret.toUtf8()), qPrintable(lSecret + QStringLiteral(" in ") + lFile.fileName()));
        }
        QVERIFY(lFilesRead >= 3); // at least the settings, the log and the export
        for (const QString &lSecret : lSecrets) {
            QVERIFY2(!lLog.contains(lSecret.toStdString()), qPrintable(lSecret));
            for (const QString &lMessage : sQtMessages)
                QVERIFY2(!lMessage.contains(lSecret), qPrintable(lMessage));
            // The audit columns are joined with chr(1) between them, so a match cannot run across
            // two columns.
            QSqlQuery lQuery(lFixture->database().connection());
            QVERIFY(lQuery.prepare(QStringLiteral(
                "SELECT count(*) FROM audit_log WHERE position(:secret IN concat_ws(chr(1), value, database_response, operator_name)) > 0")));
            lQuery.bindValue(QStringLiteral(":secret"), lSecret);
            QVERIFY(lQuery.exec() && lQuery.next());
            QCOMPARE(lQuery.value(0).toInt(), 0);
        }
        // The audit log must hold entries, otherwise an empty search result above would prove
        // nothing.
        QVERIFY(FvAdminTest::auditCount(*lFixture) > 0);
    }

    // Each gate of the administrator password, with a setting that holds no password: the
    // delivered password opens it, an empty entry does not.
    void aSettingWithoutAPasswordNeverLetsAnEmptyEntryIn_data()
    {
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("Manage Operators, empty") << QByteArray("actionManageUsers") << QVariant(QString());
        QTest::newRow("Manage Operators, a list") << QByteArray("actionManageUsers")
                                                  << QVariant(QStringList{"a", "b"});
        QTest::newRow("Edit Practice, empty") << QByteArray("actionEditPractice") << QVariant(QString());
        QTest::newRow("Manage Backups, empty") << QByteArray("actionManage_Backups") << QVariant(QString());
        QTest::newRow("Configuration Wizard, empty") << QByteArray("actionConfigurationWizard") << QVariant(QString());
        QTest::newRow("Configuration Wizard, a point") << QByteArray("actionConfigurationWizard")
                                                       << QVariant(QPoint(1, 2));
    }
    void aSettingWithoutAPasswordNeverLetsAnEmptyEntryIn()
    {
        QFETCH(QByteArray, action);
        QFETCH(QVariant, stored);
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("gates"));
        QVERIFY(lFixture);
        QSettings().setValue(QStringLiteral("administratorPassword"), stored);
        std::unique_ptr<MainWindow> lWindow = Probe::openWindow();

        // Starts true, and only lTryBoth clears it, so a prompt that is never reached fails the
        // test.
        bool lEmptyLetIn = true;
        bool lDeliveredLetIn = false;
        // Submits an empty entry, then the delivered password, to a prompt; true when the
        // prompt is still open after the empty one.
        const auto lTryBoth = [&](QWidget *aPrompt, const std::function<bool()> &aOpen) {
            FvAdminTest::submitPassword(aPrompt, QString());
            lEmptyLetIn = aOpen();
            // Once an empty entry got in, the delivered password is not tried and lDeliveredLetIn
            // stays false.
            if (lEmptyLetIn)
                return;
            FvAdminTest::submitPassword(aPrompt, FvShellTest::deliveredAdministratorPassword());
            lDeliveredLetIn = aOpen();
        };
        ModalBoxAnswerer lAnswerer;
        if (action == "actionConfigurationWizard") {
            lAnswerer.then([&](QWidget *aDialog) {
                auto *lWizard = static_cast<QWizard *>(aDialog);
                lWizard->next();
                // In the wizard, the gate is passed when the current page is no longer the login
                // page.
                lTryBoth(lWizard->currentPage(), [lWizard]() { return lWizard->currentId() != ConfigWizard::LoginPageId; });
                lWizard->reject();
            });
        } else {
            lAnswerer.then([&](QWidget *aDialog) {
                button(aDialog, "unlockButton")->click(); // the prompt, below
                // This step resumes after the prompt step. The result stays true only if the
                // prompt was passed and the unlock button is now disabled.
                lDeliveredLetIn = lDeliveredLetIn && !button(aDialog, "unlockButton")->isEnabled();
                static_cast<QDialog *>(aDialog)->reject();
            });
            lAnswerer.then([&](QWidget *aPrompt) {
                lTryBoth(aPrompt, [aPrompt]() { return aPrompt->isHidden(); });
                // A prompt still open after a refused entry is closed here, so the unlock click
                // above can return.
                if (aPrompt->isVisible())
                    static_cast<QDialog *>(aPrompt)->reject();
            });
        }
        Probe::action(*lWindow, action.constData())->trigger();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QVERIFY(!lEmptyLetIn);
        QVERIFY(lDeliveredLetIn);
    }
};

FV_SHELL_TEST_MAIN(TstStoredPasswords)
#include "tst_stored_passwords.moc"
