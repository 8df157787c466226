#pragma once

#include "administration/password_hash.h"
#include "application_resources.h"

#include <QApplication>
#include <QString>
#include <QtTest>

// Every GUI test of the desktop program runs with its own settings store, data folders, log
// folder and working directory inside a temporary folder, so nothing of the user's or of
// another test is read or written.
namespace FvShellTest {

// Call before the application object exists.
void prepareEnvironment();
// Call after it exists: organisation and application names as the program sets them.
void prepareApplication();
// The temporary working directory (the program's "install" folder in tests).
QString workDir();
// Removes every setting of the program.
void clearSettings();
// The system locale ("de_DE", ...) that fv_add_system_locale_runs started this run under;
// empty in the suite's ordinary run, whose system locale is whatever the machine's is.
QString systemLocaleRun();

// The passwords delivered with the product, as a user types them.
inline QString deliveredAdministratorPassword()
{
    return QStringLiteral("plonkur");
}
inline QString deliveredExportPassword()
{
    return QStringLiteral("marlo62");
}

// Runs a test object in an application set up as the program sets itself up. A main() that
// needs more of the process (a locale, a time zone) sets it first, then calls this. Password
// hashes are made at libsodium's least cost, so tests may type passwords freely.
template <class TestObject>
int exec(int argc, char *argv[])
{
    prepareEnvironment();
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    prepareApplication();
    PasswordHash::setLeastCostForTests(true);
    TestObject lTest;
    return QTest::qExec(&lTest, argc, argv);
}

} // namespace FvShellTest

#define FV_SHELL_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char *argv[])                                                            \
    {                                                                                           \
        return FvShellTest::exec<TestObject>(argc, argv);                                       \
    }
