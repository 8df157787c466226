/*
 * Tests ReportModel, the sort proxy of the report tables, with a date column given to its
 * constructor. Cells whose date column has no sort-role data are compared by reading their text as
 * a day/month/year date. Cells made by ReportTable's item helpers sort by value. The tests switch
 * the default locale, and cleanup resets it after each function.
 */
#include "shell_test_support.h"
#include "reports/report_model.h"
#include "reports/report_table.h"

#include <QLocale>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Items as the report forms make them: the date shown in the default locale, the date itself
// under the sort role.
QStandardItemModel *datedModel(const QList<QDate> &aDates, bool aWithRole)
{
    // The caller owns the returned model. Column 0 holds the 1-based row number, column 1 the
    // date.
    auto *lModel = new QStandardItemModel(aDates.size(), 2);
    for (int i = 0; i < aDates.size(); ++i) {
        lModel->setItem(i, 0, new QStandardItem(QString::number(i + 1)));
        auto *lItem = new QStandardItem(QLocale().toString(aDates.at(i), QLocale::ShortFormat));
        if (aWithRole)
            lItem->setData(aDates.at(i), ReportModel::sortRole);
        lModel->setItem(i, 1, lItem);
    }
    return lModel;
}

QStringList column(const QAbstractItemModel &aModel, int aColumn)
{
    QStringList lTexts;
    for (int i = 0; i < aModel.rowCount(); ++i)
        lTexts << aModel.index(i, aColumn).data().toString();
    return lTexts;
}

// Date column 0, with the comparison open to the test.
class ComparingModel : public ReportModel
{
public:
    // aDateColumn tells the proxy which column holds dates.
    explicit ComparingModel(int aDateColumn)
        : ReportModel(aDateColumn, nullptr)
    {
    }
    using ReportModel::lessThan;
};

} // namespace

class TestReportModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Runs after every test function, so a locale set by one test cannot reach the next.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }

    void textsWithoutADateAreReadAsDayMonthYear_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("less");
        QTest::newRow("by date, not by text") << "01/02/2024" << "31/01/2025" << true;
        QTest::newRow("later than the day before") << "01/02/2024" << "31/01/2024" << false;
        // A two-digit year does not match the day/month/year reading, and an unreadable text sorts
        // before any date.
        QTest::newRow("two-digit year does not parse and sorts first") << "01/02/24" << "31/01/2000" << true;
        QTest::newRow("a valid date is not before an unparsable one") << "31/01/2000" << "01/02/24" << false;
        // Two unreadable texts compare as equal, so neither is less than the other.
        QTest::newRow("two unparsable texts are equal") << "yesterday" << "01/02/24" << false;
        QTest::newRow("equal dates") << "05/05/2020" << "05/05/2020" << false;
    }

    void textsWithoutADateAreReadAsDayMonthYear()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, less);
        // Both texts sit in one row; column 0 is the date column, and lessThan compares the two
        // cells directly.
        QStandardItemModel lSource(1, 2);
        lSource.setItem(0, 0, new QStandardItem(left));
        lSource.setItem(0, 1, new QStandardItem(right));
        ComparingModel lProxy(0);
        lProxy.setSourceModel(&lSource);
        QCOMPARE(lProxy.lessThan(lSource.index(0, 0), lSource.index(0, 1)), less);
    }

    // Result numbers and test times as the forms make them: 10 after 9, an afternoon after
    // a morning in a 12-hour locale; a column of plain texts still sorts as text.
    void numbersAndTimesSortByValue()
    {
        // A 12-hour locale, where the texts "10:00 AM" and "2:00 PM" would sort wrongly as text.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QList<QTime> lTimes{QTime(10, 0), QTime(14, 0), QTime(7, 50), QTime(9, 5)};
        QStandardItemModel lSource;
        for (int i = 0; i < lTimes.size(); ++i)
            lSource.appendRow({ReportTable::numberItem(i == 0 ? 10 : i == 1 ? 2 : i == 2 ? 9 : 1),
                               ReportTable::dateItem(QDate(2020, 1, 1), QLocale()), ReportTable::timeItem(lTimes.at(i), QLocale()),
                               new QStandardItem(QStringLiteral("%1").arg(i == 0 ? 10 : i == 1 ? 2 : i == 2 ? 9 : 1))});
        ReportModel lProxy(1, nullptr);
        lProxy.setSourceModel(&lSource);
        lProxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(column(lProxy, 0), (QStringList{"1", "2", "9", "10"}));
        lProxy.sort(2, Qt::AscendingOrder);
        QCOMPARE(column(lProxy, 2), (QStringList{"7:50 AM", "9:05 AM", "10:00 AM", "2:00 PM"}));
        // The date with the whole year.
        QCOMPARE(column(lProxy, 1), (QStringList{"1/1/2020", "1/1/2020", "1/1/2020", "1/1/2020"}));
        lProxy.sort(2, Qt::DescendingOrder);
        // Descending by time runs 14:00, 10:00, 9:05, 7:50, which are the rows numbered 2, 10, 1
        // and 9.
        QCOMPARE(column(lProxy, 0), (QStringList{"2", "10", "1", "9"}));
        lProxy.sort(3, Qt::AscendingOrder);
        // Plain texts compare character by character, so "10" comes before "2".
        QCOMPARE(column(lProxy, 3), (QStringList{"1", "10", "2", "9"}));
    }

    void datesSortAsDatesInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    }

    void datesSortAsDatesInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // Chosen so that text order and date order disagree in day-first and month-first formats,
        // e.g. 31/12/2023 sorts after 01/02/2024 as text in en_GB.
        const QList<QDate> lDates{QDate(2024, 2, 1), QDate(2023, 12, 31), QDate(2024, 1, 31), QDate(2023, 3, 9),
                                  QDate(2024, 10, 2)};
        QList<QDate> lSorted = lDates;
        std::sort(lSorted.begin(), lSorted.end());
        QStringList lExpected;
        for (const QDate &lDate : lSorted)
            lExpected << QLocale().toString(lDate, QLocale::ShortFormat);

        ReportModel lProxy(1, nullptr);
        QScopedPointer<QStandardItemModel> lSource(datedModel(lDates, true));
        lProxy.setSourceModel(lSource.data());
        lProxy.sort(1, Qt::AscendingOrder);
        QCOMPARE(column(lProxy, 1), lExpected);
        lProxy.sort(1, Qt::DescendingOrder);
        std::reverse(lExpected.begin(), lExpected.end());
        QCOMPARE(column(lProxy, 1), lExpected);
        // Each row keeps its own number whatever the order.
        QCOMPARE(column(lProxy, 0).first(), QStringLiteral("5"));
    }
};

FV_SHELL_TEST_MAIN(TestReportModel)
#include "tst_report_model.moc"
