/*
 * Drives AddPatientForm through its named widgets, as an operator would, against a practice
 * database made for each test function and each data row. init builds a ModelFixture and a page
 * for operator "Ann" in English; cleanup destroys the page before the fixture. ModalBoxAnswerer
 * answers the page's message boxes from its queue, in order, and records their titles; a box
 * nobody queued an answer for is rejected and counted, so the run never hangs. Failures are caused
 * by raw SQL on the fixture's connection, by ModelThroughProxy losing a commit or its answer, and
 * by SilentDesk holding rows from another session.
 */
#include "add_patient_page_driver.h"
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "model_through_proxy.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "patients/clashing_patient_entry.h"
#include "patients/supplements_form.h"
#include "display/display_helpers.h"

#include "model/model.h"

#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextEdit>

#include <memory>

namespace {
// Builds an unstored male John Smith born 17 May 1960 at the given address. Two of these that
// differ only in address are the pair the duplicate and matching tests search between.
Veskar::Patient storedSmith(const std::string &aAddressLine1, const std::string &aCity)
{
    Veskar::Patient lPatient;
    lPatient.setName(Veskar::Name("Smith", "John"));
    lPatient.setSex(Veskar::SexMale);
    lPatient.setDateBirth(Veskar::EDate(1960, 5, 17, false));
    Veskar::Address lAddress;
    lAddress.setAddressLine1(aAddressLine1);
    lAddress.setCity(aCity);
    lPatient.setAddress(lAddress);
    return lPatient;
}

// Reads the patient with this id back through the model. If the read fails it warns and returns a
// patient holding only the id, so a comparison that follows fails where it can be seen instead of
// passing on stale data.
Veskar::Patient readPatient(Veskar::FerovanPid aId)
{
    Veskar::Patient lPatient;
    lPatient.setPId(aId);
    if (Veskar::Model::instance()->getPatient(lPatient, false) != 0)
        qWarning("patient %lld cannot be read", static_cast<long long>(aId));
    return lPatient;
}

} // namespace

// The add or edit patient page against a database of its own: modes, saving, leaving with
// unsaved changes, matching and duplicate patients, and every field kept.
class TstAddPatientForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> mFixture;
    // It must be destroyed before mFixture, because the page works through the model that the
    // fixture's database serves; cleanup keeps that order.
    std::unique_ptr<AddPatientForm> mPage;

    // A new driver on each call; it holds a reference to *mPage, so one kept in a local must not
    // outlive a reset of the page.
    AddPatientPageDriver page() { return AddPatientPageDriver(*mPage); }

    // Counts rows with SQL and does not go through the model. It returns -1 when the query fails,
    // so a comparison with 0, 1, 2 or 3 still fails.
    int storedPatients()
    {
        QSqlQuery lQuery(mFixture->database().connection());
        if (!lQuery.exec(QStringLiteral("SELECT count(*) FROM patients")) || !lQuery.next())
            return -1;
        return lQuery.value(0).toInt();
    }

    // The patient is taken by value and the add gives it its id, which is returned. A failed add
    // returns -1, which tests reject with a check for an id greater than 0.
    Veskar::FerovanPid addStored(Veskar::Patient aPatient)
    {
        if (Veskar::Model::instance()->addThisPatient(aPatient, "test") != 0)
            return -1;
        return aPatient.pId();
    }

private slots:
    // QSignalSpy stores signal arguments as QVariant; without this registration,
    // value<Veskar::FerovanPid>() could not read the id from signal_RequestNewTestScreen.
    void initTestCase() { qRegisterMetaType<Veskar::FerovanPid>("Veskar::FerovanPid"); }

    void init()
    {
        // A new fixture for each test function and each data row, so schema changes, triggers and
        // stored patients never carry over to the next test.
        mFixture.reset(new ModelFixture(QStringLiteral("add_patient")));
        QVERIFY(mFixture->isReady());
        mPage.reset(new AddPatientForm(QStringLiteral("Ann")));
        // The English texts are set, which the comparisons of titles and labels throughout rely
        // on.
        mPage->slot_LanguageChanged(QStringLiteral("en_gb"));
        mPage->resize(990, 690);
    }

    void cleanup()
    {
        // The page first, while the model and database it uses still exist.
        mPage.reset();
        mFixture.reset();
    }

    void addModeStartsBornTodayAndCannotBeTestedYet()
    {
        mPage->startAddPatient();
        QVERIFY(!mPage->isEditMode());
        // A new patient starts with a birth date of today, so its age is 0 until a date is chosen.
        QCOMPARE(toQDate(mPage->editedPatient().dateBirth()), QDate::currentDate());
        QCOMPARE(page().widget<QComboBox>(QStringLiteral("yearCombo"))->currentText(),
                 QString::number(QDate::currentDate().year()));
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
        QVERIFY(!page().isEnabled(QStringLiteral("testPatientButton")));
        QVERIFY(page().isShown(QStringLiteral("descriptionLabel")));
        QVERIFY(!page().isShown(QStringLiteral("editingName")));
        QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                 QStringLiteral("Adding New Patient"));

        page().type(QStringLiteral("givenNameEditor"), QStringLiteral("Ann"));
        page().type(QStringLiteral("familyNameEditor"), QStringLiteral("Jones"));
        // A given name, a surname and a gender are enough to enable Save, but not Save and Test,
        // until the birth date moves.
        page().setGender(1);
        QVERIFY(page().isEnabled(QStringLiteral("saveButton")));
        QVERIFY(!page().isEnabled(QStringLiteral("testPatientButton"))); // an age of 0 years
        // Born in 1970, the patient now has an age above 0, which enables testing.
        page().setDateOfBirth(QDate(1970, 1, 2));
        QVERIFY(page().isEnabled(QStringLiteral("testPatientButton")));
    }

    void saveInAddModeEditsTheNewPatient()
    {
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        // No answer is queued, so a box would be rejected, and its title would make seenTitles
        // non-empty.
        ModalBoxAnswerer lAnswerer;
        QSignalSpy lTests(mPage.get(), &AddPatientForm::signal_RequestNewTestScreen);
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        QCOMPARE(lTests.count(), 0);

        QVERIFY(mPage->isEditMode());
        const Veskar::FerovanPid lId = mPage->editedPatient().pId();
        QVERIFY(lId > 0);
        // The page's copy of the stored patient equals what the database gives back for the new
        // id.
        QVERIFY(mPage->storedPatient() == readPatient(lId));
        QVERIFY(mPage->editedPatient() == mPage->storedPatient());
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
        QVERIFY(page().isEnabled(QStringLiteral("testPatientButton")));
        QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                 QStringLiteral("Editing Existing Patient"));
        QVERIFY(page().isShown(QStringLiteral("editingName")));
        QVERIFY(!page().isShown(QStringLiteral("descriptionLabel")));
        QCOMPARE(storedPatients(), 1);
    }

    void saveAndTestAsksForOneTestOfTheNewPatient()
    {
        // The page is put on screen for this test.
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        ModalBoxAnswerer lAnswerer;
        QSignalSpy lTests(mPage.get(), &AddPatientForm::signal_RequestNewTestScreen);
        page().click(QStringLiteral("testPatientButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        QCOMPARE(lTests.count(), 1);
        // The request carries the new id first and true second.
        const Veskar::FerovanPid lId = lTests.first().at(0).value<Veskar::FerovanPid>();
        QVERIFY(lId > 0);
        QCOMPARE(lTests.first().at(1).toBool(), true);
        QCOMPARE(mPage->editedPatient().pId(), lId);
        QVERIFY(mPage->isEditMode());
        QCOMPARE(storedPatients(), 1);
        // The page now edits the stored patient, and says so: a second Save and Test must
        // not read as enrolling someone new.
        QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                 QStringLiteral("Editing Existing Patient"));
        QVERIFY(page().isShown(QStringLiteral("editingName")));
        QCOMPARE(page().widget<QLabel>(QStringLiteral("editingName"))->text(), QStringLiteral("Ann Jones"));
        QVERIFY(!page().isShown(QStringLiteral("descriptionLabel")));
        // After the save this text speaks of an existing patient, unlike the text shown while
        // adding in matchingPatientsWhileAdding.
        QCOMPARE(page().widget<QLabel>(QStringLiteral("nameClashLabel"))->text(),
                 QStringLiteral("There is at least one existing patient with the same surname and date of birth. "
                                "Select Matching Patients to view potential duplicates."));
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
        // Stored now, so dosages can be added to it, by the page's operator.
        auto *lSupplements = mPage->findChild<SupplementsForm *>();
        QCOMPARE(lSupplements->patient().pId(), lId);
        QCOMPARE(lSupplements->operatorName(), QStringLiteral("Ann"));

        // Tested again without a change: written again (nothing to refuse), one more request.
        page().click(QStringLiteral("testPatientButton"));
        QCOMPARE(lTests.count(), 2);
        QCOMPARE(storedPatients(), 1);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    void leavingWithUnsavedChanges_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("answer");
        // The index of the page asked for: 0 for backToHomeButton and 1 for selectPatient in the
        // rows below; -1 when no switch is asked for.
        QTest::addColumn<int>("page"); // -1: stays
        QTest::addColumn<bool>("saved");
        QTest::newRow("home, no change") << "backToHomeButton" << false << "" << 0 << false;
        QTest::newRow("home, discard") << "backToHomeButton" << true << "Discard" << 0 << false;
        QTest::newRow("home, cancel") << "backToHomeButton" << true << "Cancel" << -1 << false;
        QTest::newRow("home, save") << "backToHomeButton" << true << "Save" << 0 << true;
        QTest::newRow("select patient, discard") << "selectPatient" << true << "Discard" << 1 << false;
        QTest::newRow("select patient, no change") << "selectPatient" << false << "" << 1 << false;
    }
    // QFETCH declares a local named page, which hides the page() method, so the method is called
    // through this-> in this test.
    void leavingWithUnsavedChanges()
    {
        QFETCH(QString, button);
        QFETCH(bool, change);
        QFETCH(QString, answer);
        QFETCH(int, page);
        QFETCH(bool, saved);
        // The stored city is Leeds and the edit types York, so the database shows which answer
        // wrote the change.
        const Veskar::FerovanPid lId = addStored(storedSmith("1 High St", "Leeds"));
        QVERIFY(mPage->startEditPatient(lId));
        if (change)
            this->page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));

        ModalBoxAnswerer lAnswerer;
        // Rows with no change queue no answer. Any box would then be rejected and counted, and the
        // check of unexpected boxes below catches it.
        if (!answer.isEmpty())
            lAnswerer.pressButtonText(answer);
        QSignalSpy lSwitches(mPage.get(), &AddPatientForm::signal_RequestPageSwitch);
        this->page().click(button);
        QCOMPARE(lAnswerer.seenTitles(), change ? QStringList{"Patient Data Not Saved"} : QStringList{});
        QCOMPARE(lAnswerer.unexpected(), 0);
        // A cancelled leave sends no switch; the others send exactly one, to the page the row
        // gives.
        QCOMPARE(lSwitches.count(), page < 0 ? 0 : 1);
        if (page >= 0)
            QCOMPARE(lSwitches.first().at(0).toInt(), page);
        // The city is read from the database, not the page: only the Save answer writes York.
        QCOMPARE(readPatient(lId).address().city(), std::string(saved ? "York" : "Leeds"));
        // Discarded or saved, nothing is left unsaved; cancelled, the change is still there.
        QCOMPARE(mPage->editedPatient() != mPage->storedPatient(), page < 0);
    }

    void closingAsksOnlyOnceThePageWasShown()
    {
        mPage->startAddPatient();
        page().type(QStringLiteral("familyNameEditor"), QStringLiteral("Jones"));
        ModalBoxAnswerer lAnswerer;
        // The page has not been shown, so the close check asks nothing, even with an unsaved
        // surname.
        QVERIFY(!mPage->isCloseRefused());
        QCOMPARE(lAnswerer.seen().size(), 0);

        mPage->show();
        // Each answer is queued just before the call that opens its box, and the answerer uses
        // them in order.
        lAnswerer.pressButtonText(QStringLiteral("Cancel"));
        QVERIFY(mPage->isCloseRefused());
        // Save with a name form that is not complete: refused, so the program stays open.
        lAnswerer.pressButtonText(QStringLiteral("Save"));
        // Only a surname is typed, so the Save answer fails and an "Incomplete patient details"
        // box follows, which Ok closes.
        lAnswerer.pressButton(QMessageBox::Ok);
        QVERIFY(mPage->isCloseRefused());
        // Three boxes: one "Patient Data Not Saved" for each close check, and the
        // incomplete-details box opened by the second.
        QCOMPARE(lAnswerer.seenTitles(), (QStringList{"Patient Data Not Saved", "Patient Data Not Saved",
                                                 "Incomplete patient details"}));
        lAnswerer.pressButtonText(QStringLiteral("Discard"));
        QVERIFY(!mPage->isCloseRefused());
        // Discarding stores nothing, and the failed Save before it stored nothing either.
        QCOMPARE(storedPatients(), 0);
    }

    void anIncompleteNameShowsItsTabAndMessage()
    {
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QString());
        // The second tab is chosen first, so the switch back to the first tab, where the name is,
        // can be seen.
        page().widget<QTabWidget>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        // savePatient is called directly so its false return can be checked; the button gives no
        // result.
        QVERIFY(!mPage->savePatient(false));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Incomplete patient details"});
        QCOMPARE(lAnswerer.seen().first().text, QStringLiteral("Please enter a surname."));
        QCOMPARE(lAnswerer.seen().first().icon, QMessageBox::Critical);
        QCOMPARE(page().widget<QTabWidget>(QStringLiteral("tabWidget"))->currentIndex(), 0);
        QCOMPARE(storedPatients(), 0);
    }

    void aModelErrorIsShownAndTheChangesStay_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("adding refused by the database")
            << false << "Error adding patient" << "There has been an error adding the patient to the database. Error 1";
        QTest::newRow("edited patient removed at another desk")
            << true << "Patient No Longer Stored"
            << "This patient is no longer in the database: it was removed at another desk, for example by a restore "
               "of a backup. Your changes have not been saved.";
    }
    void aModelErrorIsShownAndTheChangesStay()
    {
        QFETCH(bool, editing);
        QFETCH(QString, title);
        QFETCH(QString, text);
        if (editing) {
            // The patient is stored and opened, a change is made, and then every row is deleted
            // behind the page's back.
            QVERIFY(mPage->startEditPatient(addStored(storedSmith("1 High St", "Leeds"))));
            page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
            QVERIFY(mFixture->exec(QStringLiteral("DELETE FROM patients")));
        } else {
            mPage->startAddPatient();
            page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
            // PostgreSQL function and trigger that raise an error on each insert into patients, so
            // only the add itself fails. They live in this test's database, which the next test
            // does not share.
            QVERIFY(mFixture->exec(QStringLiteral("CREATE FUNCTION fv_refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                                  "$$ BEGIN RAISE EXCEPTION 'refused'; END $$")));
            QVERIFY(mFixture->exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON patients FOR EACH ROW "
                                                  "EXECUTE FUNCTION fv_refuse()")));
        }
        // A copy taken before the save, to show the failed save leaves the page's stored copy as
        // it was.
        const Veskar::Patient lStored = mPage->storedPatient();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{title});
        QCOMPARE(lAnswerer.seen().first().text, text);
        // The page stays in the mode it had: an add that failed does not become an edit.
        QCOMPARE(mPage->isEditMode(), editing);
        QVERIFY(mPage->storedPatient() == lStored);
        QVERIFY(page().isEnabled(QStringLiteral("saveButton")));
        // Zero in both rows: the edit's row was deleted, and the trigger refused the insert.
        QCOMPARE(storedPatients(), 0);
    }

    // Another desk saved the patient while this page had it open: the page's save writes
    // nothing over it, says so and offers to reload; kept changes are put on what is stored
    // now, so that the next save keeps both desks' changes.
    void aSaveOverAnotherDesksChangeWritesNothingAndOffersToReload_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("thenTest");
        QTest::newRow("keep my changes") << "Keep My Changes" << false;
        QTest::newRow("reload") << "Reload" << false;
        QTest::newRow("reload, from save and test") << "Reload" << true;
    }
    void aSaveOverAnotherDesksChangeWritesNothingAndOffersToReload()
    {
        QFETCH(QString, answer);
        QFETCH(bool, thenTest);
        const Veskar::FerovanPid lId = addStored(storedSmith("1 High St", "Leeds"));
        QVERIFY(mPage->startEditPatient(lId));
        page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));

        Veskar::Patient lOtherDesk = readPatient(lId);
        Veskar::Address lMoved = lOtherDesk.address();
        lMoved.setAddressLine1("2 Low St");
        lOtherDesk.setAddress(lMoved);
        QCOMPARE(Veskar::Model::instance()->editThisPatient(lOtherDesk, "Ben"), 0);

        QSignalSpy lTests(mPage.get(), &AddPatientForm::signal_RequestNewTestScreen);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButtonText(answer);
        // thenTest picks Save and Test, so the refusal is shown to come before any request for a
        // test.
        page().click(thenTest ? QStringLiteral("testPatientButton") : QStringLiteral("saveButton"));
        // The queued answer was used up, which shows the box opened and was answered.
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Patient Changed at Another Desk"});
        QCOMPARE(lTests.count(), 0);
        // Nothing was written over the other desk: its address line is kept, and the city is still
        // Leeds, not this page's York.
        QCOMPARE(readPatient(lId).address().addressLine1(), std::string("2 Low St"));
        QCOMPARE(readPatient(lId).address().city(), std::string("Leeds"));
        QVERIFY(mPage->isEditMode());

        if (answer == "Keep My Changes") {
            // The other desk's patient with this desk's change on it, to review and save.
            QCOMPARE(page().widget<QLineEdit>(QStringLiteral("cityEditor1"))->text(), QStringLiteral("York"));
            QCOMPARE(page().widget<QLineEdit>(QStringLiteral("addressLine1Editor1"))->text(), QStringLiteral("2 Low St"));
            // The page now holds the row as the other desk left it as its stored copy, with York
            // still an unsaved change on top.
            QVERIFY(mPage->storedPatient() == readPatient(lId));
            QVERIFY(page().isEnabled(QStringLiteral("saveButton")));
            // Saved again, they go over what is stored now, and both desks' changes stay.
            page().click(QStringLiteral("saveButton"));
            // Still one title: the second save opened no box, and no other-desk refusal.
            QCOMPARE(lAnswerer.seenTitles().size(), 1);
            QCOMPARE(lAnswerer.unexpected(), 0);
            QCOMPARE(readPatient(lId).address().addressLine1(), std::string("2 Low St"));
            QCOMPARE(readPatient(lId).address().city(), std::string("York"));
            QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
            return;
        }
        // On Reload the forms show the row as stored now, and the typed York is gone.
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("addressLine1Editor1"))->text(), QStringLiteral("2 Low St"));
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("cityEditor1"))->text(), QStringLiteral("Leeds"));
        QVERIFY(mPage->editedPatient() == mPage->storedPatient());
        // The change made again over what is stored now is saved, and both desks' changes stay.
        page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles().size(), 1);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(readPatient(lId).address().addressLine1(), std::string("2 Low St"));
        QCOMPARE(readPatient(lId).address().city(), std::string("York"));
    }

    // A save whose connection broke during the commit says what the database holds, each in
    // its own words: nothing when the patient was stored, and the page then edits it; that
    // nothing was stored; or that it cannot be told yet. Saved again, the patient is stored
    // once as the page shows it, never refused as a duplicate of itself nor as a change made
    // at another desk, and the page edits it.
    void aSaveWhoseCommitWentWrongSaysWhatWasStored_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("refusing");
        QTest::addColumn<bool>("thenTest");
        QTest::addColumn<QString>("title"); // empty: none, the save stored the patient
        QTest::addColumn<QString>("text");
        // Kept as plain ints so they fit the int column; Loss(loss) turns them back before the
        // proxy is armed.
        const int lAnswerLost = FvTest::CommitProxy::AnswerLost;
        const int lCommitLost = FvTest::CommitProxy::CommitLost;
        const QString lNotAdded = "The connection to the database was lost, so the patient has not been added. Save "
                                  "again once the database can be reached.";
        const QString lAddUnknown = "The connection to the database was lost while the patient was being added, so it "
                                    "cannot be told yet whether the patient was stored. Save again once the database "
                                    "can be reached: the patient is then stored once, as this page shows it.";
        const QString lNotSaved = "The connection to the database was lost, so your changes to the patient have not "
                                  "been saved. Save again once the database can be reached.";
        const QString lEditUnknown = "The connection to the database was lost while your changes were being saved, so "
                                     "it cannot be told yet whether they were stored. Save again once the database can "
                                     "be reached: the patient is then stored as this page shows it.";
        // The rows with an empty title expect no box: the save ends with the patient stored.
        QTest::newRow("adding, the answer is lost") << false << lAnswerLost << false << false << "" << "";
        QTest::newRow("adding, the commit is lost") << false << lCommitLost << false << false << "Patient Not Added" << lNotAdded;
        QTest::newRow("adding, stored but not known")
            << false << lAnswerLost << true << false << "Patient Not Confirmed" << lAddUnknown;
        QTest::newRow("adding to test, stored but not known")
            << false << lAnswerLost << true << true << "Patient Not Confirmed" << lAddUnknown;
        QTest::newRow("editing, the answer is lost") << true << lAnswerLost << false << false << "" << "";
        QTest::newRow("editing, the commit is lost") << true << lCommitLost << false << false << "Changes Not Saved" << lNotSaved;
        QTest::newRow("editing, stored but not known")
            << true << lAnswerLost << true << false << "Changes Not Confirmed" << lEditUnknown;
    }
    void aSaveWhoseCommitWentWrongSaysWhatWasStored()
    {
        QFETCH(bool, editing);
        QFETCH(int, loss);
        QFETCH(bool, refusing);
        QFETCH(bool, thenTest);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The page is put on screen for this test, and the test waits until it is exposed.
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        Veskar::FerovanPid lId = -1;
        if (editing) {
            lId = addStored(storedSmith("1 High St", "Leeds"));
            QVERIFY(mPage->startEditPatient(lId));
            page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
        } else {
            mPage->startAddPatient();
            page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        }
        // Created after the page opened or began the patient, so only the save goes through the
        // proxy.
        FvTest::ModelThroughProxy lProxied;
        QVERIFY(lProxied.isReady());
        // One lambda, so the first save and the save that follows the box press the same button.
        const auto lSave = [&] { page().click(thenTest ? QStringLiteral("testPatientButton") : QStringLiteral("saveButton")); };
        QSignalSpy lTests(mPage.get(), &AddPatientForm::signal_RequestNewTestScreen);
        ModalBoxAnswerer lAnswerer;
        // An Ok is queued only when a box is expected. Otherwise a box would be rejected, and its
        // title would break the comparison of titles below.
        if (!title.isEmpty())
            lAnswerer.pressButton(QMessageBox::Ok);

        // Going by the rows: AnswerLost without refusing ends with no box and the patient stored;
        // CommitLost gives "Not Added" or "Not Saved"; AnswerLost with refusing gives "Not
        // Confirmed".
        lProxied.proxy().arm(FvTest::CommitProxy::Loss(loss), refusing);
        lSave();
        // Confirms the proxy stepped into the save, so the outcome comes from the loss and not
        // from an ordinary save.
        QVERIFY(lProxied.proxy().hasActed());
        // Refusing is turned off before the checks and the second save, so the save again can go
        // through.
        lProxied.proxy().setRefusing(false);
        QCOMPARE(lAnswerer.seenTitles(), title.isEmpty() ? QStringList() : QStringList{title});
        if (!title.isEmpty()) {
            QCOMPARE(lAnswerer.seen().first().text, text);
            QCOMPARE(lAnswerer.seen().first().icon, QMessageBox::Critical);
            // Nothing is claimed: the page is as it was, its changes still to be saved.
            QCOMPARE(mPage->isEditMode(), editing);
            QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                     editing ? QStringLiteral("Editing Existing Patient") : QStringLiteral("Adding New Patient"));
            QVERIFY(page().isEnabled(QStringLiteral("saveButton")));
            QCOMPARE(lTests.count(), 0);
            // The patient the unknown add stored is no match of its own, nor is the patient being
            // edited: a change of the name, as the operator types it, searches again.
            const QString lGiven = page().widget<QLineEdit>(QStringLiteral("givenNameEditor"))->text();
            // Changing the given name and changing it back makes the page search for matches
            // twice; both lists stay empty.
            page().type(QStringLiteral("givenNameEditor"), lGiven + QStringLiteral("na"));
            QVERIFY(mPage->matchingPatients().empty());
            page().type(QStringLiteral("givenNameEditor"), lGiven);
            QVERIFY(mPage->matchingPatients().empty());
            lSave();
            // Still one title: the save again was refused neither as a duplicate nor as a change
            // at another desk.
            QCOMPARE(lAnswerer.seenTitles().size(), 1);
            QCOMPARE(lAnswerer.unexpected(), 0);
        }

        // One row in every row of the data, so an add whose outcome was unknown was not stored
        // twice.
        QCOMPARE(storedPatients(), 1);
        QVERIFY(mPage->isEditMode());
        const Veskar::FerovanPid lStored = mPage->editedPatient().pId();
        QVERIFY(lStored > 0);
        if (editing)
            QCOMPARE(lStored, lId);
        // An added Ann Jones has no city, because enterName types none.
        QCOMPARE(readPatient(lStored).address().city(), std::string(editing ? "York" : ""));
        QCOMPARE(readPatient(lStored).name().familyName(), std::string(editing ? "Smith" : "Jones"));
        QVERIFY(mPage->storedPatient() == readPatient(lStored));
        QVERIFY(mPage->editedPatient() == mPage->storedPatient());
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
        // Whichever way the save went, the page now edits the stored patient.
        QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                 QStringLiteral("Editing Existing Patient"));
        QCOMPARE(lTests.count(), thenTest ? 1 : 0);
        if (thenTest)
            QCOMPARE(lTests.first().at(0).value<Veskar::FerovanPid>(), lStored);
        // It goes on from what is stored: the next change is saved like any other.
        page().type(QStringLiteral("cityEditor1"), QStringLiteral("Hull"));
        // This save goes through the proxy too, now disarmed, and stores Hull.
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(readPatient(lStored).address().city(), std::string("Hull"));
    }

    // The patient an add of unknown outcome stored was changed at another desk before the
    // save again: the page edits that patient from then on, offers to reload it as the other
    // desk left it, and never adds it a second time.
    void anAddOfUnknownOutcomeChangedElsewhereIsEditedFromThen()
    {
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        FvTest::ModelThroughProxy lProxied;
        QVERIFY(lProxied.isReady());
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        // The add is stored but reported as unknown, which gives the "Patient Not Confirmed" box.
        lProxied.proxy().arm(FvTest::CommitProxy::AnswerLost, true);
        page().click(QStringLiteral("saveButton"));
        lProxied.proxy().setRefusing(false);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Patient Not Confirmed"});
        // Stands in for another desk: the only row, the patient just stored, gets a new city
        // behind the page's back.
        QVERIFY(mFixture->exec(QStringLiteral("UPDATE patients SET city = 'Elsewhere'")));

        lAnswerer.pressButtonText(QStringLiteral("Keep My Changes"));
        // The save again finds the patient changed, shows the other-desk box instead of adding,
        // and uses the queued Keep My Changes.
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), (QStringList{"Patient Not Confirmed", "Patient Changed at Another Desk"}));
        QCOMPARE(storedPatients(), 1);
        QVERIFY(mPage->isEditMode());
        const Veskar::FerovanPid lStored = mPage->storedPatient().pId();
        QVERIFY(mPage->storedPatient() == readPatient(lStored));
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("familyNameEditor"))->text(), QStringLiteral("Jones"));
        // The page never typed a city, so the kept changes laid on the current row show the other
        // desk's city.
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("cityEditor1"))->text(), QStringLiteral("Elsewhere"));
        page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.unexpected(), 0);
        // Two titles still: the last save opened no box.
        QCOMPARE(lAnswerer.seenTitles().size(), 2);
        QCOMPARE(storedPatients(), 1);
        QCOMPARE(readPatient(lStored).address().city(), std::string("York"));
    }

    // A refusal that is no fault of the patient's details (another desk holds the record, the
    // database is newer than the program) is told in the words every screen uses for it; the
    // page stays as it was, with the changes still to be saved, and the same save stores them
    // once the other desk lets go or the database is of this program's version again. The desk
    // holds what the write needs: the patient's row when editing, the row every write's change
    // counter updates when adding.
    void aRefusalThatIsNoFaultOfTheDetailsIsToldPlainly_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString lInUse = "The record is in use at another desk; try again";
        const QString lNewer = "This database was updated by a newer version of the program; close the program and "
                               "update it.";
        QTest::newRow("adding, in use") << false << int(Veskar::ErrorCodes::InUse) << "Patient Not Added" << lInUse;
        QTest::newRow("adding, newer database") << false << int(Veskar::ErrorCodes::DatabaseNewer) << "Patient Not Added" << lNewer;
        QTest::newRow("editing, in use") << true << int(Veskar::ErrorCodes::InUse) << "Changes Not Saved" << lInUse;
        QTest::newRow("editing, newer database") << true << int(Veskar::ErrorCodes::DatabaseNewer) << "Changes Not Saved" << lNewer;
    }
    void aRefusalThatIsNoFaultOfTheDetailsIsToldPlainly()
    {
        QFETCH(bool, editing);
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, text);
        Veskar::FerovanPid lId = -1;
        if (editing) {
            lId = addStored(storedSmith("1 High St", "Leeds"));
            QVERIFY(lId > 0);
            QVERIFY(mPage->startEditPatient(lId));
            page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
        } else {
            mPage->startAddPatient();
            page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        }
        const Veskar::Patient lStored = mPage->storedPatient();
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        // A separate session named for the other desk. It holds its lock only in the rows that
        // call hold, until letGo below.
        FvTest::SilentDesk lElsewhere;
        const bool lNewer = code == Veskar::ErrorCodes::DatabaseNewer;
        // The schema version is raised by one, so the database reads as newer than the program.
        if (lNewer)
            QVERIFY(mFixture->exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version + 1")));
        else if (editing)
            QVERIFY2(lElsewhere.hold(QStringLiteral("SELECT 1 FROM patients WHERE patient_id = %1 FOR UPDATE").arg(lId)),
                     qPrintable(lElsewhere.error()));
        else
            QVERIFY2(lElsewhere.hold(QStringLiteral("UPDATE fv_meta SET change_count = change_count")),
                     qPrintable(lElsewhere.error()));
        page().click(QStringLiteral("saveButton"));
        // The other session was not cut off, so the refusal came while it was still holding its
        // lock.
        QVERIFY(!lElsewhere.wasCutOff());
        QCOMPARE(lAnswerer.seenTitles(), QStringList{title});
        QCOMPARE(lAnswerer.seen().first().text, text);
        QCOMPARE(mPage->isEditMode(), editing);
        QVERIFY(mPage->storedPatient() == lStored);
        QVERIFY(page().isEnabled(QStringLiteral("saveButton")));
        // The refused edit left the stored row as it was; the refused add stored nothing.
        QCOMPARE(storedPatients(), editing ? 1 : 0);
        if (editing)
            QCOMPARE(readPatient(lId).address().city(), std::string("Leeds"));

        // The version goes back down by one, so the same save can go through.
        if (lNewer)
            QVERIFY(mFixture->exec(QStringLiteral("UPDATE fv_meta SET schema_version = schema_version - 1")));
        lElsewhere.letGo();
        page().click(QStringLiteral("saveButton"));
        // Still one title: the repeated save opened no box.
        QCOMPARE(lAnswerer.seenTitles(), QStringList{title});
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(storedPatients(), 1);
        QVERIFY(mPage->isEditMode());
        const Veskar::FerovanPid lSaved = mPage->storedPatient().pId();
        if (editing)
            QCOMPARE(lSaved, lId);
        QCOMPARE(readPatient(lSaved).address().city(), std::string(editing ? "York" : ""));
        QCOMPARE(readPatient(lSaved).name().familyName(), std::string(editing ? "Smith" : "Jones"));
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
    }

    // Two stored patients with the same name and birthday at different addresses, A and B.
    // Mode "add" enters a new John Smith born 17 May 1960; "A" and "B" edit one of them. A null
    // text leaves its field as it is.
    void duplicates_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("line1");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("thenTest");
        QTest::addColumn<bool>("searchFails");
        QTest::addColumn<QString>("refusal"); // box title; empty when saved
        QTest::addColumn<QString>("text");
        const QString lAdding = QStringLiteral(
            "You cannot add a new patient with the same name, address and date of birth as an existing patient.");
        const QString lEditing = QStringLiteral("You cannot edit an existing patient to have the same name, address "
                                                "and date of birth as another existing patient.");
        // A null QString, unlike an empty one, leaves its field untouched in the test: it checks
        // isNull, not isEmpty.
        const QString lNull;
        QTest::newRow("add: the same patient in other letter case")
            << "add" << "SMITH" << "john" << "1 High St" << "Leeds" << lNull << false << false << "Duplicate patient"
            << lAdding;
        // Surrounding blanks and Save and Test still give the duplicate refusal, so no test
        // request is sent.
        QTest::newRow("add: the same patient with surrounding blanks")
            << "add" << " Smith  " << "John " << " 1 High St" << "Leeds  " << lNull << true << false
            << "Duplicate patient" << lAdding;
        QTest::newRow("add: another address") << "add" << "Smith" << "John" << "3 New St" << "Leeds" << lNull << false
                                              << false << "" << "";
        QTest::newRow("edit: only the address, changed to the other's")
            << "B" << lNull << lNull << "1 High St" << "Leeds" << lNull << false << false << "Duplicate patient"
            << lEditing;
        // A is compared with B and not with itself, so a surname differing from its stored value
        // only by a blank saves.
        QTest::newRow("edit: a blank after the surname is no duplicate of itself")
            << "A" << "Smith " << lNull << lNull << lNull << lNull << false << false << "" << "";
        QTest::newRow("edit: a new telephone number only")
            << "A" << lNull << lNull << lNull << lNull << "0113 496" << false << false << "" << "";
        QTest::newRow("edit: tested unchanged is no duplicate of itself")
            << "A" << lNull << lNull << lNull << lNull << lNull << true << false << "" << "";
        QTest::newRow("add: the search for duplicates fails")
            << "add" << "Smith" << "Jim" << "9 Far Rd" << "Hull" << lNull << false << true << "Error checking patient"
            << "There has been an error checking for duplicate patients. The patient has not been saved. Error 1";
    }
    void duplicates()
    {
        QFETCH(QString, mode);
        QFETCH(QString, family);
        QFETCH(QString, given);
        QFETCH(QString, line1);
        QFETCH(QString, city);
        QFETCH(QString, phone);
        QFETCH(bool, thenTest);
        QFETCH(bool, searchFails);
        QFETCH(QString, refusal);
        QFETCH(QString, text);
        // Two stored John Smiths with the same birth date, differing only in address: the first is
        // A and the second is B.
        const Veskar::FerovanPid lA = addStored(storedSmith("1 High St", "Leeds"));
        const Veskar::FerovanPid lB = addStored(storedSmith("2 Low Rd", "York"));
        QVERIFY(lA > 0 && lB > 0);

        if (mode == QLatin1String("add")) {
            mPage->startAddPatient();
            // In add mode enterName types even a null name, which empties the field, and sets male
            // and 17 May 1960, so the new patient can clash with A or B.
            page().enterName(given, family);
        } else {
            QVERIFY(mPage->startEditPatient(mode == QLatin1String("A") ? lA : lB));
            if (!family.isNull())
                page().type(QStringLiteral("familyNameEditor"), family);
        }
        if (!line1.isNull())
            page().type(QStringLiteral("addressLine1Editor1"), line1);
        if (!city.isNull())
            page().type(QStringLiteral("cityEditor1"), city);
        if (!phone.isNull())
            page().type(QStringLiteral("phoneEditor1"), phone);
        if (searchFails) // reading patients fails; writing them still works
            QVERIFY(mFixture->exec(QStringLiteral("ALTER TABLE patients RENAME COLUMN tests_left TO tests_gone")));
        // Taken before the save, to show a refused save leaves the stored copy as it was.
        const Veskar::Patient lBefore = mPage->storedPatient();

        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        QSignalSpy lTests(mPage.get(), &AddPatientForm::signal_RequestNewTestScreen);
        // savePatient is called directly, so its result can be compared with whether a refusal was
        // expected.
        const bool lSaved = mPage->savePatient(thenTest);

        QCOMPARE(lSaved, refusal.isEmpty());
        QCOMPARE(lAnswerer.seenTitles(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
        if (!refusal.isEmpty()) {
            QCOMPARE(lAnswerer.seen().first().text, text);
            QVERIFY(mPage->storedPatient() == lBefore);
        }
        // A request for a test is sent only when the save went through and the row asked for one.
        QCOMPARE(lTests.count(), lSaved && thenTest ? 1 : 0);
        // The column name is put back before readPatient below, which reads the table.
        if (searchFails)
            QVERIFY(mFixture->exec(QStringLiteral("ALTER TABLE patients RENAME COLUMN tests_gone TO tests_left")));
        // Three rows only when an add went through; refused adds and every edit leave two.
        QCOMPARE(storedPatients(), mode == QLatin1String("add") && lSaved ? 3 : 2);
        // In every row B's address stays, including the row that tried to give B the address of A.
        QCOMPARE(readPatient(lB).address().addressLine1(), std::string("2 Low Rd"));
    }

    // A matching patient's date of birth in the locale's short date, always with the whole
    // year: the year is what tells two patients of one name apart.
    void aMatchingPatientsYearOfBirthIsWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("birth");
        QTest::newRow("C") << QLocale::c() << "17 May 1960";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "5/17/1960";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "17.05.1960";
    }
    void aMatchingPatientsYearOfBirthIsWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, birth);
        const QLocale lBefore;
        // The default locale is set, so the entry's short date follows it.
        QLocale::setDefault(locale);
        // The guard restores the locale even when a failed QCOMPARE returns early, so later tests
        // are not affected.
        const auto lRestore = qScopeGuard([lBefore] { QLocale::setDefault(lBefore); });
        Veskar::Patient lPatient;
        lPatient.setName(Veskar::Name("Smith", "John"));
        lPatient.setSex(Veskar::SexMale);
        lPatient.setDateBirth(Veskar::EDate(1960, 5, 17, false));
        const ClashingPatientEntry lEntry(lPatient, false);
        // The two-digit year is widened: en_US gives 5/17/1960 and not 5/17/60.
        QCOMPARE(lEntry.text(), QStringLiteral("John Smith\nDate of Birth: %1  Gender: Male\n<No Address Entered>").arg(birth));
    }

    // The notice while typing, its popup, and switching to a listed patient.
    void matchingPatientsWhileAdding()
    {
        // Stored with empty address fields, so the entry reads "<No Address Entered>".
        const Veskar::FerovanPid lA = addStored(storedSmith("", ""));
        mPage->show();
        mPage->startAddPatient();
        // Upper and lower case and a trailing blank differ from the stored "Smith", yet match once
        // the birth date agrees.
        page().type(QStringLiteral("familyNameEditor"), QStringLiteral("sMITH "));
        QVERIFY(!page().isShown(QStringLiteral("errorContainer"))); // born today: nobody
        // Only now do the surname and the birth date both agree with the stored patient, so the
        // notice appears.
        page().setDateOfBirth(QDate(1960, 5, 17));
        QVERIFY(page().isShown(QStringLiteral("errorContainer")));
        QCOMPARE(page().widget<QLabel>(QStringLiteral("nameClashLabel"))->text(),
                 QStringLiteral("There is at least one patient with the same surname and date of birth. Select the "
                                "Matching Patients button to view potential duplicates."));

        page().click(QStringLiteral("nameClashButton"));
        auto *lPopup = page().widget(QStringLiteral("clashEntryPopup"));
        QVERIFY(lPopup->isVisible());
        const auto lEntries = lPopup->findChildren<ClashingPatientEntry *>();
        QCOMPARE(lEntries.size(), 1);
        // The expected date is built with the same short-date helper and default locale as the
        // entry.
        const QString lDate = QLocale().toString(QDate(1960, 5, 17), shortDateFormat(QLocale()));
        QCOMPARE(lEntries.first()->text(),
                 QStringLiteral("John Smith\nDate of Birth: %1  Gender: Male\n<No Address Entered>").arg(lDate));
        // Shown again, the popup lists the patients once.
        page().click(QStringLiteral("nameClashButton"));
        QCOMPARE(lPopup->findChildren<ClashingPatientEntry *>().size(), 1);

        // The popup's button switches the page to editing the listed patient and hides the popup.
        QVERIFY(ModalBoxAnswerer::clickButtonWithText(lPopup, QStringLiteral("Use this\npatient")));
        QVERIFY(!lPopup->isVisible());
        QVERIFY(mPage->isEditMode());
        QCOMPARE(mPage->editedPatient().pId(), lA);
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("givenNameEditor"))->text(), QStringLiteral("John"));
        // Editing it, the patient does not match itself.
        QVERIFY(!page().isShown(QStringLiteral("errorContainer")));
        page().type(QStringLiteral("givenNameEditor"), QStringLiteral("Johnny"));
        // The given name differs from its stored value, yet the patient is not listed as its own
        // match.
        QVERIFY(mPage->matchingPatients().empty());
        QVERIFY(!page().isShown(QStringLiteral("errorContainer")));
    }

    // Wherever the window stands, the popup of matching patients lies on the screen, and so
    // does the button that switches to a listed patient.
    void theMatchingPatientsPopupStaysOnTheScreen_data()
    {
        // 0 moves the window so the button sits at the right edge, 1 at the bottom right corner, 2
        // at the left edge.
        QTest::addColumn<int>("corner"); // where the button's outer corner goes: 0 top right, 1 bottom right, 2 top left
        QTest::newRow("window at the screen's right edge") << 0;
        QTest::newRow("button at the screen's bottom right corner") << 1;
        QTest::newRow("window at the screen's left edge") << 2;
    }
    void theMatchingPatientsPopupStaysOnTheScreen()
    {
        QFETCH(int, corner);
        addStored(storedSmith("1 High St", "Leeds"));
        addStored(storedSmith("2 Low Rd", "York"));
        mPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(mPage.get()));
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Jim"), QStringLiteral("Smith"));
        auto *lButton = page().widget<QPushButton>(QStringLiteral("nameClashButton"));
        // QTRY waits because the button shows only once the match search has run.
        QTRY_VERIFY(lButton->isVisible());

        const QRect lArea = QGuiApplication::primaryScreen()->availableGeometry();
        // The button's rectangle in global screen coordinates.
        const QRect lOnScreen(lButton->mapToGlobal(QPoint(0, 0)), lButton->size());
        QPoint lShift;
        // Each shift puts the button's outer corner 2 px inside the available area. For example,
        // with area right 1919 and button right 1500, corner 0 shifts the window by 417 px to the
        // right.
        if (corner == 0)
            lShift = QPoint(lArea.right() - 2 - lOnScreen.right(), 0);
        else if (corner == 1)
            lShift = QPoint(lArea.right() - 2 - lOnScreen.right(), lArea.bottom() - 2 - lOnScreen.bottom());
        else
            lShift = QPoint(lArea.left() + 2 - lOnScreen.left(), 0);
        const QPoint lTarget = mPage->pos() + lShift;
        mPage->move(lTarget);
        // A move is carried out later by the window system, so the test waits for the new
        // position.
        QTRY_COMPARE(mPage->pos(), lTarget);

        lButton->click();
        auto *lPopup = page().widget(QStringLiteral("clashEntryPopup"));
        QTRY_VERIFY(lPopup->isVisible());
        QCOMPARE(lPopup->findChildren<ClashingPatientEntry *>().size(), 2);
        // frameGeometry includes the window frame, so the whole popup must lie inside the
        // available area.
        QVERIFY2(lArea.contains(lPopup->frameGeometry()),
                 qPrintable(QStringLiteral("popup at %1,%2 %3x%4")
                                .arg(lPopup->frameGeometry().x())
                                .arg(lPopup->frameGeometry().y())
                                .arg(lPopup->frameGeometry().width())
                                .arg(lPopup->frameGeometry().height())));
        // Each "Use this patient" button must also lie fully on screen, not just the popup's
        // frame.
        for (QPushButton *lUse : lPopup->findChildren<QPushButton *>())
            QVERIFY(lArea.contains(QRect(lUse->mapToGlobal(QPoint(0, 0)), lUse->size())));
        // With FV_SCREENSHOT_DIR set the popup is saved there as a picture to look at.
        const QByteArray lFolder = qgetenv("FV_SCREENSHOT_DIR");
        if (!lFolder.isEmpty()) {
            // mkpath creates the folder and any missing parents.
            QDir().mkpath(QString::fromLocal8Bit(lFolder));
            QVERIFY(lPopup->grab().save(
                QStringLiteral("%1/matching_patients_%2.png").arg(QString::fromLocal8Bit(lFolder)).arg(corner)));
        }
        lPopup->hide();
    }

    // The database takes no NUL character. One pasted into a field is dropped where it lands,
    // so the patient saves as it reads instead of failing with a message about something else.
    void aPastedNulCharacterNeverReachesTheDatabase_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("first name") << "givenNameEditor";
        QTest::newRow("surname") << "familyNameEditor";
        QTest::newRow("title") << "titleCombo";
        QTest::newRow("city") << "cityEditor1";
        QTest::newRow("medical reference") << "medicalReferenceEditor";
    }
    void aPastedNulCharacterNeverReachesTheDatabase()
    {
        QFETCH(QString, field);
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        // titleCombo is a combo box, so this lookup gives null with a warning, and its line edit
        // is used instead.
        QLineEdit *lEdit = page().widget<QLineEdit>(field);
        if (!lEdit)
            lEdit = page().widget<QComboBox>(field)->lineEdit();
        lEdit->clear();
        // The clipboard holds "Jo", a NUL and "nes"; after the paste the field reads "Jones".
        QGuiApplication::clipboard()->setText(QStringLiteral("Jo") + QChar(0) + QStringLiteral("nes"));
        lEdit->paste();
        QCOMPARE(lEdit->text(), QStringLiteral("Jones"));

        ModalBoxAnswerer lAnswerer;
        // The save itself must succeed with no box, showing the NUL never reached the database.
        QVERIFY(mPage->savePatient(false));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        const Veskar::Patient lStored = readPatient(mPage->editedPatient().pId());
        // The stored field the row pasted into is picked; the last case is the medical reference.
        const std::string lWritten = field == QLatin1String("givenNameEditor")    ? lStored.name().givenName()
                                     : field == QLatin1String("familyNameEditor") ? lStored.name().familyName()
                                     : field == QLatin1String("titleCombo")       ? lStored.name().title()
                                     : field == QLatin1String("cityEditor1")      ? lStored.address().city()
                                                                                  : lStored.medicalReference();
        QCOMPARE(lWritten, std::string("Jones"));
    }

    // A stored patient whose values the form shows rounded, clamped or tidied: opened and left
    // untouched it has no unsaved changes, a save of another change keeps those values as
    // stored, and a value the operator changes is stored as shown.
    void valuesTheFormShowsOtherwiseStayAsStored()
    {
        Veskar::Patient lOdd = storedSmith("1 High St", "Leeds");
        // Blanks around each part of the name, which the form tidies on display.
        lOdd.setName(Veskar::Name("Smith ", " John", "Dr "));
        lOdd.setWeight(70.25);
        lOdd.setHeight(1.755);
        lOdd.setFagsPerDay(150);
        // Raw numbers cast to the enum types, to see that values the form shows otherwise are
        // kept.
        lOdd.setAMDFamilyHistory(static_cast<Veskar::Answer>(7));
        lOdd.setEyeColour(static_cast<Veskar::EyeColour>(8));
        lOdd.setDiabetes(static_cast<Veskar::Answer>(5));
        lOdd.setIntraOcularLensFitted(Veskar::EyeRight, true);
        lOdd.setEyeAge(Veskar::EyeRight, 0);
        lOdd.setEyeAge(Veskar::EyeLeft, 12);
        // The notes hold a no-break space and CR LF, which the note editor may show otherwise.
        lOdd.setNotes(QString::fromUtf8("Dr\u00a0Who\r\nnext").toStdString());
        const Veskar::FerovanPid lId = addStored(lOdd);
        QVERIFY(lId > 0);
        // The patient is reread, so lOdd is what the database holds, and the expected patient
        // below is built from it.
        lOdd = readPatient(lId);
        QCOMPARE(lOdd.weight(), 70.25);

        QVERIFY(mPage->startEditPatient(lId));
        // What every edit does first: the page reads the forms.
        mPage->slot_FormEdited();
        // Reading the forms gives back the stored values unchanged, though they show rounded or
        // tidied.
        QVERIFY(mPage->editedPatient() == mPage->storedPatient());
        QVERIFY(!page().isEnabled(QStringLiteral("saveButton")));
        ModalBoxAnswerer lAnswerer;
        QSignalSpy lSwitches(mPage.get(), &AddPatientForm::signal_RequestPageSwitch);
        // Leaving the untouched patient opens no box and switches the page straight away.
        page().click(QStringLiteral("backToHomeButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        QCOMPARE(lSwitches.count(), 1);

        QVERIFY(mPage->startEditPatient(lId));
        page().type(QStringLiteral("cityEditor1"), QStringLiteral("York"));
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        // The expected patient is exactly as stored, except for the city the edit changed.
        Veskar::Patient lExpected = lOdd;
        Veskar::Address lAddress = lExpected.address();
        lAddress.setCity("York");
        lExpected.setAddress(lAddress);
        QVERIFY(readPatient(lId) == lExpected);

        page().widget<QDoubleSpinBox>(QStringLiteral("weightKilosSpinBox"))->setValue(71.5);
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(readPatient(lId).weight(), 71.5);
        // The height changed neither in the city save nor in the weight save, so 1.755 stays as
        // stored.
        QCOMPARE(readPatient(lId).height(), 1.755);
        QCOMPARE(lAnswerer.unexpected(), 0);
    }

    // 10 ft 11 in is more than the 3.00 m the height is stored in: refused with a message on its
    // tab, never stored as 3.00 m.
    void aHeightTheFormCannotStoreIsRefused()
    {
        mPage->startAddPatient();
        page().enterName(QStringLiteral("Ann"), QStringLiteral("Jones"));
        // 10 ft 11 in is 131 in, or 3.33 m, above the 3.00 m limit.
        page().widget<QSpinBox>(QStringLiteral("heightFeetSpinBox"))->setValue(10);
        page().widget<QSpinBox>(QStringLiteral("heightInchesSpinBox"))->setValue(11);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Incomplete patient details"});
        QCOMPARE(lAnswerer.seen().first().text,
                 QStringLiteral("A height of 10 ft 11 in cannot be stored: the greatest height is 3.00 m (9 ft 10 in). "
                                "Please correct the height."));
        // The page switches to the second tab, which holds the height fields.
        QCOMPARE(page().widget<QTabWidget>(QStringLiteral("tabWidget"))->currentIndex(), 1);
        QCOMPARE(storedPatients(), 0);

        page().widget<QSpinBox>(QStringLiteral("heightInchesSpinBox"))->setValue(0);
        page().widget<QSpinBox>(QStringLiteral("heightFeetSpinBox"))->setValue(6);
        page().click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles().size(), 1);
        QCOMPARE(storedPatients(), 1);
        // 6 ft is 72 in, or 1.8288 m, which is stored as 1.83.
        QCOMPARE(readPatient(mPage->editedPatient().pId()).height(), 1.83);
    }

    void editingListsOtherPatientsWithoutRowButtons()
    {
        addStored(storedSmith("1 High St", "Leeds"));
        const Veskar::FerovanPid lB = addStored(storedSmith("2 Low Rd", "York"));
        mPage->show();
        QVERIFY(mPage->startEditPatient(lB));
        QVERIFY(!page().isShown(QStringLiteral("errorContainer"))); // name and birthday as stored
        // John becomes Jon: the surname and birth date still agree, so the search runs again,
        // finds A and leaves out the patient being edited.
        page().type(QStringLiteral("givenNameEditor"), QStringLiteral("Jon"));
        QCOMPARE(mPage->matchingPatients().size(), std::size_t(1));
        QVERIFY(mPage->matchingPatients().front().pId() != lB);
        page().click(QStringLiteral("nameClashButton"));
        const auto lEntries = page().widget(QStringLiteral("clashEntryPopup"))->findChildren<ClashingPatientEntry *>();
        QCOMPARE(lEntries.size(), 1);
        // The entry shows A's address, one line after another.
        QVERIFY(lEntries.first()->text().contains(QStringLiteral("1 High St\n\nLeeds\n\n")));
        // While editing, the listed entries have no button to switch to them.
        QCOMPARE(lEntries.first()->findChildren<QPushButton *>().size(), 0);
    }

    // A patient that cannot be read is reported and not shown; the page keeps what it had.
    void aPatientThatCannotBeReadIsNotEdited()
    {
        mPage->startAddPatient();
        page().type(QStringLiteral("familyNameEditor"), QStringLiteral("Jones"));
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        // The fresh database has no patient with this id, so the read fails.
        QVERIFY(!mPage->startEditPatient(4242));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Error loading patient"});
        QCOMPARE(lAnswerer.seen().first().text,
                 QStringLiteral("There has been an error loading the patient from the database. Error 3"));
        QVERIFY(!mPage->isEditMode());
        QCOMPARE(mPage->editedPatient().pId(), Veskar::FerovanPid(-1));
        // The surname typed before the failed open is still in the field.
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("familyNameEditor"))->text(), QStringLiteral("Jones"));
    }

    // Nor does the main window switch to the page for such a patient.
    void theMainWindowStaysWhereItWas()
    {
        // The per-test page and fixture are dropped first, so the window's practice is the only
        // database.
        mPage.reset();
        mFixture.reset();
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("edit_unreadable"));
        QVERIFY(lFixture);
        auto lWindow = Probe::openWindow();
        // The window starts on page 1, so staying there is told apart from a switch to home (0) or
        // to the patient page (2).
        lWindow->slot_RequestPageSwitch(1);
        ModalBoxAnswerer lAnswerer;
        lAnswerer.pressButton(QMessageBox::Ok);
        lWindow->slot_EditExistingPatient(4242);
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Error loading patient"});
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 1);

        Veskar::Patient lPatient = storedSmith("1 High St", "Leeds");
        QCOMPARE(Veskar::Model::instance()->addThisPatient(lPatient, "test"), 0);
        lWindow->slot_EditExistingPatient(lPatient.pId());
        // A readable patient moves the window to the add or edit page, at index 2.
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 2);
        QCOMPARE(Probe::page<AddPatientForm>(*lWindow, 2)->editedPatient().pId(), lPatient.pId());
        lWindow.reset();
        // The fixture is handed back so that cleanup destroys it after the window; mPage is
        // already null.
        mFixture = std::move(lFixture);
    }

    // From the home screen through the main window: enrolled, found by the patient search's
    // query, edited and saved; the same patient entered again is refused.
    void enrolFindEditAndRefuseADuplicate()
    {
        mPage.reset();
        mFixture.reset();
        std::unique_ptr<ModelFixture> lFixture = Probe::configuredPractice(QStringLiteral("enrol"));
        QVERIFY(lFixture);
        auto lWindow = Probe::openWindow();
        QVERIFY(QTest::qWaitForWindowActive(lWindow.get()));
        auto *lPage = Probe::page<AddPatientForm>(*lWindow, 2);
        AddPatientPageDriver lDriver(*lPage);
        ModalBoxAnswerer lAnswerer;

        QTest::mouseClick(lWindow->findChild<QAbstractButton *>(QStringLiteral("enrolPatientButton")), Qt::LeftButton);
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 2);
        lDriver.enterName(QStringLiteral("Ada"), QStringLiteral("Byron"), QDate(1950, 12, 10));
        lDriver.type(QStringLiteral("addressLine1Editor1"), QStringLiteral("12 St James's Sq"));
        lDriver.widget<QDoubleSpinBox>(QStringLiteral("weightKilosSpinBox"))->setValue(58.0);
        lDriver.widget<QTextEdit>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("Mathematician"));
        // The shortcut animates the click, which comes a moment later.
        QTest::keySequence(lPage, QKeySequence(QStringLiteral("Ctrl+Alt+S")));
        QTRY_VERIFY(lPage->isEditMode());
        const Veskar::FerovanPid lId = lPage->editedPatient().pId();
        QCOMPARE(lPage->findChild<SupplementsForm *>()->operatorName(), QStringLiteral("Ann"));

        lDriver.click(QStringLiteral("selectPatient"));
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 1);
        Veskar::Patient lProbe;
        // A lower-case prefix of the surname, as the patient search queries it.
        lProbe.setName(Veskar::Name("byr", ""));
        std::vector<Veskar::Patient> lFound;
        QCOMPARE(Veskar::Model::instance()->findPatient("", lProbe, lFound, false), 0);
        QCOMPARE(lFound.size(), std::size_t(1));
        QCOMPARE(lFound.front().pId(), lId);

        lWindow->slot_EditExistingPatient(lId);
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 2);
        lDriver.type(QStringLiteral("cityEditor1"), QStringLiteral("London"));
        lDriver.click(QStringLiteral("saveButton"));
        QCOMPARE(readPatient(lId).address().city(), std::string("London"));
        QCOMPARE(readPatient(lId).weight(), 58.0);
        QCOMPARE(readPatient(lId).notes(), std::string("Mathematician"));

        lDriver.click(QStringLiteral("backToHomeButton"));
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 0);
        QTest::mouseClick(lWindow->findChild<QAbstractButton *>(QStringLiteral("enrolPatientButton")), Qt::LeftButton);
        lDriver.enterName(QStringLiteral("Ada"), QStringLiteral("Byron"), QDate(1950, 12, 10));
        lDriver.type(QStringLiteral("addressLine1Editor1"), QStringLiteral("12 St James's Sq"));
        lDriver.type(QStringLiteral("cityEditor1"), QStringLiteral("London"));
        // Ok is queued for the duplicate box the Save and Test below opens.
        lAnswerer.pressButton(QMessageBox::Ok);
        lDriver.click(QStringLiteral("testPatientButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{"Duplicate patient"});
        // The refusal leaves the page adding, on the same page, without a request for a test.
        QVERIFY(!lPage->isEditMode());
        QCOMPARE(Probe::pages(*lWindow)->currentIndex(), 2);

        lWindow.reset();
        mFixture = std::move(lFixture);
    }

    // Every field typed in, saved, read back and shown again as it was.
    void everyFieldIsKept()
    {
        mPage->startAddPatient();
        AddPatientPageDriver lPage = page();
        lPage.widget<QComboBox>(QStringLiteral("titleCombo"))->setEditText(QStringLiteral("Dr"));
        // 29 February in a leap year, to show the day survives the combo boxes and storage.
        lPage.enterName(QStringLiteral("Ann Marie"), QStringLiteral("O'Brien-Smith"), QDate(1948, 2, 29));
        // Index 1 replaces the male chosen by enterName; the expected patient below has
        // SexUnknown.
        lPage.setGender(1);
        // choose also sends the activated signals, which the form may react to where
        // setCurrentIndex alone sends none.
        lPage.choose(QStringLiteral("rightEyeFittedCombo"), 1);
        lPage.widget<QSpinBox>(QStringLiteral("iolRightSpinBox"))->setValue(12);
        lPage.type(QStringLiteral("medicalReferenceEditor"), QStringLiteral(" MR-1 "));
        lPage.click(QStringLiteral("diabetesYes"));
        const QStringList lAddressEditors{"addressLine1Editor1", "addressLine2Editor1", "cityEditor1", "stateEditor1",
                                          "postcodeEditor1", "countryEditor1", "phoneEditor1", "mobileEditor1",
                                          "emailEditor1"};
        for (const QString &lEditor : lAddressEditors)
            lPage.type(lEditor, lEditor.left(lEditor.size() - 7) + QStringLiteral(" value"));
        lPage.widget<QDoubleSpinBox>(QStringLiteral("weightKilosSpinBox"))->setValue(72.5);
        lPage.widget<QDoubleSpinBox>(QStringLiteral("heightMetresSpinBox"))->setValue(1.68);
        lPage.widget<QSpinBox>(QStringLiteral("cigarettesSpinBox"))->setValue(5);
        // By the expected patient, the unknown answer stores -1 for alcohol and No stores 0
        // vegetable portions.
        lPage.click(QStringLiteral("alcoholUnknown"));
        lPage.click(QStringLiteral("vegetableNo"));
        lPage.click(QStringLiteral("AMDYes"));
        auto *lColours = lPage.widget<QComboBox>(QStringLiteral("eyeColourComboBox"));
        // The combo is matched by the item data holding green's enum value, not by its place in
        // the list.
        lPage.choose(QStringLiteral("eyeColourComboBox"), lColours->findData(int(Veskar::EyeColourGreen)));

        QVERIFY(!lPage.isShown(QStringLiteral("noteIndicator")));
        // Leading and trailing blanks in the notes are expected back as typed.
        lPage.widget<QTextEdit>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("  first line\nsecond  "));
        QVERIFY(lPage.isShown(QStringLiteral("noteIndicator")));

        ModalBoxAnswerer lAnswerer;
        lPage.click(QStringLiteral("saveButton"));
        QCOMPARE(lAnswerer.seenTitles(), QStringList{});
        const Veskar::FerovanPid lId = mPage->editedPatient().pId();
        QVERIFY(lId > 0);

        Veskar::Patient lExpected;
        lExpected.setPId(lId);
        lExpected.setName(Veskar::Name("O'Brien-Smith", "Ann Marie", "Dr"));
        lExpected.setSex(Veskar::SexUnknown);
        lExpected.setDateBirth(Veskar::EDate(1948, 2, 29, false));
        Veskar::Address lAddress;
        lAddress.setAddressLine1("addressLine1 value");
        lAddress.setAddressLine2("addressLine2 value");
        lAddress.setCity("city value");
        lAddress.setProvince("state value");
        lAddress.setZip("postcode value");
        lAddress.setCountry("country value");
        lAddress.setTelephone("phone value");
        lAddress.setMobile("mobile value");
        lAddress.setEmail("email value");
        lExpected.setAddress(lAddress);
        lExpected.setMedicalReference(" MR-1 ");
        lExpected.setIntraOcularLensFitted(Veskar::EyeRight, true);
        lExpected.setEyeAge(Veskar::EyeRight, 12);
        lExpected.setDiabetes(Veskar::AnswerYes);
        lExpected.setWeight(72.5);
        lExpected.setHeight(1.68);
        lExpected.setFagsPerDay(5);
        lExpected.setAlcoholPerWeek(-1);
        lExpected.setVegetablePortionsPerDay(0);
        lExpected.setAMDFamilyHistory(Veskar::AnswerYes);
        lExpected.setEyeColour(Veskar::EyeColourGreen);
        lExpected.setNotes("  first line\nsecond  ");
        QVERIFY(readPatient(lId) == lExpected);

        // Shown again after leaving: the forms give back exactly what is stored.
        mPage->startAddPatient();
        QVERIFY(!lPage.isShown(QStringLiteral("noteIndicator")));
        QCOMPARE(mPage->findChild<SupplementsForm *>()->patient().pId(), Veskar::FerovanPid(-1));
        QVERIFY(mPage->startEditPatient(lId));
        QVERIFY(lPage.isShown(QStringLiteral("noteIndicator")));
        QCOMPARE(mPage->findChild<SupplementsForm *>()->patient().pId(), lId);
        // Reading the forms again gives the whole expected patient, so nothing shows as unsaved.
        mPage->slot_FormEdited();
        QVERIFY(mPage->editedPatient() == lExpected);
        QVERIFY(!lPage.isEnabled(QStringLiteral("saveButton")));

        // The operator of the page wrote it.
        QSqlQuery lAudit(mFixture->database().connection());
        // The audit row of the add records the operator named when the page was built in init.
        QVERIFY(lAudit.exec(QStringLiteral("SELECT operator_name FROM audit_log WHERE value = 'Add patient'")));
        QVERIFY(lAudit.next());
        QCOMPARE(lAudit.value(0).toString(), QStringLiteral("Ann"));
    }

    // A change of language changes words only: what was entered stays, and nothing is
    // unsaved afterwards that was not before.
    void aLanguageChangeKeepsWhatWasEntered()
    {
        Veskar::Patient lPatient = storedSmith("1 High St", "Leeds");
        lPatient.setIntraOcularLensFitted(Veskar::EyeLeft, true);
        lPatient.setEyeAge(Veskar::EyeLeft, 30);
        lPatient.setEyeColour(Veskar::EyeColourBrown);
        lPatient.setWeight(64.0);
        const Veskar::FerovanPid lId = addStored(lPatient);
        QVERIFY(mPage->startEditPatient(lId));
        page().setGender(1);
        // The unsaved gender change is taken into the edited patient before the language changes.
        mPage->slot_FormEdited();
        const Veskar::Patient lEdited = mPage->editedPatient();

        // The LanguageChange event and the slot are both applied, as the program delivers them.
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(mPage.get(), &lChange);
        mPage->slot_LanguageChanged(QStringLiteral("de"));
        mPage->slot_FormEdited();
        // Reading the forms after the change gives exactly the patient from before, gender change
        // included.
        QVERIFY(mPage->editedPatient() == lEdited);
        QCOMPARE(page().widget<QComboBox>(QStringLiteral("sexCombo"))->currentIndex(), 1);
        QCOMPARE(page().widget<QGroupBox>(QStringLiteral("addNewPatientGroupBox"))->title(),
                 QStringLiteral("Editing Existing Patient"));
        // cityEditor4 shows the stored city too after the change.
        QCOMPARE(page().widget<QLineEdit>(QStringLiteral("cityEditor4"))->text(), QStringLiteral("Leeds"));
    }
};

FV_SHELL_TEST_MAIN(TstAddPatientForm)
#include "tst_add_patient_form.moc"
