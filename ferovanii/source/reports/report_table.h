#pragma once

#include <QString>

class QDate;
class QTime;
class QLocale;
class QObject;
class QStandardItem;
class QAbstractItemModel;
class QTableView;
class ReportModel;

// The steps both timeline reports take to fill their result tables.
namespace ReportTable {

// A cell with its text centred.
QStandardItem *centredItem(const QString &aText);

// A date cell: the date in the locale's short form (shortDateFormat), and the date itself under
// ReportModel::sortRole so that the column sorts by date whatever the display format.
QStandardItem *dateItem(const QDate &aDate, const QLocale &aLocale);

// A counting cell (a result number): the number as text, and as a number under
// ReportModel::sortRole so that 10 follows 9.
QStandardItem *numberItem(qint64 aNumber);

// A time cell: the time in the locale's short form, and the time itself under
// ReportModel::sortRole so that 2:00 PM follows 10:00 AM.
QStandardItem *timeItem(const QTime &aTime, const QLocale &aLocale);

// A column header: bold and centred.
QStandardItem *headerItem(const QString &aText);

// Shows aModel (may be null: an empty view) in aView through a new ReportModel owned by
// aParent, deletes the proxy aProxy held and stores the new one there. A sort the user chose
// on the view is applied again, so that a new read keeps the order shown.
void setModel(QTableView *aView, ReportModel *&aProxy, QAbstractItemModel *aModel, int aDateColumn, QObject *aParent);

} // namespace ReportTable
