#pragma once

#include "model/operator.h"

#include <QAbstractListModel>

#include <vector>

// The operators of the practice timeline's combo box. Row 0 stands for all operators: an
// operator without an identifier, which the model's results query takes as "every operator".
class UserReportModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Reads the operators; a failed read leaves only the All Operators row.
    explicit UserReportModel(QObject *parent);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole) const override;

    // aRow must be below rowCount().
    Veskar::Operator operatorAt(int aRow) const;

    // Renames the All Operators row into the current language.
    void retranslate();

private:
    static std::string allOperatorsName();

    std::vector<Veskar::Operator> operators;
};
