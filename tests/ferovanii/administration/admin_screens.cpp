// Writes a picture of every administration screen, in English and German, into the folder
// given on the command line, so that a person can check that nothing is clipped or left
// untranslated. Run it with the tests' database environment (PGHOST, PGPORT, PGUSER).
#include "admin_test_support.h"
#include "shell_test_support.h"

#include "administration/password_dialog.h"
#include "application_resources.h"
#include "style_sheet.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QtTest>

namespace {

QString gFolder;

void save(QWidget &aWidget, const QString &aName, const QString &aLanguage)
{
    aWidget.show();
    QTest::qWait(50);
    const QString lFile = gFolder + QLatin1Char('/') + aName + QLatin1Char('_') + aLanguage + QStringLiteral(".png");
    aWidget.grab().save(lFile);
    aWidget.hide();
}

void allScreens(const QString &aLanguage)
{
    {
        PasswordDialog lDialog(0, QStringLiteral("x"));
        FvAdminTest::submitPassword(&lDialog, QStringLiteral("wrong"));
        save(lDialog, QStringLiteral("password_admin"), aLanguage);
    }
    {
        PasswordDialog lDialog(2, QStringLiteral("x"));
        save(lDialog, QStringLiteral("password_export"), aLanguage);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    FvShellTest::prepareEnvironment();
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    FvShellTest::prepareApplication();
    if (argc < 2)
        return 1;
    gFolder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(gFolder);
    lApp.setStyleSheet(StyleSheet::read());
    allScreens(QStringLiteral("en"));
    FvAdminTest::German lGerman;
    allScreens(QStringLiteral("de"));
    return 0;
}
