#include "patient_list_model.h"

#include "display/display_helpers.h"

#include "model/model.h"

#include <QLocale>

namespace {
constexpr int AlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int AlignCentred = Qt::AlignHCenter | Qt::AlignVCenter;

QString text(const std::string &aUtf8)
{
    return QString::fromStdString(aUtf8);
}
} // namespace

PatientListModel::PatientListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    retranslateHeaders();
}

int PatientListModel::rowCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : static_cast<int>(mPatients.size());
}

int PatientListModel::columnCount(const QModelIndex &aParent) const
{
    return aParent.isValid() ? 0 : mHeaders.size();
}

QVariant PatientListModel::data(const QModelIndex &aIndex, int aRole) const
{
    if (!aIndex.isValid() || aIndex.row() < 0 || aIndex.row() >= static_cast<int>(mPatients.size())
        || aIndex.column() < 0 || aIndex.column() >= ColumnCount)
        return QVariant();
    const int lColumn = aIndex.column();
    switch (aRole) {
    case Qt::DisplayRole:
        return displayValue(mPatients[static_cast<std::size_t>(aIndex.row())], lColumn);
    case SortRole:
        return sortValues(lColumn).at(aIndex.row());
    case Qt::TextAlignmentRole:
        return lColumn == ColumnDateOfBirth || lColumn == ColumnTests ? AlignCentred : AlignLeftCentred;
    default:
        return QVariant();
    }
}

const QVector<QVariant> &PatientListModel::sortValues(int aColumn) const
{
    QVector<QVariant> &lValues = mSortValues[static_cast<std::size_t>(aColumn)];
    if (lValues.isEmpty() && !mPatients.empty()) {
        lValues.reserve(static_cast<int>(mPatients.size()));
        for (const Veskar::Patient &lPatient : mPatients)
            lValues.append(sortValue(lPatient, aColumn));
    }
    return lValues;
}

bool PatientListModel::sortsBefore(int aLeft, int aRight, int aColumn, Qt::CaseSensitivity aCaseSensitivity) const
{
    const QVector<QVariant> &lValues = sortValues(aColumn);
    const QVariant &lLeft = lValues.at(aLeft);
    const QVariant &lRight = lValues.at(aRight);
    switch (aColumn) {
    case ColumnDateOfBirth:
        return *static_cast<const QDate *>(lLeft.constData()) < *static_cast<const QDate *>(lRight.constData());
    case ColumnTests:
        return *static_cast<const int *>(lLeft.constData()) < *static_cast<const int *>(lRight.constData());
    default:
        return static_cast<const QString *>(lLeft.constData())
                   ->compare(*static_cast<const QString *>(lRight.constData()), aCaseSensitivity)
            < 0;
    }
}

QVariant PatientListModel::displayValue(const Veskar::Patient &aPatient, int aColumn) const
{
    switch (aColumn) {
    case ColumnFirstName:
        return text(aPatient.name().givenName());
    case ColumnSurname:
        return text(aPatient.name().familyName());
    case ColumnDateOfBirth:
        return QLocale().toString(toQDate(aPatient.dateBirth()), QLocale::ShortFormat);
    case ColumnTests:
        return QStringLiteral("%1/%2")
            .arg(aPatient.numberOfTests(Veskar::EyeRight))
            .arg(aPatient.numberOfTests(Veskar::EyeLeft));
    case ColumnMedicalReference:
        return text(aPatient.medicalReference());
    case ColumnAddress:
        return addressString(aPatient.address());
    default:
        return QVariant();
    }
}

QVariant PatientListModel::sortValue(const Veskar::Patient &aPatient, int aColumn) const
{
    switch (aColumn) {
    case ColumnDateOfBirth:
        return toQDate(aPatient.dateBirth());
    case ColumnTests:
        return aPatient.numberOfTests(Veskar::EyeRight) + aPatient.numberOfTests(Veskar::EyeLeft);
    case ColumnFirstName:
        return text(aPatient.name().givenName()).toLower();
    case ColumnSurname:
        return text(aPatient.name().familyName()).toLower();
    case ColumnMedicalReference:
        return text(aPatient.medicalReference()).toLower();
    default:
        return addressString(aPatient.address()).toLower();
    }
}

QVariant PatientListModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const
{
    if (aRole == Qt::DisplayRole) {
        if (aOrientation == Qt::Vertical)
            return QString::number(aSection);
        if (aSection >= 0 && aSection < mHeaders.size())
            return mHeaders.at(aSection);
        return QVariant();
    }
    if (aRole == Qt::TextAlignmentRole)
        return aSection == ColumnDateOfBirth || aSection == ColumnTests ? AlignCentred : AlignLeftCentred;
    return QVariant();
}

void PatientListModel::findPatients(const QString &aOperatorName, const Veskar::Patient &aProbe)
{
    beginResetModel();
    mPatients.clear();
    for (QVector<QVariant> &lValues : mSortValues)
        lValues.clear();
    mSearchResult =
        Veskar::Model::instance()->findPatient(aOperatorName.toUtf8().toStdString(), aProbe, mPatients, false);
    endResetModel();
}

bool PatientListModel::patientAtRow(int aRow, Veskar::Patient &aPatient) const
{
    if (aRow < 0 || aRow >= static_cast<int>(mPatients.size()))
        return false;
    aPatient = mPatients[static_cast<std::size_t>(aRow)];
    return true;
}

int PatientListModel::rowOfPatient(Veskar::FerovanPid aPatientId) const
{
    for (std::size_t lRow = 0; lRow < mPatients.size(); ++lRow)
        if (mPatients[lRow].pId() == aPatientId)
            return static_cast<int>(lRow);
    return -1;
}

void PatientListModel::retranslateHeaders()
{
    mHeaders = QStringList{tr("First Name"), tr("Surname"), tr("Date of Birth"), tr("#Tests (R/L)"),
                           tr("Medical Reference"), tr("Address")};
    // The address pattern is translated too.
    for (QVector<QVariant> &lValues : mSortValues)
        lValues.clear();
    emit headerDataChanged(Qt::Horizontal, 0, mHeaders.size() - 1);
}
