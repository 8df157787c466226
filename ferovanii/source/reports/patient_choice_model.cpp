#include "patient_choice_model.h"

#include "model/address.h"

#include <algorithm>
#include <numeric>

PatientChoiceModel::PatientChoiceModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void PatientChoiceModel::setChoices(std::vector<Choice> aChoices, const TextOf &aText)
{
    for (Choice &lChoice : aChoices)
        lChoice.text = aText(lChoice);
    // The order a case-insensitive sort proxy gives, made once here: asked of the proxy, a
    // large practice's texts came through QVariant tens of times over. Each text is folded
    // once, as QString::compare folds it letter by letter when it ignores case, and the folded
    // texts are compared as they stand. The choices stay where they are; rows go through the
    // order (moving 100,000 choices into it cost more than the sort).
    std::vector<QString> lFolded;
    lFolded.reserve(aChoices.size());
    for (const Choice &lChoice : aChoices)
        lFolded.push_back(lChoice.text.toCaseFolded());
    std::vector<std::size_t> lOrder(aChoices.size());
    std::iota(lOrder.begin(), lOrder.end(), std::size_t(0));
    std::stable_sort(lOrder.begin(), lOrder.end(), [&lFolded](std::size_t aLeft, std::size_t aRight) {
        return QString::compare(lFolded[aLeft], lFolded[aRight], Qt::CaseSensitive) < 0;
    });
    beginResetModel();
    mChoices = std::move(aChoices);
    mOrder = std::move(lOrder);
    endResetModel();
}

void PatientChoiceModel::retext(const TextOf &aText)
{
    for (Choice &lChoice : mChoices)
        lChoice.text = aText(lChoice);
    if (!mChoices.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

int PatientChoiceModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(mChoices.size());
}

QVariant PatientChoiceModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() >= rowCount())
        return QVariant();
    const Choice &lChoice = choiceAt(aIndex.row());
    switch (aRole) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return lChoice.text;
    case Qt::UserRole:
        return qint64(lChoice.id);
    default:
        return QVariant();
    }
}

Veskar::Patient PatientChoiceModel::patientAt(int aRow) const
{
    Veskar::Patient lPatient;
    if (aRow < 0 || aRow >= rowCount())
        return lPatient;
    const Choice &lChoice = choiceAt(aRow);
    lPatient.setPId(lChoice.id);
    lPatient.setName(lChoice.name);
    lPatient.setDateBirth(lChoice.dateBirth);
    Veskar::Address lAddress;
    lAddress.setAddressLine1(lChoice.addressLine1);
    lPatient.setAddress(lAddress);
    return lPatient;
}

int PatientChoiceModel::rowOf(qint64 aId) const
{
    for (int lRow = 0; lRow < rowCount(); ++lRow)
        if (qint64(choiceAt(lRow).id) == aId)
            return lRow;
    return -1;
}

const PatientChoiceModel::Choice &PatientChoiceModel::choiceAt(int aRow) const
{
    return mChoices[mOrder[static_cast<std::size_t>(aRow)]];
}
