#pragma once

#include "model/dosage.h"
#include "model/patient.h"

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

// A patient's supplement history as a four-column table: date of entry, dosage, times per day
// and description. Sort values (role 257) are typed, so that dates and amounts sort by value.
class DosageListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnDate = 0,
        ColumnDosage = 1,
        ColumnPerDay = 2,
        ColumnDescription = 3
    };
    static constexpr int SortRole = 257;

    explicit DosageListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

    // Replaces the history with the patient's stored dosages; on a failed read the table
    // shows whatever the model delivered.
    void loadDosages(const Veskar::Patient &aPatient);
    void retranslateHeaders();

private:
    std::vector<Veskar::Dosage> mDosages;
    QStringList mHeaders;
};
