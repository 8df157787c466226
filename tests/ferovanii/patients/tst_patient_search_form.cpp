/*
 * Drives the patient search page end to end. Each test creates its database with ModelFixture and
 * stores patients. It then builds a Page, which waits for pending model events, constructs and
 * shows a PatientSearchForm at a fixed size, and waits for the first model reset. Tests type into
 * the three search fields, click rows, headers and buttons or send change events. They then read
 * back the listed rows, the selected patient's labels, the enabled buttons, the emitted signals
 * and QSettings. Covered are fragment search, reloads on database change hints and while hidden,
 * selection handling, failure display, sorting, saved column widths, layout fit under several
 * languages and locales, and when the patient count reaches the settings file.
 */
#include "display/display_helpers.h"
#include "patients/patient_search_form.h"

#include "modal_box_answerer.h"
#include "patient_records.h"
#include "shell_test_support.h"

#include "instrument/instrument.h"
#include "model/mp_test_driver.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTextDocument>
#include <QTranslator>
#include <QVBoxLayout>

#include <sys/stat.h>

using namespace Veskar;

// Lets QVariant hold FerovanPid, so spied signal arguments can be read back with
// value<FerovanPid>().
Q_DECLARE_METATYPE(Veskar::FerovanPid)

namespace {

// A page with its first load done, shown at the main window's page size.
struct Page
{
    // The model's notices of what the test stored beforehand are delivered first: one that
    // came late would reload the page in the middle of the test.
    bool settled = (Veskar::MPTestDriver::waitForEvents(), true);
    // Members initialise in declaration order, so the wait in settled has finished before the form
    // is built. The table is looked up only once the form exists.
    PatientSearchForm form{QString(), true};
    QTableView *table = form.findChild<QTableView *>(QStringLiteral("patientList"));

    // Shows the form at 990 × 680 and waits up to ten seconds for the first model reset.
    Page()
    {
        // The first load runs on a timer after construction.
        QSignalSpy lLoaded(table->model(), &QAbstractItemModel::modelReset);
        form.resize(990, 680);
        form.show();
        // Failures here only warn, so the test's own checks report what went wrong.
        if (!QTest::qWaitForWindowExposed(&form))
            qWarning("the page was not exposed");
        if (!QTest::qWaitFor([&]() { return !lLoaded.isEmpty(); }, 10000))
            qWarning("the page never loaded the patients");
    }

    QLabel *label(const char *aName) { return form.findChild<QLabel *>(QLatin1String(aName)); }
    QLineEdit *edit(const char *aName) { return form.findChild<QLineEdit *>(QLatin1String(aName)); }
    QPushButton *button(const char *aName) { return form.findChild<QPushButton *>(QLatin1String(aName)); }

    // "given family" of each listed row, top to bottom.
    QStringList rows()
    {
        QStringList lRows;
        for (int lRow = 0; lRow < table->model()->rowCount(); ++lRow)
            lRows << table->model()->index(lRow, 0).data().toString() + QLatin1Char(' ')
                    + table->model()->index(lRow, 1).data().toString();
        return lRows;
    }
    // Gives the first row whose given name matches exactly, or -1 when none does.
    int rowOf(const QString &aGiven)
    {
        for (int lRow = 0; lRow < table->model()->rowCount(); ++lRow)
            if (table->model()->index(lRow, 0).data().toString() == aGiven)
                return lRow;
        return -1;
    }
    int selectedRow()
    {
        const QModelIndexList lRows = table->selectionModel()->selectedRows();
        // Gives -1 when no row or several rows are selected.
        return lRows.size() == 1 ? lRows.first().row() : -1;
    }
    void clickRow(int aRow)
    {
        // Clicks the centre of the row's surname cell, as the operator would.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(aRow, 1)).center());
    }
    // Lists the enabled buttons in a fixed order, joined by blanks, to compare with AlwaysEnabled
    // and AllEnabled.
    QString enabledActions()
    {
        QStringList lEnabled;
        for (const char *lName : {"backToMainScreenButton", "addPatientButton", "editPatientButton", "viewPatientButton",
                                  "usePatientButton"})
            if (button(lName)->isEnabled())
                lEnabled << QLatin1String(lName);
        return lEnabled.join(QLatin1Char(' '));
    }
    // The page flags placeholder text such as "<None Entered>" with the dynamic property
    // "NotSpecified".
    bool notSpecified(const char *aName) { return label(aName)->property("NotSpecified").toBool(); }
};

// Types like a keyboard, one key event per character (QTest maps only ASCII to keys).
void typeText(QWidget *aWidget, const QString &aText)
{
    for (const QChar lChar : aText) {
        if (lChar.unicode() < 128) {
            // An ASCII character maps to a key and is sent as a plain key click.
            QTest::keyClick(aWidget, lChar.toLatin1());
        } else {
            // Any other character is sent as a press and release with Key_unknown and the
            // character as text, which a line edit still inserts, for example "ö".
            QTest::sendKeyEvent(QTest::Press, aWidget, Qt::Key_unknown, QString(lChar), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, aWidget, Qt::Key_unknown, QString(lChar), Qt::NoModifier);
        }
    }
}

// Going home and adding a patient are offered even with nobody selected.
const QString AlwaysEnabled = QStringLiteral("backToMainScreenButton addPatientButton");
const QString AllEnabled = QStringLiteral("backToMainScreenButton addPatientButton editPatientButton viewPatientButton usePatientButton");

} // namespace

class TstPatientSearchForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered by name as well, so signals carrying a FerovanPid can be spied and queued.
        qRegisterMetaType<Veskar::FerovanPid>("Veskar::FerovanPid");
    }

    void init()
    {
        // Cleared before every test, so saved column widths and the stored patient count of one
        // test cannot reach the next.
        FvShellTest::clearSettings();
    }

    void withoutPatientsNothingCanBeChosen()
    {
        ModelFixture lFixture(QStringLiteral("search_empty"));
        QVERIFY(lFixture.isReady());
        Page lPage;
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("0 Matching Patient(s)"));
        QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("<Please select a patient>"));
        QVERIFY(lPage.notSpecified("nameValue"));
        QCOMPARE(lPage.enabledActions(), AlwaysEnabled);
        // Even an empty list writes its count, 0, to the settings.
        QCOMPARE(QSettings().value(QStringLiteral("numberOfPatients")).toInt(), 0);
        QVERIFY(lPage.edit("firstNameEdit")->hasFocus());
        // The page starts sorted by surname, ascending.
        QCOMPARE(lPage.table->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(lPage.table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    void theBoxShowsTheSelectedPatient_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("all details") << true;
        QTest::newRow("nothing but an identifier") << false;
    }
    void theBoxShowsTheSelectedPatient()
    {
        QFETCH(bool, complete);
        ModelFixture lFixture(QStringLiteral("search_box"));
        QVERIFY(lFixture.isReady());
        // The birthday falls tomorrow, so the patient is still 39, not 40.
        const QDate lBirth = QDate::currentDate().addYears(-40).addDays(1);
        if (complete)
            QVERIFY(PatientRecords::add(lFixture, "Brown", "Alice", lBirth, 0, 0, "MR-1", "Bath", SexMale).isValid());
        else
            QVERIFY(lFixture.exec(QStringLiteral("INSERT INTO patients (sex) VALUES (5)")));
        Page lPage;
        lPage.clickRow(0);
        QCOMPARE(lPage.enabledActions(), AllEnabled);
        if (complete) {
            QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("Alice Brown"));
            QCOMPARE(lPage.label("addressValue")->text(), QStringLiteral(" Bath"));
            QCOMPARE(lPage.label("medicalRefValue")->text(), QStringLiteral("MR-1"));
            QCOMPARE(lPage.label("ageValue")->text(), QStringLiteral("39"));
            QCOMPARE(lPage.label("dobValue")->text(), QLocale().toString(lBirth, shortDateFormat(QLocale())));
            QCOMPARE(lPage.label("sexValue")->text(), QStringLiteral("Male"));
        } else {
            for (const char *lName : {"nameValue", "addressValue", "medicalRefValue"})
                QCOMPARE(lPage.label(lName)->text(), QStringLiteral("<None Entered>"));
            QCOMPARE(lPage.label("ageValue")->text(), QStringLiteral("?"));
            QCOMPARE(lPage.label("dobValue")->text(), QString());
            // A stored sex of 5 shows as Female.
            QCOMPARE(lPage.label("sexValue")->text(), QStringLiteral("Female"));
        }
        // The three text labels carry the NotSpecified flag exactly when their value is missing.
        for (const char *lName : {"nameValue", "addressValue", "medicalRefValue"})
            QCOMPARE(lPage.notSpecified(lName), !complete);
    }

    void typingSearchesWithAllThreeFields_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("expected");
        // The search is a case-insensitive substring match: "ro" finds Brown, brown and Crofts.
        QTest::newRow("surname fragment") << "" << "ro" << "" << QStringList{"Alice Brown", "Bob brown", "Carl Crofts"};
        QTest::newRow("with a first name") << "li" << "ro" << "" << QStringList{"Alice Brown"};
        // The reference fragment narrows the same surname search to Crofts, whose reference is
        // "XX-3".
        QTest::newRow("with a reference") << "" << "ro" << "x-" << QStringList{"Carl Crofts"};
        // Case folding also covers letters outside ASCII: "öL" finds Ölberg and "ÉLI" finds Élise.
        QTest::newRow("umlaut in either case") << "" << QString::fromUtf8("öL") << ""
                                               << QStringList{QString::fromUtf8("Zoë Ölberg")};
        QTest::newRow("accent in either case") << QString::fromUtf8("ÉLI") << "" << ""
                                               << QStringList{QString::fromUtf8("Élise Martin")};
        // "%" is searched for as a letter, not as a wildcard, so it matches nobody. A first name
        // of one blank matches nobody because blanks are kept in the search.
        QTest::newRow("wildcards are letters") << "" << "%" << "" << QStringList{};
        QTest::newRow("blanks are searched for") << " " << "" << "" << QStringList{};
    }
    void typingSearchesWithAllThreeFields()
    {
        QFETCH(QString, first);
        QFETCH(QString, surname);
        QFETCH(QString, reference);
        QFETCH(QStringList, expected);
        ModelFixture lFixture(QStringLiteral("search_typing"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Brown", "Alice", QDate(1950, 1, 1), 0, 0, "AB-1").isValid());
        QVERIFY(PatientRecords::add(lFixture, "brown", "Bob", QDate(1951, 1, 1), 0, 0, "AB-2").isValid());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl", QDate(1952, 1, 1), 0, 0, "XX-3").isValid());
        QVERIFY(PatientRecords::add(lFixture, QString::fromUtf8("Ölberg"), QString::fromUtf8("Zoë")).isValid());
        QVERIFY(PatientRecords::add(lFixture, "Martin", QString::fromUtf8("Élise")).isValid());
        Page lPage;
        QCOMPARE(lPage.rows().size(), 5);

        // Key events from typeText reach the fields only while the window is active.
        lPage.form.activateWindow();
        typeText(lPage.edit("medicalReferenceEdit"), reference);
        typeText(lPage.edit("firstNameEdit"), first);
        typeText(lPage.edit("secondNameEdit"), surname);
        QStringList lRows = lPage.rows();
        // Equal surnames in either order: the table sorts by surname only.
        if (expected.size() == 3)
            std::sort(lRows.begin(), lRows.begin() + 2);
        QCOMPARE(lRows, expected);
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("%1 Matching Patient(s)").arg(expected.size()));
        // The busy cursor set for a search must be gone once it ends.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        // Cleared fields list everyone again.
        for (const char *lName : {"firstNameEdit", "secondNameEdit", "medicalReferenceEdit"})
            lPage.edit(lName)->clear();
        QCOMPARE(lPage.rows().size(), 5);
    }

    void patientChangesReloadAndKeepTheSelection()
    {
        ModelFixture lFixture(QStringLiteral("search_hints"));
        QVERIFY(lFixture.isReady());
        const Patient lCarl = PatientRecords::add(lFixture, "Crofts", "Carl");
        QVERIFY(PatientRecords::add(lFixture, "Dyer", "Dan").isValid());
        Page lPage;
        lPage.clickRow(lPage.rowOf("Carl"));
        QCOMPARE(lPage.selectedRow(), 0);
        QCOMPARE(lPage.form.selectedPatient().pId(), lCarl.pId());

        // Added through the model (hint 1, from the model's thread): Carl moves down a row.
        QVERIFY(PatientRecords::add(lFixture, "Abbot", "Ann").isValid());
        // The reload comes through the event loop after the model's notice, so the check waits for
        // it.
        QTRY_COMPARE(lPage.rows().size(), 3);
        QCOMPARE(lPage.rowOf("Carl"), 1);
        QCOMPARE(lPage.selectedRow(), 1);
        QCOMPARE(lPage.form.selectedPatient().pId(), lCarl.pId());
        QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("Carl Crofts"));

        // Hint 2 reloads with the current fragments too.
        lPage.edit("secondNameEdit")->setText(QStringLiteral("o"));
        QCOMPARE(lPage.rows().size(), 2);
        // These rows are inserted with SQL, past the model, so no notice comes from them. The page
        // sees them only when the hint is handled. With the surname fragment "o", the list grows
        // from Abbot and Crofts to include Bolt, but not Xu.
        QVERIFY(lFixture.exec(QStringLiteral("INSERT INTO patients (given_name, family_name, family_folded)"
                                             " VALUES ('Bo', 'Bolt', 'bolt'), ('Xi', 'Xu', 'xu')")));
        DatabaseChangeEvent lEdited(DatabaseChangeEvent::PatientEdited);
        lPage.form.changeEventHandler(lEdited);
        QTRY_COMPARE(lPage.rows().size(), 3);
        QCOMPARE(lPage.selectedRow(), lPage.rowOf("Carl"));

        // Hint 9 (the audit trail) does not reload.
        QVERIFY(lFixture.exec(QStringLiteral("INSERT INTO patients (given_name, family_name, family_folded)"
                                             " VALUES ('Oz', 'Ober', 'ober')")));
        // Ober would match "o", so a reload would show four rows. Still showing three proves no
        // reload happened.
        const int lReloads = lPage.form.reloadCount();
        DatabaseChangeEvent lAudit(DatabaseChangeEvent::AuditChanged);
        // Told on the GUI thread, the form would have asked for its reload before this returns.
        lPage.form.changeEventHandler(lAudit);
        QCOMPARE(lPage.form.reloadCount(), lReloads);
        QCOMPARE(lPage.rows().size(), 3);

        // A reload that no longer lists the patient leaves nothing selected.
        lPage.edit("secondNameEdit")->setText(QStringLiteral("bolt"));
        // Only Bolt matches "bolt", so Carl drops out and the selection goes with him.
        QCOMPARE(lPage.selectedRow(), -1);
        QCOMPARE(lPage.form.selectedPatient().pId(), FerovanPid(-1));
        QCOMPARE(lPage.enabledActions(), AlwaysEnabled);
    }

    // Changes while the page is hidden (the operator is testing) are read once, when the
    // page is shown again, keeping the patient selected.
    void aHiddenPageReadsTheListOnceWhenShown()
    {
        ModelFixture lFixture(QStringLiteral("search_hidden"));
        QVERIFY(lFixture.isReady());
        const Patient lCarl = PatientRecords::add(lFixture, "Crofts", "Carl");
        QVERIFY(lCarl.isValid());
        Page lPage;
        lPage.clickRow(0);
        QSignalSpy lResets(lPage.table->model(), &QAbstractItemModel::modelReset);
        lPage.form.hide();
        // The count of reload requests taken while hidden.
        const int lReloads = lPage.form.reloadCount();

        QVERIFY(PatientRecords::add(lFixture, "Abbot", "Ann").isValid());
        QVERIFY(PatientRecords::add(lFixture, "Baker", "Bea").isValid());
        // Two stored patients give two reload requests while hidden, but no model reset. The table
        // keeps its old single row.
        QTRY_COMPARE(lPage.form.reloadCount(), lReloads + 2);
        QVERIFY(lPage.form.isReloadPending());
        QCOMPARE(lResets.count(), 0);
        QCOMPARE(lPage.rows(), QStringList{"Carl Crofts"});

        lPage.form.show();
        // Showing the page runs one reload for both requests, not one each.
        QCOMPARE(lResets.count(), 1);
        QVERIFY(!lPage.form.isReloadPending());
        QCOMPARE(lPage.rows(), (QStringList{"Ann Abbot", "Bea Baker", "Carl Crofts"}));
        // Carl, still selected, moves to row 2 behind Abbot and Baker.
        QCOMPARE(lPage.selectedRow(), 2);
        QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("Carl Crofts"));
        QCOMPARE(lPage.enabledActions(), AllEnabled);
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("3 Matching Patient(s)"));
    }

    void aSavedResultUpdatesTheTestCounts()
    {
        ModelFixture lFixture(QStringLiteral("search_result"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = PatientRecords::add(lFixture, "Tested", "Tess", QDate(1970, 1, 1), 2, 1);
        Page lPage;
        QCOMPARE(lPage.table->model()->index(0, 3).data().toString(), QStringLiteral("2/1"));

        // The driver is switched to manual, with an outcome set, so the test can run it to the end
        // at once.
        MPTestDriver::setManual(true);
        MPTestDriver::setOutcome(MPTestDriver::Succeed);
        Patient lUnderTest;
        QCOMPARE(Model::instance()->setPatientUnderTest(lPatient.pId(), EyeRight, lUnderTest), 0);
        Model::instance()->clearCurrentResult();
        Instrument::instance()->setState(Instrument::Ready);
        // A right-eye test for the stored patient is started, run to its end and saved as operator
        // "op".
        QCOMPARE(Model::instance()->startMPTest(lPatient.pId(), EyeRight, true), 0);
        MPTestDriver::runToEnd();
        QCOMPARE(Model::instance()->saveCurrentResultToDb("op"), 0);
        // The saved right-eye result raises the count from 2/1 to 3/1 once the model's notice
        // reloads the page.
        QTRY_COMPARE(lPage.table->model()->index(0, 3).data().toString(), QStringLiteral("3/1"));
        // Drains the remaining notices, so none arrives after this test's database is gone.
        MPTestDriver::waitForEvents();
    }

    void theSelectionSurvivesLeavingThePage()
    {
        ModelFixture lFixture(QStringLiteral("search_show"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        QVERIFY(PatientRecords::add(lFixture, "Dyer", "Dan").isValid());
        Page lPage;
        // Row 1 is Dyer, behind Crofts in surname order. The "y" fragment then lists Dan alone.
        lPage.clickRow(1);
        lPage.edit("secondNameEdit")->setText(QStringLiteral("y")); // reloads and selects Dan again
        lPage.form.hide();
        lPage.form.show();
        QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("Dan Dyer"));
        QCOMPARE(lPage.enabledActions(), AllEnabled);
    }

    // Ctrl+Space takes the selection away and leaves the row current: coming back to the page
    // must not offer the actions for nobody (an edit of patient -1 fails with "Error 3").
    void actionsFollowASelectedPatientOnly()
    {
        ModelFixture lFixture(QStringLiteral("search_deselect"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        Page lPage;
        lPage.clickRow(0);
        QCOMPARE(lPage.enabledActions(), AllEnabled);
        // Ctrl+Space toggles the selection of the current row off while the row stays current.
        QTest::keyClick(lPage.table, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(lPage.selectedRow(), -1);
        QVERIFY(lPage.table->currentIndex().isValid());
        QCOMPARE(lPage.enabledActions(), AlwaysEnabled);

        lPage.form.hide();
        lPage.form.show();
        QCOMPARE(lPage.enabledActions(), AlwaysEnabled);
        QCOMPARE(lPage.label("nameValue")->text(), QStringLiteral("<Please select a patient>"));
        QSignalSpy lEdits(&lPage.form, &PatientSearchForm::signal_EditExistingPatient);
        // Calling the slot directly goes past the disabled button, so the slot's own check is what
        // stops the edit.
        QVERIFY(QMetaObject::invokeMethod(&lPage.form, "on_editPatientButton_clicked"));
        QCOMPARE(lEdits.count(), 0);
    }

    // Names, addresses and references are the operator's text: "<b>Ann</b>" is a name to show as
    // it stands, never bold.
    void patientDataIsShownAsPlainText()
    {
        ModelFixture lFixture(QStringLiteral("search_plain"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "<i>Lee</i>", "<b>Ann</b>", QDate(1950, 1, 1), 0, 0, "<u>MR-1</u>",
                                    "<s>Bath</s>")
                    .isValid());
        Page lPage;
        lPage.clickRow(0);
        // The stored markup must come back character for character, with the address's leading
        // blank as the page shows it.
        const QMap<const char *, QString> lShown{{"nameValue", QStringLiteral("<b>Ann</b> <i>Lee</i>")},
                                                 {"addressValue", QStringLiteral(" <s>Bath</s>")},
                                                 {"medicalRefValue", QStringLiteral("<u>MR-1</u>")}};
        for (auto lValue = lShown.cbegin(); lValue != lShown.cend(); ++lValue) {
            QLabel *lLabel = lPage.label(lValue.key());
            QCOMPARE(lLabel->text(), lValue.value());
            // A label counts as showing text as typed if it is plain text, or automatic text that
            // Qt would not take for rich text.
            const bool lAsTyped = lLabel->textFormat() == Qt::PlainText
                                  || (lLabel->textFormat() == Qt::AutoText && !Qt::mightBeRichText(lLabel->text()));
            QVERIFY2(lAsTyped, lValue.key());
        }
    }

    // A search the database could not run must not read like one that found nobody, or the
    // operator enrols the patient a second time.
    void aFailedSearchSaysSo()
    {
        ModelFixture lFixture(QStringLiteral("search_failed"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        Page lPage;
        QLabel *lCount = lPage.label("matchingPatientsLabel");
        QCOMPARE(lCount->text(), QStringLiteral("1 Matching Patient(s)"));

        // Renaming a column the search reads makes the next query fail.
        QVERIFY(lFixture.exec(QStringLiteral("ALTER TABLE patients RENAME COLUMN tests_left TO tests_gone")));
        lPage.edit("secondNameEdit")->setText(QStringLiteral("Cro"));
        // The failure text replaces the count and marks the label with SmallError instead of
        // SmallWarning.
        QVERIFY2(lCount->text().startsWith(QStringLiteral("The patient search failed (error ")), qPrintable(lCount->text()));
        QVERIFY(lCount->text().contains(QStringLiteral("patients may be missing from the list")));
        QVERIFY(lCount->property("SmallError").toBool());
        QVERIFY(!lCount->property("SmallWarning").toBool());

        // Once the column is back, the next search shows the count again, with SmallWarning back
        // and SmallError gone.
        QVERIFY(lFixture.exec(QStringLiteral("ALTER TABLE patients RENAME COLUMN tests_gone TO tests_left")));
        lPage.edit("secondNameEdit")->setText(QStringLiteral("Crof"));
        QCOMPARE(lCount->text(), QStringLiteral("1 Matching Patient(s)"));
        QVERIFY(lCount->property("SmallWarning").toBool());
        QVERIFY(!lCount->property("SmallError").toBool());
    }

    // A NUL character pasted into a search field is dropped: the database could not search
    // for it.
    void aPastedNulCharacterIsDropped()
    {
        ModelFixture lFixture(QStringLiteral("search_nul"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        QVERIFY(PatientRecords::add(lFixture, "Dyer", "Dan").isValid());
        Page lPage;
        // The clipboard holds "Cr", a NUL and "of". The field keeps "Crof", which lists Crofts
        // only.
        QGuiApplication::clipboard()->setText(QStringLiteral("Cr") + QChar(0) + QStringLiteral("of"));
        lPage.edit("secondNameEdit")->paste();
        QCOMPARE(lPage.edit("secondNameEdit")->text(), QStringLiteral("Crof"));
        QCOMPARE(lPage.rows(), QStringList{"Carl Crofts"});
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("1 Matching Patient(s)"));
    }

    void theTestsColumnSortsByTheSum()
    {
        ModelFixture lFixture(QStringLiteral("search_tests"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "A", "One", QDate(), 3, 1).isValid());
        QVERIFY(PatientRecords::add(lFixture, "B", "Two", QDate(), 0, 5).isValid());
        QVERIFY(PatientRecords::add(lFixture, "C", "Three", QDate(), 2, 0).isValid());
        Page lPage;
        QHeaderView *lHeader = lPage.table->horizontalHeader();
        // Clicks 10 pixels into the header of section 3, the tests column, to sort by it.
        QTest::mouseClick(lHeader->viewport(), Qt::LeftButton, {}, QPoint(lHeader->sectionViewportPosition(3) + 10, 5));
        QCOMPARE(lHeader->sortIndicatorSection(), 3);
        QStringList lTests;
        for (int lRow = 0; lRow < 3; ++lRow)
            lTests << lPage.table->model()->index(lRow, 3).data().toString();
        // The sums are 2 for "2/0", 4 for "3/1" and 5 for "0/5", in ascending order.
        QCOMPARE(lTests, (QStringList{"2/0", "3/1", "0/5"}));
        // A reload keeps the order the operator chose.
        lPage.edit("firstNameEdit")->setText(QStringLiteral("o"));
        QCOMPARE(lPage.table->model()->index(0, 3).data().toString(), QStringLiteral("3/1"));
    }

    void actionsLeadOn_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("emitted");
        // The home button asks for page 0. The view and test buttons both ask for the test screen,
        // with false and true.
        QTest::newRow("home") << "backToMainScreenButton" << "Ctrl+Alt+H" << "page 0";
        QTest::newRow("add") << "addPatientButton" << "Ctrl+Alt+N" << "add";
        QTest::newRow("edit") << "editPatientButton" << "Ctrl+Alt+E" << "edit";
        QTest::newRow("view") << "viewPatientButton" << "Ctrl+Alt+V" << "test false";
        QTest::newRow("test") << "usePatientButton" << "Ctrl+Alt+T" << "test true";
    }
    void actionsLeadOn()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, shortcut);
        QFETCH(QString, emitted);
        ModelFixture lFixture(QStringLiteral("search_actions"));
        QVERIFY(lFixture.isReady());
        const Patient lPatient = PatientRecords::add(lFixture, "Crofts", "Carl");
        Page lPage;
        // Each signal is recorded as a short string. The handlers add the id, or a "?", whenever a
        // signal names a patient other than the stored one.
        QStringList lSignals;
        connect(&lPage.form, &PatientSearchForm::signal_RequestPageSwitch, this,
                [&](int aPage) { lSignals << QStringLiteral("page %1").arg(aPage); });
        connect(&lPage.form, &PatientSearchForm::signal_AddNewPatient, this, [&]() { lSignals << QStringLiteral("add"); });
        connect(&lPage.form, &PatientSearchForm::signal_EditExistingPatient, this, [&](FerovanPid aId) {
            lSignals << (aId == lPatient.pId() ? QStringLiteral("edit") : QStringLiteral("edit %1").arg(aId));
        });
        connect(&lPage.form, &PatientSearchForm::signal_RequestNewTestScreen, this, [&](FerovanPid aId, bool aNew) {
            lSignals << QStringLiteral("test %1").arg(aNew ? "true" : "false") + (aId == lPatient.pId() ? "" : "?");
        });
        QPushButton *lButton = lPage.button(qPrintable(buttonName));
        QCOMPARE(lButton->shortcut(), QKeySequence(shortcut));
        // The buttons show no text, so the tooltip must name the shortcut in brackets at its end.
        QVERIFY(lButton->text().isEmpty());
        QVERIFY(lButton->toolTip().endsWith(QStringLiteral("(%1)").arg(shortcut)));
        lPage.clickRow(0);
        lPage.form.activateWindow();
        // Window shortcuts fire only while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&lPage.form));
        QTest::keySequence(&lPage.form, QKeySequence(shortcut));
        // A shortcut animates the click, which comes a moment later.
        QTRY_COMPARE(lSignals, QStringList{emitted});
    }

    void doubleClickTestsThatRow()
    {
        ModelFixture lFixture(QStringLiteral("search_double"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        const Patient lDan = PatientRecords::add(lFixture, "Dyer", "Dan");
        Page lPage;
        lPage.clickRow(0);
        QSignalSpy lTests(&lPage.form, &PatientSearchForm::signal_RequestNewTestScreen);
        // Clicking a cell in the date column shows the double click works anywhere in the row, not
        // only on the name.
        const QPoint lDanCell = lPage.table->visualRect(lPage.table->model()->index(lPage.rowOf("Dan"), 2)).center();
        // A double click is a click and then the second press.
        QTest::mouseClick(lPage.table->viewport(), Qt::LeftButton, {}, lDanCell);
        QTest::mouseDClick(lPage.table->viewport(), Qt::LeftButton, {}, lDanCell);
        // The earlier click on Carl's row and Dan's first click emit nothing. Only the double
        // click asks for a new test, for Dan, with true.
        QCOMPARE(lTests.count(), 1);
        QCOMPARE(lTests.first().at(0).value<FerovanPid>(), lDan.pId());
        QCOMPARE(lTests.first().at(1).toBool(), true);
    }

    void anInvalidPatientIsNeverTested()
    {
        ModelFixture lFixture(QStringLiteral("search_invalid"));
        QVERIFY(lFixture.isReady());
        Page lPage;
        QSignalSpy lTests(&lPage.form, &PatientSearchForm::signal_RequestNewTestScreen);
        ModalBoxAnswerer lAnswerer;
        // One Ok is queued for each of the two message boxes the slots are expected to open.
        lAnswerer.pressButton(QMessageBox::Ok);
        lAnswerer.pressButton(QMessageBox::Ok);
        // With no patient selected the actions are disabled; their slots still refuse.
        QVERIFY(QMetaObject::invokeMethod(&lPage.form, "on_usePatientButton_clicked"));
        QVERIFY(QMetaObject::invokeMethod(&lPage.form, "on_viewPatientButton_clicked"));
        QCOMPARE(lTests.count(), 0);
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // The first box is a critical error saying the record is not valid.
        QCOMPARE(lAnswerer.seen().first().title, QStringLiteral("Error starting the test"));
        QCOMPARE(lAnswerer.seen().first().text, QStringLiteral("Patient record is not valid."));
        QCOMPARE(lAnswerer.seen().first().icon, QMessageBox::Critical);
    }

    // A right click, as the operator gives it: on a row that was not selected the menu acts on
    // that row's patient; below the last row no menu opens.
    void theContextMenuOpensOnRowsOnly()
    {
        ModelFixture lFixture(QStringLiteral("search_menu"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl").isValid());
        const Patient lDan = PatientRecords::add(lFixture, "Dyer", "Dan");
        Page lPage;
        lPage.clickRow(lPage.rowOf("Carl"));
        QSignalSpy lTests(&lPage.form, &PatientSearchForm::signal_RequestNewTestScreen);
        QStringList lEntries;
        bool lMenuSeen = false;
        // Reads the open menu and chooses "Test Patient" (or closes it when there is none).
        QTimer lWatch;
        // Every 20 ms the handler looks for an open popup menu. It records each entry, marking
        // those without an icon, and triggers "Test Patient" if present; otherwise it just closes
        // the menu.
        connect(&lWatch, &QTimer::timeout, this, [&]() {
            if (auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                lMenuSeen = true;
                for (QAction *lAction : lMenu->actions()) {
                    lEntries << lAction->text() + (lAction->icon().isNull() ? " (no icon)" : "");
                    if (lAction->text() == QLatin1String("Test Patient")) {
                        lMenu->close();
                        lAction->trigger();
                        return;
                    }
                }
                lMenu->close();
            }
        });
        lWatch.start(20);
        // Through the window, so that the press also brings the context menu event; the menu
        // runs (and is answered) before the click returns.
        const auto lRightClick = [&](const QPoint &aInViewport) {
            QTest::mouseClick(lPage.form.windowHandle(), Qt::RightButton, {},
                              lPage.table->viewport()->mapTo(&lPage.form, aInViewport));
        };

        // 5 pixels above the viewport's bottom lies below the two rows, as the following check
        // confirms.
        const QPoint lEmpty(20, lPage.table->viewport()->height() - 5);
        QVERIFY(!lPage.table->indexAt(lEmpty).isValid());
        lRightClick(lEmpty);
        QVERIFY(!lMenuSeen);

        lRightClick(lPage.table->visualRect(lPage.table->model()->index(lPage.rowOf("Dan"), 1)).center());
        QVERIFY(lMenuSeen);
        QCOMPARE(lEntries, (QStringList{"Edit Patient Details", "View Patient Results", "Test Patient"}));
        QCOMPARE(lTests.count(), 1);
        QCOMPARE(lTests.first().at(0).value<FerovanPid>(), lDan.pId());
        // The right click also selected Dan's row, so the menu acted on the row clicked.
        QCOMPARE(lPage.selectedRow(), lPage.rowOf("Dan"));
    }

    void columnWidthsAreKept()
    {
        ModelFixture lFixture(QStringLiteral("search_widths"));
        QVERIFY(lFixture.isReady());
        // Widths are read from one setting per column, "patientsearchdlg.col" followed by the
        // column number.
        QSettings().setValue(QStringLiteral("patientsearchdlg.col1"), 211);
        QSettings().setValue(QStringLiteral("patientsearchdlg.col2"), 3);
        {
            Page lPage;
            QHeaderView *lHeader = lPage.table->horizontalHeader();
            QCOMPARE(lHeader->sectionSize(1), 211);
            // Too narrow for its title: widened so the title shows.
            QVERIFY(lHeader->sectionSize(2) > 30);
            // Missing settings give the defaults, or the title's width where that is more.
            const int lDefaults[] = {90, 120, 100, 132, 125};
            for (int lColumn : {0, 3, 4})
                QVERIFY2(lHeader->sectionSize(lColumn) >= lDefaults[lColumn], qPrintable(QString::number(lColumn)));
            QVERIFY(lHeader->stretchLastSection());
            QVERIFY(!lHeader->sectionsMovable());
            // Resized inside the scope, so the width must reach the settings by the time the page
            // is gone.
            lHeader->resizeSection(4, 177);
        }
        QCOMPARE(QSettings().value(QStringLiteral("patientsearchdlg.col4")).toInt(), 177);
        // The width that was not changed is written back as read.
        QCOMPARE(QSettings().value(QStringLiteral("patientsearchdlg.col1")).toInt(), 211);
    }

    // The main window does not grow beyond its smallest size, so the page must fit its row
    // of age, date of birth and gender into that width with the widest texts it meets: a
    // three-digit age, the longer gender, long short-date formats and the German labels. Fonts
    // differ between systems, so the page keeps room to spare. With FV_SCREENSHOT_DIR set the
    // page is also saved there as a picture to look at.
    void theAgeDateAndGenderAreNeverCut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("birth"); // always with the whole year
        // Three locales whose short dates come out with all four year digits. With two languages
        // this gives six rows.
        const std::pair<const char *, const char *> lDates[] = {
            {"C", "30 Sep 1905"}, {"hr_HR", "30. 09. 1905."}, {"de_DE", "30.09.1905"}};
        for (const char *lLanguage : {"en", "de"})
            for (const auto &lDate : lDates)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 dates").arg(lLanguage, lDate.first)))
                    << lLanguage << lDate.first << lDate.second;
    }
    void theAgeDateAndGenderAreNeverCut()
    {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, birth);
        // The main window's smallest page area (990 x 759, less menu and status bar).
        const QSize lPageSize(990, 700);
        // The selected-patient box must have at least 50 pixels more than its minimum size hint,
        // to allow for fonts that are larger on other systems.
        const int lRoomToSpare = 50;
        ModelFixture lFixture(QStringLiteral("search_cut"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Lindqvist-Montgomery", "Alexandra", QDate(1905, 9, 30), 0, 0,
                                    "MR-2024-000417", "Newcastle upon Tyne", SexMale)
                    .isValid());
        // The default locale, translator and stylesheet are process-wide. They are put back at the
        // end, so later tests start as before.
        const QLocale lDefault;
        QLocale::setDefault(QLocale(locale));
        QTranslator lTranslator;
        // English needs no translator; other languages load theirs from the languages folder.
        if (language != QLatin1String("en")) {
            QVERIFY(lTranslator.load(QStringLiteral("FerovanII_") + language, QStringLiteral(FV_LANGUAGES)));
            QCoreApplication::installTranslator(&lTranslator);
        }
        // The program's own stylesheet is applied, since its fonts and spacing decide how wide the
        // labels come out.
        QFile lStyle(QStringLiteral(":/files/ferovaniistylesheet"));
        QVERIFY(lStyle.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(lStyle.readAll()));
        {
            // The page fills a window with no margins, fixed at the page size, as in the main
            // window.
            QWidget lWindow;
            auto *lLayout = new QVBoxLayout(&lWindow);
            lLayout->setContentsMargins(0, 0, 0, 0);
            auto *lForm = new PatientSearchForm(QString(), true, &lWindow);
            lLayout->addWidget(lForm);
            lWindow.setFixedSize(lPageSize);
            lWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
            auto *lTable = lForm->findChild<QTableView *>(QStringLiteral("patientList"));
            QTRY_COMPARE(lTable->model()->rowCount(), 1);
            lTable->selectRow(0);
            QCOMPARE(lForm->findChild<QLabel *>(QStringLiteral("dobValue"))->text(), birth);
            auto *lBox = lForm->findChild<QWidget *>(QStringLiteral("selectedPatient"));
            QTRY_VERIFY2(lBox->width() - lBox->minimumSizeHint().width() >= lRoomToSpare,
                         qPrintable(QStringLiteral("the box needs %1 of its %2 pixels")
                                        .arg(lBox->minimumSizeHint().width())
                                        .arg(lBox->width())));
            for (const char *lName : {"ageLabel", "ageValue", "dobLabel", "dobValue", "sexLabel", "sexValue"}) {
                QLabel *lLabel = lForm->findChild<QLabel *>(QLatin1String(lName));
                // Each label must be at least as wide as its text, or the text is cut.
                QTRY_VERIFY2(lLabel->width() >= lLabel->fontMetrics().horizontalAdvance(lLabel->text()),
                             qPrintable(QStringLiteral("%1 cut: \"%2\" needs %3, has %4")
                                            .arg(QLatin1String(lName), lLabel->text())
                                            .arg(lLabel->fontMetrics().horizontalAdvance(lLabel->text()))
                                            .arg(lLabel->width())));
            }
            // The picture is saved only when FV_SCREENSHOT_DIR is set, named by language and
            // locale.
            const QByteArray lFolder = qgetenv("FV_SCREENSHOT_DIR");
            if (!lFolder.isEmpty()) {
                QDir().mkpath(QString::fromLocal8Bit(lFolder));
                QVERIFY(lWindow.grab().save(QStringLiteral("%1/patient_search_%2_%3.png")
                                                .arg(QString::fromLocal8Bit(lFolder), language, locale)));
            }
        }
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&lTranslator);
        QLocale::setDefault(lDefault);
    }

    // Under the system locale of each of its runs (tst_patient_search_form_de_DE and the
    // others), as the program meets it: the list and the selected patient's box give the year
    // of birth in full.
    void theYearOfBirthIsShownInFull()
    {
        const QString lRun = FvShellTest::systemLocaleRun();
        // Outside the runs under a system locale the name is empty and the test is skipped.
        if (lRun.isEmpty())
            QSKIP("checked in the runs under a system locale");
        QCOMPARE(QLocale::system().name(), lRun);
        // All three forms show 1961 in full, including the US month-first form.
        const QHash<QString, QString> lBirths{{"de_DE", "17.05.1961"}, {"en_GB", "17/05/1961"}, {"en_US", "5/17/1961"}};
        QVERIFY2(lBirths.contains(lRun), qPrintable(lRun));
        ModelFixture lFixture(QStringLiteral("search_year"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Weber", "Anna", QDate(1961, 5, 17)).isValid());
        Page lPage;
        QTRY_COMPARE(lPage.table->model()->rowCount(), 1);
        // The table and the box both show the same full-year date.
        QCOMPARE(lPage.table->model()->index(0, 2).data().toString(), lBirths[lRun]);
        lPage.clickRow(0);
        QCOMPARE(lPage.label("dobValue")->text(), lBirths[lRun]);
    }

    // Every keystroke lists anew; the number of listed patients reaches the settings file once
    // the search rests, not with each key: the file is not rewritten while the user types.
    void theListedCountIsWrittenOnceTheSearchRests()
    {
        ModelFixture lFixture(QStringLiteral("search_count"));
        QVERIFY(lFixture.isReady());
        for (const char *lFamily : {"Kahn", "Kuhn", "Kuster", "Smith"})
            QVERIFY(PatientRecords::add(lFixture, lFamily, "Ann").isValid());
        const QByteArray lFile = QFile::encodeName(QSettings().fileName());
        // Reads the settings file as text and parses the number after "numberOfPatients=" (17
        // characters) up to the end of its line. Gives -1 when the file or the key is missing.
        const auto lStored = [&lFile]() {
            QFile lSettings(QString::fromLocal8Bit(lFile));
            const QByteArray lText = lSettings.open(QIODevice::ReadOnly) ? lSettings.readAll() : QByteArray();
            const int lAt = lText.indexOf("numberOfPatients=");
            return lAt < 0 ? -1 : lText.mid(lAt + 17, lText.indexOf('\n', lAt) - lAt - 17).toInt();
        };
        // The file is replaced by each write.
        const auto lVersion = [&lFile]() {
            // The file's inode serves as its version: a rewrite replaces the file, so the inode
            // changes.
            struct stat lStat;
            return ::stat(lFile.constData(), &lStat) == 0 ? qint64(lStat.st_ino) : qint64(-1);
        };
        Page lPage;
        // The first load writes all four patients.
        QTRY_COMPARE(lStored(), 4);
        const qint64 lBefore = lVersion();
        int lRewrites = 0;
        // "k" lists Kahn, Kuhn and Kuster, "ku" Kuhn and Kuster, and "kus" Kuster alone. Each key
        // changes the shown count, and each is checked for a rewrite straight away.
        for (const char *lKey : {"k", "u", "s"}) {
            const QString lShown = lPage.label("matchingPatientsLabel")->text();
            QTest::keyClicks(lPage.edit("secondNameEdit"), QLatin1String(lKey));
            QTRY_VERIFY(lPage.label("matchingPatientsLabel")->text() != lShown);
            lRewrites += lVersion() != lBefore;
        }
        QCOMPARE(lRewrites, 0);
        // Once typing stops, the last count, 1, reaches the file.
        QTRY_COMPARE(lStored(), 1);
    }

    void aLanguageChangeRetranslatesTheList()
    {
        ModelFixture lFixture(QStringLiteral("search_language"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Crofts", "Carl", QDate(1950, 1, 1), 0, 0, QString(), QString(), SexMale).isValid());
        QVERIFY(PatientRecords::add(lFixture, "Dyer", "Dan").isValid());
        Page lPage;
        lPage.clickRow(0);
        QTranslator lGerman;
        QVERIFY(lGerman.load(QStringLiteral("FerovanII_de"), QStringLiteral(FV_LANGUAGES)));
        // Installing a translator sends the page a language change. The headers, count and labels
        // switch to German, which the checks wait for.
        QCoreApplication::installTranslator(&lGerman);
        QTRY_COMPARE(lPage.table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nachname"));
        // German counts have their own singular and plural forms: 2 gives "passende Patienten" and
        // 1 gives "passender Patient".
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("2 passende Patienten"));
        QCOMPARE(lPage.label("sexValue")->text(), QString::fromUtf8("Männlich"));
        QCOMPARE(lPage.label("nameLabel")->text(), QStringLiteral("Name:"));
        QCOMPARE(lPage.label("addressValue")->text(), QStringLiteral("<Keine Angabe>"));
        lPage.edit("secondNameEdit")->setText(QStringLiteral("cro"));
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("1 passender Patient"));
        QCoreApplication::removeTranslator(&lGerman);
        // Removing the translator switches everything back to English.
        QTRY_COMPARE(lPage.table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Surname"));
        QCOMPARE(lPage.label("matchingPatientsLabel")->text(), QStringLiteral("1 Matching Patient(s)"));
    }
};

FV_SHELL_TEST_MAIN(TstPatientSearchForm)
#include "tst_patient_search_form.moc"
