/*
 * Exercises the operator-management screens end to end: the form's table, its counts and its
 * inactive filter, the add and edit dialog's name checks and boxes, who is current after an edit,
 * the wizard page, and the locked dialog that the administrator password unlocks. Before each
 * test, init clears the settings and builds a fresh ModelFixture, and cleanup drops that fixture.
 * Operators are seeded through ModelFixture::addOperator. Modal boxes opened by a click are
 * answered by handlers queued on a ModalBoxAnswerer, so the queueing has to come before the click
 * that opens them. Results are read back from widgets found by object name, from signal spies and
 * from the stored operators.
 */
#include "admin_test_support.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"
#include "silent_desk.h"

#include "administration/add_user_dialog.h"
#include "administration/manage_users_dialog.h"
#include "administration/manage_users_form.h"
#include "administration/manage_users_page.h"
#include "built_in_passwords.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QWizard>
#include <QtTest>

#include <memory>

namespace {

// What a user enters in the add or edit dialog; a null name keeps the dialog's.
struct Entry
{
    // A null name skips typing. An empty but non-null string is still passed to typeInto.
    QString name;
    // Applied only when the dialog leaves the active box enabled.
    bool active = true;
    // Applied only when the dialog leaves the current box enabled.
    bool current = false;
};

QTableView *table(QWidget *aForm)
{
    // Looked up by object name. Callers dereference the result, so a form without "tableView"
    // crashes the test rather than failing it.
    return aForm->findChild<QTableView *>(QStringLiteral("tableView"));
}

// The view's row showing that operator; -1 when none.
int viewRow(QWidget *aForm, const QString &aName)
{
    // Searches the view's model in its shown order, matching column 3 exactly and
    // case-sensitively; the first match wins. Rows the view has hidden are still searched, so the
    // row returned may be one the user cannot see.
    QAbstractItemModel *lModel = table(aForm)->model();
    for (int lRow = 0; lRow < lModel->rowCount(); ++lRow)
        if (lModel->index(lRow, 3).data().toString() == aName)
            return lRow;
    return -1;
}

// Names top to bottom as shown (hidden rows left out).
QStringList shownNames(QWidget *aForm)
{
    QStringList lNames;
    QAbstractItemModel *lModel = table(aForm)->model();
    // The filter hides rows on the view rather than removing them from the model, so hidden rows
    // are skipped with isRowHidden.
    for (int lRow = 0; lRow < lModel->rowCount(); ++lRow)
        if (!table(aForm)->isRowHidden(lRow))
            lNames << lModel->index(lRow, 3).data().toString();
    return lNames;
}

QString labelText(QWidget *aParent, const char *aName)
{
    auto *lLabel = aParent->findChild<QLabel *>(QLatin1String(aName));
    return lLabel ? lLabel->text() : QStringLiteral("<none>");
}

QPushButton *button(QWidget *aParent, const char *aName)
{
    return aParent->findChild<QPushButton *>(QLatin1String(aName));
}

// Fills the add or edit dialog and presses OK (or Cancel when OK is disabled); records what the
// dialog showed first.
struct DialogSeen
{
    bool okEnabled = false;
    bool activeEnabled = false;
    bool currentChecked = false;
    bool currentEnabled = false;
    QString title;
    QString warning;
    QString typed; // what the name editor held once the name was entered
};

// The handler captures aEntry by value but aSeen by pointer, so the DialogSeen must outlive the
// click that opens the dialog. The callers keep it on their own stack.
void answerAddUser(ModalBoxAnswerer &aAnswerer, const Entry &aEntry, DialogSeen *aSeen = nullptr)
{
    aAnswerer.then([aEntry, aSeen](QWidget *aDialog) {
        auto *lActive = aDialog->findChild<QCheckBox *>(QStringLiteral("activeCheckBox"));
        auto *lCurrent = aDialog->findChild<QCheckBox *>(QStringLiteral("currentCheckBox"));
        // The boxes and the title are recorded before anything is typed or ticked, so they show
        // the dialog's starting state.
        if (aSeen) {
            aSeen->activeEnabled = lActive->isEnabled();
            aSeen->currentChecked = lCurrent->isChecked();
            aSeen->currentEnabled = lCurrent->isEnabled();
            aSeen->title = aDialog->windowTitle();
        }
        if (!aEntry.name.isNull()) {
            QLineEdit *lName = FvAdminTest::typeInto(aDialog, "usernameEdit", aEntry.name);
            // Read right after typing and before the boxes change, so it shows the editor's raw
            // text, blanks included.
            if (aSeen && lName)
                aSeen->typed = lName->text();
        }
        // A disabled box is left alone, as a user could not change it. For example, the only
        // active operator's active box stays ticked.
        if (lActive->isEnabled())
            lActive->setChecked(aEntry.active);
        if (lCurrent->isEnabled())
            lCurrent->setChecked(aEntry.current);
        QPushButton *lOk = button(aDialog, "okButton");
        if (aSeen) {
            // Read after the name and both boxes are set, so it reflects every input the dialog
            // validates.
            aSeen->okEnabled = lOk->isEnabled();
            auto *lWarning = aDialog->findChild<QLabel *>(QStringLiteral("warningLabel"));
            // A hidden warning is recorded as a null string, so callers can compare against an
            // empty QString.
            aSeen->warning = lWarning->isVisible() ? lWarning->text() : QString();
        }
        // When OK is refused, Cancel still closes the dialog, so its modal loop returns and the
        // test does not wait on it.
        if (lOk->isEnabled())
            lOk->click();
        else
            button(aDialog, "cancelButton")->click();
    });
}

// Opens the table's context menu over that view row and reads whether its two actions are
// enabled; the menu is closed without choosing.
QList<bool> contextMenuActions(QWidget *aForm, int aViewRow)
{
    QList<bool> lEnabled;
    // Armed before the signal is emitted, because a menu shown with exec blocks in its own event
    // loop. The timer fires inside that loop after 50 ms, reads each action's state and closes the
    // menu. The list is filled only when a popup menu is active at that moment.
    QTimer::singleShot(50, [&lEnabled]() {
        if (auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *lAction : lMenu->actions())
                lEnabled << lAction->isEnabled();
            lMenu->close();
        }
    });
    QTableView *lTable = table(aForm);
    // Column 3 is the name column. visualRect gives viewport coordinates, which is the frame
    // customContextMenuRequested uses.
    const QRect lCell = lTable->visualRect(lTable->model()->index(aViewRow, 3));
    // The signal is emitted directly instead of sending a right-click, so whatever slot the form
    // connected runs now, inside this call.
    emit lTable->customContextMenuRequested(lCell.center());
    return lEnabled;
}

// A user's double-click: a click, then the second press that makes it a double-click.
void doubleClick(QTableView *aTable, const QPoint &aPosition)
{
    // The first press and release come as a plain click at the same point, then the double-click
    // event follows. The view sees the sequence a real user produces and emits doubleClicked once.
    QTest::mouseClick(aTable->viewport(), Qt::LeftButton, Qt::NoModifier, aPosition);
    QTest::mouseDClick(aTable->viewport(), Qt::LeftButton, Qt::NoModifier, aPosition);
}

} // namespace

// Operator management: the form's table, counts and filter, the add and edit flows with their
// checks, the current operator, the wizard page and the locked dialog.
class TstManageUsers : public QObject
{
    Q_OBJECT

private:
    // A new fixture for each test, so operators and settings never carry over from one test to the
    // next.
    std::unique_ptr<ModelFixture> mFixture;

    // QVERIFY in a void helper returns from the helper on failure. Later pairs are then not added,
    // but the calling test keeps running with the failure recorded.
    void addOperators(const QList<QPair<QString, bool>> &aOperators)
    {
        for (const auto &lOperator : aOperators)
            QVERIFY(ModelFixture::addOperator(lOperator.first, lOperator.second));
    }

private slots:
    void init()
    {
        // Cleared before the fixture is built, so a showDeactivatedOperators value saved by an
        // earlier form's destructor cannot reach this test.
        FvShellTest::clearSettings();
        mFixture.reset(new ModelFixture(QStringLiteral("manage_users")));
        QVERIFY(mFixture->isReady());
    }
    void cleanup() { mFixture.reset(); }

    // Four operators, two of them active. With the filter off, Bob comes first as current, then
    // ann, Cid and dora by name ignoring case. With it on, only Bob and ann remain, and the hidden
    // label gains "(hidden)".
    void theFilterHidesInactiveOperatorsAndTheCountsFollow_data()
    {
        QTest::addColumn<bool>("showInactive");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("hiddenText");
        QTest::newRow("shown") << true << QStringList{"Bob", "ann", "Cid", "dora"} << "2 inactive";
        QTest::newRow("hidden") << false << QStringList{"Bob", "ann"} << "2 inactive (hidden)";
    }
    void theFilterHidesInactiveOperatorsAndTheCountsFollow()
    {
        QFETCH(bool, showInactive);
        QFETCH(QStringList, shown);
        QFETCH(QString, hiddenText);
        // Inserted out of order, so any order seen in the view comes from the form's own sort.
        addOperators({{"dora", false}, {"ann", true}, {"Cid", false}, {"Bob", true}});
        // Written before the form is built, because the checkbox's starting state is taken from
        // this setting.
        QSettings().setValue(QStringLiteral("showDeactivatedOperators"), showInactive);
        {
            ManageUsersForm lForm(QStringLiteral("Bob"), false);
            auto *lBox = lForm.findChild<QCheckBox *>(QStringLiteral("showDeactivatedOperators"));
            QCOMPARE(lBox->isChecked(), showInactive);
            // The current operator first, then the rest by name, ignoring case.
            QCOMPARE(shownNames(&lForm), shown);
            // The active count ignores the filter: it reads "2 active" whether inactive operators
            // are shown or not.
            QCOMPARE(labelText(&lForm, "totalOperatorsLabel"), QStringLiteral("2 active"));
            QCOMPARE(labelText(&lForm, "hiddenOperatorsLabel"), hiddenText);
            QVERIFY(table(&lForm)->isColumnHidden(0));

            // Flips the filter. The active count stays as it was, while the hidden label and the
            // number of shown rows follow the new state (2 or 4).
            lBox->click();
            QCOMPARE(labelText(&lForm, "totalOperatorsLabel"), QStringLiteral("2 active"));
            QCOMPARE(labelText(&lForm, "hiddenOperatorsLabel"),
                     showInactive ? QStringLiteral("2 inactive (hidden)") : QStringLiteral("2 inactive"));
            QCOMPARE(shownNames(&lForm).size(), showInactive ? 2 : 4);
            // Sorting by another column keeps hidden what is inactive.
            table(&lForm)->sortByColumn(3, Qt::DescendingOrder);
            QCOMPARE(shownNames(&lForm).size(), showInactive ? 2 : 4);
        }
        // The form's destructor keeps the switch for the next time.
        QCOMPARE(QSettings().value(QStringLiteral("showDeactivatedOperators")).toBool(), !showInactive);
    }

    void addingAnOperator()
    {
        addOperators({{"Ann", true}});
        ManageUsersForm lForm(QStringLiteral("Ann"), false);
        lForm.show();
        QSignalSpy lContents(&lForm, &ManageUsersForm::signal_ContentsChanged);
        ModalBoxAnswerer lAnswerer;
        DialogSeen lSeen;
        // A tab and spaces around the name test the trimming between what the editor holds and
        // what is stored.
        answerAddUser(lAnswerer, {QStringLiteral(" \tDan O'Neil  "), true, true}, &lSeen);
        button(&lForm, "addUserButton")->click();
        // pending() at 0 shows the queued handler was used. unexpected() at 0 shows no other modal
        // box appeared.
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        QCOMPARE(lSeen.title, QStringLiteral("Add Operator"));
        QCOMPARE(lSeen.typed, QStringLiteral(" \tDan O'Neil  "));
        // With Ann active, the current box starts ticked. The test in theEditDialogsBoxes shows it
        // starts unticked when no names exist.
        QVERIFY(lSeen.currentChecked); // ticked at the start while active operators exist
        // One add yields exactly one contents-changed signal.
        QCOMPARE(lContents.count(), 1);

        // Stored without the blanks at either end, and made current as asked.
        QVERIFY(FvAdminTest::storedOperator(QStringLiteral("Dan O'Neil")).isValid());
        QCOMPARE(lForm.currentOperator(), QStringLiteral("Dan O'Neil"));
        // Sorted when added; becoming current moves it only at the next sort.
        QCOMPARE(shownNames(&lForm), (QStringList{"Ann", "Dan O'Neil"}));
        // Row 1 is Dan here. Column 1 carries the icon that marks the current operator.
        QVERIFY(table(&lForm)->model()->index(1, 1).data(Qt::DecorationRole).isValid());
        QCOMPARE(labelText(&lForm, "totalOperatorsLabel"), QStringLiteral("2 active"));
        // The new operator's row becomes the view's current row.
        QCOMPARE(table(&lForm)->currentIndex().row(), viewRow(&lForm, QStringLiteral("Dan O'Neil")));
    }

    void addingAnInactiveOperatorWhileHiddenWarns()
    {
        addOperators({{"Ann", true}});
        QSettings().setValue(QStringLiteral("showDeactivatedOperators"), false);
        ManageUsersForm lForm(QStringLiteral("Ann"), false);
        ModalBoxAnswerer lAnswerer;
        answerAddUser(lAnswerer, {QStringLiteral("Eve"), false, false});
        // Queued after the add handler and answered in order: first the add dialog, then the OK on
        // the warning that follows.
        lAnswerer.pressButton(QMessageBox::Ok);
        button(&lForm, "addUserButton")->click();
        QCOMPARE(lAnswerer.pending(), 0);
        // Two boxes were seen: the add dialog at index 0 and the warning at index 1.
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("The added operator will not be visible"));
        QVERIFY(FvAdminTest::storedOperator(QStringLiteral("Eve")).isValid());
        // Eve is stored but hidden by the filter, and the hidden count reads "1 inactive
        // (hidden)".
        QCOMPARE(shownNames(&lForm), QStringList{"Ann"});
        QCOMPARE(labelText(&lForm, "hiddenOperatorsLabel"), QStringLiteral("1 inactive (hidden)"));
        // Eve was added inactive and unticked, so Ann stays current.
        QCOMPARE(lForm.currentOperator(), QStringLiteral("Ann"));
    }

    // The database refuses the write, or another desk holds the records it needs past a few
    // seconds (a desk that stopped in the middle of its own write): the latter is told in the
    // words every screen uses for it.
    void aFailedAddIsReportedAndStillCountsAsAChange_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("message");
        QTest::newRow("the database refuses it") << false << "The addition of this operator to the database failed.";
        QTest::newRow("another desk holds the records") << true << "The record is in use at another desk; try again";
    }
    void aFailedAddIsReportedAndStillCountsAsAChange()
    {
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, message);
        addOperators({{"Ann", true}});
        FvTest::SilentDesk lElsewhere;
        // Setting change_count to itself changes no value. The statement is there only for the row
        // it touches on the other desk.
        if (heldElsewhere)
            QVERIFY2(lElsewhere.hold(QStringLiteral("UPDATE fv_meta SET change_count = change_count")),
                     qPrintable(lElsewhere.error()));
        else
            QVERIFY(FvAdminTest::refuseWrites(*mFixture, QStringLiteral("operators"), QStringLiteral("INSERT")));
        ManageUsersForm lForm(QStringLiteral("Ann"), false);
        QSignalSpy lContents(&lForm, &ManageUsersForm::signal_ContentsChanged);
        ModalBoxAnswerer lAnswerer;
        answerAddUser(lAnswerer, {QStringLiteral("Eve"), true, true});
        // OK is queued for the error box that follows the dialog.
        lAnswerer.pressButton(QMessageBox::Ok);
        button(&lForm, "addUserButton")->click();
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("Database Error"));
        QCOMPARE(lAnswerer.seen().at(1).text, message);
        // The error box uses the critical icon in both cases.
        QCOMPARE(lAnswerer.seen().at(1).icon, QMessageBox::Critical);
        // The form reports a change even though the insert failed. Ann stays current and the table
        // still shows only Ann.
        QCOMPARE(lContents.count(), 1);
        QCOMPARE(lForm.currentOperator(), QStringLiteral("Ann"));
        QCOMPARE(shownNames(&lForm), QStringList{"Ann"});
    }

    // The name check: not blank, and no other operator's name in any case, white space of
    // every kind at either end left out as it is when the name is stored.
    void theNameCheck_data()
    {
        QTest::addColumn<bool>("edit"); // edit "Ann" rather than add
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("duplicateWarning");
        QTest::newRow("add: new name") << false << "Dan" << true << false;
        QTest::newRow("add: empty") << false << "" << false << false;
        QTest::newRow("add: blanks only") << false << "  \t " << false << false;
        QTest::newRow("add: another case of a name") << false << "ANN" << false << true;
        QTest::newRow("add: an inactive operator's name") << false << "cid" << false << true;
        QTest::newRow("add: a name with blanks around") << false << "\tBob " << false << true;
        QTest::newRow("add: non-ASCII case") << false << QString::fromUtf8("\xc3\x96ZIL") << false << true;
        QTest::newRow("add: a name ending in a no-break space") << false << QString::fromUtf8("Ann\u00a0") << false << true;
        QTest::newRow("add: ideographic space before") << false << QString::fromUtf8("\u3000ann") << false << true;
        QTest::newRow("add: em space and line separator around") << false << QString::fromUtf8("\u2003BOB\u2028") << false
                                                                  << true;
        QTest::newRow("add: no-break spaces only") << false << QString::fromUtf8("\u00a0\u3000") << false << false;
        QTest::newRow("add: a stored name with white space around") << false << "DORA" << false << true;
        QTest::newRow("add: a space inside a name") << false << "A nn" << true << false;
        QTest::newRow("edit: own name ending in a no-break space") << true << QString::fromUtf8("Ann\u00a0") << true << false;
        QTest::newRow("edit: own name in another case") << true << "ANN" << true << false;
        QTest::newRow("edit: own name") << true << "Ann" << true << false;
        QTest::newRow("edit: another operator's name") << true << "bob" << false << true;
        QTest::newRow("edit: blanks only") << true << "   " << false << false;
    }
    void theNameCheck()
    {
        QFETCH(bool, edit);
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(bool, duplicateWarning);
        // The stored names include "Dora" with a trailing no-break space, so "DORA" matches only
        // if stored names are trimmed too. "ANN" and the capitalised non-ASCII row match by case
        // alone.
        const QStringList lNames{"Ann", "Bob", "Cid", QString::fromUtf8("\xc3\xb6zil"), QString::fromUtf8("Dora\u00a0")};
        // The edit form takes the names, the edited operator's name and three flags. The add form
        // takes the names and one flag.
        std::unique_ptr<AddUserDialog> lDialog(edit ? new AddUserDialog(lNames, QStringLiteral("Ann"), true, true, true)
                                                    : new AddUserDialog(lNames, true));
        lDialog->show();
        // For an add, OK starts disabled because the name is empty. For an edit, the starting
        // state is not checked.
        QVERIFY(!button(lDialog.get(), "okButton")->isEnabled() || edit); // an empty name starts refused
        // The editor keeps exactly what was typed, blanks included. Trimming happens only in
        // validation and in operatorName.
        QCOMPARE(FvAdminTest::typeInto(lDialog.get(), "usernameEdit", typed)->text(), typed);
        // validate() and OK's enabled state must agree in every row.
        QCOMPARE(lDialog->validate(), ok);
        QCOMPARE(button(lDialog.get(), "okButton")->isEnabled(), ok);
        auto *lWarning = lDialog->findChild<QLabel *>(QStringLiteral("warningLabel"));
        // The warning appears only for a clash with another name. Empty or blank-only names are
        // refused silently.
        QCOMPARE(lWarning->isVisible(), duplicateWarning);
        if (duplicateWarning)
            QCOMPARE(lWarning->text(), QStringLiteral("This name already exists in the database, please enter another."));
        QCOMPARE(lDialog->operatorName(), typed.trimmed());
    }

    // Names that look alike are one name: composed or decomposed, with or without format
    // characters such as a zero-width space. The name is taken as it looks.
    void lookAlikeNamesAreOneName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<QString>("taken");
        QTest::newRow("decomposed") << QString::fromUtf8("o\u0308ZIL") << true << QString::fromUtf8("\u00f6ZIL");
        QTest::newRow("a zero-width space after") << QString::fromUtf8("Ann\u200b") << true << "Ann";
        QTest::newRow("a soft hyphen inside") << QString::fromUtf8("B\u00adob") << true << "Bob";
        QTest::newRow("a new name, decomposed") << QString::fromUtf8("Zoe\u0308 ") << false << QString::fromUtf8("Zo\u00eb");
        // Removing both format characters leaves an empty name: refused, yet not a duplicate.
        QTest::newRow("format characters only") << QString::fromUtf8("\u200b\u2060") << false << "";
    }
    void lookAlikeNamesAreOneName()
    {
        QFETCH(QString, typed);
        QFETCH(bool, duplicate);
        QFETCH(QString, taken);
        const QStringList lNames{"Ann", "Bob", QString::fromUtf8("\xc3\xb6zil")};
        AddUserDialog lDialog(lNames, true);
        lDialog.show();
        FvAdminTest::typeInto(&lDialog, "usernameEdit", typed);
        // OK is allowed only for a new name that still has characters once format characters and
        // outer blanks are gone.
        QCOMPARE(lDialog.validate(), !duplicate && !taken.isEmpty());
        QCOMPARE(lDialog.findChild<QLabel *>(QStringLiteral("warningLabel"))->isVisible(), duplicate);
        QCOMPARE(lDialog.operatorName(), taken);
    }

    void theEditDialogsBoxes()
    {
        // The only active operator cannot be deactivated; an operator is made current only
        // while it is active.
        AddUserDialog lOnly(QStringList{"Ann"}, QStringLiteral("Ann"), true, true, false);
        // The five-argument constructor gives the dialog the edit title and the edit instructions.
        QCOMPARE(lOnly.windowTitle(), QStringLiteral("Edit Operator"));
        QVERIFY(!lOnly.findChild<QCheckBox *>(QStringLiteral("activeCheckBox"))->isEnabled());
        QVERIFY(lOnly.isCurrent());
        QCOMPARE(labelText(&lOnly, "instructionsLabel"),
                 QStringLiteral("Edit the name and active state of this operator as required."));

        AddUserDialog lInactive(QStringList{"Ann", "Cid"}, QStringLiteral("Cid"), false, true, true);
        auto *lActive = lInactive.findChild<QCheckBox *>(QStringLiteral("activeCheckBox"));
        auto *lCurrent = lInactive.findChild<QCheckBox *>(QStringLiteral("currentCheckBox"));
        QVERIFY(!lCurrent->isChecked());
        QVERIFY(!lCurrent->isEnabled());
        // The current box is enabled only while the active box is ticked. Unticking active (at
        // 388) also clears current.
        lActive->setChecked(true);
        QVERIFY(lCurrent->isEnabled());
        lCurrent->setChecked(true);
        lActive->setChecked(false);
        QVERIFY(!lCurrent->isChecked());
        QVERIFY(!lCurrent->isEnabled());

        // With no names at all, the add dialog starts active but not current.
        AddUserDialog lAdd(QStringList{}, false);
        QVERIFY(lAdd.isActive());
        QVERIFY(!lAdd.isCurrent()); // ticked only when active operators exist
    }

    // A NUL pasted into a name is left out where it is typed, and the user is told: stored,
    // it failed as a database error and the name was lost.
    void aNulPastedIntoANameIsLeftOutAndTold()
    {
        AddUserDialog lDialog(QStringList{}, false);
        lDialog.show();
        auto *lName = lDialog.findChild<QLineEdit *>(QStringLiteral("usernameEdit"));
        // Any earlier tooltip is hidden first, so the check below passes only on the text the
        // paste produces.
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(QStringLiteral("An") + QChar(0) + QStringLiteral("n"));
        // Pasted with the platform's paste key sequence, so the NUL goes through the same input
        // path a user's paste would.
        QTest::keySequence(lName, QKeySequence::Paste);
        QCOMPARE(lName->text(), QStringLiteral("Ann"));
        QCOMPARE(lDialog.operatorName(), QStringLiteral("Ann"));
        // QTRY_COMPARE retries, because the tooltip may appear only after later events are
        // processed.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("A character that cannot be stored (NUL) was left out."));
    }

    // Who is current after an edit, by what the operator was and what the dialog says.
    void theCurrentOperatorAfterAnEdit_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("currentBox");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("renamed"); // "old>new" when the rename signal is expected
        // Each row edits one operator, with the form started with initial as current. Example: Ann
        // is current and Bob is renamed Bobby with current ticked, so Bobby becomes current and no
        // rename signal fires, because Bob was not current.
        QTest::newRow("other operator, current ticked") << "Ann" << "Bob" << "Bobby" << true << true << "Bobby" << "";
        QTest::newRow("other operator, current not ticked") << "Ann" << "Bob" << "Bobby" << true << false << "Ann" << "";
        QTest::newRow("current kept as is") << "Ann" << "Ann" << "Ann" << true << true << "Ann" << "";
        // Unticking current on the current operator leaves no one current (an empty expected
        // name).
        QTest::newRow("current unticked") << "Ann" << "Ann" << "Ann" << true << false << "" << "";
        QTest::newRow("current deactivated") << "Ann" << "Ann" << "Ann" << false << false << "" << "";
        QTest::newRow("current renamed") << "Ann" << "Ann" << "Anna" << true << true << "Anna" << "Ann>Anna";
        // Renaming the current operator emits the rename signal from the old name to the new one,
        // even when the same edit also makes it stop being current.
        QTest::newRow("current renamed, unticked") << "Ann" << "Ann" << "Anna" << true << false << "" << "Ann>Anna";
        QTest::newRow("current renamed, deactivated") << "Ann" << "Ann" << "Anna" << false << false << "" << "Ann>Anna";
        QTest::newRow("inactive current kept") << "Cid" << "Cid" << "Cid" << true << true << "Cid" << "";
        // Cid is inactive yet passed in as current. Renamed while left inactive and unticked, it
        // stays current as Cyd, and the rename is reported.
        QTest::newRow("inactive current renamed") << "Cid" << "Cid" << "Cyd" << false << false << "Cyd" << "Cid>Cyd";
    }
    void theCurrentOperatorAfterAnEdit()
    {
        QFETCH(QString, initial);
        QFETCH(QString, edited);
        QFETCH(QString, newName);
        QFETCH(bool, active);
        QFETCH(bool, currentBox);
        QFETCH(QString, expected);
        QFETCH(QString, renamed);
        addOperators({{"Ann", true}, {"Bob", true}, {"Cid", false}});
        // Cid is inactive in the table, yet the form accepts it as its starting current operator.
        ManageUsersForm lForm(initial, false);
        lForm.show();
        QSignalSpy lRenamed(&lForm, &ManageUsersForm::signal_CurrentOperatorNameChanged);
        QSignalSpy lContents(&lForm, &ManageUsersForm::signal_ContentsChanged);
        ModalBoxAnswerer lAnswerer;
        answerAddUser(lAnswerer, {newName, active, currentBox});
        // Edit is called directly with an index from the view's model, column 3, so the row is
        // found in shown order.
        lForm.editOperator(table(&lForm)->model()->index(viewRow(&lForm, edited), 3));
        QCOMPARE(lAnswerer.pending(), 0);
        QCOMPARE(lAnswerer.unexpected(), 0);
        // Each edit yields exactly one contents-changed signal, whatever it changed.
        QCOMPARE(lContents.count(), 1);

        // Looked up by the new name, which also proves a rename was stored.
        const Veskar::Operator lStored = FvAdminTest::storedOperator(newName);
        QVERIFY(lStored.isValid());
        QCOMPARE(lStored.active(), active);
        QCOMPARE(lForm.currentOperator(), expected);
        if (renamed.isEmpty()) {
            QCOMPARE(lRenamed.count(), 0);
        } else {
            QCOMPARE(lRenamed.count(), 1);
            // The old and new names are joined with '>' to match the data column's format.
            QCOMPARE(lRenamed.at(0).at(0).toString() + QLatin1Char('>') + lRenamed.at(0).at(1).toString(), renamed);
        }
        // The edited operator is the selected row, whoever is current.
        QCOMPARE(table(&lForm)->currentIndex().row(), viewRow(&lForm, newName));
        // The icon marks the current operator only; an inactive one gets it only when renamed
        // (a click never makes an inactive operator current).
        QAbstractItemModel *lView = table(&lForm)->model();
        // When Cid is kept as is, no icon state is asserted.
        if (initial == QLatin1String("Cid") && renamed.isEmpty())
            return;
        // Otherwise the icon in column 1 appears on the expected operator's row only, and on no
        // row when no one is current.
        for (int lRow = 0; lRow < lView->rowCount(); ++lRow)
            QCOMPARE(lView->index(lRow, 1).data(Qt::DecorationRole).isValid(),
                     !expected.isEmpty() && lView->index(lRow, 3).data().toString() == expected);
    }

    void aFailedEditIsReportedAndTheTableShowsTheDatabase_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::addColumn<QString>("message");
        QTest::newRow("the database refuses it") << false << "This user could not be updated.";
        QTest::newRow("another desk holds the operator") << true << "The record is in use at another desk; try again";
    }
    void aFailedEditIsReportedAndTheTableShowsTheDatabase()
    {
        QFETCH(bool, heldElsewhere);
        QFETCH(QString, message);
        addOperators({{"Ann", true}, {"Bob", true}});
        FvTest::SilentDesk lElsewhere;
        if (heldElsewhere)
            QVERIFY2(lElsewhere.hold(QStringLiteral("SELECT 1 FROM operators WHERE name = 'Ann' FOR UPDATE")),
                     qPrintable(lElsewhere.error()));
        else
            QVERIFY(FvAdminTest::refuseWrites(*mFixture, QStringLiteral("operators"), QStringLiteral("UPDATE"),
                                              QStringLiteral("active")));
        ManageUsersForm lForm(QStringLiteral("Ann"), false);
        QSignalSpy lRenamed(&lForm, &ManageUsersForm::signal_CurrentOperatorNameChanged);
        QSignalSpy lContents(&lForm, &ManageUsersForm::signal_ContentsChanged);
        ModalBoxAnswerer lAnswerer;
        // Ann is renamed Anna and deactivated, and the write then fails.
        answerAddUser(lAnswerer, {QStringLiteral("Anna"), false, false});
        lAnswerer.pressButton(QMessageBox::Ok);
        lForm.editOperator(table(&lForm)->model()->index(viewRow(&lForm, QStringLiteral("Ann")), 3));
        QCOMPARE(lAnswerer.seen().size(), 2);
        QCOMPARE(lAnswerer.seen().at(1).title, QStringLiteral("Database Error"));
        QCOMPARE(lAnswerer.seen().at(1).text, message);
        // A failed edit still reports one change but no rename. The current operator stays Ann.
        QCOMPARE(lContents.count(), 1);
        QCOMPARE(lRenamed.count(), 0);
        QCOMPARE(lForm.currentOperator(), QStringLiteral("Ann"));
        // The table shows what the database holds: Ann is there, Anna is not, and the stored Ann
        // is still active.
        QVERIFY(viewRow(&lForm, QStringLiteral("Ann")) >= 0);
        QCOMPARE(viewRow(&lForm, QStringLiteral("Anna")), -1);
        QVERIFY(FvAdminTest::storedOperator(QStringLiteral("Ann")).active());
    }

    void theWizardPageNeedsAnActiveOperator()
    {
        addOperators({{"Cid", false}});
        QWizard lWizard;
        // QWizard::addPage takes ownership of the page, so it is not deleted here.
        auto *lPage = new ManageUsersPage(QString());
        lWizard.addPage(lPage);
        lWizard.addPage(new QWizardPage);
        lWizard.show();
        // The page is asserted to be final even though a plain page follows it. Next is still the
        // button whose state follows completeness.
        QVERIFY(lPage->isFinalPage());
        // Only Cid exists, and Cid is inactive, so the page stays incomplete and Next is disabled.
        QVERIFY(!lPage->isComplete());
        QVERIFY(!lWizard.button(QWizard::NextButton)->isEnabled());
        // The spies are made after show, so anything emitted while the page was first displayed is
        // not counted.
        QSignalSpy lDatabase(lPage, &ManageUsersPage::signal_DatabaseChanged);
        QSignalSpy lOperator(lPage, &ManageUsersPage::signal_OperatorChanged);

        auto *lForm = lPage->findChild<ManageUsersForm *>(QStringLiteral("manageUsersForm"));
        ModalBoxAnswerer lAnswerer;
        answerAddUser(lAnswerer, {QStringLiteral("Ann"), true, true});
        button(lForm, "addUserButton")->click();
        QCOMPARE(lDatabase.count(), 1);
        QVERIFY(lPage->isComplete());
        QVERIFY(lWizard.button(QWizard::NextButton)->isEnabled());
        // The operator signal waits for lWizard.next(), which then reports Ann once.
        QCOMPARE(lOperator.count(), 0); // reported only when the wizard moves on
        lWizard.next();
        QCOMPARE(lOperator.count(), 1);
        QCOMPARE(lOperator.at(0).at(0).toString(), QStringLiteral("Ann"));
    }

    void theLockedDialogOnlyLetsTheCurrentOperatorBeChosen()
    {
        addOperators({{"Ann", true}, {"Bob", true}, {"Cid", false}});
        // Built with the current operator and the administrator password hash, the dialog starts
        // locked.
        ManageUsersDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash());
        lDialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lDialog));
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Manage Operators..."));
        auto *lForm = lDialog.findChild<ManageUsersForm *>(QStringLiteral("manageUsersForm"));
        QVERIFY(lForm);
        QVERIFY(!button(lForm, "addUserButton")->isEnabled());
        QVERIFY(!button(lForm, "editUserButton")->isEnabled());
        // While locked, both context-menu actions over Bob's row are disabled, as are Add and
        // Edit.
        QCOMPARE(contextMenuActions(lForm, viewRow(lForm, QStringLiteral("Bob"))), (QList<bool>{false, false}));

        ModalBoxAnswerer lAnswerer;
        QTableView *lTable = table(lForm);
        // The centre is recomputed for each click, because choosing a current operator can reorder
        // rows.
        const auto lCellCentre = [&](const QString &aName) {
            return lTable->visualRect(lTable->model()->index(viewRow(lForm, aName), 3)).center();
        };
        QSignalSpy lDoubleClicked(lTable, &QAbstractItemView::doubleClicked);
        // The first click of this double-click chooses Bob, so Bob is current before Cid is
        // clicked.
        doubleClick(lTable, lCellCentre(QStringLiteral("Bob")));
        // The form hears the double-click before the spy does and would run the edit dialog
        // modally right then: once the spy has it, no dialog came.
        QCOMPARE(lDoubleClicked.count(), 1);
        QCOMPARE(lAnswerer.seen().size(), 0);
        // Clicking inactive Cid leaves Bob chosen. Clicking Ann and then Bob moves the choice each
        // time.
        QTest::mouseClick(lTable->viewport(), Qt::LeftButton, Qt::NoModifier, lCellCentre(QStringLiteral("Cid")));
        QCOMPARE(lDialog.currentOperatorName(), QStringLiteral("Bob")); // an inactive operator is never chosen
        QTest::mouseClick(lTable->viewport(), Qt::LeftButton, Qt::NoModifier, lCellCentre(QStringLiteral("Ann")));
        QCOMPARE(lDialog.currentOperatorName(), QStringLiteral("Ann"));
        QTest::mouseClick(lTable->viewport(), Qt::LeftButton, Qt::NoModifier, lCellCentre(QStringLiteral("Bob")));
        QCOMPARE(lDialog.currentOperatorName(), QStringLiteral("Bob"));
        // Edit stays disabled while locked, even with a row chosen.
        QVERIFY(!button(lForm, "editUserButton")->isEnabled());

        // Closing accepts the dialog and keeps the last choice, Bob.
        button(&lDialog, "closeButton")->click();
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        QCOMPARE(lDialog.currentOperatorName(), QStringLiteral("Bob"));
    }

    void unlockingNeedsTheAdministratorPassword_data()
    {
        QTest::addColumn<QString>("typed"); // empty: the prompt is cancelled
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("right password") << FvShellTest::deliveredAdministratorPassword() << true;
        QTest::newRow("wrong password") << "plonk" << false;
        QTest::newRow("prompt cancelled") << "" << false;
    }
    void unlockingNeedsTheAdministratorPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, unlocked);
        addOperators({{"Ann", true}, {"Bob", true}});
        ManageUsersDialog lDialog(QStringLiteral("Ann"), BuiltInPasswords::administratorPasswordHash());
        lDialog.show();
        QSignalSpy lDatabase(&lDialog, &ManageUsersDialog::signal_DatabaseChanged);
        QSignalSpy lRenamed(&lDialog, &ManageUsersDialog::signal_CurrentOperatorNameChanged);
        ModalBoxAnswerer lAnswerer;
        // A wrong password can leave the prompt open, and a cancelled one is never typed into.
        // Rejecting a prompt that is still visible ends its modal loop, so the unlock click
        // returns.
        lAnswerer.then([typed](QWidget *aPrompt) {
            if (!typed.isEmpty())
                FvAdminTest::submitPassword(aPrompt, typed);
            if (aPrompt->isVisible())
                static_cast<QDialog *>(aPrompt)->reject();
        });
        // Answered at once: pending() at 0 shows the prompt was seen and handled within the click.
        button(&lDialog, "unlockButton")->click();
        QCOMPARE(lAnswerer.pending(), 0);
        auto *lForm = lDialog.findChild<ManageUsersForm *>(QStringLiteral("manageUsersForm"));
        // After unlocking, Add becomes enabled and Unlock becomes disabled. A wrong or cancelled
        // prompt leaves both as they were.
        QCOMPARE(button(lForm, "addUserButton")->isEnabled(), unlocked);
        QCOMPARE(button(&lDialog, "unlockButton")->isEnabled(), !unlocked);
        if (!unlocked)
            return;

        // Unlocked: the context menu and double-click edit; a rename of the current operator is
        // passed on at once.
        QTableView *lTable = table(lForm);
        // Ann's row is selected before the context menu is read, and both of its actions are
        // enabled.
        lTable->selectRow(viewRow(lForm, QStringLiteral("Ann")));
        QCOMPARE(contextMenuActions(lForm, viewRow(lForm, QStringLiteral("Ann"))), (QList<bool>{true, true}));
        answerAddUser(lAnswerer, {QStringLiteral("Anne"), true, true});
        const QRect lCell = lTable->visualRect(lTable->model()->index(viewRow(lForm, QStringLiteral("Ann")), 3));
        doubleClick(lTable, lCell.center());
        // Retried, because the edit that follows the double-click may open only after further
        // events.
        QTRY_COMPARE(lAnswerer.pending(), 0);
        // Renaming the current operator Ann to Anne is passed on at once: one rename signal, one
        // database change, and the dialog's current name becomes Anne.
        QCOMPARE(lRenamed.count(), 1);
        QCOMPARE(lDatabase.count(), 1);
        QCOMPARE(lDialog.currentOperatorName(), QStringLiteral("Anne"));
    }
};

// TstManageUsers declares Q_OBJECT inside this .cpp, so the generated tst_manage_users.moc has to
// be included after it for the slots to link.
FV_SHELL_TEST_MAIN(TstManageUsers)
#include "tst_manage_users.moc"
