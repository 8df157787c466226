#pragma once

#include <QDialog>

namespace Ui {
class AboutBox;
}

// The program's version, build and revision, the attached instrument's serial number and the
// maker's website; opens the licence viewer.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent = nullptr);
    ~AboutBox() override;

    // The texts shown for a build number and revision as the build supplies them.
    static QString buildIdText(const QString &aBuildNumber);
    static QString versionControlText(const QString &aRevision);

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_viewLicenseButton_clicked();

private:
    Ui::AboutBox *ui;
};
