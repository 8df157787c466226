/*
 * Lists the practice's operators for a combo box. The first row is a made-up operator with
 * identifier -1 and a translated "All Operators" name. The stored operators follow it. Names are
 * held as UTF-8 and decoded for display; retranslate renames only that first row.
 */
#include "user_report_model.h"

#include "logging/logging.h"
#include "model/model.h"

UserReportModel::UserReportModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // A nonzero return counts as a failed read.
    if (Veskar::Model::instance()->getAll(std::string(), operators) == 0)
        Veskar::Logging::log(6, "UserReportModel: Successfully got all user from database.");
    else
        operators.clear(); // rows of a read that failed half-way are not shown

    Veskar::Operator lAll(-1LL);
    lAll.setName(allOperatorsName());
    // Inserted after the read, so row 0 is this entry whether the read succeeded or not.
    operators.insert(operators.begin(), lAll);
}

std::string UserReportModel::allOperatorsName()
{
    return tr("All Operators", "All Operators entry on Practice Timeline").toUtf8().toStdString();
}

int UserReportModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(operators.size());
}

int UserReportModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : 1;
}

QVariant UserReportModel::data(const QModelIndex &aIndex, int aRole) const
{
    // Only the display role has data; every other role gets an empty variant.
    if (!aIndex.isValid() || aIndex.row() >= rowCount() || aRole != Qt::DisplayRole)
        return QVariant();
    const Veskar::Operator &lOperator = operators[static_cast<std::size_t>(aIndex.row())];
    if (aIndex.column() == 0)
        return QString::fromUtf8(lOperator.name().c_str());
    if (aIndex.column() == 1)
        return qint64(lOperator.pId());
    return QVariant();
}

Veskar::Operator UserReportModel::operatorAt(int aRow) const
{
    // at() throws std::out_of_range for a row outside the list.
    return operators.at(static_cast<std::size_t>(aRow));
}

void UserReportModel::retranslate()
{
    // front() always exists, because the constructor inserts the All Operators row whatever the
    // read gave.
    operators.front().setName(allOperatorsName());
    emit dataChanged(index(0, 0), index(0, 0));
}
