#pragma once

#include <QString>
#include <QWizardPage>

class ManageUsersForm;

namespace Ui {
class ManageUsersPage;
}

// The wizard's operators page: an editable operator form. The wizard moves on only while an
// active operator exists; moving on reports a changed current operator.
class ManageUsersPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ManageUsersPage(const QString &aCurrentOperatorName, QWidget *parent = nullptr);
    ~ManageUsersPage() override;

    bool isComplete() const override;
    bool validatePage() override;
    void initializePage() override;

signals:
    void signal_OperatorChanged(const QString &aName);
    void signal_DatabaseChanged();
    // The current operator was renamed here; the program follows at once, whether or not the
    // wizard is finished.
    void signal_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName);

private:
    Ui::ManageUsersPage *ui;
    ManageUsersForm *form;
};
