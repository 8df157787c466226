#pragma once

#include "model/operator.h"

#include <QDialog>
#include <QString>

#include <vector>

namespace Ui {
class SelectUserDialog;
}

// Picks the operator of this session from the active operators, in the order given, with the
// previous session's operator preselected when it is still active.
class SelectUserDialog : public QDialog
{
    Q_OBJECT
public:
    SelectUserDialog(const std::vector<Veskar::Operator> &aOperators, const QString &aPreviousOperatorName,
                     bool aUsePrevious, QWidget *parent = nullptr);
    ~SelectUserDialog() override;

    // Empty when no operator was offered.
    QString selectedOperatorName() const;
    bool usePreviousOperator() const;

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    Ui::SelectUserDialog *ui;
};
