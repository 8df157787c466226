#pragma once

#include "model/patient.h"

#include <QString>
#include <QWidget>

#include <array>

namespace Ui {
class PatientAddressForm;
}

class QLineEdit;

// The patient's postal address and ways of reaching them, in one of four layouts chosen by
// the language: English, Japanese and Chinese, French, German.
class PatientAddressForm : public QWidget
{
    Q_OBJECT
public:
    explicit PatientAddressForm(QWidget *parent = nullptr);
    ~PatientAddressForm() override;

    // Chooses the layout for a language code; any code without one of its own keeps the
    // current layout. What the editors show moves to the new layout.
    void pageForLanguage(const QString &aLanguage);
    int currentPage() const;

    void loadPatient(const Veskar::Patient &aPatient);
    // Replaces the address with the shown one; the fields the layout does not show (fax,
    // website, and the county in the French and German layouts) keep the patient's values.
    void storePatient(Veskar::Patient &aPatient) const;
    bool isValid(QString &aMessage);

signals:
    void signal_FormEdited();

public slots:
    void slot_EditorChanged(const QString &aText);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    enum Field
    {
        AddressLine1,
        AddressLine2,
        City,
        Province,
        Zip,
        Country,
        Telephone,
        Mobile,
        Email,
        FieldCount
    };
    using Editors = std::array<QLineEdit *, FieldCount>;

    void setAddressPage(int aPage);
    const Editors &editors(int aPage) const;

    Ui::PatientAddressForm *ui;
    // Per layout; no province editor (null) in layouts 2 and 3.
    std::array<Editors, 4> mEditors;
};
