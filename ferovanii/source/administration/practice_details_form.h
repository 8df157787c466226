#pragma once

#include "model/practice.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace Ui {
class PracticeDetailsForm;
}

// The editor of the one practice record: four address layouts chosen by the language, all
// texts trimmed, valid when it has a name or no address at all. A save adds the record while
// none is stored and edits it afterwards.
class PracticeDetailsForm : public QWidget
{
    Q_OBJECT
public:
    // The address layouts, in stacked-widget page order.
    enum Layout
    {
        LayoutWestern = 0,   // name, address lines, city, county, postal code, country
        LayoutEastAsian = 1, // country first, down to the address lines
        LayoutFrench = 2,    // postal code before city, no county
        LayoutGerman = 3     // as the French one
    };

    PracticeDetailsForm(const QString &aCurrentOperator, bool aReadOnly, const QString &aLanguage,
                        QWidget *parent = nullptr);
    PracticeDetailsForm(const QString &aCurrentOperator, bool aReadOnly, QWidget *parent = nullptr);
    ~PracticeDetailsForm() override;

    static int layoutForLanguage(const QString &aLanguage);
    void setAddressLayout(const QString &aLanguage);
    void loadPractice(int aLayout);
    void readEditors(Veskar::Practice &aPractice) const;
    bool validate(Veskar::Practice &aPractice);
    bool isValid();
    // Validates and saves; false when the details are not valid or the save failed, in which
    // case the user's entries stay for another try.
    bool commitPractice();
    bool savePractice(Veskar::Practice &aPractice);
    void fillEditors();
    void setEditorsEnabled();
    void setEditMode(bool aReadOnly);

    int64_t storedPracticeId() const { return practiceId; }
    // The operator the next save is credited to.
    void setCurrentOperator(const QString &aName) { currentOperator = aName; }
    QString currentOperatorName() const { return currentOperator; }
    int currentLayout() const;

signals:
    void signal_PracticeChanged();
    void signal_DatabaseChanged();

public slots:
    void slot_EditorChanged(const QString &aText);

protected:
    void changeEvent(QEvent *aEvent) override;

private:
    // The editors of one layout; province is null where the layout has none.
    struct Editors
    {
        QLineEdit *name;
        QLineEdit *addressLine1;
        QLineEdit *addressLine2;
        QLineEdit *city;
        QLineEdit *province;
        QLineEdit *zip;
        QLineEdit *country;
        QLineEdit *telephone;
        QLineEdit *mobile;
        QLineEdit *fax;
        QLineEdit *email;
        QLineEdit *website;
        QLabel *warning;
    };

    void build();
    void readStoredPractice();
    // After a save refused because another desk changed the record: asks whether to reload it.
    // After a save refused over another desk's change (aAdding: another desk entered the
    // details first): asks whether to reload; either way the form goes on from the record now
    // stored, with the user's changed fields of aEdited on it when they keep them.
    void offerReload(const Veskar::Practice &aEdited, bool aAdding);
    // Writes the practice into the current layout's editors, then sets their enabled state.
    void showPractice(const Veskar::Practice &aPractice);
    const Editors &editors() const;

    Ui::PracticeDetailsForm *ui;
    std::array<Editors, 4> layouts;
    int64_t practiceId = -1;
    Veskar::Practice storedPractice;
    QString currentOperator;
    bool readOnly;
};
