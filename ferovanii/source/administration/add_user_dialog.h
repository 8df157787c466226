#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class AddUserDialog;
}

// Asks for a new operator's name and flags, or edits an existing operator's. OK is enabled
// only for a name that is not blank and repeats no other operator's name, ignoring case.
class AddUserDialog : public QDialog
{
    Q_OBJECT
public:
    // Add mode.
    AddUserDialog(const QStringList &aExistingNames, bool aActiveOperatorsExist, QWidget *parent = nullptr);
    // Edit mode: the operator may keep its own name, also in another case.
    AddUserDialog(const QStringList &aExistingNames, const QString &aName, bool aActive, bool aCurrent,
                  bool aCanChangeActive, QWidget *parent = nullptr);
    ~AddUserDialog() override;

    // The name as it will be stored: without white space at either end.
    QString operatorName() const;
    bool isActive() const;
    bool isCurrent() const;
    bool validate();

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_usernameEdit_textChanged(const QString &aText);
    void on_activeCheckBox_toggled(bool aChecked);
    void on_currentCheckBox_toggled(bool aChecked);

private:
    void build();
    void retranslateMode();

    Ui::AddUserDialog *ui;
    QStringList existingNames;
    bool editMode = false;
};
