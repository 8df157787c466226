#pragma once

#include "model/patient.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The patients a search found, as a six-column table: first name, surname, date of birth,
// tests of the right and left eye, medical reference and address. Sort values (role 257)
// are lower-case texts, dates and numbers, so names sort without regard to case, dates by
// date and the test counts by their sum.
class PatientListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnFirstName = 0,
        ColumnSurname = 1,
        ColumnDateOfBirth = 2,
        ColumnTests = 3,
        ColumnMedicalReference = 4,
        ColumnAddress = 5,
        ColumnCount = 6
    };
    static constexpr int SortRole = 257;

    explicit PatientListModel(QObject *parent = nullptr);

    QModelIndex index(int aRow, int aColumn, const QModelIndex &aParent = QModelIndex()) const override;
    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

    // Replaces the list with the patients that match the probe's name and medical reference
    // fragments, in the order the model returns them. The list holds whatever the model
    // delivered; its result is kept for searchResult before the reset ends.
    void findPatients(const QString &aOperatorName, const Veskar::Patient &aProbe);
    // The model's result of the last search: 0, or the code of a search that failed.
    int searchResult() const { return mSearchResult; }
    // False for a row outside the list.
    bool patientAtRow(int aRow, Veskar::Patient &aPatient) const;
    // The first row with that identifier, or -1.
    int rowOfPatient(Veskar::FerovanPid aPatientId) const;
    int patientCount() const { return static_cast<int>(mPatients.size()); }
    // Whether row aLeft's sort value in aColumn comes before row aRight's, compared as the
    // sort proxy compares them (texts with that case sensitivity, dates, numbers), without
    // the proxy's copies of every value. Both rows must be listed.
    bool sortsBefore(int aLeft, int aRight, int aColumn, Qt::CaseSensitivity aCaseSensitivity) const;
    void retranslateHeaders();
    // Whether the rows stand as a stable case-insensitive ascending sort by surname would
    // put them: the model delivers its lists in that order, nearly always to the letter.
    bool inSurnameOrder() const { return mInSurnameOrder; }

signals:
    // Sent by findPatients before the list is replaced, while the old rows still stand, with
    // inSurnameOrder of the new rows.
    void aboutToRefill(bool aInSurnameOrder);

private:
    // One column's sort values in the form that compares fastest: texts in lower case (and
    // case-folded when compared without regard to case) as UTF-16, all rows' texts in one
    // buffer, so that two compare as the proxy's text comparison would; dates as Julian days
    // and the test counts as their sum.
    struct SortKeys
    {
        bool made = false;
        Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
        std::vector<qint64> numbers;
        std::vector<char16_t> texts;
        // Row n's text ends at ends[n] and starts where row n - 1's ends.
        std::vector<std::uint32_t> ends;
        // Each text's first eight code units as two numbers, zeros after its end: most
        // comparisons end there.
        std::vector<std::pair<std::uint64_t, std::uint64_t>> prefixes;
    };

    QVariant displayValue(const Veskar::Patient &aPatient, int aColumn) const;
    QVariant sortValue(const Veskar::Patient &aPatient, int aColumn) const;
    const SortKeys &sortKeys(int aColumn, Qt::CaseSensitivity aCaseSensitivity) const;
    static void makeSortKeys(SortKeys &aKeys, const std::vector<Veskar::Patient> &aPatients, int aColumn,
                             Qt::CaseSensitivity aCaseSensitivity);
    static bool keyBefore(const SortKeys &aKeys, int aLeft, int aRight, int aColumn);
    void clearSortKeys();

    std::vector<Veskar::Patient> mPatients;
    int mSearchResult = 0;
    bool mInSurnameOrder = true;
    QStringList mHeaders;
    // A sort of 100,000 rows compares each row's value about forty times: each column's keys
    // are made once, on the first sort by it, and kept until the list or the language changes.
    mutable std::array<SortKeys, ColumnCount> mSortKeys;
};
