/*
 * Holds the patients of the last search as a table model, and gives a sort proxy typed sort values
 * plus a faster comparison on cached keys. findPatients replaces the rows in one reset and records
 * whether they already come in surname order. For each column, sortKeys builds lazily either one
 * number per row (date of birth, test count) or all rows' lower-cased texts in one buffer, with
 * row end offsets and an eight-unit prefix per row; keyBefore compares two rows on these.
 * Refilling and retranslating discard the cache, but the surname keys made during a search are
 * kept.
 */
#include "patient_list_model.h"

#include "display/display_helpers.h"

#include "model/model.h"

#include <QLocale>

#include <algorithm>
#include <string_view>

namespace {
constexpr int AlignLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int AlignCentred = Qt::AlignHCenter | Qt::AlignVCenter;

// Decodes the stored bytes as UTF-8.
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

QModelIndex PatientListModel::index(int aRow, int aColumn, const QModelIndex &aParent) const
{
    // The proxy asks for two indexes per comparison of a sort: without the base class's
    // virtual calls to count rows and columns.
    if (aParent.isValid() || aRow < 0 || aColumn < 0 || aRow >= static_cast<int>(mPatients.size())
        || aColumn >= mHeaders.size())
        return QModelIndex();
    return createIndex(aRow, aColumn);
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
        return sortValue(mPatients[static_cast<std::size_t>(aIndex.row())], lColumn);
    case Qt::TextAlignmentRole:
        // Date and test columns are centred, the same way headerData aligns their headers.
        return lColumn == ColumnDateOfBirth || lColumn == ColumnTests ? AlignCentred : AlignLeftCentred;
    default:
        return QVariant();
    }
}

const PatientListModel::SortKeys &PatientListModel::sortKeys(int aColumn, Qt::CaseSensitivity aCaseSensitivity) const
{
    // mSortKeys is changed from a const method. Keys made for one case sensitivity are rebuilt
    // when the other is asked for, e.g. a case-sensitive sort after a case-insensitive one.
    SortKeys &lKeys = mSortKeys[static_cast<std::size_t>(aColumn)];
    if (!lKeys.made || lKeys.caseSensitivity != aCaseSensitivity)
        makeSortKeys(lKeys, mPatients, aColumn, aCaseSensitivity);
    return lKeys;
}

void PatientListModel::makeSortKeys(SortKeys &aKeys, const std::vector<Veskar::Patient> &aPatients, int aColumn,
                                    Qt::CaseSensitivity aCaseSensitivity)
{
    // Starts from empty keys, so numbers, texts, ends and prefixes from an earlier build never mix
    // in.
    aKeys = SortKeys();
    aKeys.made = true;
    aKeys.caseSensitivity = aCaseSensitivity;
    // Date of birth becomes its Julian day and Tests becomes the sum of both eyes, e.g. 3 right
    // and 2 left give 5; these columns need no text keys.
    if (aColumn == ColumnDateOfBirth || aColumn == ColumnTests) {
        aKeys.numbers.reserve(aPatients.size());
        for (const Veskar::Patient &lPatient : aPatients)
            aKeys.numbers.push_back(aColumn == ColumnDateOfBirth ? toQDate(lPatient.dateBirth()).toJulianDay()
                                                                 : lPatient.numberOfTests(Veskar::EyeRight)
                                                                       + lPatient.numberOfTests(Veskar::EyeLeft));
        return;
    }
    const auto lAppend = [&aKeys, aCaseSensitivity](const QString &aText) {
        // Both sensitivities lower-case the text; only the case-insensitive key is then
        // case-folded as well.
        QString lKey = aText.toLower();
        if (aCaseSensitivity == Qt::CaseInsensitive)
            lKey = lKey.toCaseFolded();
        aKeys.texts.insert(aKeys.texts.end(), reinterpret_cast<const char16_t *>(lKey.utf16()),
                           reinterpret_cast<const char16_t *>(lKey.utf16()) + lKey.size());
    };
    aKeys.ends.reserve(aPatients.size());
    aKeys.prefixes.reserve(aPatients.size());
    for (const Veskar::Patient &lPatient : aPatients) {
        if (aColumn == ColumnAddress) {
            lAppend(addressString(lPatient.address()));
        } else {
            // Any text column other than first name, surname and address takes the medical
            // reference.
            const std::string &lText = aColumn == ColumnFirstName ? lPatient.name().givenName()
                : aColumn == ColumnSurname                       ? lPatient.name().familyName()
                                                                 : lPatient.medicalReference();
            // Names in plain ASCII, nearly all of a practice's, need no conversion: lower case
            // is their folded form too.
            if (std::all_of(lText.begin(), lText.end(), [](char aChar) { return (aChar & 0x80) == 0; })) {
                // Example: "McNeil" appends m, c, n, e, i, l, one char16_t per byte.
                for (const char lChar : lText)
                    aKeys.texts.push_back(static_cast<char16_t>(lChar >= 'A' && lChar <= 'Z' ? lChar - 'A' + 'a' : lChar));
            } else {
                lAppend(text(lText));
            }
        }
        // Each row's text runs from the previous row's end to the buffer's current size; ends
        // holds one 32-bit offset per row.
        const std::size_t lStart = aKeys.ends.empty() ? 0 : aKeys.ends.back();
        const std::size_t lEnd = aKeys.texts.size();
        std::uint64_t lPrefix[2] = {0, 0};
        // Packs the first eight code units into two 64-bit words, four per word, with the first
        // unit highest and 0 for units past the end. Example: "ab" gives 0x0061006200000000 and 0,
        // so comparing the words compares the first eight units, with shorter texts padded by
        // zeros.
        for (std::size_t i = 0; i < 8; ++i)
            lPrefix[i / 4] = (lPrefix[i / 4] << 16) | (lStart + i < lEnd ? aKeys.texts[lStart + i] : 0);
        aKeys.prefixes.emplace_back(lPrefix[0], lPrefix[1]);
        aKeys.ends.push_back(static_cast<std::uint32_t>(lEnd));
    }
}

void PatientListModel::clearSortKeys()
{
    // Marks every column as unmade, so the next sortKeys rebuilds it from mPatients.
    for (SortKeys &lKeys : mSortKeys)
        lKeys = SortKeys();
}

bool PatientListModel::sortsBefore(int aLeft, int aRight, int aColumn, Qt::CaseSensitivity aCaseSensitivity) const
{
    return keyBefore(sortKeys(aColumn, aCaseSensitivity), aLeft, aRight, aColumn);
}

bool PatientListModel::keyBefore(const SortKeys &aKeys, int aLeft, int aRight, int aColumn)
{
    // Equal numbers give false both ways, so neither of two equal rows sorts before the other.
    if (aColumn == ColumnDateOfBirth || aColumn == ColumnTests)
        return aKeys.numbers[static_cast<std::size_t>(aLeft)] < aKeys.numbers[static_cast<std::size_t>(aRight)];
    // Code unit by code unit, the shorter first on a tie: as QString compares.
    const auto &lLeftPrefix = aKeys.prefixes[static_cast<std::size_t>(aLeft)];
    const auto &lRightPrefix = aKeys.prefixes[static_cast<std::size_t>(aRight)];
    // Differing prefixes decide at once; only rows that agree in all of their first eight units go
    // on.
    if (lLeftPrefix != lRightPrefix)
        return lLeftPrefix < lRightPrefix;
    const auto lText = [&aKeys](int aRow) {
        // Row 0 starts at offset 0; any other row starts where the previous one ends.
        const std::uint32_t lStart = aRow == 0 ? 0 : aKeys.ends[static_cast<std::size_t>(aRow - 1)];
        return std::u16string_view(aKeys.texts.data() + lStart, aKeys.ends[static_cast<std::size_t>(aRow)] - lStart);
    };
    const std::u16string_view lLeft = lText(aLeft);
    const std::u16string_view lRight = lText(aRight);
    // Equal first eight units and neither longer: only what the zeros stood for differs.
    if (lLeft.size() <= 8 && lRight.size() <= 8)
        return lLeft.size() < lRight.size();
    // At least one text is longer than eight units, so the whole views are compared, e.g.
    // "margaretha" before "margarethe", which share their first eight units.
    return lLeft.compare(lRight) < 0;
}

QVariant PatientListModel::displayValue(const Veskar::Patient &aPatient, int aColumn) const
{
    switch (aColumn) {
    case ColumnFirstName:
        return text(aPatient.name().givenName());
    case ColumnSurname:
        return text(aPatient.name().familyName());
    case ColumnDateOfBirth:
        // Formatted for the default locale at the time of the call.
        return shortDateText(toQDate(aPatient.dateBirth()), QLocale());
    case ColumnTests:
        // Right count first, then left: 3 right and 2 left show as "3/2".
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
        // The total, the same number the Tests sort keys use.
        return aPatient.numberOfTests(Veskar::EyeRight) + aPatient.numberOfTests(Veskar::EyeLeft);
    case ColumnFirstName:
        return text(aPatient.name().givenName()).toLower();
    case ColumnSurname:
        return text(aPatient.name().familyName()).toLower();
    case ColumnMedicalReference:
        return text(aPatient.medicalReference()).toLower();
    default:
        // The address column, and any other column, falls to this branch.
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
    std::vector<Veskar::Patient> lFound;
    // The returned code is kept in mSearchResult; the rows come back in lFound.
    const int lResult =
        Veskar::Model::instance()->findPatient(aOperatorName.toUtf8().toStdString(), aProbe, lFound, false);
    // The surname keys are made for the check and kept for the new list.
    SortKeys lSurnames;
    makeSortKeys(lSurnames, lFound, ColumnSurname, Qt::CaseInsensitive);
    bool lInOrder = true;
    // Equal neighbours count as in order, since the test is only that no row sorts before the one
    // above it. An empty or one-row result is in order. Example: Abel, abel, Brown is in order.
    for (int lRow = 1; lInOrder && lRow < static_cast<int>(lFound.size()); ++lRow)
        lInOrder = !keyBefore(lSurnames, lRow, lRow - 1, ColumnSurname);
    // Emitted before the reset begins, while the old rows are still in place.
    emit aboutToRefill(lInOrder);

    beginResetModel();
    mPatients.swap(lFound);
    // Must come before the surname keys are installed, or they would be cleared with the rest.
    // They stay valid because mPatients now holds lFound in the same order.
    clearSortKeys();
    mSortKeys[ColumnSurname] = std::move(lSurnames);
    mInSurnameOrder = lInOrder;
    mSearchResult = lResult;
    endResetModel();
}

bool PatientListModel::patientAtRow(int aRow, Veskar::Patient &aPatient) const
{
    if (aRow < 0 || aRow >= static_cast<int>(mPatients.size()))
        return false;
    // Copies the patient out; an out-of-range row leaves aPatient untouched.
    aPatient = mPatients[static_cast<std::size_t>(aRow)];
    return true;
}

int PatientListModel::rowOfPatient(Veskar::FerovanPid aPatientId) const
{
    // The first row with the id wins; -1 when no row has it.
    for (std::size_t lRow = 0; lRow < mPatients.size(); ++lRow)
        if (mPatients[lRow].pId() == aPatientId)
            return static_cast<int>(lRow);
    return -1;
}

void PatientListModel::retranslateHeaders()
{
    // columnCount and index take the column count from this list.
    mHeaders = QStringList{tr("First Name"), tr("Surname"), tr("Date of Birth"), tr("#Tests (R/L)"),
                           tr("Medical Reference"), tr("Address")};
    // The address pattern is translated too.
    clearSortKeys();
    emit headerDataChanged(Qt::Horizontal, 0, mHeaders.size() - 1);
}
