#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class HomeScreenForm;
}

// Page 0: the banner and the four large buttons. It only sends requests; the main window acts.
class HomeScreenForm : public QWidget
{
    Q_OBJECT
public:
    explicit HomeScreenForm(const QString &aOperatorName, QWidget *parent = nullptr);
    ~HomeScreenForm() override;

    void setOperatorName(const QString &aName);
    void updateButtons();

signals:
    void signal_RequestPageSwitch(int page);
    void signal_RequestManageUsers();
    void signal_ViewReports();
    void signal_AddNewPatient();
    void signal_NameTextEdited(const QString &aText);

protected:
    void showEvent(QShowEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_enrolPatientButton_clicked();
    void on_changeOperatorButton_clicked();
    void on_existingPatientButton_clicked();
    void on_viewReportsButton_clicked();

private:
    // The number of stored patients; false when it could not be counted.
    static bool countPatients(int64_t &aCount);

    QString operatorName;
    Ui::HomeScreenForm *ui;
};
