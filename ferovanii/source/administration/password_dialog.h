#pragma once

#include <QDialog>
#include <QString>

class LoginDetailsForm;
class QVBoxLayout;

// A one-off password prompt: accepted as soon as the expected password is submitted. It is
// given the password's stored form (PasswordHash), never the password. Callers go on only
// when exec() returned Accepted and isPasswordCorrect() is true, which is what confirm()
// checks.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    PasswordDialog(int aUserType, const QString &aPasswordHash, QWidget *parent = nullptr);

    // Asks for the password of aUserType in a prompt over parent; true only when the expected
    // password was given.
    static bool confirm(int aUserType, const QString &aPasswordHash, QWidget *parent);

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
