// Not a test: fills a practice database, opens the reports dialog on each tab in English and
// German and saves what it shows as PNG files, and both reports as PDF files, in the folder
// given (default: the temporary folder), for a person to look at. Needs the database environment of the tests (PGHOST...).
#include "shell_test_support.h"
#include "report_seams.h"
#include "stored_results.h"

#include "application_resources.h"
#include "reports/reports_dialog.h"
#include "style_sheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTranslator>

int main(int argc, char *argv[])
{
    FvShellTest::prepareEnvironment();
    QApplication lApp(argc, argv);
    initialiseApplicationResources();
    FvShellTest::prepareApplication();
    lApp.setStyleSheet(StyleSheet::read());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString lFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();

    ModelFixture lFixture(QStringLiteral("reports_screenshots"));
    if (!lFixture.isReady())
        return 1;
    StoredResults::prepare();
    if (!StoredResults::addPractice(lFixture, QDate::currentDate()).ok)
        return 1;

    QTranslator lGerman;
    for (const QString &lLanguage : {QStringLiteral("en"), QStringLiteral("de")}) {
        if (lLanguage == QLatin1String("de")) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            if (!lGerman.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de.qm")))
                return 1;
            lApp.installTranslator(&lGerman);
        }
        ReportsDialog lDialog{QString()};
        lDialog.show();
        QTest::qWait(50);
        lDialog.grab().save(lFolder + QStringLiteral("/reports_practice_%1.png").arg(lLanguage));
        auto *lTabs = lDialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        auto *lPatients = lDialog.findChild<QComboBox *>(QStringLiteral("patientComboBox"));
        lTabs->setCurrentIndex(1);
        lPatients->setCurrentIndex(0); // Ann Adams: both eyes, a value above 0.9
        QTest::keyClick(lPatients, Qt::Key_Down);
        QTest::keyClick(lPatients, Qt::Key_Up);
        QTest::qWait(50);
        lDialog.grab().save(lFolder + QStringLiteral("/reports_patient_%1.png").arg(lLanguage));
        // And both reports as saved, for a look at the PDFs.
        auto *lExport = lDialog.findChild<QAbstractButton *>(QStringLiteral("exportButton"));
        ReportSeams lSeams;
        lSeams.answer(lFolder + QStringLiteral("/reports_patient_%1.pdf").arg(lLanguage));
        lExport->click();
        lTabs->setCurrentIndex(0);
        lSeams.answer(lFolder + QStringLiteral("/reports_practice_%1.pdf").arg(lLanguage));
        lExport->click();
    }
    return 0;
}
