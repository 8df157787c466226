#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

// PLACEHOLDER for the password prompt: accepted only with the expected password; until
// administration is built.
class PasswordDialog : public QDialog
{
    Q_OBJECT
public:
    PasswordDialog(int aUserType, const QString &aExpectedPassword, QWidget *parent = nullptr);

    bool isPasswordCorrect() const { return mCorrect; }

private slots:
    void check();

private:
    QString mExpected;
    QLineEdit *mPassword;
    QLabel *mWrong;
    bool mCorrect = false;
};
