#pragma once

#include "model/name.h"
#include "model/patient.h"

#include "instrument/e_date.h"

#include <QAbstractListModel>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The patients of the reports dialog's patient box: each one's entry text (display role) and
// identifier (user role), one row a patient. It keeps of a patient only what the box and the
// patient report need, so that a practice of 100,000 patients is listed without a whole record
// for each.
class PatientChoiceModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Choice
    {
        Veskar::FerovanPid id = -1;
        Veskar::Name name;
        Veskar::EDate dateBirth;
        std::string addressLine1;
        QString text;
    };
    // Gives a choice its entry text.
    using TextOf = std::function<QString(const Choice &)>;

    explicit PatientChoiceModel(QObject *parent);

    // Shows aChoices, each with the text aText gives it, ordered by those texts ignoring case
    // (patients with equal texts in the order given).
    void setChoices(std::vector<Choice> aChoices, const TextOf &aText);
    // Gives every row its text again (a new language), keeping the order.
    void retext(const TextOf &aText);

    int rowCount(const QModelIndex &aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &aIndex, int aRole) const override;

    // The patient of that row as the box read it (identifier, name, date of birth, first
    // address line); a patient that is not valid for a row out of range.
    Veskar::Patient patientAt(int aRow) const;
    // The row of the patient with that identifier; -1 when none.
    int rowOf(qint64 aId) const;

private:
    const Choice &choiceAt(int aRow) const;

    std::vector<Choice> mChoices;
    // mChoices' positions in row order.
    std::vector<std::size_t> mOrder;
};
