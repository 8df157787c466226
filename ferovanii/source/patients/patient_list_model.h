#pragma once

#include "model/patient.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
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
    // Whether row aLeft's sort value in aColumn comes before row aRight's, compared as the
    // sort proxy compares them (texts with that case sensitivity, dates, numbers), without
    // the proxy's copies of every value.
    bool sortsBefore(int aLeft, int aRight, int aColumn, Qt::CaseSensitivity aCaseSensitivity) const;
    void retranslateHeaders();

private:
    QVariant displayValue(const Veskar::Patient &aPatient, int aColumn) const;
    QVariant sortValue(const Veskar::Patient &aPatient, int aColumn) const;
    // Every row's sort value of that column.
    const QVector<QVariant> &sortValues(int aColumn) const;

    std::vector<Veskar::Patient> mPatients;
    int mSearchResult = 0;
    QStringList mHeaders;
    // A sort of the table asks each row's sort value many times; each column's values are
    // made once, on the first request, and kept until the list or the language changes.
    mutable std::array<QVector<QVariant>, ColumnCount> mSortValues;
};
