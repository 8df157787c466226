#pragma once

#include <QDialog>
#include <QString>

class ManageUsersForm;

namespace Ui {
class ManageUsersDialog;
}

// "Manage Operators...": the operator form, read-only until the administrator password is
// given. Choosing the current operator needs no password; Close (Accepted) hands it to the
// main window.
class ManageUsersDialog : public QDialog
{
    Q_OBJECT
public:
    ManageUsersDialog(const QString &aCurrentOperatorName, const QString &aAdminPassword, QWidget *parent = nullptr);
    ~ManageUsersDialog() override;

    // The operator chosen as current; empty when there is none.
    QString currentOperatorName() const;

signals:
    void signal_DatabaseChanged();
    void signal_OperatorChanged(const QString &aName);
    void signal_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName);

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_unlockButton_clicked();

private:
    QString adminPassword;
    Ui::ManageUsersDialog *ui;
    ManageUsersForm *form;
};
