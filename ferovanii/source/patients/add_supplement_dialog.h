#pragma once

#include "model/dosage.h"

#include <QDialog>
#include <QString>

namespace Ui {
class AddSupplementDialog;
}

// Asks for one supplement dosage: the lutein amount (0 stands for "not specified"), the
// intake per day and a description, which is required.
class AddSupplementDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AddSupplementDialog(QWidget *parent = nullptr);
    ~AddSupplementDialog() override;

    // The entered dosage; the patient, date and time of entry are not set here.
    Veskar::Dosage dosage() const;

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_valueSpinBox_valueChanged(int aValue);
    void on_intakeSpinBox_valueChanged(int aValue);
    void on_descLineEdit_textChanged(const QString &aText);

private:
    void updateOkButton();

    Ui::AddSupplementDialog *ui;
};
