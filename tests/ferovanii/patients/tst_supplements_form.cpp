/*
 * Exercises the supplement history: the table model that reads a patient's dosages, the form that
 * shows it and adds to it, and the dialog that collects a new dosage. Each database test builds
 * its own model fixture, stores a patient and dosages through the model, then overwrites their
 * entry date and time in SQL so ordering and date format can be checked on known values. Dialogs
 * and message boxes opened inside a call are answered by a ModalBoxAnswerer queued beforehand,
 * which also records what it saw. The audit log and a count of the dosages table show what reached
 * the database, and a log capture checks messages by text and level.
 */
#include "display/display_helpers.h"
#include "patients/add_supplement_dialog.h"
#include "patients/dosage_list_model.h"
#include "patients/supplements_form.h"

#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "logging/log_capture.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTableView>
#include <QTranslator>

using namespace Veskar;

namespace {

// A stored patient with the given dosages; each entry is (amount, times a day, description,
// date and time of entry as "yyyy-MM-dd hh:mm:ss").
struct Entry
{
    // Amount as passed to setDosage; exactly 0 is the amount the table shows as "-".
    double amount;
    int perDay;
    QString description;
    QString entered;
};

// Returns an invalid Patient on any failed step, so callers check isValid before relying on it;
// with no entries only the patient is stored.
Patient storedPatient(ModelFixture &aFixture, const QList<Entry> &aEntries = {})
{
    Patient lPatient;
    lPatient.setName(Name("Dosed", "Dora"));
    lPatient.setDateBirth(EDate(1950, 1, 2, false));
    // A non-zero result from the add counts as failure; the patient's id used below is read after
    // the add.
    if (Model::instance()->addThisPatient(lPatient, "test") != 0)
        return Patient();
    for (const Entry &lEntry : aEntries) {
        Dosage lDosage;
        lDosage.setPatientId(lPatient.pId());
        lDosage.setDosage(lEntry.amount);
        // The cast narrows the count to the 16-bit field the dosage holds; the test values stay
        // small.
        lDosage.setTimesPerDay(static_cast<uint16_t>(lEntry.perDay));
        lDosage.setDescription(lEntry.description.toStdString());
        if (Model::instance()->addThisDosage(lDosage, "test") != 0)
            return Patient();
        // The model stamps "now"; the tests need entries of known days and times.
        const QDateTime lWhen = QDateTime::fromString(lEntry.entered, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The two-string arg fills %1 and %2 together and the next arg fills %3, giving date and
        // time in ISO form, such as 2023-04-05 and 06:07:08.
        if (!aFixture.exec(QStringLiteral("UPDATE dosages SET date_entry = '%1', time_entry = '%2' WHERE dosage_id = %3")
                               .arg(lWhen.date().toString(Qt::ISODate), lWhen.time().toString(Qt::ISODate))
                               .arg(lDosage.pId())))
            return Patient();
    }
    return lPatient;
}

// The table's rows as the user sees them, one text per row: "date|dosage|per day|description".
QStringList shownRows(QTableView *aTable)
{
    QStringList lRows;
    // Reads through the view's model, whatever it is, so rows come in the order the user sees.
    QAbstractItemModel *lModel = aTable->model();
    for (int lRow = 0; lRow < lModel->rowCount(); ++lRow) {
        QStringList lCells;
        for (int lColumn = 0; lColumn < lModel->columnCount(); ++lColumn)
            lCells << lModel->index(lRow, lColumn).data().toString();
        lRows << lCells.join(QLatin1Char('|'));
    }
    return lRows;
}

QString shortDate(int aYear, int aMonth, int aDay)
{
    // Formats the same way the table formats its dates, so the expected text follows whatever
    // system locale the run uses.
    return QLocale::system().toString(QDate(aYear, aMonth, aDay), shortDateFormat());
}

// Author of each stored dosage, oldest first.
QStringList dosageAuthors(ModelFixture &aFixture)
{
    QSqlQuery lQuery(aFixture.database().connection());
    // Only successful adds count, ordered by audit id so the oldest comes first; dosages stored by
    // storedPatient carry the author "test".
    lQuery.exec(QStringLiteral("SELECT operator_name FROM audit_log WHERE value LIKE 'Add dosage%' AND database_response = 'OK'"
                               " ORDER BY audit_id"));
    QStringList lAuthors;
    while (lQuery.next())
        lAuthors << lQuery.value(0).toString();
    return lAuthors;
}

int storedDosages(ModelFixture &aFixture)
{
    QSqlQuery lQuery(aFixture.database().connection());
    lQuery.exec(QStringLiteral("SELECT count(*) FROM dosages"));
    // Gives -1 if the query fails, so a broken table never reads as zero dosages.
    return lQuery.next() ? lQuery.value(0).toInt() : -1;
}

// Fills the add-supplement dialog and presses OK.
ModalBoxAnswerer::Action enterDosage(int aAmount, int aPerDay, const QString &aDescription)
{
    // Captures the values by copy, since the action runs later, when the dialog is open and this
    // function has long returned.
    return [=](QWidget *aDialog) {
        aDialog->findChild<QSpinBox *>(QStringLiteral("valueSpinBox"))->setValue(aAmount);
        aDialog->findChild<QSpinBox *>(QStringLiteral("intakeSpinBox"))->setValue(aPerDay);
        aDialog->findChild<QLineEdit *>(QStringLiteral("descLineEdit"))->setText(aDescription);
        // Pressing OK closes the dialog, letting the call that opened it go on.
        aDialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    };
}

} // namespace

// The supplement history, its table model and the dialog that adds a dosage.
class TstSupplementsForm : public QObject
{
    Q_OBJECT

private slots:
    void historyCellsShowAndSortByValue_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("shown");
        // Exactly 0 is shown as "-" rather than as "0mg".
        QTest::newRow("not specified") << 0.0 << "-";
        QTest::newRow("whole") << 250.0 << "250mg";
        // Amounts are rounded to whole milligrams, halves upward: 2.5 gives 3mg, while 0.4 gives
        // 0mg, unlike the "-" of exactly 0.
        QTest::newRow("half rounds up") << 2.5 << "3mg";
        QTest::newRow("rounds down") << 249.4 << "249mg";
        QTest::newRow("below one half") << 0.4 << "0mg";
    }
    void historyCellsShowAndSortByValue()
    {
        QFETCH(double, amount);
        QFETCH(QString, shown);
        ModelFixture lFixture(QStringLiteral("dosage_cells"));
        QVERIFY(lFixture.isReady());
        // The trailing blank checks that the description is shown and kept as stored, not trimmed.
        const Patient lPatient = storedPatient(lFixture, {{amount, 3, QStringLiteral("Lutein Plus "), "2023-04-05 06:07:08"}});
        QVERIFY(lPatient.isValid());

        DosageListModel lModel;
        lModel.loadDosages(lPatient);
        // No override cursor is left behind once loading returns.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(lModel.rowCount(), 1);
        QCOMPARE(lModel.columnCount(), 4);
        QCOMPARE(lModel.index(0, 0).data().toString(), shortDate(2023, 4, 5));
        // Role 257 holds the raw value behind each cell, here the full date and time, while the
        // display role shows only the short date.
        QCOMPARE(lModel.index(0, 0).data(257).toDateTime(), QDateTime(QDate(2023, 4, 5), QTime(6, 7, 8)));
        QCOMPARE(lModel.index(0, 1).data().toString(), shown);
        // For the amount the raw value is the unrounded double, so 249.4 compares as 249.4 though
        // 249mg is shown.
        QCOMPARE(lModel.index(0, 1).data(257).toDouble(), amount);
        QCOMPARE(lModel.index(0, 2).data().toInt(), 3);
        QCOMPARE(lModel.index(0, 2).data(257).toInt(), 3);
        QCOMPARE(lModel.index(0, 3).data().toString(), QStringLiteral("Lutein Plus "));
        QCOMPARE(lModel.index(0, 3).data(257).toString(), QStringLiteral("Lutein Plus "));
        for (int lColumn = 0; lColumn < 4; ++lColumn) {
            // Column 3, the description, has its own alignment; the other three share one, for
            // cells and headers alike.
            const int lAlignment = lColumn == 3 ? 129 : 132;
            QCOMPARE(lModel.index(0, lColumn).data(Qt::TextAlignmentRole).toInt(), lAlignment);
            QCOMPARE(lModel.headerData(lColumn, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), lAlignment);
        }
        QCOMPARE(lModel.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dosage"));
        QVERIFY(!lModel.index(0, 0).data(Qt::ToolTipRole).isValid());
        // Past the last row nothing is shown.
        QVERIFY(!lModel.data(lModel.index(0, 0).sibling(1, 0)).isValid());
        // A section past the four columns gives no header either.
        QVERIFY(!lModel.headerData(4, Qt::Horizontal).isValid());
    }

    // Under the system locale of each of its runs (tst_supplements_form_de_DE and the others):
    // the date of a dosage with the whole year.
    void aDosagesYearIsShownInFull()
    {
        // The same test runs once per system locale; outside those runs the name is empty and the
        // check is skipped.
        const QString lRun = FvShellTest::systemLocaleRun();
        if (lRun.isEmpty())
            QSKIP("checked in the runs under a system locale");
        QCOMPARE(QLocale::system().name(), lRun);
        // Expected texts for 5 April 2023, each with a four-digit year; a run under a locale not
        // listed fails here.
        const QHash<QString, QString> lDates{{"de_DE", "05.04.2023"}, {"en_GB", "05/04/2023"}, {"en_US", "4/5/2023"}};
        QVERIFY2(lDates.contains(lRun), qPrintable(lRun));
        ModelFixture lFixture(QStringLiteral("dosage_year"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = storedPatient(lFixture, {{250.0, 1, QStringLiteral("Lutein"), "2023-04-05 06:07:08"}});
        QVERIFY(lPatient.isValid());
        DosageListModel lModel;
        lModel.loadDosages(lPatient);
        QCOMPARE(lModel.rowCount(), 1);
        QCOMPARE(lModel.index(0, 0).data().toString(), lDates[lRun]);
    }

    void failedReadIsLoggedAsAFailure()
    {
        ModelFixture lFixture(QStringLiteral("dosage_read"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = storedPatient(lFixture, {{10, 1, QStringLiteral("a"), "2023-04-05 06:07:08"}});
        // Renaming the table makes the model's read fail while the fixture itself stays usable.
        QVERIFY(lFixture.exec(QStringLiteral("ALTER TABLE dosages RENAME TO dosages_gone")));
        LogCapture lLog;
        DosageListModel lModel;
        lModel.loadDosages(lPatient);
        QCOMPARE(lModel.rowCount(), 0);
        // The failure is logged at level 2 with this text; the table ends empty and the cursor is
        // restored.
        QVERIFY(lLog.contains("DosageListModel: Failed to get all the dosages for this patient. ", 2));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void historyIsNewestFirstAndStaysSo()
    {
        ModelFixture lFixture(QStringLiteral("dosage_order"));
        QVERIFY(lFixture.isReady());
        // Entered out of order and across days: newest first means date, then time, so 2024 leads,
        // then 19:30 and 08:00 on 5 April, then 4 April at 23:00 although its hour is later.
        const Patient lPatient = storedPatient(lFixture, {{10, 1, QStringLiteral("morning"), "2023-04-05 08:00:00"},
                                                          {20, 2, QStringLiteral("older day"), "2023-04-04 23:00:00"},
                                                          {30, 1, QStringLiteral("evening"), "2023-04-05 19:30:00"},
                                                          {0, 1, QStringLiteral("newest day"), "2024-01-01 00:00:01"}});
        QVERIFY(lPatient.isValid());

        SupplementsForm lForm;
        auto *lTable = lForm.findChild<QTableView *>(QStringLiteral("supplementTable"));
        lForm.setPatient(lPatient, QStringLiteral("Ann"));
        // Right after setPatient the table is still empty, since the form loads later; QTRY then
        // waits for the four rows.
        QCOMPARE(lTable->model()->rowCount(), 0); // loaded 100 ms later
        QTRY_COMPARE(lTable->model()->rowCount(), 4);
        const QStringList lExpected{shortDate(2024, 1, 1) + "|-|1|newest day", shortDate(2023, 4, 5) + "|30mg|1|evening",
                                    shortDate(2023, 4, 5) + "|10mg|1|morning", shortDate(2023, 4, 4) + "|20mg|2|older day"};
        QCOMPARE(shownRows(lTable), lExpected);

        // Neither a click on a header nor on a row changes anything.
        lForm.resize(600, 300);
        lForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lForm));
        QHeaderView *lHeader = lTable->horizontalHeader();
        // Clicks inside the description header, five pixels past its left edge.
        QTest::mouseClick(lHeader->viewport(), Qt::LeftButton, {},
                          QPoint(lHeader->sectionViewportPosition(3) + 5, lHeader->height() / 2));
        QCOMPARE(shownRows(lTable), lExpected);
        QTest::mouseClick(lTable->viewport(), Qt::LeftButton, {}, lTable->visualRect(lTable->model()->index(1, 3)).center());
        // A click on a row leaves nothing selected.
        QVERIFY(lTable->selectionModel()->selectedIndexes().isEmpty());
    }

    void addingFollowsWhetherThePatientIsStored()
    {
        ModelFixture lFixture(QStringLiteral("dosage_unsaved"));
        QVERIFY(lFixture.isReady());
        SupplementsForm lForm;
        auto *lButton = lForm.findChild<QPushButton *>(QStringLiteral("addSupplementButton"));
        auto *lWarning = lForm.findChild<QLabel *>(QStringLiteral("addSupplementWarning"));
        QCOMPARE(lButton->toolTip(), QStringLiteral("Add supplement for this patient (Ctrl+Alt+L)"));
        QVERIFY(lButton->text().isEmpty());
        QCOMPARE(lButton->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+L")));

        // A default Patient counts as unsaved: the add button is disabled and the warning label
        // shown.
        lForm.setPatient(Patient(), QStringLiteral("Ann"));
        QVERIFY(!lButton->isEnabled());
        QVERIFY(lWarning->isVisibleTo(&lForm));
        QCOMPARE(lWarning->text(), QStringLiteral("Supplements cannot be added until the patient has been saved"));
        // Not even a direct request opens the dialog for an unsaved patient. The dialog would
        // run modally inside the call, so it would have been seen by the time the call returns.
        ModalBoxAnswerer lAnswerer;
        lForm.slot_AddSupplementation();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(storedDosages(lFixture), 0);

        // Once saved and handed over again, dosages can be added.
        const Patient lSaved = storedPatient(lFixture);
        // The form follows only the patient handed over last; button and warning now reflect the
        // saved one.
        lForm.setPatient(lSaved, QStringLiteral("Ann"));
        QVERIFY(lButton->isEnabled());
        QVERIFY(!lWarning->isVisibleTo(&lForm));
    }

    void anAddedDosageIsStoredAndListedFirst()
    {
        ModelFixture lFixture(QStringLiteral("dosage_add"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = storedPatient(lFixture, {{10, 1, QStringLiteral("old"), "2020-01-01 10:00:00"}});
        SupplementsForm lForm;
        auto *lTable = lForm.findChild<QTableView *>(QStringLiteral("supplementTable"));
        lForm.setPatient(lPatient, QStringLiteral("Ann"));
        QTRY_COMPARE(lTable->model()->rowCount(), 1);

        ModalBoxAnswerer lAnswerer;
        // Queued before the click, since the dialog runs modally within it.
        lAnswerer.then(enterDosage(12, 2, QStringLiteral("MacuShield")));
        LogCapture lLog;
        lForm.findChild<QPushButton *>(QStringLiteral("addSupplementButton"))->click();
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lAnswerer.seen().size(), 1);
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Add Supplement"));
        // Listed at once, before any timer.
        QCOMPARE(lTable->model()->rowCount(), 2);
        QCOMPARE(lTable->model()->index(0, 1).data().toString(), QStringLiteral("12mg"));
        QCOMPARE(lTable->model()->index(0, 3).data().toString(), QStringLiteral("MacuShield"));
        // The earlier dosage was stored as "test"; the new one carries the operator name given to
        // setPatient.
        QCOMPARE(dosageAuthors(lFixture), (QStringList{"test", "Ann"}));
        // Success is logged at level 6.
        QVERIFY(lLog.contains("SupplementForm: Successfully added a new supplement.", 6));

        // Cancel stores nothing.
        lAnswerer.reject();
        lForm.slot_AddSupplementation();
        QCOMPARE(storedDosages(lFixture), 2);
    }

    // The database refuses the dosage, or another desk holds the patient past a few seconds
    // (a desk that stopped in the middle of its own write); the latter is told in the words
    // every screen uses for it.
    void aRefusedDosageIsReportedAndKeptInTheDialog_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("heading");
        QTest::newRow("the database refuses it") << false << "The supplement could not be saved to the database (error 1).";
        QTest::newRow("another desk holds the patient") << true << "The record is in use at another desk; try again";
    }
    void aRefusedDosageIsReportedAndKeptInTheDialog()
    {
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, heading);
        ModelFixture lFixture(QStringLiteral("dosage_refused"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = storedPatient(lFixture);
        SupplementsForm lForm;
        auto *lTable = lForm.findChild<QTableView *>(QStringLiteral("supplementTable"));
        // The list's own first reading is over before the dialog is in the way.
        QSignalSpy lLoaded(lTable->model(), &QAbstractItemModel::modelReset);
        lForm.setPatient(lPatient, QStringLiteral("Ann"));
        // Waits up to ten seconds for the reset of the first load, so that load cannot land while
        // the dialog is open.
        QVERIFY(lLoaded.wait(10000));
        // The database takes no new dosage.
        FvTest::SilentDesk lElsewhere;
        if (heldElsewhere)
            QVERIFY2(lElsewhere.hold(QStringLiteral("SELECT 1 FROM patients WHERE patient_id = %1 FOR UPDATE").arg(lPatient.pId())),
                     qPrintable(lElsewhere.error()));
        else
            QVERIFY(lFixture.exec(QStringLiteral("ALTER TABLE dosages ADD CONSTRAINT refuse_new CHECK (false) NOT VALID")));

        int lShownAmount = -1;
        int lShownPerDay = -1;
        QString lShownDescription;
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then(enterDosage(40, 3, QStringLiteral("Lutein 40")));
        // Queued second: the warning about the failed save is answered with Ok.
        lAnswerer.pressButton(QMessageBox::Ok);
        // The dialog comes back with what was entered; the second try succeeds.
        lAnswerer.then([&](QWidget *aDialog) {
            lShownAmount = aDialog->findChild<QSpinBox *>(QStringLiteral("valueSpinBox"))->value();
            lShownPerDay = aDialog->findChild<QSpinBox *>(QStringLiteral("intakeSpinBox"))->value();
            lShownDescription = aDialog->findChild<QLineEdit *>(QStringLiteral("descLineEdit"))->text();
            // Lifts the block before OK, so the second try reaches a database that takes the
            // dosage.
            if (heldElsewhere)
                lElsewhere.letGo();
            else
                lFixture.exec(QStringLiteral("ALTER TABLE dosages DROP CONSTRAINT refuse_new"));
            aDialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        LogCapture lLog;
        lForm.slot_AddSupplementation();

        QCOMPARE(lAnswerer.unexpected(), 0);
        // Three boxes in order: the dialog, the warning, and the reopened dialog.
        QCOMPARE(lAnswerer.seen().size(), 3);
        QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("Supplement Not Saved"));
        QCOMPARE(lAnswerer.seen().at(1).icon, QMessageBox::Warning);
        // The warning text starts with a left-aligned bold heading for the cause, then a line
        // break before the rest.
        QVERIFY2(lAnswerer.seen().at(1).text.startsWith(QStringLiteral("<p align='left'><b>") + heading + QStringLiteral("</b><br>")),
                 qPrintable(lAnswerer.seen().at(1).text));
        QCOMPARE(lAnswerer.seen().at(2).className, QStringLiteral("AddSupplementDialog"));
        QCOMPARE(lShownAmount, 40);
        QCOMPARE(lShownPerDay, 3);
        QCOMPARE(lShownDescription, QStringLiteral("Lutein 40"));
        // The failure is logged at level 2 and never at level 6.
        QVERIFY(lLog.contains("SupplementForm: Failed to add a new supplement.", 2));
        QVERIFY(!lLog.contains("SupplementForm: Failed to add a new supplement.", 6));
        // Only the second try is stored, so one dosage in the database and one row in the table.
        QCOMPARE(storedDosages(lFixture), 1);
        QCOMPARE(lTable->model()->rowCount(), 1);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void newDosagesAreCreditedToTheCurrentOperator()
    {
        ModelFixture lFixture(QStringLiteral("dosage_author"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = storedPatient(lFixture);
        SupplementsForm lForm;
        lForm.setPatient(lPatient, QStringLiteral("Ann"));
        // The name set after setPatient replaces the one passed with the patient, and the next
        // dosage is credited to it.
        lForm.setOperatorName(QStringLiteral("Bert"));
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then(enterDosage(5, 1, QStringLiteral("after the change")));
        lForm.slot_AddSupplementation();
        QCOMPARE(dosageAuthors(lFixture), QStringList{"Bert"});
    }

    void theMainWindowPassesOperatorChangesOn()
    {
        auto lFixture = Probe::configuredPractice(QStringLiteral("dosage_window"));
        QVERIFY(lFixture);
        auto lWindow = Probe::openWindow();
        QCOMPARE(lWindow->currentOperator(), QStringLiteral("Ann"));
        // Wherever a page holds one.
        auto *lForm = new SupplementsForm(Probe::pages(*lWindow)->widget(2));
        lForm->setPatient(storedPatient(*lFixture), QStringLiteral("Ann"));
        lWindow->setCurrentOperator(QStringLiteral("Bert"));
        QCOMPARE(lForm->operatorName(), QStringLiteral("Bert"));
        // The configuration wizard reaches the slot directly.
        lWindow->slot_OperatorChanged(QStringLiteral("Cleo"));
        QCOMPARE(lForm->operatorName(), QStringLiteral("Cleo"));
    }

    void aLanguageChangeRetranslatesTheForm()
    {
        SupplementsForm lForm;
        // An unsaved patient, so the warning label is shown and its translation can be checked.
        lForm.setPatient(Patient(), QStringLiteral("Ann"));
        auto *lTable = lForm.findChild<QTableView *>(QStringLiteral("supplementTable"));
        auto *lButton = lForm.findChild<QPushButton *>(QStringLiteral("addSupplementButton"));
        QTranslator lGerman;
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        QCoreApplication::installTranslator(&lGerman);
        // QTRY because the translator reaches the form and its model through an event; the header
        // then reads the German for Date.
        QTRY_COMPARE(lTable->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum"));
        QCOMPARE(lForm.findChild<QLabel *>(QStringLiteral("addSupplementWarning"))->text(),
                 QString::fromUtf8("Nahrungsergänzungen können erst hinzugefügt werden, wenn der Patient gespeichert ist"));
        QVERIFY(lButton->toolTip().startsWith(QString::fromUtf8("Nahrungsergänzung")));
        // The button stays without text in either language; only its tooltip is translated.
        QVERIFY(lButton->text().isEmpty());
        QCoreApplication::removeTranslator(&lGerman);
        // Removing the translator brings the English header back.
        QTRY_COMPARE(lTable->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
    }

    void dialogNeedsADescriptionAndAnIntake_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("amount");
        QTest::addColumn<bool>("okEnabled");
        // An empty description keeps OK disabled; any text, even blanks, enables it.
        QTest::newRow("empty description") << "" << 10 << false;
        QTest::newRow("blanks count as text") << "   " << 10 << true;
        // Amount 0 is allowed and is shown as "Not specified".
        QTest::newRow("amount not specified") << "Lutein" << 0 << true;
        QTest::newRow("amount at the limit") << "Lutein" << 1000 << true;
    }
    void dialogNeedsADescriptionAndAnIntake()
    {
        QFETCH(QString, description);
        QFETCH(int, amount);
        QFETCH(bool, okEnabled);
        AddSupplementDialog lDialog;
        auto *lValue = lDialog.findChild<QSpinBox *>(QStringLiteral("valueSpinBox"));
        auto *lIntake = lDialog.findChild<QSpinBox *>(QStringLiteral("intakeSpinBox"));
        auto *lOk = lDialog.findChild<QPushButton *>(QStringLiteral("okButton"));
        // OK starts disabled because the description starts empty; intake starts at 1.
        QVERIFY(!lOk->isEnabled());
        QCOMPARE(lIntake->value(), 1);
        QVERIFY(!lDialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

        lValue->setValue(amount);
        lDialog.findChild<QLineEdit *>(QStringLiteral("descLineEdit"))->setText(description);
        QCOMPARE(lOk->isEnabled(), okEnabled);
        // Amounts show with an mg suffix, 0 with the special text.
        QCOMPARE(lValue->text(), amount == 0 ? QStringLiteral("Not specified") : QStringLiteral("%1mg").arg(amount));

        lIntake->setValue(99);
        // dosage() reads the boxes as they stand, so the 99 set just before is taken.
        const Dosage lDosage = lDialog.dosage();
        QCOMPARE(lDosage.dosage(), double(amount));
        QCOMPARE(int(lDosage.timesPerDay()), 99);
        QCOMPARE(QString::fromStdString(lDosage.description()), description);
        // The dialog is given no patient, so the id is -1.
        QCOMPARE(lDosage.patientId(), FerovanPid(-1));
        // The spin boxes hold their ranges.
        lValue->setValue(5000);
        lIntake->setValue(0);
        // The amount is clamped to 1000 and the intake held at 1 or more, so 5000 and 0 become
        // those limits.
        QCOMPARE(lValue->value(), 1000);
        QCOMPARE(lIntake->value(), 1);
    }
};

FV_SHELL_TEST_MAIN(TstSupplementsForm)
#include "tst_supplements_form.moc"
