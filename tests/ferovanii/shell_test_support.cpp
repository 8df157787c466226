/*
 * Gives each test process a private temporary root and points the program's settings, data, state
 * and log folders into it. prepareEnvironment takes its base from FV_TEST_TMP or else the system
 * temp folder, creates config, data, state and work folders, sets the environment variables and
 * makes work the current directory. It stores the root in a file-static pointer that workDir
 * reads, so it must run first. prepareApplication sets the names QSettings uses to find its store,
 * which is the store clearSettings empties.
 */
#include "shell_test_support.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace FvShellTest {

namespace {
// Null until prepareEnvironment runs; workDir dereferences it without a check.
QTemporaryDir *sRoot = nullptr;
}

void prepareEnvironment()
{
    QByteArray lBase = qgetenv("FV_TEST_TMP");
    if (lBase.isEmpty())
        lBase = QDir::tempPath().toLocal8Bit();
    QDir().mkpath(QString::fromLocal8Bit(lBase));
    // QTemporaryDir replaces XXXXXX with random characters, so parallel runs under one base get
    // different roots.
    sRoot = new QTemporaryDir(QString::fromLocal8Bit(lBase) + QStringLiteral("/shell-XXXXXX"));
    const QString lRoot = sRoot->path();
    for (const char *lSub : {"config", "data", "state", "work"})
        QDir().mkpath(lRoot + QLatin1Char('/') + QLatin1String(lSub));
    qputenv("XDG_CONFIG_HOME", (lRoot + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (lRoot + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (lRoot + QStringLiteral("/state")).toLocal8Bit());
    qputenv("VESKAR_LOG_DIR", (lRoot + QStringLiteral("/state")).toLocal8Bit());
    // Set before QApplication is constructed, which is when the platform plugin is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir::setCurrent(lRoot + QStringLiteral("/work"));
}

void prepareApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corlith"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("corlith.example"));
    QCoreApplication::setApplicationName(QStringLiteral("FerovanII"));
}

QString workDir()
{
    return sRoot->path() + QStringLiteral("/work");
}

void clearSettings()
{
    QSettings lSettings;
    lSettings.clear();
    lSettings.sync();
}

QString systemLocaleRun()
{
    return qEnvironmentVariable("FV_SYSTEM_LOCALE");
}

} // namespace FvShellTest
