#pragma once

#include "model/operator.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <vector>

// Every operator of the database, active or not, in the order the database gives them, as a
// table of four columns: id, current-operator icon, active, name. Writes go to the database
// at once; the model then reloads itself instead of patching its rows.
class UserListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Column
    {
        IdColumn = 0,
        CurrentColumn = 1,
        ActiveColumn = 2,
        NameColumn = 3
    };
    // The role the views sort by.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit UserListModel(bool aReadOnly, QObject *parent = nullptr);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole = Qt::DisplayRole) const override;
    QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &aIndex) const override;

    // Translates the column titles again (after a language change).
    void setHeaders();
    void loadOperators();
    bool operatorAtRow(int aRow, Veskar::Operator &aOperator) const;
    // The first row whose name is exactly aName; -1 when none.
    int rowOfOperatorName(const QString &aName) const;
    void setCurrentOperatorName(const QString &aName);
    QString currentOperator() const { return currentOperatorName; }
    void refreshAll();
    // Kept for the form, which allows or refuses edits by it; the model's answers ignore it.
    void setReadOnly(bool aReadOnly) { readOnly = aReadOnly; }
    bool isReadOnly() const { return readOnly; }

    // Stores a new operator (its id is written into aOperator); false when the database
    // refused it. The table is read again after every attempt.
    bool addOperator(Veskar::Operator &aOperator, const QString &aAuthor);
    // Renames and (de)activates the operator of that row, both or neither; false when the row
    // does not exist or the database refused. The table is read again after every attempt.
    bool updateOperator(int aRow, const QString &aNewName, bool aActive);
    // The model's code of the last add or update that reached the database (0: stored), so
    // that the form can tell why it was refused.
    int lastWriteResult() const { return writeResult; }

private:
    bool isValidRow(const QModelIndex &aIndex) const;

    std::vector<Veskar::Operator> operators;
    QStringList headers;
    bool readOnly;
    QString currentOperatorName;
    QPixmap icon;
    int writeResult = 0;
};
