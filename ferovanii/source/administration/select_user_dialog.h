#pragma once

#include "model/operator.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;

// PLACEHOLDER for the operator selection dialog: the active operators in a list, the given
// name preselected, and the use-previous-operator choice; until administration is built.
class SelectUserDialog : public QDialog
{
    Q_OBJECT
public:
    SelectUserDialog(const std::vector<Veskar::Operator> &aOperators, const QString &aOperatorName,
                     bool aUsePreviousOperator, QWidget *parent = nullptr);

    QString selectedOperatorName() const;
    bool usePreviousOperator() const;

private:
    QComboBox *mOperators;
    QCheckBox *mUsePrevious;
};
