#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

// PLACEHOLDER for the Manage Operators dialog: the active operators with the current one
// preselected, and the signals the main window connects; until administration is built.
class ManageUsersDialog : public QDialog
{
    Q_OBJECT
public:
    ManageUsersDialog(const QString &aCurrentOperatorName, const QString &aAdminPassword, QWidget *parent = nullptr);

    // The operator chosen as current; empty when there is none.
    QString currentOperatorName() const;

signals:
    void signal_DatabaseChanged();
    void signal_OperatorChanged(const QString &aName);
    void signal_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName);

private:
    QComboBox *mOperators;
};
