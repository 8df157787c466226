#pragma once

#include "model/operator.h"

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class QSortFilterProxyModel;
class UserListModel;

namespace Ui {
class ManageUsersForm;
}

// The operator table with its add and edit buttons, the show-inactive switch and the counts.
// Every add or edit is written at once. A click on an active operator makes it the form's
// current operator, also while the form is read-only; the owner decides when that current
// operator reaches the rest of the program.
class ManageUsersForm : public QWidget
{
    Q_OBJECT
public:
    ManageUsersForm(const QString &aCurrentOperatorName, bool aReadOnly, QWidget *parent = nullptr);
    ~ManageUsersForm() override;

    int activeOperatorCount() const;
    // Reports a current operator other than the one the program was last given
    // (signal_OperatorChanged); always true.
    bool commitCurrentOperator();
    void setReadOnly(bool aReadOnly);
    void updateButtons();
    bool hasVisibleCurrentRow() const;
    void editOperator(const QModelIndex &aProxyIndex);
    QString currentOperator() const { return currentOperatorName; }

signals:
    void signal_ContentsChanged();
    void signal_OperatorChanged(const QString &aCurrentOperatorName);
    void signal_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName);

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_addUserButton_clicked();
    void on_editUserButton_clicked();
    void on_tableView_doubleClicked(const QModelIndex &aIndex);
    void on_tableView_clicked(const QModelIndex &aIndex);
    void on_showDeactivatedOperators_clicked(bool aState);
    void slot_ModelReset();
    void slot_CurrentSelectionChanged(const QModelIndex &aCurrent, const QModelIndex &aPrevious);
    void slot_PatientContextMenu(const QPoint &aPosition);

private:
    void filterAndCount(bool aShowInactive);
    void selectRow(int aModelRow);
    void selectOperatorByName(const QString &aName);
    void selectOperator(const Veskar::Operator &aOperator);
    void resort();
    void scrollToRow(int aModelRow);
    QStringList allOperatorNames() const;
    bool isOnlyActiveOperator(const Veskar::Operator &aOperator) const;
    void renameCurrentOperator(const QString &aNewName);
    void clearCurrentOperator();
    // What a failed write tells: the words every screen shows for another desk holding the
    // record or a newer database, else aFailure.
    QString refusalOr(const QString &aFailure) const;

    Ui::ManageUsersForm *ui;
    QString currentOperatorName;
    // The current operator as the rest of the program last had it from this form; at first the
    // name given at construction.
    QString passedOnOperatorName;
    bool selectionGuard = false;
    UserListModel *model;
    QSortFilterProxyModel *proxy;
};
