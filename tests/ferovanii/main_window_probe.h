#pragma once

#include "main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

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

inline Veskar::EventListener<Veskar::DatabaseChangeEvent> *databaseListener(MainWindow *aWindow)
{
    return aWindow;
}

} // namespace Probe
