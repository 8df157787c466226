/*
 * Presents the operators read from the database as a four-column table model (id, current mark,
 * active, name), with a separate SortRole that carries sortable values. loadOperators replaces the
 * whole list under a model reset. addOperator and updateOperator write through Veskar::Model, keep
 * the result code in writeResult, and then reload whatever the outcome. setCurrentOperatorName
 * only changes which row shows the icon, and it refreshes every cell.
 */
#include "user_list_model.h"


#include "model/model.h"

#include <QApplication>
#include <QBrush>

UserListModel::UserListModel(bool aReadOnly, QObject *parent)
    : QAbstractListModel(parent)
    , readOnly(aReadOnly)
{
    // Scaled to 32 by 32 because the icon's size also serves as every cell's size hint.
    icon = QPixmap(QStringLiteral(":/icons/selectedoperator32")).scaled(32, 32);
    setHeaders();
}

int UserListModel::rowCount(const QModelIndex &aParent) const
{
    // A flat list: only the invisible root has children.
    return aParent.isValid() ? 0 : static_cast<int>(operators.size());
}

int UserListModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : headers.size();
}

bool UserListModel::isValidRow(const QModelIndex &aIndex) const
{
    // Rejects indexes from other models and rows past the end. Unknown columns fall through to the
    // switches' default cases in data().
    return aIndex.isValid() && aIndex.model() == this && aIndex.row() >= 0 && aIndex.column() >= 0
           && aIndex.row() < static_cast<int>(operators.size());
}

QVariant UserListModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!isValidRow(aIndex))
        return QVariant();
    const Veskar::Operator &lOperator = operators[static_cast<std::size_t>(aIndex.row())];
    const QString lName = QString::fromUtf8(lOperator.name().c_str());
    // Matched by name, not id, so a row is current only while its stored name equals the text last
    // given to setCurrentOperatorName.
    const bool lCurrent = lName == currentOperatorName;

    switch (aRole) {
    case Qt::DisplayRole:
        switch (aIndex.column()) {
        case IdColumn:
            return QString::number(lOperator.pId());
        case CurrentColumn:
            return QString();
        case ActiveColumn:
            return lOperator.active() ? QCoreApplication::translate("Global", "Yes", "Yes text - Used throughout app")
                                      : QCoreApplication::translate("Global", "No", "No text - Used throughout app");
        case NameColumn:
            return lName;
        default:
            return QVariant();
        }
    // Names sort lower-cased so that letter case does not split them. The current flag and the
    // active state sort as booleans.
    case SortRole:
        switch (aIndex.column()) {
        case IdColumn:
            return QString::number(lOperator.pId());
        case CurrentColumn:
            return lCurrent;
        case ActiveColumn:
            return lOperator.active();
        case NameColumn:
            return lName.toLower();
        default:
            return QVariant();
        }
    case Qt::DecorationRole:
        if (aIndex.column() == CurrentColumn && lCurrent)
            return icon;
        return QVariant();
    case Qt::ForegroundRole:
        // Inactive operators are greyed in every column.
        if (!lOperator.active())
            return QBrush(Qt::gray);
        return QVariant();
    case Qt::SizeHintRole:
        // Every cell asks for the icon's 32 by 32 size, whatever its column.
        return icon.size();
    case Qt::TextAlignmentRole:
        if (aIndex.column() == NameColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

QVariant UserListModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole == Qt::DisplayRole) {
        // Row headers count from 0, so the first row is labelled 0.
        if (aOrientation == Qt::Vertical)
            return QStringLiteral("%1").arg(aSection);
        return aSection >= 0 && aSection < headers.size() ? headers.at(aSection) : QVariant();
    }
    if (aRole == Qt::TextAlignmentRole)
        return aSection == NameColumn ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    return QVariant();
}

Qt::ItemFlags UserListModel::flags(const QModelIndex &aIndex) const
{
    if (!isValidRow(aIndex))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void UserListModel::setHeaders()
{
    // The current column has no title because its cells show only the icon.
    headers = QStringList{tr("Id"), QString(), tr("Active"), tr("Operator Name")};
    // The signal is sent only when there are rows. The column count does not change, so no reset
    // is needed.
    if (!operators.empty())
        emit headerDataChanged(Qt::Horizontal, 0, headers.size() - 1);
}

void UserListModel::loadOperators()
{
    // The wait cursor covers the database read and is restored after the reset ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A reset is used rather than row signals because the whole vector is replaced. Clearing first
    // means a failed read shows an empty table rather than stale rows.
    beginResetModel();
    operators.clear();
    std::vector<Veskar::Operator> lRead;
    // A failed read leaves the table empty; the model library has logged why.
    if (Veskar::Model::instance()->getAll(lRead) == 0)
        operators.swap(lRead);
    endResetModel();
    QApplication::restoreOverrideCursor();
}

bool UserListModel::operatorAtRow(int aRow, Veskar::Operator &aOperator) const
{
    if (aRow < 0 || aRow >= static_cast<int>(operators.size()))
        return false;
    const Veskar::Operator &lOperator = operators[static_cast<std::size_t>(aRow)];
    // Copies only the id, name and active flag into the caller's object.
    aOperator.setPId(lOperator.pId());
    aOperator.setName(lOperator.name());
    aOperator.setActive(lOperator.active());
    return true;
}

int UserListModel::rowOfOperatorName(const QString &aName) const
{
    // Linear search. The first row with exactly that name wins, and -1 is returned when there is
    // none.
    for (std::size_t lRow = 0; lRow < operators.size(); ++lRow)
        if (QString::fromUtf8(operators[lRow].name().c_str()) == aName)
            return static_cast<int>(lRow);
    return -1;
}

void UserListModel::setCurrentOperatorName(const QString &aName)
{
    currentOperatorName = aName;
    refreshAll();
}

void UserListModel::refreshAll()
{
    // On an empty list index(-1, ...) would be invalid, so nothing is signalled.
    if (operators.empty())
        return;
    // One signal covers the whole table because the icon can move between any two rows.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool UserListModel::addOperator(Veskar::Operator &aOperator, const QString &aAuthor)
{
    const int lResult = Veskar::Model::instance()->addThisOperator(aOperator, aAuthor.toUtf8().toStdString());
    // Kept for the caller to read; the reload below does not change it.
    writeResult = lResult;
    loadOperators();
    // Success needs both a zero result and a valid id on aOperator. The list is reloaded even on
    // failure, so it shows what the database now holds.
    return lResult == 0 && aOperator.isValid();
}

bool UserListModel::updateOperator(int aRow, const QString &aNewName, bool aActive)
{
    Veskar::Operator lOperator;
    // A row out of range, or an operator without a valid id, is refused before any write.
    if (!operatorAtRow(aRow, lOperator) || !lOperator.isValid())
        return false;
    // One transaction: a rename without its activation (or the reverse) would leave an
    // operator that nobody asked for.
    const int lResult = Veskar::Model::instance()->updateOperator(lOperator.name(), aNewName.toUtf8().toStdString(),
                                                                   aActive, lOperator.pId());
    writeResult = lResult;
    loadOperators();
    return lResult == 0;
}
