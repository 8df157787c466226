#pragma once

#include <QWizardPage>

class BackupManager;
class BackupManagerForm;
class QScrollArea;

namespace Ui {
class BackupManagerPage;
}

// The configuration wizard's backup page: the backup settings, editable at once. The wizard
// moves on only while the folder can take backups, and applies the settings on Next or Finish.
class BackupManagerPage : public QWizardPage
{
    Q_OBJECT
public:
    BackupManagerPage(BackupManager *aManager, QWidget *parent = nullptr);
    ~BackupManagerPage() override;

    bool validatePage() override;
    bool isComplete() const override;

    BackupManagerForm *form() const { return mForm; }

protected:
    void changeEvent(QEvent *aEvent) override;
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    class FormScrollArea;

    // Gives the form the height its word-wrapped texts take at its fixed width.
    void fitFormHeight();

    Ui::BackupManagerPage *ui;
    BackupManagerForm *mForm;
    BackupManager *mManager;
    QScrollArea *mScroll = nullptr;
};
