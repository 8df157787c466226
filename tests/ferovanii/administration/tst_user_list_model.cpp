/*
 * Tests UserListModel, the item model behind the operator table, against a ModelFixture database
 * that init creates and cleanup drops for each test. The model reads operators only when
 * loadOperators is called. addOperator and updateOperator write to the database and then reload,
 * signalling modelReset. Rows follow database order, so the tests find rows by name with
 * rowOfOperatorName.
 */
#include "admin_test_support.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/user_list_model.h"

#include "model/model.h"

#include <QBrush>
#include <QPixmap>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The operator table's item model: its columns and roles, and its writes, each followed by a
// reload from the database.
class TstUserListModel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;

    // Returns -1 for a name not in the model. Matching is case-sensitive, as the "ANN" lookup
    // shows.
    static int rowOf(const UserListModel &aModel, const QString &aName)
    {
        return aModel.rowOfOperatorName(aName);
    }

private slots:
    void init()
    {
        // Each test gets a fresh fixture, so operators added in one test never appear in another.
        mFixture.reset(new ModelFixture(QStringLiteral("user_list")));
        QVERIFY(mFixture->isReady());
    }
    void cleanup() { mFixture.reset(); }

    void columnsShowIdCurrentActiveAndName()
    {
        const QString lZoe = QString::fromUtf8("Zo\xc3\xab O'Brien");
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        QVERIFY(ModelFixture::addOperator(QStringLiteral("bob"), false));
        QVERIFY(ModelFixture::addOperator(lZoe, true));
        // No second "ann": the database refuses names that differ only in case.
        QVERIFY(!ModelFixture::addOperator(QStringLiteral("ann"), true));
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Anna"), true));

        UserListModel lModel(true);
        QCOMPARE(lModel.rowCount(), 0); // its owner loads it
        lModel.loadOperators();
        QCOMPARE(lModel.rowCount(), 4);
        QCOMPARE(lModel.columnCount(), 4);
        // Setting the current operator changes only the icon column. Still, one dataChanged signal
        // covers the whole table, from (0,0) to (3,3).
        QSignalSpy lChanged(&lModel, &QAbstractItemModel::dataChanged);
        lModel.setCurrentOperatorName(QStringLiteral("Ann"));
        QCOMPARE(lChanged.count(), 1);
        QCOMPARE(lChanged.at(0).at(0).toModelIndex(), lModel.index(0, 0));
        QCOMPARE(lChanged.at(0).at(1).toModelIndex(), lModel.index(3, 3));

        const int lAnn = rowOf(lModel, QStringLiteral("Ann"));
        const int lBob = rowOf(lModel, QStringLiteral("bob"));
        const int lZoeRow = rowOf(lModel, lZoe);
        const int lAnna = rowOf(lModel, QStringLiteral("Anna"));
        QCOMPARE(QList<int>() << lAnn << lBob << lZoeRow << lAnna, (QList<int>{0, 1, 2, 3})); // database order
        QCOMPARE(rowOf(lModel, QStringLiteral("ANN")), -1);

        const auto lData = [&](int aRow, int aColumn, int aRole) { return lModel.index(aRow, aColumn).data(aRole); };
        Veskar::Operator lStoredAnn = FvAdminTest::storedOperator(QStringLiteral("Ann"));
        // Column 0 shows the database id as text.
        QCOMPARE(lData(lAnn, 0, Qt::DisplayRole).toString(), QString::number(lStoredAnn.pId()));
        QCOMPARE(lData(lAnn, 0, UserListModel::SortRole).type(), QVariant::String); // operators sort by their names as text
        // Column 1 has no text. Its sort value is a bool that is true only for the current
        // operator's exact name.
        QCOMPARE(lData(lAnn, 1, Qt::DisplayRole).toString(), QString());
        QCOMPARE(lData(lAnn, 2, Qt::DisplayRole).toString(), QStringLiteral("Yes"));
        QCOMPARE(lData(lBob, 2, Qt::DisplayRole).toString(), QStringLiteral("No"));
        QCOMPARE(lData(lZoeRow, 3, Qt::DisplayRole).toString(), lZoe);
        // Names sort by their lowercased text, so letter case does not change their order.
        QCOMPARE(lData(lZoeRow, 3, UserListModel::SortRole).toString(), lZoe.toLower());
        QCOMPARE(lData(lAnn, 1, UserListModel::SortRole), QVariant(true));
        QCOMPARE(lData(lAnna, 1, UserListModel::SortRole), QVariant(false));
        // The Active column sorts by the active flag itself.
        QCOMPARE(lData(lBob, 2, UserListModel::SortRole), QVariant(false));

        // The icon marks the exact name only.
        QVERIFY(!lData(lAnn, 1, Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(!lData(lAnna, 1, Qt::DecorationRole).isValid());
        QVERIFY(!lData(lAnn, 3, Qt::DecorationRole).isValid());
        QCOMPARE(lData(lAnn, 1, Qt::DecorationRole).value<QPixmap>().size(), QSize(32, 32));
        // Case counts here too: "ANN" removes the icon from Ann. Ann is then set back for the
        // checks below.
        lModel.setCurrentOperatorName(QStringLiteral("ANN"));
        QVERIFY(!lData(lAnn, 1, Qt::DecorationRole).isValid());
        lModel.setCurrentOperatorName(QStringLiteral("Ann"));

        for (int lColumn = 0; lColumn < 4; ++lColumn) {
            // Inactive operators are grey in every column; active ones return no colour and keep
            // the view's default.
            QCOMPARE(lData(lBob, lColumn, Qt::ForegroundRole).value<QBrush>(), QBrush(Qt::gray));
            QVERIFY(!lData(lAnn, lColumn, Qt::ForegroundRole).isValid());
            QCOMPARE(lData(lAnn, lColumn, Qt::SizeHintRole).toSize(), QSize(32, 32));
            // Only the name column is left-aligned; the other columns are centred.
            QCOMPARE(lData(lAnn, lColumn, Qt::TextAlignmentRole).toInt(),
                     lColumn == 3 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter));
            QCOMPARE(lModel.flags(lModel.index(lAnn, lColumn)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        }
        QVERIFY(!lData(lAnn, 3, Qt::ToolTipRole).isValid());

        // Indexes outside the table answer nothing.
        QVERIFY(!lModel.index(4, 0).isValid());
        QVERIFY(!lModel.index(0, 4).isValid());
        QVERIFY(!lModel.data(QModelIndex(), Qt::DisplayRole).isValid());
        QCOMPARE(lModel.flags(QModelIndex()), Qt::NoItemFlags);
        // An index from another model gets no data from the empty lOther, even though lModel has
        // that cell.
        UserListModel lOther(true);
        QVERIFY(!lOther.data(lModel.index(0, 3), Qt::DisplayRole).isValid());

        QCOMPARE(lModel.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Operator Name"));
        QCOMPARE(lModel.headerData(1, Qt::Horizontal).toString(), QString());
        // The vertical header is the zero-based row number.
        QCOMPARE(lModel.headerData(2, Qt::Vertical).toString(), QStringLiteral("2"));
        QCOMPARE(lModel.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        QCOMPARE(lModel.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));

        Veskar::Operator lRead;
        QVERIFY(lModel.operatorAtRow(lZoeRow, lRead));
        QCOMPARE(QString::fromUtf8(lRead.name().c_str()), lZoe);
        // operatorAtRow returns false for a row past the end or below zero.
        QVERIFY(!lModel.operatorAtRow(4, lRead));
        QVERIFY(!lModel.operatorAtRow(-1, lRead));
    }

    void anEmptyOrUnreadableTableHasTitlesOnly()
    {
        UserListModel lModel(false);
        lModel.loadOperators();
        QCOMPARE(lModel.rowCount(), 0);
        QCOMPARE(lModel.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Id"));
        QCOMPARE(lModel.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Active"));

        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        lModel.loadOperators();
        QCOMPARE(lModel.rowCount(), 1);
        {
            // The failing connection is in place until lSwap leaves scope. A failed read leaves no
            // rows rather than keeping Ann, while the four columns remain.
            ConnectionSwap lSwap(new FailingConnection(1, 1));
            lModel.loadOperators();
        }
        QCOMPARE(lModel.rowCount(), 0);
        QCOMPARE(lModel.columnCount(), 4);
    }

    void addingStoresTheOperatorAndReloads()
    {
        UserListModel lModel(false);
        lModel.loadOperators();
        QSignalSpy lReset(&lModel, &QAbstractItemModel::modelReset);
        // The operator starts without an id; a successful add gives it one, as isValid() then
        // shows.
        Veskar::Operator lNew("D'Arcy \xc3\x9f", false);
        QVERIFY(lModel.addOperator(lNew, QStringLiteral("Ann")));
        QVERIFY(lNew.isValid());
        QCOMPARE(lReset.count(), 1);
        QCOMPARE(lModel.rowCount(), 1);
        QCOMPARE(lModel.index(0, 0).data().toString(), QString::number(lNew.pId()));
        QCOMPARE(lModel.index(0, 3).data().toString(), QString::fromUtf8("D'Arcy \xc3\x9f"));

        // Once inserts into operators are refused, addOperator returns false, the operator gets no
        // id, and the single row is kept.
        QVERIFY(FvAdminTest::refuseWrites(*mFixture, QStringLiteral("operators"), QStringLiteral("INSERT")));
        Veskar::Operator lRefused("Eve", true);
        QVERIFY(!lModel.addOperator(lRefused, QStringLiteral("Ann")));
        QVERIFY(!lRefused.isValid());
        QCOMPARE(lModel.rowCount(), 1);
    }

    // An update is written on every edit, changed or not; the audit trail shows the write.
    void anUpdateWithoutChangeStillWritesAndReloads()
    {
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        UserListModel lModel(false);
        lModel.loadOperators();
        QSignalSpy lReset(&lModel, &QAbstractItemModel::modelReset);
        // Counted before the update, so the difference counts only the update's own write.
        const int lAudit = FvAdminTest::auditCount(*mFixture);
        QVERIFY(lModel.updateOperator(0, QStringLiteral("Ann"), true));
        QCOMPARE(lReset.count(), 1);
        QCOMPARE(FvAdminTest::auditCount(*mFixture), lAudit + 1);

        QVERIFY(lModel.updateOperator(0, QStringLiteral("Annie"), false));
        QCOMPARE(lModel.index(0, 3).data().toString(), QStringLiteral("Annie"));
        QCOMPARE(lModel.index(0, 2).data().toString(), QStringLiteral("No"));
        const Veskar::Operator lStored = FvAdminTest::storedOperator(QStringLiteral("Annie"));
        QVERIFY(lStored.isValid());
        QVERIFY(!lStored.active());

        // Row 5 is past the single row and -1 is negative; both are refused.
        QVERIFY(!lModel.updateOperator(5, QStringLiteral("X"), true));
        QVERIFY(!lModel.updateOperator(-1, QStringLiteral("X"), true));
    }

    // A refused deactivation used to leave the rename stored and the table showing the old
    // name: now neither change is stored, and the table shows what the database holds.
    void aRefusedUpdateStoresNothingAndTheTableIsReadAgain_data()
    {
        QTest::addColumn<QString>("refusedColumn");
        QTest::newRow("activation refused") << "active";
        QTest::newRow("rename refused") << "name";
    }
    void aRefusedUpdateStoresNothingAndTheTableIsReadAgain()
    {
        QFETCH(QString, refusedColumn);
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        UserListModel lModel(false);
        lModel.loadOperators();
        // Refusing writes to just one of the two changed columns is enough for neither the rename
        // nor the deactivation to be stored.
        QVERIFY(FvAdminTest::refuseWrites(*mFixture, QStringLiteral("operators"), QStringLiteral("UPDATE"), refusedColumn));
        // Someone else's change since the last read shows after the attempt.
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Bob"), true));

        QVERIFY(!lModel.updateOperator(0, QStringLiteral("Anna"), false));
        QStringList lStored = ModelFixture::operatorNames();
        lStored.sort();
        QCOMPARE(lStored, (QStringList{"Ann", "Bob"}));
        QVERIFY(FvAdminTest::storedOperator(QStringLiteral("Ann")).active());
        // Bob was added outside the model, so two rows show that the failed update still reloaded
        // the table.
        QCOMPARE(lModel.rowCount(), 2);
        const int lAnn = lModel.rowOfOperatorName(QStringLiteral("Ann"));
        QVERIFY(lAnn >= 0);
        QCOMPARE(lModel.index(lAnn, 2).data().toString(), QStringLiteral("Yes"));
    }
};

FV_SHELL_TEST_MAIN(TstUserListModel)
#include "tst_user_list_model.moc"
