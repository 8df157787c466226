#pragma once

#include "main_window.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// Reads the main window's widgets by object name, as a user would see them.
namespace Probe {

inline QLabel *label(MainWindow &aWindow, const char *aName)
{
    return aWindow.findChild<QLabel *>(QLatin1String(aName));
}

inline QString labelText(MainWindow &aWindow, const char *aName)
{
    QLabel *lLabel = label(aWindow, aName);
    return lLabel ? lLabel->text() : QStringLiteral("<no label>");
}

inline QAction *action(MainWindow &aWindow, const char *aName)
{
    return aWindow.findChild<QAction *>(QLatin1String(aName));
}

inline QStackedWidget *pages(MainWindow &aWindow)
{
    return aWindow.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
}

template <class T>
T *page(MainWindow &aWindow, int aIndex)
{
    return qobject_cast<T *>(pages(aWindow)->widget(aIndex));
}

inline void setConfigured(bool aConfigured)
{
    QSettings().setValue(QStringLiteral("firstTimeConfigPerformed"), aConfigured);
}

// A configured practice with one active operator, "Ann", on fresh settings; null when the
// operator could not be stored.
inline std::unique_ptr<ModelFixture> configuredPractice(const QString &aTag)
{
    FvShellTest::clearSettings();
    setConfigured(true);
    std::unique_ptr<ModelFixture> lFixture(new ModelFixture(aTag));
    if (!lFixture->isReady() || !ModelFixture::addOperator(QStringLiteral("Ann"), true))
        return nullptr;
    return lFixture;
}

// A shown main window once its deferred start has chosen "Ann".
inline std::unique_ptr<MainWindow> openWindow()
{
    std::unique_ptr<MainWindow> lWindow(new MainWindow);
    lWindow->show();
    // Bounded generously: a sanitizer build on a busy machine may take seconds to get there.
    if (!QTest::qWaitFor([&]() { return lWindow->currentOperator() == QLatin1String("Ann"); }, 30000))
        qWarning("the deferred start chose no operator");
    return lWindow;
}

inline Veskar::EventListener<Veskar::DatabaseChangeEvent> *databaseListener(MainWindow *aWindow)
{
    return aWindow;
}

} // namespace Probe
