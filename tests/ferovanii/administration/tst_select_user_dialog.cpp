/*
 * Tests SelectUserDialog, which is built from a list of operators, a previous operator name and
 * the initial state of its "use previous operator" check box. Each test reaches the combo box and
 * check box through their object names. ModalBoxAnswerer steps act on the dialog while exec()
 * runs, so they must be queued before exec is called.
 */
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include "administration/select_user_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Builds an operator with a set database id. The dialog stores that id as each combo entry's item
// data, which the first test reads back.
Veskar::Operator op(long long aId, const char *aName, bool aActive)
{
    Veskar::Operator lOperator(std::string(aName), aActive);
    lOperator.setPId(aId);
    return lOperator;
}

} // namespace

// The operator of a session: only active operators, in the order given, the previous one
// preselected when still offered.
class TstSelectUserDialog : public QObject
{
    Q_OBJECT

private slots:
    void offersTheActiveOperatorsWithThePreviousOnePreselected_data()
    {
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("preselected");
        QTest::newRow("previous offered") << "Bob" << "Bob";
        // Cid exists but is inactive, so it is not offered and Zoe, the first offered entry, stays
        // current.
        QTest::newRow("previous now inactive") << "Cid" << "Zoe";
        QTest::newRow("previous unknown") << "Dan" << "Zoe";
        // Matching is case-sensitive: "bob" does not select "Bob".
        QTest::newRow("previous in another case") << "bob" << "Zoe";
        QTest::newRow("no previous") << "" << "Zoe";
        // op() receives the same name as UTF-8 bytes, so the preselection must match that stored
        // name against this QString.
        QTest::newRow("non-ASCII previous") << QString::fromUtf8("\xc3\x85sa") << QString::fromUtf8("\xc3\x85sa");
    }
    void offersTheActiveOperatorsWithThePreviousOnePreselected()
    {
        QFETCH(QString, previous);
        QFETCH(QString, preselected);
        const std::vector<Veskar::Operator> lOperators{op(7, "Zoe", true), op(3, "Cid", false), op(5, "Bob", true),
                                                       op(9, "\xc3\x85sa", true)};
        // The third argument sets the check box, so usePreviousOperator() is expected true in
        // every row.
        SelectUserDialog lDialog(lOperators, previous, true);
        auto *lCombo = lDialog.findChild<QComboBox *>(QStringLiteral("comboBox"));
        QStringList lOffered;
        QList<qlonglong> lIds;
        for (int i = 0; i < lCombo->count(); ++i) {
            lOffered << lCombo->itemText(i);
            lIds << lCombo->itemData(i).toLongLong();
        }
        // The order given, not sorted; inactive operators left out.
        QCOMPARE(lOffered, (QStringList{"Zoe", "Bob", QString::fromUtf8("\xc3\x85sa")}));
        QCOMPARE(lIds, (QList<qlonglong>{7, 5, 9}));
        QCOMPARE(lDialog.selectedOperatorName(), preselected);
        QVERIFY(lDialog.usePreviousOperator());
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Select Operator"));
        QVERIFY(!(lDialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    void theLastOperatorOfThePreviousNameIsPreselected()
    {
        // Two operators are named Ann, with ids 1 and 3. Index 2 (id 3) is expected, so among
        // duplicates the later entry is preselected.
        SelectUserDialog lDialog({op(1, "Ann", true), op(2, "Bob", true), op(3, "Ann", true)}, QStringLiteral("Ann"),
                                 false);
        QCOMPARE(lDialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentIndex(), 2);
        // The constructor's false reaches the check box unchanged.
        QVERIFY(!lDialog.usePreviousOperator());
    }

    void theChoiceAndTheBoxAreHandedBack()
    {
        SelectUserDialog lDialog({op(1, "Ann", true), op(2, "Bob", true)}, QStringLiteral("Ann"), false);
        // This step runs once exec() below shows the dialog. It changes both controls away from
        // how the dialog was built and clicks Ok, so the getters must report the user's choice,
        // not the constructor's values.
        ModalBoxAnswerer lAnswerer;
        lAnswerer.then([](QWidget *aDialog) {
            aDialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(1);
            aDialog->findChild<QCheckBox *>(QStringLiteral("usePreviousOperator"))->setChecked(true);
            aDialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(lDialog.exec(), int(QDialog::Accepted));
        QCOMPARE(lDialog.selectedOperatorName(), QStringLiteral("Bob"));
        QVERIFY(lDialog.usePreviousOperator());
    }

    void withoutActiveOperatorsOkHandsBackNoName()
    {
        // With only an inactive operator, nothing is offered even though Cid is the previous name.
        SelectUserDialog lDialog({op(3, "Cid", false)}, QStringLiteral("Cid"), false);
        QCOMPARE(lDialog.findChild<QComboBox *>(QStringLiteral("comboBox"))->count(), 0);
        ModalBoxAnswerer lAnswerer;
        // The dialog is answered with Ok although the combo box is empty. It is still accepted,
        // and it hands back an empty name rather than the unoffered Cid.
        lAnswerer.pressButton(QMessageBox::Ok);
        QCOMPARE(lDialog.exec(), int(QDialog::Accepted));
        QCOMPARE(lDialog.selectedOperatorName(), QString());
    }
};

FV_SHELL_TEST_MAIN(TstSelectUserDialog)
#include "tst_select_user_dialog.moc"
