#pragma once

#include <QDialog>
#include <QString>

class PracticeDetailsForm;

namespace Ui {
class PracticeDetailsDialog;
}

// The practice details from the menu: read-only until the administrator password is given;
// OK saves, and closes only when the details are valid and stored.
class PracticeDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    PracticeDetailsDialog(const QString &aCurrentOperator, const QString &aAdminPassword, const QString &aLanguage,
                          QWidget *parent = nullptr);
    ~PracticeDetailsDialog() override;

public slots:
    void accept() override;

signals:
    void signal_DatabaseChanged();

protected:
    void showEvent(QShowEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_unlockButton_clicked();

private:
    QString adminPassword;
    Ui::PracticeDetailsDialog *ui;
    PracticeDetailsForm *form;
};
