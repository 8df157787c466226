#pragma once

#include <QString>
#include <QWizardPage>

class PracticeDetailsForm;

namespace Ui {
class PracticeDetailsPage;
}

// The wizard's practice page: complete while the details are valid; moving on saves them,
// and a failed save keeps the wizard on this page.
class PracticeDetailsPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit PracticeDetailsPage(const QString &aCurrentOperator, QWidget *parent = nullptr);
    ~PracticeDetailsPage() override;

    bool isComplete() const override;
    bool validatePage() override;

signals:
    void signal_DatabaseChanged();

public slots:
    // The address layout follows the language; unsaved entries are dropped.
    void slot_languageChanged(const QString &aCurrentLanguage);
    // The wizard's operators page may make another operator current, or rename the current
    // one, before this page saves: the save is credited to the operator current at that time.
    void slot_OperatorChanged(const QString &aName);
    void slot_CurrentOperatorNameChanged(const QString &aOldName, const QString &aNewName);

private:
    Ui::PracticeDetailsPage *ui;
    PracticeDetailsForm *form;
};
