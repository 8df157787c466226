#pragma once

#include <QDialog>
#include <QString>

class LoginDetailsForm;
class QVBoxLayout;

// A one-off password prompt: accepted as soon as the expected password is submitted. Callers
// go on only when exec() returned Accepted and isPasswordCorrect() is true.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    PasswordDialog(int aUserType, const QString &aPassword, QWidget *parent = nullptr);

    bool isPasswordCorrect() const;

protected:
    void showEvent(QShowEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    void retranslate();

    LoginDetailsForm *form;
    QVBoxLayout *layout;
    const int userType;
};
