// Matching and duplicate patients of the add or edit patient page.
#include "add_patient_form.h"
#include "ui_addpatientform.h"

#include "clashing_patient_entry.h"
#include "display/display_helpers.h"
#include "display/screen_fit.h"
#include "patient_name_form.h"

#include "model/model.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {
// Texts compared as the operator reads them: letter case and surrounding blanks do not count.
bool sameText(const std::string &aFirst, const std::string &aSecond)
{
    return QString::fromUtf8(aFirst.c_str(), int(aFirst.size()))
               .trimmed()
               .compare(QString::fromUtf8(aSecond.c_str(), int(aSecond.size())).trimmed(), Qt::CaseInsensitive)
           == 0;
}

bool sameGivenAndFamilyName(const Veskar::Name &aFirst, const Veskar::Name &aSecond)
{
    return sameText(aFirst.givenName(), aSecond.givenName()) && sameText(aFirst.familyName(), aSecond.familyName());
}

bool sameName(const Veskar::Name &aFirst, const Veskar::Name &aSecond)
{
    return sameGivenAndFamilyName(aFirst, aSecond) && sameText(aFirst.title(), aSecond.title());
}

std::string utf8Trimmed(const QString &aText)
{
    return aText.trimmed().toUtf8().toStdString();
}
} // namespace

void AddPatientForm::setClashTexts()
{
    if (mEditMode) {
        mNameClashLabel->setText(tr("There is at least one existing patient with the same surname and date of birth. "
                                    "Select Matching Patients to view potential duplicates."));
        mClashInformationText = tr("Please check the list below to ensure a patient is not being duplicated. You "
                                   "cannot have two patients with matching names, DOB and address details.");
    } else {
        mNameClashLabel->setText(tr("There is at least one patient with the same surname and date of birth. Select "
                                    "the Matching Patients button to view potential duplicates."));
        mClashInformationText =
            tr("If the new patient is listed below, you can switch to it to fill in the rest of the fields.");
    }
}

bool AddPatientForm::findMatchingPatients(const Veskar::Patient &aProbe, int &aCode)
{
    std::vector<Veskar::Patient> lFound;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    aCode = Veskar::Model::instance()->findPatient(mOperatorName.toUtf8().toStdString(), aProbe, lFound, true);
    QApplication::restoreOverrideCursor();
    if (aCode != 0)
        return false;
    // The patient being edited is stored too, so it always matches itself: known by its
    // identifier, whatever its name now reads. So may be the patient this page's add sent,
    // when its outcome was not known: known by the key the add went under.
    const std::string &lOwnAdd = mEditedPatient.addKey();
    lFound.erase(std::remove_if(lFound.begin(), lFound.end(),
                                [this, &lOwnAdd](const Veskar::Patient &aFound) {
                                    return (mStoredPatient.isValid() && aFound.pId() == mStoredPatient.pId())
                                           || (!mEditMode && !lOwnAdd.empty() && aFound.addKey() == lOwnAdd);
                                }),
                 lFound.end());
    mMatchingPatients = std::move(lFound);
    mErrorContainer->setVisible(!mMatchingPatients.empty());
    return true;
}

void AddPatientForm::updateClashingPatients()
{
    // The model matches surnames without their surrounding blanks, so the probe has none
    // either: what is compared here is what will be stored.
    Veskar::Patient lProbe;
    lProbe.setName(Veskar::Name(utf8Trimmed(mNameForm->familyNameText()), utf8Trimmed(mNameForm->givenNameText())));
    lProbe.setDateBirth(toEDate(mNameForm->dateOfBirth()));

    mMatchingPatients.clear();
    mErrorContainer->hide();

    bool lSearch = !lProbe.name().familyName().empty();
    if (lSearch && mEditMode)
        lSearch = lProbe.dateBirth() != mStoredPatient.dateBirth()
                  || !sameGivenAndFamilyName(lProbe.name(), mStoredPatient.name());

    lProbe.setName(Veskar::Name(lProbe.name().familyName(), std::string()));
    if (!lSearch)
        return;
    int lCode = 0;
    findMatchingPatients(lProbe, lCode);
}

bool AddPatientForm::searchDuplicateCandidates(int &aCode)
{
    mMatchingPatients.clear();
    mErrorContainer->hide();
    Veskar::Patient lProbe;
    lProbe.setName(Veskar::Name(Veskar::trimmed(mEditedPatient.name().familyName()), std::string()));
    lProbe.setDateBirth(mEditedPatient.dateBirth());
    return findMatchingPatients(lProbe, aCode);
}

bool AddPatientForm::isDuplicatePatient(const Veskar::Patient &aPatient) const
{
    Veskar::Address lAddress = aPatient.address();
    lAddress.trimFields();
    for (const Veskar::Patient &lListed : mMatchingPatients) {
        Veskar::Address lListedAddress = lListed.address();
        lListedAddress.trimFields();
        if (lListedAddress == lAddress && sameName(lListed.name(), aPatient.name()))
            return true;
    }
    return false;
}

void AddPatientForm::slot_ShowExistingUsers()
{
    auto *lLayout = static_cast<QGridLayout *>(mClashPopup->layout());
    for (QWidget *lOld : mClashPopup->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<ClashingPatientEntry *>(lOld) || qobject_cast<QLabel *>(lOld)) {
            lLayout->removeWidget(lOld);
            delete lOld;
        }
    }

    auto *lInformation = new QLabel(mClashInformationText, mClashPopup);
    lInformation->setWordWrap(true);
    lLayout->addWidget(lInformation, 0, 0);
    int lRow = 1;
    for (const Veskar::Patient &lPatient : mMatchingPatients) {
        auto *lEntry = new ClashingPatientEntry(lPatient, mEditMode, mClashPopup);
        connect(lEntry, &ClashingPatientEntry::signal_RequestEditExistingPatient, this,
                &AddPatientForm::signal_RequestEditExistingPatient);
        lLayout->addWidget(lEntry, lRow++, 0);
        lEntry->setMinimumWidth(mNameClashButton->width());
    }

    // Below the button, ending near its right edge; but never off the screen, where the
    // operator could not reach "Use this patient" and would enrol a duplicate instead.
    const QPoint lButton = mNameClashButton->mapToGlobal(QPoint(0, 0));
    const QPoint lContents = ui->contentsWidget->pos();
    mClashPopup->adjustSize();
    const QRect lWanted(QPoint(lButton.x() + mNameClashButton->width() - 250 + lContents.x(),
                               lButton.y() + mNameClashButton->height() + lContents.y()),
                        mClashPopup->size());
    const QRect lPlace =
        fittedInto(lWanted, availableScreenArea(mNameClashButton->mapToGlobal(mNameClashButton->rect().center())));
    mClashPopup->resize(lPlace.size());
    mClashPopup->move(lPlace.topLeft());
    mClashPopup->show();
    // Shown, the word-wrapped rows may take their final size only now.
    keepOnScreen(mClashPopup);
}

void AddPatientForm::slot_RequestEditExistingPatient(Veskar::FerovanPid aPatientId)
{
    mClashPopup->hide();
    startEditPatient(aPatientId);
}
