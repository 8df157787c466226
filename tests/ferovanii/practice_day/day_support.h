#pragma once

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QKeySequence>
#include <QWidget>

#include <fstream>

// What the walk through a practice's day needs around the program: the program started as
// main() starts it, its working folder with the languages and the licence beside it, the
// screens worked through their widgets by object name, and pictures of them for the tour.
namespace PracticeDay {

// Before the application object exists: private settings, data, log and working folders (the
// tests' own), keeping a real display when the tour runs on one.
void prepareEnvironment();

// After it exists, the steps main() takes: resources, logging, style sheet, window icon,
// organisation and application names. Returns the log file, for finishApplication().
std::ofstream *prepareApplication(QApplication &aApplication);
// Before main() returns: the instrument goes before the logging it reports to.
void finishApplication(std::ofstream *aLogFile);

// Runs a walk's test object in the program's set-up, and takes it down again.
template <class TestObject>
int exec(int argc, char *argv[])
{
    prepareEnvironment();
    QApplication lApplication(argc, argv);
    std::ofstream *lLogFile = prepareApplication(lApplication);
    int lResult = 0;
    {
        TestObject lTest;
        lResult = QTest::qExec(&lTest, argc, argv);
    }
    finishApplication(lLogFile);
    return lResult;
}

// Copies the built translations and the licence into the working folder, where the program
// looks for them; false when they are missing (the build did not make them).
bool installBesideProgram();

// The language the day is worked in: "en_gb" unless FV_DAY_LANGUAGE names another.
QString dayLanguage();

// A text of the program as it shows it in the language in force.
QString ui(const char *aContext, const char *aSource, const char *aComment = nullptr);
QString ui(const char *aContext, const char *aSource, const char *aComment, int aCount);

// The program's main window, once shown.
QWidget *mainWindow();

// ---- working the screens ----

// The named widget of that kind under aRoot (aRoot itself when it has the name); a warning
// names what is missing.
template <class T = QWidget>
T *find(QWidget *aRoot, const QString &aName)
{
    if (!aRoot) {
        qWarning("no window to look for %s in", qPrintable(aName));
        return nullptr;
    }
    if (aRoot->objectName() == aName)
        if (T *lSelf = qobject_cast<T *>(aRoot))
            return lSelf;
    T *lWidget = aRoot->findChild<T *>(aName);
    if (!lWidget)
        qWarning("no %s \"%s\" in %s", T::staticMetaObject.className(), qPrintable(aName),
                 aRoot->metaObject()->className());
    return lWidget;
}

// Replaces the text of a line edit, a spin box's editor or a text edit by typing; false when
// the widget is missing, hidden or disabled.
bool type(QWidget *aRoot, const QString &aName, const QString &aText);
// Clicks a button with the mouse; false when it is missing, hidden or disabled.
bool click(QWidget *aRoot, const QString &aName);
// Chooses the combo-box entry with that text (or, failing that, that item data).
bool choose(QWidget *aRoot, const QString &aName, const QString &aTextOrData);
bool choose(QWidget *aRoot, const QString &aName, int aIndex);
// Clicks the standard button of the named button box; false when either is missing.
bool pressButtonBox(QWidget *aRoot, const QString &aButtonBox, int aStandardButton);
// Sets a check box or radio button as a click would.
bool check(QWidget *aRoot, const QString &aName, bool aChecked = true);
bool setValue(QWidget *aRoot, const QString &aName, double aValue);
// The text a label, button, line edit, group box or combo box shows; "<missing>" when absent.
QString text(QWidget *aRoot, const QString &aName);
bool isEnabled(QWidget *aRoot, const QString &aName);
bool isShown(QWidget *aRoot, const QString &aName);
// Presses a key sequence on a widget, as from the keyboard.
void press(QWidget *aWidget, const QKeySequence &aKeys);

// ---- pictures for the tour ----

// When FV_TOUR_DIR names a folder, snap() writes a PNG of the window there (in a sub-folder
// per language), named by step; otherwise it does nothing.
class Camera
{
public:
    static bool isOn();
    static QString folder();
    // Pictures of a window as it is on the screen; on a real display what the X server shows.
    static void snap(const QString &aName, QWidget *aWindow);
    static QStringList taken();
    // A copy of a written file (the reports) beside the pictures.
    static void keep(const QString &aName, const QString &aFile);
};

// Closes what a failed step left open. While running, every modal dialog that stays up
// longer than the step allows is rejected, so a fault never hangs the walk; the step then
// fails with the titles of what had to be closed.
class DialogWatchdog : public QObject
{
    Q_OBJECT
public:
    explicit DialogWatchdog(int aSeconds = 90, QObject *aParent = nullptr);
    ~DialogWatchdog() override;

    QStringList closed() const { return mClosed; }

private slots:
    void expire();
    void sweep();

private:
    QTimer mDeadline;
    QTimer mSweeper;
    QStringList mClosed;
};

} // namespace PracticeDay
