/*
 * Table model over one patient's dosages, held in mDosages and replaced as a whole by loadDosages
 * inside a model reset. The date, dosage and per-day columns are centred and the description is
 * left-aligned. Display text and SortRole values differ, so views can sort by real date and time
 * or by amount rather than by the shown text. Header labels come from mHeaders, which
 * retranslateHeaders rebuilds.
 */
#include "dosage_list_model.h"

#include "display/display_helpers.h"

#include "logging/logging.h"
#include "model/model.h"

#include <QDateTime>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>

#include <cmath>

namespace {
constexpr int AlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int AlignCentred = Qt::AlignHCenter | Qt::AlignVCenter;
} // namespace

DosageListModel::DosageListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    retranslateHeaders();
}

int DosageListModel::rowCount(const QModelIndex &aParent) const
{
    // A flat list: a valid parent has no children, so views never see nested rows.
    return aParent.isValid() ? 0 : static_cast<int>(mDosages.size());
}

int DosageListModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : mHeaders.size();
}

QVariant DosageListModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() < 0 || aIndex.row() >= static_cast<int>(mDosages.size()))
        return QVariant();
    const Veskar::Dosage &lDosage = mDosages[static_cast<std::size_t>(aIndex.row())];
    const int lColumn = aIndex.column();

    if (aRole == Qt::TextAlignmentRole) {
        // Every column from ColumnDate through ColumnPerDay is centred.
        if (lColumn >= ColumnDate && lColumn <= ColumnPerDay)
            return AlignCentred;
        if (lColumn == ColumnDescription)
            return AlignLeftCentred;
        return QVariant();
    }
    if (aRole != Qt::DisplayRole && aRole != SortRole)
        return QVariant();
    const bool lDisplay = aRole == Qt::DisplayRole;

    switch (lColumn) {
    case ColumnDate: {
        const QDate lDate = toQDate(lDosage.dateEntry());
        if (lDisplay)
            return shortDateText(lDate);
        // For sorting, the date is joined with the time of entry, so entries made on the same day
        // keep their order.
        return QDateTime(lDate, toQTime(lDosage.timeEntry()));
    }
    case ColumnDosage:
        if (!lDisplay)
            return lDosage.dosage();
        // An exact 0 means not specified and shows as a dash. Other amounts are rounded half up to
        // whole milligrams, so 12.5 shows as 13mg.
        if (lDosage.dosage() == 0.0)
            return QStringLiteral("-");
        return tr("%1mg").arg(static_cast<qlonglong>(std::floor(lDosage.dosage() + 0.5)));
    case ColumnPerDay:
        return static_cast<int>(lDosage.timesPerDay());
    case ColumnDescription:
        return QString::fromStdString(lDosage.description());
    default:
        return QVariant();
    }
}

QVariant DosageListModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole == Qt::DisplayRole && aOrientation == Qt::Horizontal) {
        if (aSection < 0 || aSection >= mHeaders.size())
            return QVariant();
        return mHeaders.at(aSection);
    }
    if (aRole == Qt::TextAlignmentRole)
        return aSection == ColumnDescription ? AlignLeftCentred : AlignCentred;
    return QVariant();
}

void DosageListModel::loadDosages(const Veskar::Patient &aPatient)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    beginResetModel();
    mDosages.clear();
    // A failed read is only logged; the reset still completes with whatever mDosages holds after
    // the call.
    if (Veskar::Model::instance()->getDosagesFromThisPatient(aPatient, mDosages) == 0)
        Veskar::Logging::log(6, "DosageListModel: Successfully got all the dosages for this patient. ");
    else
        Veskar::Logging::log(2, "DosageListModel: Failed to get all the dosages for this patient. ");
    endResetModel();
    QGuiApplication::restoreOverrideCursor();
}

void DosageListModel::retranslateHeaders()
{
    mHeaders = QStringList{tr("Date"), tr("Dosage"), tr("Per day"), tr("Description")};
    // Views are told that every header label changed, so they repaint in the new language.
    emit headerDataChanged(Qt::Horizontal, 0, mHeaders.size() - 1);
}
