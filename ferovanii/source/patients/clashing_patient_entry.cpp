/*
 * Builds one read-only row for a stored patient: a plain-text label with name, date of birth,
 * gender and address lines. Only while adding, it also has a button whose click emits the
 * patient's id, so the page can switch to editing that patient. The entry holds its own copy of
 * the patient, so the id it emits does not depend on the list it came from.
 */
#include "clashing_patient_entry.h"

#include "display/display_helpers.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {
QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.c_str(), int(aText.size()));
}
} // namespace

ClashingPatientEntry::ClashingPatientEntry(const Veskar::Patient &aPatient, bool aEditMode, QWidget *parent)
    : QWidget(parent)
    , mPatient(aPatient)
{
    auto *lLayout = new QHBoxLayout(this);
    lLayout->setSpacing(0);
    lLayout->setContentsMargins(0, 0, 0, 0);

    mLabel = new QLabel(this);
    mLabel->setProperty("PatientEntry", true);
    lLayout->addWidget(mLabel, 1);
    // In edit mode no button is made, so mButton stays null and the row only informs.
    if (!aEditMode) {
        mButton = new QPushButton(tr("Use this\npatient", "Button in the matching patients list"), this);
        mButton->setProperty("MainScreenOptionButton", true);
        connect(mButton, &QPushButton::clicked, this, &ClashingPatientEntry::onClicked);
        lLayout->addWidget(mButton);
    }

    // Any sex other than SexMale is shown as Female.
    const QString lGender = mPatient.sex() == Veskar::SexMale
                                ? QCoreApplication::translate("Global", "Male", "Male gender - Used throughout app")
                                : QCoreApplication::translate("Global", "Female", "Female gender - Used throughout app");
    QStringList lLines;
    lLines << utf8(mPatient.name().toString());
    lLines << tr("Date of Birth: %1  Gender: %2")
                  .arg(shortDateText(toQDate(mPatient.dateBirth()), QLocale()), lGender);
    const Veskar::Address &lAddress = mPatient.address();
    // An empty address gives a single placeholder line. Otherwise all five fields are listed, one
    // per line, even when some are blank.
    if (lAddress.empty()) {
        lLines << tr("<No Address Entered>");
    } else {
        lLines << utf8(lAddress.addressLine1()) << utf8(lAddress.addressLine2()) << utf8(lAddress.city())
               << utf8(lAddress.province()) << utf8(lAddress.zip());
    }
    // Names and addresses are the operator's text, never markup.
    mLabel->setTextFormat(Qt::PlainText);
    mLabel->setText(lLines.join(QLatin1Char('\n')));
}

QString ClashingPatientEntry::text() const
{
    return mLabel->text();
}

void ClashingPatientEntry::onClicked()
{
    emit signal_RequestEditExistingPatient(mPatient.pId());
}
