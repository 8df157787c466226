#pragma once

#include <QDialog>

namespace Ui {
class LicenseViewDialog;
}

// Shows LICENSE.txt from the working directory, read-only.
class LicenseViewDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LicenseViewDialog(QWidget *parent = nullptr);
    ~LicenseViewDialog() override;

    // Every line of the file followed by a line break; empty when it cannot be read.
    static QString readLicenseText(const QString &aPath);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    void loadLicense();

    Ui::LicenseViewDialog *ui;
};
