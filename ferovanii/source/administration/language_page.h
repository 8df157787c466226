#pragma once

#include <QString>
#include <QWizardPage>

namespace Ui {
class LanguagePage;
}

// The wizard's first page: the languages installed beside the program ("languages/
// FerovanII_<code>.qm", each named in its own language), English (UK) first. A choice takes
// effect at once; Cancel brings back the language the wizard started with.
class LanguagePage : public QWizardPage
{
    Q_OBJECT
public:
    explicit LanguagePage(QWidget *parent = nullptr);
    ~LanguagePage() override;

    bool isComplete() const override;
    void restoreInitialLanguage();

signals:
    void signal_LanguageChanged(const QString &aLocale);

protected:
    void changeEvent(QEvent *aEvent) override;

private slots:
    void on_languageComboBox_activated(int aIndex);

private:
    void populateLanguages(const QString &aInitialLanguage);

    Ui::LanguagePage *ui;
    QString initialLanguage;
};
