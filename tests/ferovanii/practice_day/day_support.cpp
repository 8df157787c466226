/*
 * Acts as an operator on single widgets and prepares the process around them: setting the
 * environment and the application up, finding widgets by name to type into, click, choose, check
 * and read them, saving pictures of windows when a tour folder is set, and closing dialogs left
 * open past a deadline. Every action first passes the widget through usable, which returns false
 * for a missing, hidden or disabled widget, so callers can chain actions with &&.
 * prepareEnvironment sets QT_QPA_PLATFORM, which Qt reads when the application is constructed,
 * while prepareApplication takes the constructed application and returns the log file that
 * finishApplication closes.
 */
#include "day_support.h"

#include "application_resources.h"
#include "instrument/instrument.h"
#include "logging_setup.h"
#include "main_window.h"
#include "shell_test_support.h"
#include "style_sheet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

namespace PracticeDay {

namespace {

QStringList &takenPictures()
{
    // Function-local static: it holds every picture Camera::snap saved during the whole process.
    static QStringList sTaken;
    return sTaken;
}

bool usable(QWidget *aWidget, const QString &aName)
{
    if (!aWidget)
        return false;
    // A null widget gives false without a warning; otherwise the warning says whether the widget
    // is hidden or disabled.
    if (!aWidget->isVisible() || !aWidget->isEnabled()) {
        qWarning("\"%s\" is %s", qPrintable(aName), aWidget->isVisible() ? "disabled" : "hidden");
        return false;
    }
    return true;
}

} // namespace

void prepareEnvironment()
{
    // The tour runs on a real X server; the tests' own preparation would make it offscreen.
    const QByteArray lPlatform = qgetenv("FV_TOUR_PLATFORM");
    FvShellTest::prepareEnvironment();
    // The variable is read before the shared preparation runs and set after it, so a non-empty
    // FV_TOUR_PLATFORM overrides the platform that preparation chose.
    if (!lPlatform.isEmpty())
        qputenv("QT_QPA_PLATFORM", lPlatform);
}

std::ofstream *prepareApplication(QApplication &aApplication)
{
    initialiseApplicationResources();
    // The caller owns the returned log file and hands it back to finishApplication.
    std::ofstream *lLogFile = setUpLogging(&aApplication);
    aApplication.setStyleSheet(StyleSheet::read());
    aApplication.setWindowIcon(QIcon(QStringLiteral(":/icons/ferovanii")));
    FvShellTest::prepareApplication();
    return lLogFile;
}

void finishApplication(std::ofstream *aLogFile)
{
    // The instrument singleton is deleted before logging is shut down.
    delete Veskar::Instrument::instance();
    shutDownLogging(aLogFile);
}

bool installBesideProgram()
{
    const QDir lProgram(QStringLiteral(FV_PROGRAM_DIR));
    const QString lWork = FvShellTest::workDir();
    if (!QDir().mkpath(lWork + QStringLiteral("/languages")))
        return false;
    bool lOk = true;
    // Each target is removed first because QFile::copy does not overwrite an existing file. The
    // copy stands before && lOk so that every file is copied even after a failure.
    for (const QString &lFile : QDir(lProgram.filePath(QStringLiteral("languages"))).entryList(QDir::Files)) {
        const QString lTarget = lWork + QStringLiteral("/languages/") + lFile;
        QFile::remove(lTarget);
        lOk = QFile::copy(lProgram.filePath(QStringLiteral("languages/") + lFile), lTarget) && lOk;
    }
    QFile::remove(lWork + QStringLiteral("/LICENSE.txt"));
    lOk = QFile::copy(lProgram.filePath(QStringLiteral("LICENSE.txt")), lWork + QStringLiteral("/LICENSE.txt")) && lOk;
    // Success also needs the German translation to be present in the work folder.
    return lOk && QFile::exists(lWork + QStringLiteral("/languages/FerovanII_de.qm"));
}

QString dayLanguage()
{
    const QString lLanguage = qEnvironmentVariable("FV_DAY_LANGUAGE");
    // Defaults to "en_gb"; the camera also names its picture folder after this value.
    return lLanguage.isEmpty() ? QStringLiteral("en_gb") : lLanguage;
}

QString ui(const char *aContext, const char *aSource, const char *aComment)
{
    return QCoreApplication::translate(aContext, aSource, aComment);
}

QString ui(const char *aContext, const char *aSource, const char *aComment, int aCount)
{
    return QCoreApplication::translate(aContext, aSource, aComment, aCount);
}

QWidget *mainWindow()
{
    // The first top-level widget that is a MainWindow; nullptr when none exists.
    for (QWidget *lWidget : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow *>(lWidget))
            return lWidget;
    return nullptr;
}

bool type(QWidget *aRoot, const QString &aName, const QString &aText)
{
    QWidget *lWidget = find<QWidget>(aRoot, aName);
    if (!usable(lWidget, aName))
        return false;
    lWidget->setFocus(Qt::OtherFocusReason);
    // A text edit gets its keys through its viewport, and the result is checked against aText.
    if (auto *lEdit = qobject_cast<QTextEdit *>(lWidget)) {
        lEdit->selectAll();
        QTest::keyClick(lEdit->viewport(), Qt::Key_Delete);
        QTest::keyClicks(lEdit->viewport(), aText);
        return lEdit->toPlainText() == aText;
    }
    QLineEdit *lLine = qobject_cast<QLineEdit *>(lWidget);
    // A spin box is typed into through its inner line edit; the line edit's text is not compared
    // afterwards.
    if (!lLine)
        if (auto *lSpin = qobject_cast<QAbstractSpinBox *>(lWidget))
            lLine = lSpin->findChild<QLineEdit *>();
    if (!lLine) {
        qWarning("\"%s\" takes no typing", qPrintable(aName));
        return false;
    }
    lLine->selectAll();
    QTest::keyClick(lLine, Qt::Key_Delete);
    QTest::keyClicks(lLine, aText);
    return true;
}

bool click(QWidget *aRoot, const QString &aName)
{
    auto *lButton = find<QAbstractButton>(aRoot, aName);
    if (!usable(lButton, aName))
        return false;
    QTest::mouseClick(lButton, Qt::LeftButton, Qt::NoModifier, lButton->rect().center());
    return true;
}

bool choose(QWidget *aRoot, const QString &aName, const QString &aTextOrData)
{
    auto *lCombo = find<QComboBox>(aRoot, aName);
    if (!usable(lCombo, aName))
        return false;
    // The text is tried before the item data: the year list finds "1970" by its text.
    int lIndex = lCombo->findText(aTextOrData);
    if (lIndex < 0)
        lIndex = lCombo->findData(aTextOrData);
    if (lIndex < 0) {
        qWarning("\"%s\" has no entry \"%s\"", qPrintable(aName), qPrintable(aTextOrData));
        return false;
    }
    return choose(aRoot, aName, lIndex);
}

bool choose(QWidget *aRoot, const QString &aName, int aIndex)
{
    auto *lCombo = find<QComboBox>(aRoot, aName);
    if (!usable(lCombo, aName) || aIndex < 0 || aIndex >= lCombo->count())
        return false;
    // Chosen from the open list with the mouse, as an operator does, so that every signal of
    // a user's choice is sent.
    lCombo->showPopup();
    QAbstractItemView *lList = lCombo->view();
    const QModelIndex lItem = lCombo->model()->index(aIndex, lCombo->modelColumn(), lCombo->rootModelIndex());
    // When the list did not appear, nothing is clicked, and the index check below reports the
    // failure.
    if (lList && lList->isVisible()) {
        lList->scrollTo(lItem);
        QTest::mouseClick(lList->viewport(), Qt::LeftButton, Qt::NoModifier, lList->visualRect(lItem).center());
    }
    // Closes the list if it is still open, for example when the click missed its entry.
    if (lCombo->view() && lCombo->view()->isVisible())
        lCombo->hidePopup();
    if (lCombo->currentIndex() != aIndex)
        qWarning("\"%s\": entry %d was not chosen", qPrintable(aName), aIndex);
    return lCombo->currentIndex() == aIndex;
}

bool pressButtonBox(QWidget *aRoot, const QString &aButtonBox, int aStandardButton)
{
    auto *lBox = find<QDialogButtonBox>(aRoot, aButtonBox);
    // The int is cast to QDialogButtonBox::StandardButton; a box without that button gives null,
    // and the name in any warning is the box's.
    QAbstractButton *lButton = lBox ? lBox->button(QDialogButtonBox::StandardButton(aStandardButton)) : nullptr;
    if (!usable(lButton, aButtonBox))
        return false;
    QTest::mouseClick(lButton, Qt::LeftButton, Qt::NoModifier, lButton->rect().center());
    return true;
}

bool check(QWidget *aRoot, const QString &aName, bool aChecked)
{
    auto *lButton = find<QAbstractButton>(aRoot, aName);
    if (!usable(lButton, aName))
        return false;
    if (lButton->isChecked() != aChecked)
        QTest::mouseClick(lButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, lButton->height() / 2));
    if (lButton->isChecked() != aChecked)
        lButton->click();
    return lButton->isChecked() == aChecked;
}

bool setValue(QWidget *aRoot, const QString &aName, double aValue)
{
    QWidget *lWidget = find<QWidget>(aRoot, aName);
    if (!usable(lWidget, aName))
        return false;
    if (auto *lSpin = qobject_cast<QSpinBox *>(lWidget)) {
        // Set directly, not by typing; a QSpinBox truncates the value, so 2.7 becomes 2 both when
        // set and when compared.
        lSpin->setValue(int(aValue));
        return lSpin->value() == int(aValue);
    }
    if (auto *lDouble = qobject_cast<QDoubleSpinBox *>(lWidget)) {
        lDouble->setValue(aValue);
        return qFuzzyCompare(lDouble->value(), aValue);
    }
    return false;
}

QString text(QWidget *aRoot, const QString &aName)
{
    QWidget *lWidget = find<QWidget>(aRoot, aName);
    // The first matching widget type decides; an absent or unsupported widget gives "<missing>",
    // so a comparison with an empty expected text still fails.
    if (auto *lLabel = qobject_cast<QLabel *>(lWidget))
        return lLabel->text();
    if (auto *lButton = qobject_cast<QAbstractButton *>(lWidget))
        return lButton->text();
    if (auto *lLine = qobject_cast<QLineEdit *>(lWidget))
        return lLine->text();
    if (auto *lBox = qobject_cast<QGroupBox *>(lWidget))
        return lBox->title();
    if (auto *lCombo = qobject_cast<QComboBox *>(lWidget))
        return lCombo->currentText();
    if (auto *lEdit = qobject_cast<QTextEdit *>(lWidget))
        return lEdit->toPlainText();
    return QStringLiteral("<missing>");
}

bool isEnabled(QWidget *aRoot, const QString &aName)
{
    QWidget *lWidget = find<QWidget>(aRoot, aName);
    return lWidget && lWidget->isEnabled();
}

bool isShown(QWidget *aRoot, const QString &aName)
{
    QWidget *lWidget = find<QWidget>(aRoot, aName);
    return lWidget && lWidget->isVisible();
}

void press(QWidget *aWidget, const QKeySequence &aKeys)
{
    QTest::keySequence(aWidget, aKeys);
}

bool Camera::isOn()
{
    // The camera is on only while FV_TOUR_DIR is set and not empty.
    return !qEnvironmentVariableIsEmpty("FV_TOUR_DIR");
}

QString Camera::folder()
{
    // Example: FV_TOUR_DIR=/tmp/tour with language en_gb gives /tmp/tour/en_gb.
    return qEnvironmentVariable("FV_TOUR_DIR") + QLatin1Char('/') + dayLanguage();
}

void Camera::snap(const QString &aName, QWidget *aWindow)
{
    if (!isOn() || !aWindow)
        return;
    QWidget *lWindow = aWindow->window();
    QDir().mkpath(folder());
    QPixmap lPicture;
    // On xcb with a native window, the picture is taken from the screen after exposure and a 300
    // ms pause; otherwise the widget renders itself into the picture.
    if (QGuiApplication::platformName() == QLatin1String("xcb") && lWindow->windowHandle()) {
        // What the X server shows, once it has had time to draw the window.
        if (!QTest::qWaitForWindowExposed(lWindow))
            qWarning("%s was never shown", lWindow->metaObject()->className());
        QTest::qWait(300);
        lPicture = lWindow->screen()->grabWindow(lWindow->winId());
    } else {
        lPicture = lWindow->grab();
    }
    const QString lPath = folder() + QLatin1Char('/') + aName + QStringLiteral(".png");
    // Only pictures that were saved are recorded in the taken list.
    if (lPicture.isNull() || !lPicture.save(lPath))
        qWarning("could not write %s", qPrintable(lPath));
    else
        takenPictures() << lPath;
}

QStringList Camera::taken()
{
    return takenPictures();
}

void Camera::keep(const QString &aName, const QString &aFile)
{
    if (!isOn())
        return;
    QDir().mkpath(folder());
    const QString lTarget = folder() + QLatin1Char('/') + aName;
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(lTarget);
    if (!QFile::copy(aFile, lTarget))
        qWarning("could not keep %s", qPrintable(aFile));
}

DialogWatchdog::DialogWatchdog(int aSeconds, QObject *aParent)
    : QObject(aParent)
{
    // The deadline fires once; from then on the sweeper runs every 250 ms until the watchdog is
    // destroyed, and an immediate sweep follows the deadline.
    mDeadline.setSingleShot(true);
    connect(&mDeadline, &QTimer::timeout, this, &DialogWatchdog::expire);
    connect(&mSweeper, &QTimer::timeout, this, &DialogWatchdog::sweep);
    mDeadline.start(aSeconds * 1000);
}

DialogWatchdog::~DialogWatchdog() = default;

void DialogWatchdog::expire()
{
    mSweeper.start(250);
    sweep();
}

void DialogWatchdog::sweep()
{
    // A modal widget is taken before a popup, and one widget at most is closed per sweep; each is
    // recorded by class and title in mClosed.
    QWidget *lModal = QApplication::activeModalWidget();
    if (!lModal)
        lModal = QApplication::activePopupWidget();
    if (!lModal)
        return;
    mClosed << QString::fromLatin1(lModal->metaObject()->className()) + QStringLiteral(" \"")
                   + lModal->windowTitle() + QLatin1Char('"');
    // A dialog is rejected, so it finishes as cancelled; any other widget is closed.
    if (auto *lDialog = qobject_cast<QDialog *>(lModal))
        lDialog->reject();
    else
        lModal->close();
}

} // namespace PracticeDay
