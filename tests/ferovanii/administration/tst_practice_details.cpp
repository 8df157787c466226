/*
 * Tests the practice details. PracticeDetailsForm holds a stack of address layouts chosen by
 * language, validates entries and commits the single practice record through Veskar::Model.
 * PracticeDetailsPage puts the form in a wizard, and PracticeDetailsDialog puts it behind an
 * administrator unlock. Each test gets a fresh ModelFixture in init that is dropped in cleanup, so
 * rows written in one test never reach the next. Another desk is simulated by writing through the
 * model directly, by a held row lock, or by making the database refuse writes.
 */
#include "admin_test_support.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "administration/practice_details_dialog.h"
#include "administration/practice_details_form.h"
#include "administration/practice_details_page.h"
#include "built_in_passwords.h"

#include "model/model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QToolTip>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

// The editor of a field on the form's current layout, by the stem of its name.
QLineEdit *editor(QWidget *aForm, const char *aStem)
{
    // Editors are named as the stem plus the layout's one-based number, so layout 3 holds
    // cityEditor4. The result is null when the current layout lacks the field, as the county field
    // does under the French and German layouts.
    auto *lStack = aForm->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    const int lIndex = lStack->currentIndex();
    const QString lName = QLatin1String(aStem) + QString::number(lIndex + 1);
    return lStack->currentWidget()->findChild<QLineEdit *>(lName);
}

QLabel *warning(QWidget *aForm)
{
    auto *lStack = aForm->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // The warning label follows the same numbering: layout 0 holds warningText1.
    return lStack->currentWidget()->findChild<QLabel *>(QStringLiteral("warningText%1").arg(lStack->currentIndex() + 1));
}

void type(QWidget *aForm, const char *aStem, const QString &aText)
{
    QLineEdit *lEditor = editor(aForm, aStem);
    // Fails the test, with the stem as its message, when the current layout has no such editor.
    QVERIFY2(lEditor, aStem);
    lEditor->setText(aText);
}

int practiceRows(ModelFixture &aFixture)
{
    QSqlQuery lQuery(aFixture.database().connection());
    // Returns -1 when the query cannot run or yields no row, so a broken count never matches an
    // expected count of 0 or 1.
    if (!lQuery.exec(QStringLiteral("SELECT count(*) FROM practices")) || !lQuery.next())
        return -1;
    return lQuery.value(0).toInt();
}

Veskar::Practice storedPractice()
{
    Veskar::Practice lPractice;
    // Reads what the model stores at the time of the call, so each call sees writes made since the
    // previous one.
    Veskar::Model::instance()->getEntry(lPractice);
    return lPractice;
}

Veskar::Practice practice(const std::string &aName, const std::string &aCity, const std::string &aProvince)
{
    Veskar::Practice lPractice;
    lPractice.setName(aName);
    Veskar::Address lAddress;
    lAddress.setCity(aCity);
    lAddress.setProvince(aProvince);
    // Every practice built here has zip 8001 and otherwise only a name, a city and a province.
    lAddress.setZip("8001");
    lPractice.setAddress(lAddress);
    return lPractice;
}

// Answers the administrator prompt of an unlock button.
void answerPassword(ModalBoxAnswerer &aAnswerer, const QString &aTyped)
{
    // Queues the answer for the prompt the unlock button opens. An empty text submits nothing, and
    // a prompt still open after a wrong or missing password is rejected so that its exec returns.
    aAnswerer.then([aTyped](QWidget *aPrompt) {
        if (!aTyped.isEmpty())
            FvAdminTest::submitPassword(aPrompt, aTyped);
        if (aPrompt->isVisible())
            static_cast<QDialog *>(aPrompt)->reject();
    });
}

} // namespace

// The practice details: layouts by language, validation, saving into the one practice record
// and the locked dialog.
class TstPracticeDetails : public QObject
{
    Q_OBJECT

private:
    // Owns the test database for one test, created in init and released in cleanup.
    std::unique_ptr<ModelFixture> mFixture;

private slots:
    void init()
    {
        mFixture.reset(new ModelFixture(QStringLiteral("practice")));
        QVERIFY(mFixture->isReady());
    }
    void cleanup() { mFixture.reset(); }

    void theLayoutFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("hasCounty");
        // Layout 1 for ja and zh_tw, 2 for fr, 3 for de and 0 for everything else, including an
        // empty code, upper-case FR, fr_ca and zh_cn. So the whole code is matched exactly, case
        // included.
        QTest::newRow("ja") << "ja" << 1 << true;
        QTest::newRow("zh_tw") << "zh_tw" << 1 << true;
        QTest::newRow("en_gb") << "en_gb" << 0 << true;
        QTest::newRow("en_us") << "en_us" << 0 << true;
        QTest::newRow("empty") << "" << 0 << true;
        QTest::newRow("fr_ca") << "fr_ca" << 0 << true;
        QTest::newRow("FR") << "FR" << 0 << true;
        QTest::newRow("zh_cn") << "zh_cn" << 0 << true;
        QTest::newRow("fr") << "fr" << 2 << false;
        QTest::newRow("de") << "de" << 3 << false;
    }
    void theLayoutFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, layout);
        QFETCH(bool, hasCounty);
        QCOMPARE(PracticeDetailsForm::layoutForLanguage(language), layout);
        // A form built with that language starts on the same layout, and only layouts 0 and 1
        // carry a county editor.
        PracticeDetailsForm lForm(QStringLiteral("Ann"), false, language);
        QCOMPARE(lForm.currentLayout(), layout);
        QCOMPARE(editor(&lForm, "stateEditor") != nullptr, hasCounty);
        QVERIFY(warning(&lForm)->isHidden());
    }

    void validity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("valid");
        // A form is valid when the name has non-blank text or every field is empty; a name of
        // blanks only counts as empty.
        QTest::newRow("all empty") << "" << "" << true;
        QTest::newRow("city only") << "" << "Bern" << false;
        QTest::newRow("name of blanks and a city") << "   " << "Bern" << false;
        QTest::newRow("name and city") << "Eye Care" << "Bern" << true;
        QTest::newRow("name only") << "Eye Care" << "" << true;
    }
    void validity()
    {
        QFETCH(QString, name);
        QFETCH(QString, city);
        QFETCH(bool, valid);
        PracticeDetailsForm lForm(QStringLiteral("Ann"), false);
        lForm.show();
        type(&lForm, "practiceEditor", name);
        type(&lForm, "cityEditor", city);
        QCOMPARE(lForm.isValid(), valid);
        QCOMPARE(warning(&lForm)->isVisible(), !valid);
        if (!valid)
            QCOMPARE(warning(&lForm)->text(),
                     QStringLiteral("The practice name should not be empty if other fields have been entered."));
        // An invalid form also sets the dynamic property inerror on the name editor, and a valid
        // form clears it.
        QCOMPARE(editor(&lForm, "practiceEditor")->property("inerror").toBool(), !valid);
    }

    // A NUL pasted into any of the practice's fields is left out where it is typed, and the
    // user is told: stored, it failed as a database error and the details were lost.
    void aNulPastedIntoAFieldIsLeftOutAndTold()
    {
        PracticeDetailsForm lForm(QStringLiteral("Ann"), false);
        lForm.show();
        // Every line editor on every layout is tried, hidden pages included.
        const QList<QLineEdit *> lEditors = lForm.findChildren<QLineEdit *>();
        QVERIFY(!lEditors.isEmpty());
        for (QLineEdit *lEditor : lEditors) {
            // The tooltip is hidden first so that QTRY_COMPARE waits for this editor's message
            // instead of matching the one left by the editor before.
            QToolTip::hideText();
            QGuiApplication::clipboard()->setText(QStringLiteral("Eye") + QChar(0) + QStringLiteral(" Care"));
            lEditor->clear();
            // The paste goes through the editor's own key handling, and the NUL between Eye and
            // the blank is dropped to give Eye Care.
            QTest::keySequence(lEditor, QKeySequence::Paste);
            QCOMPARE(lEditor->text(), QStringLiteral("Eye Care"));
            QTRY_COMPARE(QToolTip::text(), QStringLiteral("A character that cannot be stored (NUL) was left out."));
        }
    }

    // On an empty database the first save adds the record and later saves edit it: one row.
    void savesEditTheOnePracticeRecord()
    {
        QWizard lWizard;
        // The wizard owns the page after addPage. storedPracticeId -1 means no record is known
        // yet, so the first save adds one.
        auto *lPage = new PracticeDetailsPage(QStringLiteral("Ann"));
        lWizard.addPage(lPage);
        lWizard.show();
        auto *lForm = lPage->findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));
        QCOMPARE(lForm->storedPracticeId(), qint64(-1));
        QSignalSpy lDatabase(lPage, &PracticeDetailsPage::signal_DatabaseChanged);

        // Blanks and tabs around the entries are trimmed before storing, as the name and city read
        // back below show.
        type(lForm, "practiceEditor", QStringLiteral("  Eye Care\t"));
        type(lForm, "cityEditor", QStringLiteral(" Bern "));
        type(lForm, "stateEditor", QStringLiteral("BE"));
        QVERIFY(lPage->isComplete());
        // validatePage performs the save: one row, one DatabaseChanged signal, and the form now
        // holds the new id.
        QVERIFY(lPage->validatePage());
        QCOMPARE(practiceRows(*mFixture), 1);
        QCOMPARE(lDatabase.count(), 1);
        const Veskar::Practice lFirst = storedPractice();
        QCOMPARE(lForm->storedPracticeId(), lFirst.pId());
        QCOMPARE(lFirst.name(), std::string("Eye Care"));
        QCOMPARE(lFirst.address().city(), std::string("Bern"));

        // Saving unchanged details writes nothing.
        const int lAudit = FvAdminTest::auditCount(*mFixture);
        QVERIFY(lPage->validatePage());
        QCOMPARE(lDatabase.count(), 1);
        QCOMPARE(FvAdminTest::auditCount(*mFixture), lAudit);

        // An edit keeps the same id and still leaves one row.
        type(lForm, "practiceEditor", QStringLiteral("Eye Care & Co"));
        QVERIFY(lPage->validatePage());
        QCOMPARE(practiceRows(*mFixture), 1);
        QCOMPARE(storedPractice().name(), std::string("Eye Care & Co"));
        QCOMPARE(storedPractice().pId(), lFirst.pId());

        // A new form shows what is stored.
        PracticeDetailsForm lReloaded(QStringLiteral("Ann"), true);
        QCOMPARE(editor(&lReloaded, "practiceEditor")->text(), QStringLiteral("Eye Care & Co"));
        QCOMPARE(editor(&lReloaded, "stateEditor")->text(), QStringLiteral("BE"));
        QCOMPARE(lReloaded.storedPracticeId(), lFirst.pId());
    }

    // A reload that fails must not make the form forget the stored record: the next save used
    // to add a second practice.
    void aFailedReloadKeepsTheKnownRecord()
    {
        PracticeDetailsForm lForm(QStringLiteral("Ann"), false);
        type(&lForm, "practiceEditor", QStringLiteral("Eye Care"));
        // commitPractice saves without any page or dialog around it; this first commit adds the
        // record and gives a positive id.
        QVERIFY(lForm.commitPractice());
        const qint64 lId = lForm.storedPracticeId();
        QVERIFY(lId > 0);
        {
            // While the swap is in scope the database connection fails, so the reload that
            // setAddressLayout triggers for the new layout fails too. The known id must survive
            // that.
            ConnectionSwap lSwap(new FailingConnection(1, 1));
            lForm.setAddressLayout(QStringLiteral("de"));
        }
        QCOMPARE(lForm.storedPracticeId(), lId);
        type(&lForm, "practiceEditor", QStringLiteral("Eye Care GmbH"));
        // The later commit edits the record by the kept id, so there is still one row.
        QVERIFY(lForm.commitPractice());
        QCOMPARE(practiceRows(*mFixture), 1);
        QCOMPARE(storedPractice().name(), std::string("Eye Care GmbH"));
    }

    // Under the French and German layouts there is no county field: the stored county stays.
    void aFieldTheLayoutLacksKeepsItsStoredValue_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("de") << "de";
    }
    void aFieldTheLayoutLacksKeepsItsStoredValue()
    {
        QFETCH(QString, language);
        Veskar::Practice lStored = practice("Augenpraxis", "Zürich", "ZH");
        // addThePractice returns 0 when the add succeeds, as every call to it in these tests
        // expects.
        QCOMPARE(Veskar::Model::instance()->addThePractice(lStored, "test"), 0);

        // The dialog gets the built-in administrator hash and the language, and the answerer
        // unlocks it with the delivered password.
        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash(), language);
        QSignalSpy lDatabase(&lDialog, &PracticeDetailsDialog::signal_DatabaseChanged);
        ModalBoxAnswerer lAnswerer;
        answerPassword(lAnswerer, FvShellTest::deliveredAdministratorPassword());
        lDialog.findChild<QPushButton *>(QStringLiteral("unlockButton"))->click();
        auto *lForm = lDialog.findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));

        // OK without a change writes nothing.
        const int lAudit = FvAdminTest::auditCount(*mFixture);
        // OK on an unlocked but untouched dialog accepts without a save, a signal or an audit row.
        lDialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        QCOMPARE(lDatabase.count(), 0);
        QCOMPARE(FvAdminTest::auditCount(*mFixture), lAudit);

        type(lForm, "cityEditor", QStringLiteral("Winterthur"));
        // Only the city changes; the stored county ZH is not blanked, although these layouts have
        // no field for it.
        QVERIFY(lForm->commitPractice());
        QCOMPARE(lDatabase.count(), 1);
        QCOMPARE(storedPractice().address().city(), std::string("Winterthur"));
        QCOMPARE(storedPractice().address().province(), std::string("ZH"));
        QCOMPARE(practiceRows(*mFixture), 1);
    }

    // A failed save is reported, the entries stay, and neither the dialog nor the wizard goes
    // on as if it had saved.
    // Two desks edit the practice details, or both enter the first ones: the later save never
    // overwrites the earlier one unseen, nor stores a second practice over it. The user reloads
    // what is stored now, or keeps their changes: those are then put on what is stored now,
    // so that the next save goes over it and keeps both desks' changes.
    void aSaveAfterAnotherDesksChangeWritesNothingAndOffersToReload_data()
    {
        // Six rows: three things the other desk can do, each paired with the two answers to the
        // warning box. It can edit the record, delete it and add a new one, or add the first
        // record while this form had none.
        QTest::addColumn<QString>("elsewhere");
        QTest::addColumn<QString>("answer");
        for (const char *lElsewhere : {"edit", "replace", "add"})
            for (const char *lAnswer : {"Keep My Changes", "Reload"})
                QTest::addRow("%s, %s", lElsewhere, lAnswer) << QString::fromLatin1(lElsewhere) << QString::fromLatin1(lAnswer);
    }
    void aSaveAfterAnotherDesksChangeWritesNothingAndOffersToReload()
    {
        QFETCH(QString, elsewhere);
        QFETCH(QString, answer);
        // For edit and replace, a practice exists before the dialog opens. For add, the database
        // has none, so the form starts empty.
        if (elsewhere != "add") {
            Veskar::Practice lFirst = practice("Eye Care", "Bern", "BE");
            QCOMPARE(Veskar::Model::instance()->addThePractice(lFirst, "test"), 0);
        }
        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash(), QString());
        lDialog.show();
        ModalBoxAnswerer lAnswerer;
        answerPassword(lAnswerer, FvShellTest::deliveredAdministratorPassword());
        lDialog.findChild<QPushButton *>(QStringLiteral("unlockButton"))->click();
        auto *lForm = lDialog.findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));
        // With no record loaded, a name is typed as well, since a city alone makes the form
        // invalid.
        if (elsewhere == "add")
            type(lForm, "practiceEditor", QStringLiteral("Eye Care Thun"));
        type(lForm, "cityEditor", QStringLiteral("Thun"));

        // Meanwhile at the other desk.
        if (elsewhere == "edit") {
            // The other desk writes through the model directly, after this form has loaded its
            // copy.
            Veskar::Practice lOther = storedPractice();
            lOther.setName("Eye Care Bern");
            QCOMPARE(Veskar::Model::instance()->editThePractice(lOther, "Ben"), 0);
        } else {
            // replace deletes the row by SQL and adds a fresh practice, so the record the form
            // knows is gone and another stands in its place.
            if (elsewhere == "replace")
                QVERIFY(mFixture->exec(QStringLiteral("DELETE FROM practices")));
            Veskar::Practice lOther = practice("Eye Care Bern", "Bern", "BE");
            QCOMPARE(Veskar::Model::instance()->addThePractice(lOther, "Ben"), 0);
        }
        const QString lTitle = elsewhere == "add" ? QStringLiteral("Practice Details Entered at Another Desk")
                                                  : QStringLiteral("Practice Details Changed at Another Desk");

        // The answer is queued before OK. The first box seen was the unlock prompt, so the titles
        // from index 1 on must be exactly the one conflict box.
        lAnswerer.pressButtonText(answer);
        lDialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seenTitles().mid(1), QStringList{lTitle});
        // The dialog stays open and nothing is written: the other desk's values remain, in one
        // row.
        QVERIFY(lDialog.isVisible());
        QCOMPARE(storedPractice().name(), std::string("Eye Care Bern"));
        QCOMPARE(storedPractice().address().city(), std::string("Bern"));
        QCOMPARE(practiceRows(*mFixture), 1);

        // The other desk's record, with the user's changes on it when kept.
        const bool lKept = answer == "Keep My Changes";
        // Kept: the user's entries are put on the other desk's record, and the name is the user's
        // only in the add case, the one case where a name was typed. Reload: the form shows what
        // is stored, and the test then types Thun again.
        const QString lName = lKept && elsewhere == "add" ? QStringLiteral("Eye Care Thun") : QStringLiteral("Eye Care Bern");
        QCOMPARE(editor(lForm, "practiceEditor")->text(), lName);
        QCOMPARE(editor(lForm, "cityEditor")->text(), lKept ? QStringLiteral("Thun") : QStringLiteral("Bern"));
        QCOMPARE(editor(lForm, "stateEditor")->text(), QStringLiteral("BE"));
        if (!lKept)
            type(lForm, "cityEditor", QStringLiteral("Thun"));

        // Saved now over what is stored, and both desks' changes are kept.
        lDialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        // The second OK finds no newer change and saves. Exactly two boxes were seen, the prompt
        // and the one conflict box.
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        QCOMPARE(lAnswerer.seenTitles().size(), 2);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(storedPractice().name(), lName.toStdString());
        QCOMPARE(storedPractice().address().city(), std::string("Thun"));
        QCOMPARE(storedPractice().address().province(), std::string("BE"));
        QCOMPARE(practiceRows(*mFixture), 1);
    }

    // Locked or not, an editor shows the beginning of a long value.
    void aLongValueShowsItsBeginning_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_gb") << "en_gb";
        QTest::newRow("de") << "de";
    }
    void aLongValueShowsItsBeginning()
    {
        QFETCH(QString, language);
        // A value far over 60 characters, longer than the editors are wide.
        const std::string lLong = "Augenarztpraxis Dr. med. Beispiel und Partner, Netzhautzentrum am Stadtpark";
        Veskar::Practice lStored = practice(lLong, lLong + " Ost", "ZH");
        QCOMPARE(Veskar::Model::instance()->addThePractice(lStored, "test"), 0);
        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash(), language);
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        auto *lForm = lDialog.findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));
        for (const char *lStem : {"practiceEditor", "cityEditor"}) {
            QLineEdit *lEditor = editor(lForm, lStem);
            // Without unlocking, the editors are disabled. The cursor sits at 0, and its rectangle
            // must lie in the left quarter of the editor.
            QVERIFY(!lEditor->isEnabled());
            QVERIFY(lEditor->text().size() > 60);
            QCOMPARE(lEditor->cursorPosition(), 0);
            // The first character stands at the editor's left edge, not scrolled away.
            QVERIFY(lEditor->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < lEditor->width() / 4);
        }
    }

    // The database refuses the save, or another desk holds the practice past a few seconds (a
    // desk that stopped in the middle of its own write); the latter is told in the words every
    // screen uses for it, not as a fault of the installation.
    void aFailedSaveKeepsTheEntriesAndGoesNowhere_data()
    {
        QTest::addColumn<bool>("stored"); // a practice is stored already: the save is an edit
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("message");
        // Three cases: a refused insert, a refused update, and rows held by another open
        // transaction. The first two are worded as an installation problem, the third with the
        // shared in-use text.
        QTest::newRow("adding") << false << false
                                << "The creation of the practice details in the database failed. Check your database installation.";
        QTest::newRow("editing") << true << false << "Editing of the practice details failed. Check your database installation.";
        QTest::newRow("editing while another desk holds it")
            << true << true << "The record is in use at another desk; try again";
    }
    void aFailedSaveKeepsTheEntriesAndGoesNowhere()
    {
        QFETCH(bool, stored);
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, message);
        if (stored) {
            Veskar::Practice lStored = practice("Eye Care", "Bern", "BE");
            QCOMPARE(Veskar::Model::instance()->addThePractice(lStored, "test"), 0);
        }
        // SilentDesk holds the practices rows with FOR UPDATE until letGo. Otherwise the fixture
        // makes the database refuse the INSERT or the UPDATE on practices.
        FvTest::SilentDesk lElsewhere;
        if (heldElsewhere)
            QVERIFY2(lElsewhere.hold(QStringLiteral("SELECT 1 FROM practices FOR UPDATE")), qPrintable(lElsewhere.error()));
        else
            QVERIFY(FvAdminTest::refuseWrites(*mFixture, QStringLiteral("practices"),
                                              stored ? QStringLiteral("UPDATE") : QStringLiteral("INSERT")));

        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash(), QString());
        lDialog.show();
        ModalBoxAnswerer lAnswerer;
        answerPassword(lAnswerer, FvShellTest::deliveredAdministratorPassword());
        lDialog.findChild<QPushButton *>(QStringLiteral("unlockButton"))->click();
        auto *lForm = lDialog.findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));
        type(lForm, "practiceEditor", QStringLiteral("New Name"));
        type(lForm, "cityEditor", QStringLiteral("Thun"));

        // The queued Ok answers the Database Error box; entry 0 of seen() is the unlock prompt.
        lAnswerer.pressButton(QMessageBox::Ok);
        lDialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("Database Error"));
        QCOMPARE(lAnswerer.seen().at(1).text, message);
        QVERIFY(lDialog.isVisible());
        QCOMPARE(editor(lForm, "practiceEditor")->text(), QStringLiteral("New Name"));
        QCOMPARE(editor(lForm, "cityEditor")->text(), QStringLiteral("Thun"));
        // A failed add leaves no row, and a failed edit leaves the one row it started with.
        QCOMPARE(practiceRows(*mFixture), stored ? 1 : 0);

        // The wizard's page refuses to move on just the same.
        QWizard lWizard;
        // The wizard page runs into the same refusal when next is called, shows its own error box
        // and stays on page 0.
        auto *lPage = new PracticeDetailsPage(QStringLiteral("Ann"));
        lWizard.addPage(lPage);
        lWizard.addPage(new QWizardPage);
        lWizard.show();
        type(lPage->findChild<PracticeDetailsForm *>(), "practiceEditor", QStringLiteral("Other Name"));
        lAnswerer.pressButton(QMessageBox::Ok);
        lWizard.next();
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lWizard.currentId(), 0);

        // Once the database takes it, the retry saves the entries kept.
        if (heldElsewhere)
            lElsewhere.letGo();
        else
            QVERIFY(mFixture->exec(QStringLiteral("DROP FUNCTION fv_test_refuse() CASCADE")));
        // After the hold is lifted or the refusing function dropped, the entries still in the
        // dialog are saved on the next OK.
        lDialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        QCOMPARE(storedPractice().name(), std::string("New Name"));
        QCOMPARE(practiceRows(*mFixture), 1);
    }

    void theDialogIsLockedUntilTheAdministratorPassword_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the prompt is cancelled
        QTest::addColumn<bool>("unlocked");
        // Plonkur is refused, the empty text cancels the prompt unanswered, and only the delivered
        // administrator password unlocks.
        QTest::newRow("wrong password") << "Plonkur" << false;
        QTest::newRow("prompt cancelled") << "" << false;
        QTest::newRow("right password") << FvShellTest::deliveredAdministratorPassword() << true;
    }
    void theDialogIsLockedUntilTheAdministratorPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocked);
        PracticeDetailsDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash(),
                                      QStringLiteral("de"));
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Practice Details"));
        auto *lForm = lDialog.findChild<PracticeDetailsForm *>(QStringLiteral("practiceDetailsForm"));
        // de selects layout 3 here as well, while the title stays English because no translator is
        // installed.
        QCOMPARE(lForm->currentLayout(), 3);
        auto *lOk = lDialog.findChild<QPushButton *>(QStringLiteral("okButton"));
        auto *lUnlock = lDialog.findChild<QPushButton *>(QStringLiteral("unlockButton"));
        // Counts the enabled line editors across every layout page, hidden ones included.
        const auto lEditorsEnabled = [&]() {
            int lEnabled = 0;
            for (QLineEdit *lEditor : lForm->findChildren<QLineEdit *>())
                lEnabled += lEditor->isEnabled() ? 1 : 0;
            return lEnabled;
        };
        QCOMPARE(lEditorsEnabled(), 0);
        QVERIFY(!lOk->isEnabled());

        ModalBoxAnswerer lAnswerer;
        answerPassword(lAnswerer, typed);
        lUnlock->click();
        QCOMPARE(lAnswerer.pending(), 0);
        // Unlocked, 4 * 12 - 2 = 46 editors are enabled across the layouts; locked, none are.
        QCOMPARE(lEditorsEnabled(), unlocked ? 4 * 12 - 2 : 0);
        QCOMPARE(lOk->isEnabled(), unlocked);
        // Once unlocked, the unlock button turns off, so the prompt cannot be opened again.
        QCOMPARE(lUnlock->isEnabled(), !unlocked);
    }

    void aLanguageChangeInTheWizardDropsUnsavedEntries()
    {
        Veskar::Practice lStored = practice("Eye Care", "Bern", "BE");
        QCOMPARE(Veskar::Model::instance()->addThePractice(lStored, "test"), 0);
        PracticeDetailsPage lPage(QStringLiteral("Ann"));
        auto *lForm = lPage.findChild<PracticeDetailsForm *>();
        // The typed city is never saved: switching to ja reloads the stored record into layout 1,
        // and Thun is gone.
        type(lForm, "cityEditor", QStringLiteral("Thun"));
        lPage.slot_languageChanged(QStringLiteral("ja"));
        QCOMPARE(lForm->currentLayout(), 1);
        QCOMPARE(editor(lForm, "cityEditor")->text(), QStringLiteral("Bern"));
        QCOMPARE(editor(lForm, "stateEditor")->text(), QStringLiteral("BE"));
    }
};

FV_SHELL_TEST_MAIN(TstPracticeDetails)
#include "tst_practice_details.moc"
