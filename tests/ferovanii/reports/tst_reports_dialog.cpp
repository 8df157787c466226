#include "shell_test_support.h"
#include "modal_box_answerer.h"
#include "pdf_reader.h"
#include "report_probe.h"
#include "report_seams.h"
#include "stored_results.h"

#include "reports/operator_report_form.h"
#include "reports/patient_report_form.h"
#include "reports/reports_dialog.h"
#include "style_sheet.h"
#include "widgets/report_table_view.h"
#include "widgets/reports_plot.h"

#include "logging/log_capture.h"
#include "model/model.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <qwt_abstract_legend.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

#include <memory>

using namespace Veskar;

namespace {

// The parts of the dialog a user works with.
struct DialogParts
{
    explicit DialogParts(ReportsDialog &aDialog)
        : start(aDialog.findChild<QDateEdit *>("startDateEdit"))
        , end(aDialog.findChild<QDateEdit *>("endDateEdit"))
        , tabs(aDialog.findChild<QTabWidget *>("tabWidget"))
        , operators(aDialog.findChild<QComboBox *>("operatorComboBox"))
        , patients(aDialog.findChild<QComboBox *>("patientComboBox"))
        , details(aDialog.findChild<QLabel *>("detailsLabel"))
        , exportButton(aDialog.findChild<QToolButton *>("exportButton"))
        , practice(aDialog.findChild<OperatorReportForm *>("operatorReportWidget"))
        , patient(aDialog.findChild<PatientReportForm *>("patientReportWidget"))
    {
    }
    bool complete() const
    {
        return start && end && tabs && operators && patients && details && exportButton && practice && patient;
    }
    int practiceRows() const { return ReportProbe::rowsOf(practice->tableView()); }

    QDateEdit *start;
    QDateEdit *end;
    QTabWidget *tabs;
    QComboBox *operators;
    QComboBox *patients;
    QLabel *details;
    QToolButton *exportButton;
    OperatorReportForm *practice;
    PatientReportForm *patient;
};

// How often each timeline report read the results since the capture began.
struct Reads
{
    int practice = 0;
    int patient = 0;
};
Reads readsIn(const LogCapture &aLog)
{
    Reads lReads;
    for (const LogCapture::Entry &lEntry : aLog.entries()) {
        if (lEntry.text.find("OperatorReportForm: results read") != std::string::npos)
            ++lReads.practice;
        if (lEntry.text.find("PatientReportForm: results read") != std::string::npos)
            ++lReads.patient;
    }
    return lReads;
}

} // namespace

class TestReportsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> mFixture;
    StoredResults::Practice mPractice;
    Patient mAlice;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        StoredResults::prepare();
        mFixture.reset(new ModelFixture(QStringLiteral("reports_dialog")));
        QVERIFY(mFixture->isReady());
        mPractice = StoredResults::addPractice(*mFixture, QDate::currentDate());
        QVERIFY(mPractice.ok);
        // A lower-case name: sorted among the others only when case is ignored.
        mAlice = StoredResults::addPatient(QStringLiteral("alice"), QStringLiteral("Zed"), QDate(1990, 1, 1));
        QVERIFY(mAlice.isValid());
    }

    void cleanupTestCase()
    {
        mFixture.reset();
    }

    // The range the dialog opens on reaches back one calendar year to the day: a result of
    // that day's first second is listed, one of the day before's last second is not.
    void theFirstRangeStartsOnTheDayOneYearBack()
    {
        {
            ModelFixture lOwn(QStringLiteral("reports_year_back"));
            QVERIFY(lOwn.isReady());
            QVERIFY(ModelFixture::addOperator(QStringLiteral("Olga"), true));
            const Patient lPatient = StoredResults::addPatient(QStringLiteral("Yara"), QStringLiteral("Yearly"), QDate(1970, 5, 6));
            QVERIFY(lPatient.isValid());
            const QDate lYearBack = QDate::currentDate().addYears(-1);
            StoredResults::ResultToStore lOnTheDay{lPatient.pId(), QStringLiteral("Olga"), QDateTime(lYearBack, QTime(0, 0))};
            StoredResults::ResultToStore lDayBefore{lPatient.pId(), QStringLiteral("Olga"),
                                                    QDateTime(lYearBack.addDays(-1), QTime(23, 59, 59))};
            QVERIFY(StoredResults::storeResult(lOwn, lOnTheDay) >= 0);
            QVERIFY(StoredResults::storeResult(lOwn, lDayBefore) >= 0);

            ModalBoxAnswerer lAnswerer;
            ReportsDialog lDialog{QString()};
            DialogParts lParts(lDialog);
            QVERIFY(lParts.complete());
            QCOMPARE(lParts.start->date(), lYearBack);
            QCOMPARE(ReportProbe::columnTexts(lParts.practice->tableView(), 1),
                     QStringList{QLocale().toString(lYearBack, QLocale::ShortFormat)});
            QVERIFY(lParts.details->text().contains(ReportProbe::summaryRow(QStringLiteral("Number of RE Tests: "),
                                                                             ReportProbe::padded(1))));
            QCOMPARE(lAnswerer.unexpected(), 0);
        }
        // Back to the practice of the other tests.
        QCOMPARE(Model::instance()->initialise(false), 0);
    }

    void opensOnThePracticeTimelineOfTheLastYear()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog(QStringLiteral("Olga"));
        DialogParts lParts(lDialog);
        QVERIFY(lParts.complete());
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Reports"));
        QCOMPARE(lDialog.windowModality(), Qt::WindowModal);
        QCOMPARE(lDialog.minimumSize(), QSize(1250, 631));
        QCOMPARE(lParts.end->date(), QDate::currentDate());
        QCOMPARE(lParts.start->date(), QDate::currentDate().addYears(-1));
        QCOMPARE(lParts.tabs->currentIndex(), 0);
        QCOMPARE(lParts.operators->currentText(), QStringLiteral("All Operators"));
        QCOMPARE(lParts.operators->count(), 4);
        // Six of the seven results lie in the last year.
        QCOMPARE(lParts.practiceRows(), 6);
        QCOMPARE(lParts.details->text(), lParts.practice->summaryHtml());
        QVERIFY(lParts.details->text().contains(QStringLiteral("%1").arg(5, 5)));
        QVERIFY(lParts.exportButton->isEnabled());
        QCOMPARE(lParts.exportButton->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+R")));
    }

    // Opening reads the practice timeline once: with the database gone the user is told once,
    // and the practice report is not read a second time for nothing.
    void openingReadsThePracticeTimelineOnce()
    {
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        {
            ConnectionSwap lGone(nullptr);
            ReportsDialog lDialog(QStringLiteral("Olga"));
            DialogParts lParts(lDialog);
            QVERIFY(lParts.complete());
            QCOMPARE(lParts.tabs->currentIndex(), 0);
            QCOMPARE(lParts.practiceRows(), 0);
            QVERIFY(lParts.details->text().contains(QStringLiteral("could not be read")));
        }
        QStringList lTitles;
        for (const auto &lBox : lAnswerer.seen())
            lTitles << lBox.title;
        QCOMPARE(lTitles, QStringList{QStringLiteral("Reading results failed")});
    }

    // The practice timeline shares the dialog's width among its fourteen columns, but the date
    // keeps the room it needs: "13 Dec 2026" is never cut to "13 Dec ...".
    void theDatesOfThePracticeTimelineShowWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
    }
    void theDatesOfThePracticeTimelineShowWhole()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const auto lBack = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
        ReportsDialog lDialog(QStringLiteral("Olga"));
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        QTableView *lView = DialogParts(lDialog).practice->tableView();
        QVERIFY(lView->model() && lView->model()->rowCount() > 0);
        // What the cells ask for, as the view measures them. The header shares out the width
        // on a later turn of the event loop after it has been shown.
        const int lNeeded = static_cast<QAbstractItemView *>(lView)->sizeHintForColumn(1);
        QTRY_VERIFY2(lView->columnWidth(1) >= lNeeded,
                     qPrintable(QStringLiteral("%1 wide for %2").arg(lView->columnWidth(1)).arg(lNeeded)));
    }

    // Every date the dialog shows has the whole year, in the locale's order: the range's
    // editors, a patient's date of birth and the patient timeline's period.
    void theDialogsDatesHaveTheWholeYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("format"); // the locale's short date with the whole year
        QTest::addColumn<QString>("born");   // 12 April 1961
        QTest::addColumn<QString>("generated"); // the shape of the time the report was made
        QTest::newRow("C") << QLocale::c() << "d MMM yyyy" << "12 Apr 1961"
                           << R"(\d{1,2} [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d)";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "M/d/yyyy" << "4/12/1961"
                               << R"(\d{1,2}/\d{1,2}/\d{4} \d{1,2}:\d\d [AP]M)";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy" << "12.04.1961"
                               << R"(\d\d\.\d\d\.\d{4} \d\d:\d\d)";
    }
    void theDialogsDatesHaveTheWholeYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, format);
        QFETCH(QString, born);
        QFETCH(QString, generated);
        QLocale::setDefault(locale);
        const auto lBack = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); });
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog(QStringLiteral("Olga"));
        DialogParts lParts(lDialog);
        QVERIFY(lParts.complete());
        for (QDateEdit *lEdit : {lParts.start, lParts.end})
            QCOMPARE(lEdit->text(), locale.toString(lEdit->date(), format));
        QVERIFY(lParts.patients->findText(QStringLiteral("Ann Adams  [Born: %1]  1 High Street").arg(born)) >= 0);
        lParts.tabs->setCurrentIndex(1);
        const QString lPeriod = ReportProbe::summaryRow(QStringLiteral("From: "),
                                                        locale.toString(lParts.start->date(), format) + QStringLiteral(" to ")
                                                            + locale.toString(lParts.end->date(), format));
        QTRY_VERIFY2(lParts.details->text().contains(lPeriod), qPrintable(lParts.details->text()));
        const QStringList lAround = ReportProbe::summaryRow(QStringLiteral("Date Generated: "), QStringLiteral("@")).split('@');
        const QRegularExpression lGenerated(QRegularExpression::escape(lAround.value(0)) + generated
                                            + QRegularExpression::escape(lAround.value(1)));
        QVERIFY2(lParts.details->text().contains(lGenerated), qPrintable(lParts.details->text()));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void patientsAreListedByNameIgnoringCase()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        QStringList lItems;
        for (int i = 0; i < lParts.patients->count(); ++i)
            lItems << lParts.patients->itemText(i);
        const QLocale lLocale;
        QCOMPARE(lItems.size(), 4);
        QCOMPARE(lItems.at(0), QStringLiteral("alice Zed  [Born: %1]  ").arg(lLocale.toString(QDate(1990, 1, 1), QLocale::ShortFormat)));
        QCOMPARE(lItems.at(1),
                 QStringLiteral("Ann Adams  [Born: %1]  1 High Street").arg(lLocale.toString(QDate(1961, 4, 12), QLocale::ShortFormat)));
        QVERIFY(lItems.at(2).startsWith("Bob baker"));
        QVERIFY(lItems.at(3).startsWith("Jo/../x"));
        // Each entry carries its patient's whole identifier, and the first one is shown.
        QCOMPARE(lParts.patients->itemData(3).toLongLong(), qint64(mPractice.cole.pId()));
        QCOMPARE(lParts.patient->patient().pId(), mAlice.pId());
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void choosingAPatientShowsBothEyes()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        lParts.tabs->setCurrentIndex(1);
        const int lAnn = lParts.patients->findData(qint64(mPractice.ann.pId()));
        QVERIFY(lAnn >= 0);
        // Chosen as a user does, from the entry above it with the arrow key.
        lParts.patients->setCurrentIndex(lAnn - 1);
        QCOMPARE(lParts.patient->patient().pId(), mAlice.pId());
        QTest::keyClick(lParts.patients, Qt::Key_Down);
        QCOMPARE(lParts.patient->patient().pId(), mPractice.ann.pId());
        // Ann in the last year: results 3, 4 and 5 of hers; her right eye's centre was not
        // measured in 4, which is thus neither in its table nor on its plot.
        QCOMPARE(lParts.patient->leftTable()->model()->rowCount(), 3);
        QCOMPARE(lParts.patient->rightTable()->model()->rowCount(), 1);
        QCOMPARE(int(lParts.patient->leftPlot()->curve(ReportsPlot::EstimatedCurve)->dataSize()), 3);
        QCOMPARE(int(lParts.patient->rightPlot()->curve(ReportsPlot::EstimatedCurve)->dataSize()), 1);
        QCOMPARE(lParts.details->text(), lParts.patient->summaryHtml());
        QVERIFY(lParts.details->text().contains("Ann Adams"));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void theChosenOperatorStaysAcrossTabs()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        // Piet in the last year: results 2, 3 and 7; two right eyes, one left.
        const QString lRightCount = QStringLiteral("Number of RE Tests: </td><td width=\"50%\">%1<").arg(2, 5);
        lParts.operators->setCurrentIndex(lParts.operators->findText("Piet"));
        QCOMPARE(lParts.practiceRows(), 3);
        QVERIFY(lParts.details->text().contains(lRightCount));
        lParts.tabs->setCurrentIndex(1);
        lParts.tabs->setCurrentIndex(0);
        QCOMPARE(lParts.operators->currentText(), QStringLiteral("Piet"));
        QCOMPARE(lParts.practiceRows(), 3);
        QVERIFY(lParts.details->text().contains(lRightCount));
        QVERIFY(lParts.practice->proposedFileName(QDateTime::currentDateTime()).contains(QString::number(mPractice.piet)));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void exportSavesTheReportOfTheCurrentTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("title");
        QTest::newRow("practice") << 0 << "Report for All Operators:";
        QTest::newRow("patient") << 1 << "Patient Summary Report";
    }

    void exportSavesTheReportOfTheCurrentTab()
    {
        QFETCH(int, tab);
        QFETCH(QString, title);
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        lParts.tabs->setCurrentIndex(tab);
        QTemporaryDir lDir;
        const QString lPdf = lDir.filePath(QStringLiteral("report.pdf"));
        ReportSeams lSeams;
        lSeams.answer(lPdf);
        lParts.exportButton->click();
        QCOMPARE(lSeams.opened, QList<QUrl>{QUrl::fromLocalFile(lPdf)});
        QVERIFY(FvPdf::text(lPdf, 1).contains(title));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void aStartAfterTheEndIsRefusedVisibly()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        QCOMPARE(lParts.practiceRows(), 6);

        // The patient tab has a patient: its warning comes up, once.
        lAnswerer.pressButton(QMessageBox::Ok);
        lParts.start->setDate(QDate::currentDate().addDays(3));
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Invalid start date"));
        QCOMPARE(lParts.practiceRows(), 0);
        QCOMPARE(lParts.start->property("inerror").toBool(), true);
        QCOMPARE(lParts.end->property("inerror").toBool(), true);
        QCOMPARE(lParts.details->property("WarningText").toBool(), true);
        QVERIFY(lParts.details->text().contains("Start date cannot be after the end date"));

        // Saving the practice report is refused, with the reason.
        lAnswerer.pressButton(QMessageBox::Ok);
        lParts.exportButton->click();
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().last().text, QStringLiteral("Start date cannot be after the end date."));

        // A later end checks against the start shown: still refused, nothing reported.
        lAnswerer.pressButton(QMessageBox::Ok);
        lParts.end->setDate(QDate::currentDate().addDays(1));
        QCOMPARE(lParts.practiceRows(), 0);

        lParts.end->setDate(QDate::currentDate().addDays(5));
        QCOMPARE(lParts.start->property("inerror").toBool(), false);
        QCOMPARE(lParts.details->property("WarningText").toBool(), false);
        QCOMPARE(lParts.practiceRows(), 0); // nothing was tested in those days
        lParts.start->setDate(QDate::currentDate().addYears(-5));
        QCOMPARE(lParts.practiceRows(), 7);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // A year typed digit by digit passes through years nobody chose: only the whole date is
    // read, and only by the report on show; the other one reads when its tab is chosen.
    void aTypedDateIsReadOnceWholeByTheShownReportOnly()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        QCOMPARE(lParts.practiceRows(), 6);
        LogCapture lLog;
        lParts.start->setFocus(Qt::OtherFocusReason);
        lParts.start->setSelectedSection(QDateTimeEdit::YearSection);
        const int lYear = QDate::currentDate().year() - 5;
        QTest::keyClicks(lParts.start, QString::number(lYear));
        QCOMPARE(readsIn(lLog).practice, 0);
        QTest::keyClick(lParts.start, Qt::Key_Return);
        QCOMPARE(lParts.start->date().year(), lYear);
        QCOMPARE(readsIn(lLog).practice, 1);
        QCOMPARE(readsIn(lLog).patient, 0);
        QCOMPARE(lParts.practiceRows(), 7);

        lParts.tabs->setCurrentIndex(1);
        QCOMPARE(readsIn(lLog).patient, 1);
        QCOMPARE(readsIn(lLog).practice, 1);
        lParts.end->setDate(QDate::currentDate().addDays(-1));
        QCOMPARE(readsIn(lLog).patient, 2);
        QCOMPARE(readsIn(lLog).practice, 1);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // Once said, a start after the end is not said again for another operator or tab.
    void aWrongRangeIsSaidOnce()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        lAnswerer.pressButton(QMessageBox::Ok);
        lParts.start->setDate(QDate::currentDate().addDays(3));
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().text, QStringLiteral("Start date cannot be after the end date."));
        lParts.operators->setCurrentIndex(lParts.operators->findText("Piet"));
        lParts.tabs->setCurrentIndex(1);
        lParts.tabs->setCurrentIndex(0);
        // Said again, it would be said before the event loop comes round to a mark set now.
        const auto lCameRound = std::make_shared<bool>(false);
        QTimer::singleShot(0, this, [lCameRound]() { *lCameRound = true; });
        QTRY_VERIFY(*lCameRound);
        QCOMPARE(lAnswerer.seen().size(), 1);
        QVERIFY(lParts.details->text().contains("Start date cannot be after the end date."));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void anEmptyPracticeOffersNoPatientAndNoExport()
    {
        {
            ModelFixture lEmpty(QStringLiteral("reports_empty"));
            QVERIFY(lEmpty.isReady());
            ModalBoxAnswerer lAnswerer;
            ReportsDialog lDialog{QString()};
            DialogParts lParts(lDialog);
            QCOMPARE(lParts.patients->count(), 0);
            QVERIFY(!lParts.exportButton->isEnabled());
            QCOMPARE(lParts.operators->count(), 1);
            QCOMPARE(lParts.practiceRows(), 0);
            lParts.tabs->setCurrentIndex(1);
            QVERIFY(lParts.details->text().contains("No patient selected"));
            QCOMPARE(lAnswerer.unexpected(), 0);
        }
        // Back to the practice of the other tests.
        QCOMPARE(Model::instance()->initialise(false), 0);
    }

    // Both eyes' plots stand at one height in either language, also when only one eye has a
    // value above the limit and so one more entry in its legend.
    void bothPlotsKeepOneHeight_data()
    {
        QTest::addColumn<bool>("german");
        QTest::newRow("English") << false;
        QTest::newRow("German") << true;
    }

    void bothPlotsKeepOneHeight()
    {
        QFETCH(bool, german);
        QTranslator lGerman;
        if (german) {
            QVERIFY(lGerman.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de.qm")));
            QVERIFY(qApp->installTranslator(&lGerman));
        }
        // In the program's own fonts, which are larger than the toolkit's.
        qApp->setStyleSheet(StyleSheet::read());
        const auto lRestore = qScopeGuard([&lGerman] {
            qApp->removeTranslator(&lGerman);
            qApp->setStyleSheet(QString());
        });
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        ModalBoxAnswerer lAnswerer;
        lParts.tabs->setCurrentIndex(1);
        const int lAnn = lParts.patients->findData(qint64(mPractice.ann.pId()));
        QVERIFY(lAnn > 0);
        lParts.patients->setCurrentIndex(lAnn - 1);
        QTest::keyClick(lParts.patients, Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(lParts.patient->patient().pId(), mPractice.ann.pId(), 5000);
        // Ann's left eye has a value above the limit in the last year, her right eye none.
        const ReportsPlot *lRight = lParts.patient->rightPlot();
        const ReportsPlot *lLeft = lParts.patient->leftPlot();
        QVERIFY(lLeft->highValueMarkers()->dataSize() > 0);
        QCOMPARE(int(lRight->highValueMarkers()->dataSize()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(lLeft->legend()->isVisible() && lRight->legend()->isVisible(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lLeft->legend()->height(), lRight->legend()->height(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(lLeft->canvas()->height(), lRight->canvas()->height(), 5000);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void aLanguageChangeRetranslates()
    {
        ModalBoxAnswerer lAnswerer;
        ReportsDialog lDialog{QString()};
        DialogParts lParts(lDialog);
        QTranslator lGerman;
        QVERIFY(lGerman.load(QStringLiteral(FV_LANGUAGES "/FerovanII_de.qm")));
        QVERIFY(qApp->installTranslator(&lGerman));
        // The dialog hears of the new language on the next turn of the event loop.
        QTRY_COMPARE(lDialog.windowTitle(), QStringLiteral("Berichte"));
        QCOMPARE(lParts.tabs->tabText(0), QStringLiteral("P&raxisverlauf"));
        QCOMPARE(lParts.operators->itemText(0), QStringLiteral("Alle Bediener"));
        QCOMPARE(lParts.patients->itemText(1).left(20), QStringLiteral("Ann Adams  [geboren:"));
        QTRY_VERIFY(lParts.details->text().contains(QStringLiteral("Anzahl der Tests RA")));
        QCOMPARE(lParts.practice->tableView()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Test-\ndatum"));
        QCOMPARE(lParts.patient->rightPlot()->title().text(), QStringLiteral("Ergebnisse rechtes Auge"));
        qApp->removeTranslator(&lGerman);
        QTRY_COMPARE(lDialog.windowTitle(), QStringLiteral("Reports"));
        QCOMPARE(lParts.operators->itemText(0), QStringLiteral("All Operators"));
        QCOMPARE(lAnswerer.unexpected(), 0);
    }
};

FV_SHELL_TEST_MAIN(TestReportsDialog)
#include "tst_reports_dialog.moc"
