#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class LoginDetailsForm;
}

// Asks for one password and checks it against the expected password's stored form
// (PasswordHash): the whole text, case-sensitively. Each submission (button or Return) is
// signalled; nothing is counted.
class LoginDetailsForm : public QWidget
{
    Q_OBJECT
public:
    LoginDetailsForm(int aUserType, const QString &aPasswordHash, QWidget *parent = nullptr);
    ~LoginDetailsForm() override;

    // Writes the prompt for that user type; the stored type stays as it was.
    void setUserType(int aUserType);
    bool checkPassword() const;
    bool isPasswordCorrect() const { return passwordCorrect; }

signals:
    void signal_CorrectPasswordEntered();
    void signal_IncorrectPasswordEntered();

protected:
    void changeEvent(QEvent *aEvent) override;
    void keyPressEvent(QKeyEvent *aEvent) override;

private slots:
    void on_submitButton_clicked();
    void on_passwordEditor_returnPressed();
    void on_passwordEditor_textChanged(const QString &aText);

private:
    Ui::LoginDetailsForm *ui;
    const QString passwordHash;
    const int userType;
    bool passwordCorrect = false;
};
