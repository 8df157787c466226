#pragma once

#include <QString>
#include <QWizardPage>

class LoginDetailsForm;

namespace Ui {
class LoginPage;
}

// The wizard's gate: never complete, so Next and Finish stay disabled; only a correct
// administrator password, through signal_CorrectPasswordEntered, moves the wizard on.
class LoginPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit LoginPage(const QString &aPasswordHash, QWidget *parent = nullptr);
    ~LoginPage() override;

    bool isComplete() const override;

signals:
    void signal_CorrectPasswordEntered();

private:
    Ui::LoginPage *ui;
    LoginDetailsForm *loginForm;
};
