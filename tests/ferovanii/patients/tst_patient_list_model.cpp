/*
 * Checks the patient list model behind the search page's table. It covers the text, sort value and
 * alignment of each of its six cells, its headers, and the mapping between rows and patients. It
 * also checks that the page's PatientSortProxy orders rows exactly as a plain
 * QSortFilterProxyModel does. Each test builds its own database through ModelFixture, stores
 * patients with PatientRecords::add, fills the model with findPatients and reads it back directly
 * or through proxies. The helpers turn a model or proxy into string lists, so a whole column or
 * row order compares in one check.
 */
#include "display/display_helpers.h"
#include "patients/patient_list_model.h"
#include "patients/patient_sort_proxy.h"

#include "patient_records.h"
#include "shell_test_support.h"

#include <QSignalSpy>
#include <QSortFilterProxyModel>

using namespace Veskar;

namespace {

// One column of the table from top to bottom, as shown.
QStringList column(const QAbstractItemModel &aModel, int aColumn)
{
    QStringList lTexts;
    // Reads the display role row by row, so a sorted proxy yields the texts in its own order. An
    // empty model gives an empty list.
    for (int lRow = 0; lRow < aModel.rowCount(); ++lRow)
        lTexts << aModel.index(lRow, aColumn).data().toString();
    return lTexts;
}

QString shortDate(const QDate &aDate)
{
    // Expected dates are built with shortDateFormat under the default locale, so the checks hold
    // whatever locale the run has.
    return QLocale().toString(aDate, shortDateFormat(QLocale()));
}

// Stores patients whose names agree in their first eight characters or differ only after
// them, are of exactly eight, differ where lower case and case folding differ (İ, final
// sigma) and lie beyond the 16-bit characters (𝒜 sorts by its first UTF-16 unit, before the
// private use area, as QString compares, but after it by code point, as the model lists).
// Returns how many, or 0 when one could not be stored.
int addAwkwardNames(ModelFixture &aFixture)
{
    const char *const lNames[] = {"smith", "Smith", "SMITH", "Ölberg", "ölberg", "Zed", "", "abbot", "Abbot", "émile",
                                  "Fitzgerald", "FITZGERALDINE", "fitzgeraldo", "Abercrom", "İnce", "ince",
                                  "ΣΟΦΊΑΣ", "σοφίας", "𝒜da", "\uE000da"};
    // 20 names, so lPatients is 60 and every name is used in every field three times over.
    constexpr int lCount = sizeof(lNames) / sizeof(lNames[0]);
    constexpr int lPatients = 3 * lCount;
    // The multipliers 7, 3 and 9 (mod 20) pair each surname with a different given name, reference
    // and address. For example, i = 1 gives surname "Smith", given name "abbot", reference
    // "Ölberg" and address "émile", born 1 February 1941. Every fourth patient (i % 4 == 0) has no
    // date of birth, and the two test counts cycle through i % 3 and i % 5.
    for (int i = 0; i < lPatients; ++i) {
        // The first record that cannot be stored stops the loop and gives 0, which callers reject
        // with their "> 0" check.
        if (!PatientRecords::add(aFixture, QString::fromUtf8(lNames[i % lCount]), QString::fromUtf8(lNames[(i * 7) % lCount]),
                                 i % 4 == 0 ? QDate() : QDate(1940 + i % 3, 1 + i % 12, 1), i % 3, i % 5,
                                 QString::fromUtf8(lNames[(i * 3) % lCount]), QString::fromUtf8(lNames[(i * 9) % lCount]))
                 .isValid())
            return 0;
    }
    return lPatients;
}

// The source rows in the proxy's order, top to bottom.
QStringList sourceRows(const QSortFilterProxyModel &aProxy)
{
    QStringList lRows;
    for (int lRow = 0; lRow < aProxy.rowCount(); ++lRow)
        lRows << QString::number(aProxy.mapToSource(aProxy.index(lRow, 0)).row());
    return lRows;
}

} // namespace

// The search's table: its cells, its sort values and its header.
class TstPatientListModel : public QObject
{
    Q_OBJECT

private slots:
    // Stores one patient and checks every column three ways: shown text, the value under role 257,
    // and alignment. The header must give the same alignment as its cells.
    void cellsShowTheListedPatient()
    {
        ModelFixture lFixture(QStringLiteral("list_cells"));
        QVERIFY(lFixture.isReady());
        const Patient lStored = PatientRecords::add(lFixture, QString::fromUtf8("Ölberg"), QString::fromUtf8("Zoë"), QDate(1950, 7, 3), 3, 1,
                                                    QStringLiteral("MR-Ab"), QStringLiteral("Bath"));
        QVERIFY(lStored.isValid());

        PatientListModel lModel;
        // An empty fragment and a blank probe Patient list every stored patient.
        lModel.findPatients(QString(), Patient());
        QCOMPARE(lModel.rowCount(), 1);
        QCOMPARE(lModel.columnCount(), 6);
        const QStringList lShown{QString::fromUtf8("Zoë"), QString::fromUtf8("Ölberg"), shortDate(QDate(1950, 7, 3)),
                                 QStringLiteral("3/1"), QStringLiteral("MR-Ab"), QStringLiteral(" Bath")};
        // The sort values are the shown texts lower-cased, the date as a QDate, and the tests
        // column as the sum of its two counts: "3/1" sorts as 4.
        const QVariantList lSorted{QString::fromUtf8("zoë"), QString::fromUtf8("ölberg"), QDate(1950, 7, 3), 4,
                                   QStringLiteral("mr-ab"), QStringLiteral(" bath")};
        // Columns 2 and 3 share one alignment value and the text columns another.
        const QList<int> lAlignment{129, 129, 132, 132, 129, 129};
        for (int lColumn = 0; lColumn < 6; ++lColumn) {
            const QModelIndex lIndex = lModel.index(0, lColumn);
            QCOMPARE(lIndex.data().toString(), lShown.at(lColumn));
            QCOMPARE(lIndex.data(257), lSorted.at(lColumn));
            QCOMPARE(lIndex.data(Qt::TextAlignmentRole).toInt(), lAlignment.at(lColumn));
            QCOMPARE(lModel.headerData(lColumn, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), lAlignment.at(lColumn));
            QVERIFY(!lIndex.data(Qt::ToolTipRole).isValid());
        }
        QCOMPARE(lModel.headerData(3, Qt::Horizontal).toString(), QStringLiteral("#Tests (R/L)"));
        // A vertical section gives its own index as text, not index + 1. It does so even past the
        // single row.
        QCOMPARE(lModel.headerData(7, Qt::Vertical).toString(), QStringLiteral("7"));
        // Section 6 lies beyond the last of the six columns, so it has no header.
        QVERIFY(!lModel.headerData(6, Qt::Horizontal).isValid());
        QVERIFY(!lModel.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());

        Patient lPatient;
        QVERIFY(lModel.patientAtRow(0, lPatient));
        QCOMPARE(lPatient.pId(), lStored.pId());
        QCOMPARE(lModel.rowOfPatient(lStored.pId()), 0);
        // An id that is not listed gives -1, not a row.
        QCOMPARE(lModel.rowOfPatient(lStored.pId() + 1), -1);
        // The row after the last one is empty.
        QVERIFY(!lModel.index(0, 0).sibling(1, 0).data().isValid());
        // Rows outside 0 to rowCount() - 1 are refused on both sides and leave lPatient as it was.
        QVERIFY(!lModel.patientAtRow(1, lPatient));
        QVERIFY(!lModel.patientAtRow(-1, lPatient));
    }

    void sortValuesOrderAsTheUserExpects_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QStringList>("expected");
        // By display text "0/5" would come first, "14 Mar 1956" before "2 Nov 1949", and
        // "smith" after "Zed".
        QTest::newRow("tests by their sum") << 3 << QStringList{"2/0", "3/1", "0/5", "1/5"};
        // The two Smiths tie and may come in either order; the test lower-cases the column before
        // comparing.
        QTest::newRow("surnames without regard to case") << 1 << QStringList{"smith", "smith", "smythe", "zed"};
        QTest::newRow("dates by date") << 2
                                       << QStringList{shortDate(QDate(1920, 12, 24)), shortDate(QDate(1949, 11, 2)),
                                                      shortDate(QDate(1956, 3, 14)), shortDate(QDate(2001, 1, 1))};
    }
    void sortValuesOrderAsTheUserExpects()
    {
        QFETCH(int, sortColumn);
        QFETCH(QStringList, expected);
        ModelFixture lFixture(QStringLiteral("list_sort"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "smith", "Ann", QDate(1949, 11, 2), 3, 1).isValid());
        QVERIFY(PatientRecords::add(lFixture, "Smythe", "Cy", QDate(1956, 3, 14), 0, 5).isValid());
        QVERIFY(PatientRecords::add(lFixture, "Zed", "Di", QDate(1920, 12, 24), 1, 5).isValid());
        QVERIFY(PatientRecords::add(lFixture, "Smith", "Bea", QDate(2001, 1, 1), 2, 0).isValid());

        PatientListModel lModel;
        QSortFilterProxyModel lProxy;
        lProxy.setSourceModel(&lModel);
        // Role 257 is the role the proxies in this file sort by.
        lProxy.setSortRole(257);
        lProxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        lProxy.sort(sortColumn, Qt::AscendingOrder);
        // The model is filled only after the proxy is sorted, so the check covers a model reset
        // under an active sort.
        lModel.findPatients(QString(), Patient());
        QStringList lShown = column(lProxy, sortColumn);
        // Joins, lower-cases and splits again, so "Smith" and "smith" compare equal in whichever
        // order the tie left them.
        if (sortColumn == 1)
            lShown = QStringList(lShown.join(QLatin1Char('|')).toLower().split(QLatin1Char('|')));
        QCOMPARE(lShown, expected);
    }

    // Covers 6 columns × 2 orders × 2 case rules, 24 combinations over the 60 awkward rows. Each
    // combination uses fresh proxies, so no earlier sort carries over.
    void thePagesProxySortsAsThePlainProxy()
    {
        ModelFixture lFixture(QStringLiteral("list_proxy"));
        QVERIFY(lFixture.isReady());
        const int lPatients = addAwkwardNames(lFixture);
        QVERIFY(lPatients > 0);
        PatientListModel lModel;
        lModel.findPatients(QString(), Patient());
        QCOMPARE(lModel.rowCount(), lPatients);
        // Every column, both orders, either case rule: the same rows in the same order.
        for (int lColumn = 0; lColumn < 6; ++lColumn) {
            for (Qt::SortOrder lOrder : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                for (Qt::CaseSensitivity lCase : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
                    QSortFilterProxyModel lPlain;
                    PatientSortProxy lFast;
                    QStringList lRows[2];
                    int lProxyNumber = 0;
                    // lRows[0] receives the plain proxy's order and lRows[1] the page's proxy's
                    // order.
                    for (QSortFilterProxyModel *lProxy : {&lPlain, static_cast<QSortFilterProxyModel *>(&lFast)}) {
                        lProxy->setSourceModel(&lModel);
                        lProxy->setSortRole(257);
                        lProxy->setSortCaseSensitivity(lCase);
                        lProxy->sort(lColumn, lOrder);
                        lRows[lProxyNumber++] = sourceRows(*lProxy);
                    }
                    // The failure message names the column, order and case rule that differed.
                    QVERIFY2(lRows[0] == lRows[1], qPrintable(QStringLiteral("column %1, order %2, case %3")
                                                                  .arg(lColumn)
                                                                  .arg(lOrder)
                                                                  .arg(lCase)));
                }
            }
        }
    }

    // The list is refilled under a sorted table on every keystroke. Where the new rows already
    // stand in surname order the page's proxy keeps them as listed; where they do not (the
    // model lists 𝒜 after the private use area), it sorts. Either way the table shows what a
    // plain proxy shows.
    void aRefilledListIsShownAsThePlainProxyShowsIt()
    {
        ModelFixture lFixture(QStringLiteral("list_refill"));
        QVERIFY(lFixture.isReady());
        QVERIFY(addAwkwardNames(lFixture) > 0);
        PatientListModel lModel;
        QSortFilterProxyModel lPlain;
        PatientSortProxy lFast;
        // Both proxies get the same source and settings, so any difference in rows comes from
        // their own sorting.
        for (QSortFilterProxyModel *lProxy : {&lPlain, static_cast<QSortFilterProxyModel *>(&lFast)}) {
            lProxy->setSourceModel(&lModel);
            lProxy->setSortRole(257);
            lProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
            lProxy->sort(PatientListModel::ColumnSurname, Qt::AscendingOrder);
        }
        const Patient lAll;
        Patient lWithB;
        // A probe whose surname is "b" lists only patients with a "b" in the surname.
        lWithB.setName(Name("b", ""));
        // A step with a probe refills the model through findPatients. A step without one re-sorts
        // both proxies. keptAsListed says whether the page's proxy is expected to keep the model's
        // order.
        struct Step
        {
            const char *what;
            const Patient *probe;
            int column;
            Qt::SortOrder order;
            bool keptAsListed;
        };
        const Step lSteps[] = {
            {"every patient", &lAll, PatientListModel::ColumnSurname, Qt::AscendingOrder, false},
            {"surnames with b", &lWithB, PatientListModel::ColumnSurname, Qt::AscendingOrder, true},
            {"every patient again", &lAll, PatientListModel::ColumnSurname, Qt::AscendingOrder, false},
            {"surnames with b again", &lWithB, PatientListModel::ColumnSurname, Qt::AscendingOrder, true},
            {"by surname, descending", nullptr, PatientListModel::ColumnSurname, Qt::DescendingOrder, false},
            {"by first name", nullptr, PatientListModel::ColumnFirstName, Qt::AscendingOrder, false},
            {"by surname again", nullptr, PatientListModel::ColumnSurname, Qt::AscendingOrder, true},
            {"every patient once more", &lAll, PatientListModel::ColumnSurname, Qt::AscendingOrder, false},
        };
        for (const Step &lStep : lSteps) {
            if (lStep.probe) {
                lModel.findPatients(QString(), *lStep.probe);
            } else {
                lPlain.sort(lStep.column, lStep.order);
                lFast.sort(lStep.column, lStep.order);
            }
            // More than one row is needed, since a single row matches in any order.
            QVERIFY2(lModel.rowCount() > 1, lStep.what);
            QVERIFY2(sourceRows(lFast) == sourceRows(lPlain), lStep.what);
            // Both ways were taken.
            QVERIFY2((lFast.sortColumn() == -1) == lStep.keptAsListed, lStep.what);
        }
    }

    // A search with no database connection must still reset the model, and must leave it with no
    // rows rather than the old one.
    void theModelsResultCodeIsNotLookedAt()
    {
        ModelFixture lFixture(QStringLiteral("list_failure"));
        QVERIFY(lFixture.isReady());
        QVERIFY(PatientRecords::add(lFixture, "Kept", "Out").isValid());
        PatientListModel lModel;
        lModel.findPatients(QString(), Patient());
        QCOMPARE(lModel.rowCount(), 1);
        QSignalSpy lResets(&lModel, &QAbstractItemModel::modelReset);
        {
            // The braces limit the swapped connection to the one search inside them.
            ConnectionSwap lNoDatabase(nullptr);
            lModel.findPatients(QString(), Patient());
        }
        // Exactly one reset, so views drop the old row even though the search failed.
        QCOMPARE(lResets.count(), 1);
        QCOMPARE(lModel.rowCount(), 0);
    }
};

FV_SHELL_TEST_MAIN(TstPatientListModel)
#include "tst_patient_list_model.moc"
