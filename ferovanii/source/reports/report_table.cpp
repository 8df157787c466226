/*
 * Builds the cells of report tables and hangs a model under a view. Each value cell shows
 * localized text and carries its value under ReportModel::sortRole, which ReportModel compares.
 * setModel replaces the view's proxy, deletes the previous one and applies the view's sort
 * indicator to the new proxy.
 */
#include "report_table.h"

#include "report_model.h"

#include "display/display_helpers.h"

#include <QDate>
#include <QHeaderView>
#include <QLocale>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>

namespace ReportTable {

QStandardItem *centredItem(const QString &aText)
{
    // The item has no owner until it is placed in a model, which then deletes it.
    auto *lItem = new QStandardItem(aText);
    lItem->setTextAlignment(Qt::AlignCenter);
    return lItem;
}

QStandardItem *dateItem(const QDate &aDate, const QLocale &aLocale)
{
    // Only the shown text depends on the locale, so the same date sorts alike under every display
    // format.
    QStandardItem *lItem = centredItem(shortDateText(aDate, aLocale));
    lItem->setData(aDate, ReportModel::sortRole);
    return lItem;
}

QStandardItem *numberItem(qint64 aNumber)
{
    QStandardItem *lItem = centredItem(QString::number(aNumber));
    lItem->setData(aNumber, ReportModel::sortRole);
    return lItem;
}

QStandardItem *timeItem(const QTime &aTime, const QLocale &aLocale)
{
    QStandardItem *lItem = centredItem(aLocale.toString(aTime, QLocale::ShortFormat));
    lItem->setData(aTime, ReportModel::sortRole);
    return lItem;
}

QStandardItem *headerItem(const QString &aText)
{
    QStandardItem *lItem = centredItem(aText);
    QFont lFont = lItem->font();
    lFont.setWeight(QFont::Bold);
    lItem->setFont(lFont);
    return lItem;
}

void setModel(QTableView *aView, ReportModel *&aProxy, QAbstractItemModel *aModel, int aDateColumn, QObject *aParent)
{
    // The view is moved to the new proxy before the old one is deleted, so the view never holds a
    // deleted model.
    ReportModel *lOld = aProxy;
    aProxy = nullptr;
    if (aModel) {
        aProxy = new ReportModel(aDateColumn, aParent);
        // The proxy owns the source model, so deleting the proxy at the next call frees both.
        aModel->setParent(aProxy);
        aProxy->setSourceModel(aModel);
    }
    aView->setModel(aProxy);
    delete lOld;
    QHeaderView *lHeader = aView->horizontalHeader();
    // A negative section means no column to sort by; otherwise the new rows follow the header's
    // arrow.
    if (aProxy && lHeader->sortIndicatorSection() >= 0)
        aProxy->sort(lHeader->sortIndicatorSection(), lHeader->sortIndicatorOrder());
}

} // namespace ReportTable
