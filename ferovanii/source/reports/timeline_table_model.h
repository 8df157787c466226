#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>
#include <QTime>

#include <vector>

// The practice timeline's table: a row of centred texts per result, whose first three cells
// (result number, date, time) also carry their value under ReportModel::sortRole, under bold,
// centred column headers. A year of a busy practice is 10,000 rows; the texts are kept in one
// block, where an item object per cell cost more to make and to free than reading the results.
class TimelineTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    TimelineTableModel(int aColumns, QObject *parent = nullptr);

    void reserve(std::size_t aRows);
    // A row after the others: its number, date and time as values, and one text per column.
    void appendRow(qint64 aNumber, const QDate &aDate, const QTime &aTime, const QStringList &aTexts);
    void setHeaders(const QStringList &aHeaders);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
    struct Values
    {
        qint64 number;
        QDate date;
        QTime time;
    };

    int mColumns;
    std::vector<Values> mValues;
    std::vector<QString> mTexts;
    QStringList mHeaders;
};
