#include "practice_details_form.h"
#include "ui_practicedetailsform.h"

#include "display/display_helpers.h"
#include "model/model.h"
#include "widgets/nul_free_validator.h"
#include "stale_edit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace {

std::string editorText(const QLineEdit *aEditor)
{
    return aEditor->text().trimmed().toUtf8().toStdString();
}

void setEditorText(QLineEdit *aEditor, const std::string &aText)
{
    aEditor->setText(QString::fromUtf8(aText.c_str()));
    // A long value shows its beginning, also in a locked editor the user cannot scroll.
    aEditor->setCursorPosition(0);
}

// The fields a user edits, each copied on its own when a user keeps their changes.
const std::vector<StaleEdit::Field<Veskar::Practice>> gPracticeFields = StaleEdit::withAddressFields<Veskar::Practice>({
    [](const Veskar::Practice &aFrom, Veskar::Practice &aTo) { aTo.setName(aFrom.name()); },
});

} // namespace

PracticeDetailsForm::PracticeDetailsForm(const QString &aCurrentOperator, bool aReadOnly, const QString &aLanguage,
                                         QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PracticeDetailsForm)
    , currentOperator(aCurrentOperator)
    , readOnly(aReadOnly)
{
    build();
    setAddressLayout(aLanguage);
}

PracticeDetailsForm::PracticeDetailsForm(const QString &aCurrentOperator, bool aReadOnly, QWidget *parent)
    : PracticeDetailsForm(aCurrentOperator, aReadOnly, QString(), parent)
{
}

PracticeDetailsForm::~PracticeDetailsForm()
{
    delete ui;
}

void PracticeDetailsForm::build()
{
    ui->setupUi(this);
    auto *lNulFree = new NulFreeValidator(this);
    for (QLineEdit *lEditor : findChildren<QLineEdit *>())
        lEditor->setValidator(lNulFree);
    layouts[LayoutWestern] = {ui->practiceEditor1, ui->addressLine1Editor1, ui->addressLine2Editor1, ui->cityEditor1,
                              ui->stateEditor1,    ui->postcodeEditor1,     ui->countryEditor1,      ui->phoneEditor1,
                              ui->mobileEditor1,   ui->faxEditor1,          ui->emailEditor1,        ui->websiteEditor1,
                              ui->warningText1};
    layouts[LayoutEastAsian] = {ui->practiceEditor2, ui->addressLine1Editor2, ui->addressLine2Editor2, ui->cityEditor2,
                                ui->stateEditor2,    ui->postcodeEditor2,     ui->countryEditor2,      ui->phoneEditor2,
                                ui->mobileEditor2,   ui->faxEditor2,          ui->emailEditor2,        ui->websiteEditor2,
                                ui->warningText2};
    layouts[LayoutFrench] = {ui->practiceEditor3, ui->addressLine1Editor3, ui->addressLine2Editor3, ui->cityEditor3,
                             nullptr,             ui->postcodeEditor3,     ui->countryEditor3,      ui->phoneEditor3,
                             ui->mobileEditor3,   ui->faxEditor3,          ui->emailEditor3,        ui->websiteEditor3,
                             ui->warningText3};
    layouts[LayoutGerman] = {ui->practiceEditor4, ui->addressLine1Editor4, ui->addressLine2Editor4, ui->cityEditor4,
                             nullptr,             ui->postcodeEditor4,     ui->countryEditor4,      ui->phoneEditor4,
                             ui->mobileEditor4,   ui->faxEditor4,          ui->emailEditor4,        ui->websiteEditor4,
                             ui->warningText4};
}

int PracticeDetailsForm::layoutForLanguage(const QString &aLanguage)
{
    if (aLanguage == QLatin1String("ja") || aLanguage == QLatin1String("zh_tw"))
        return LayoutEastAsian;
    if (aLanguage == QLatin1String("fr"))
        return LayoutFrench;
    if (aLanguage == QLatin1String("de"))
        return LayoutGerman;
    return LayoutWestern;
}

int PracticeDetailsForm::currentLayout() const
{
    return ui->stackedWidget->currentIndex();
}

const PracticeDetailsForm::Editors &PracticeDetailsForm::editors() const
{
    return layouts[static_cast<std::size_t>(currentLayout())];
}

void PracticeDetailsForm::setAddressLayout(const QString &aLanguage)
{
    loadPractice(layoutForLanguage(aLanguage));
}

void PracticeDetailsForm::readStoredPractice()
{
    // A failed read keeps what was known: forgetting a stored id would make the next save add
    // a second practice.
    Veskar::Model::instance()->getEntry(storedPractice);
    practiceId = storedPractice.isValid() ? storedPractice.pId() : -1;
}

void PracticeDetailsForm::loadPractice(int aLayout)
{
    ui->stackedWidget->setCurrentIndex(aLayout);
    readStoredPractice();
    fillEditors();
    const Editors &lEditors = editors();
    lEditors.warning->hide();
    lEditors.name->setFocus();
    // All of it selected, the cursor at its start: a long name shows its beginning.
    lEditors.name->setSelection(lEditors.name->text().size(), -lEditors.name->text().size());
    for (QLineEdit *lEditor : findChildren<QLineEdit *>())
        connect(lEditor, &QLineEdit::textChanged, this, &PracticeDetailsForm::slot_EditorChanged, Qt::UniqueConnection);
}

void PracticeDetailsForm::readEditors(Veskar::Practice &aPractice) const
{
    const Editors &lEditors = editors();
    Veskar::Address lAddress;
    lAddress.setAddressLine1(editorText(lEditors.addressLine1));
    lAddress.setAddressLine2(editorText(lEditors.addressLine2));
    lAddress.setCity(editorText(lEditors.city));
    // A layout without a county must not erase the one stored.
    lAddress.setProvince(lEditors.province ? editorText(lEditors.province) : storedPractice.address().province());
    lAddress.setZip(editorText(lEditors.zip));
    lAddress.setCountry(editorText(lEditors.country));
    lAddress.setTelephone(editorText(lEditors.telephone));
    lAddress.setMobile(editorText(lEditors.mobile));
    lAddress.setFax(editorText(lEditors.fax));
    lAddress.setEmail(editorText(lEditors.email));
    lAddress.setWebsite(editorText(lEditors.website));
    aPractice.setName(editorText(lEditors.name));
    aPractice.setAddress(lAddress);
}

bool PracticeDetailsForm::validate(Veskar::Practice &aPractice)
{
    readEditors(aPractice);
    // Only what the user can see counts: a county kept from another layout does not ask for a
    // name that the user cannot relate to anything shown.
    Veskar::Address lShown = aPractice.address();
    if (!editors().province)
        lShown.setProvince(std::string());
    const bool lValid = !aPractice.name().empty() || lShown.empty();

    const Editors &lEditors = editors();
    if (lValid) {
        lEditors.warning->clear();
        lEditors.warning->hide();
    } else {
        lEditors.warning->setText(tr("The practice name should not be empty if other fields have been entered."));
        lEditors.warning->show();
    }
    lEditors.name->setProperty("inerror", !lValid);
    lEditors.name->style()->unpolish(lEditors.name);
    lEditors.name->style()->polish(lEditors.name);
    return lValid;
}

bool PracticeDetailsForm::isValid()
{
    Veskar::Practice lPractice;
    return validate(lPractice);
}

bool PracticeDetailsForm::commitPractice()
{
    Veskar::Practice lPractice;
    if (!validate(lPractice))
        return false;
    return savePractice(lPractice);
}

bool PracticeDetailsForm::savePractice(Veskar::Practice &aPractice)
{
    if (aPractice == storedPractice)
        return true;
    const std::string lAuthor = currentOperator.toUtf8().toStdString();
    const bool lAdding = practiceId == -1;
    Veskar::Model *lModel = Veskar::Model::instance();
    // The edit states the record as it was read, so that another desk's change since is
    // never overwritten.
    if (!lAdding) {
        aPractice.setPId(storedPractice.pId());
        aPractice.setRowVersion(storedPractice.rowVersion());
    }
    const int lResult = lAdding ? lModel->addThePractice(aPractice, lAuthor) : lModel->editThePractice(aPractice, lAuthor);
    // An add refused as Changed: another desk entered the practice details first.
    if (lResult == Veskar::ErrorCodes::Changed || (!lAdding && lResult == Veskar::ErrorCodes::NotFound)) {
        offerReload(aPractice, lAdding);
        return false;
    }
    if (lResult != 0) {
        // Another desk holding the record, or a newer database, is no fault of the installation.
        const QString lText = writeRefusalText(
            lResult, lAdding ? tr("The creation of the practice details in the database failed. Check your "
                                  "database installation.")
                             : tr("Editing of the practice details failed. Check your database installation."));
        QMessageBox::critical(this, tr("Database Error"), lText, QMessageBox::Ok);
        // The attempt is in the audit trail. The entries stay for another try or Cancel.
        emit signal_DatabaseChanged();
        return false;
    }
    if (aPractice.isValid())
        practiceId = aPractice.pId();
    else
        aPractice.setPId(practiceId);
    storedPractice = aPractice;
    emit signal_DatabaseChanged();
    return true;
}

void PracticeDetailsForm::offerReload(const Veskar::Practice &aEdited, bool aAdding)
{
    const QString lTitle =
        aAdding ? //: Title of the message when the practice details were first entered at another desk
            tr("Practice Details Entered at Another Desk")
                : //: Title of the message when the practice details were changed at another desk
            tr("Practice Details Changed at Another Desk");
    const QString lText =
        aAdding ? //: Message when the practice details were first entered at another desk
            tr("The practice details were entered at another desk after you opened them, so yours have not been "
               "saved. Do you want to load the details entered there? Your entries will then be lost.")
                : //: Message when the practice details were changed at another desk
            tr("The practice details were changed at another desk after you opened them, so your changes have not "
               "been saved. Do you want to reload the practice details? Your changes will then be lost.");
    const bool lReload = StaleEdit::askReload(this, lTitle, lText,
                                              //: Button that reloads practice details changed at another desk
                                              tr("Reload"),
                                              //: Button that keeps the unsaved practice details in the form
                                              tr("Keep My Changes"));
    // Either way the form goes on from the record now current, which may be another one than
    // was read (a restore), so that the next save goes over it.
    Veskar::Practice lEdited = aEdited;
    const int lRead = StaleEdit::reload<Veskar::Practice>(
        storedPractice, lEdited, !lReload,
        [](Veskar::Practice &aCurrent) {
            Veskar::Practice lNewest;
            const int lResult = Veskar::Model::instance()->getEntry(lNewest);
            if (lResult == 0)
                aCurrent = lNewest;
            return lResult;
        },
        gPracticeFields);
    if (lRead != 0) {
        // Not read: a reload shows the record as last read, kept entries stay as they are.
        if (lReload)
            fillEditors();
        return;
    }
    practiceId = storedPractice.isValid() ? storedPractice.pId() : -1;
    // No practice is stored any more: kept entries are added as they are.
    if (!storedPractice.isValid() && !lReload)
        lEdited = aEdited;
    showPractice(lEdited);
    isValid();
}

void PracticeDetailsForm::fillEditors()
{
    showPractice(storedPractice);
}

void PracticeDetailsForm::showPractice(const Veskar::Practice &aPractice)
{
    const Editors &lEditors = editors();
    const Veskar::Address &lAddress = aPractice.address();
    setEditorText(lEditors.name, aPractice.name());
    setEditorText(lEditors.addressLine1, lAddress.addressLine1());
    setEditorText(lEditors.addressLine2, lAddress.addressLine2());
    setEditorText(lEditors.city, lAddress.city());
    if (lEditors.province)
        setEditorText(lEditors.province, lAddress.province());
    setEditorText(lEditors.zip, lAddress.zip());
    setEditorText(lEditors.country, lAddress.country());
    setEditorText(lEditors.telephone, lAddress.telephone());
    setEditorText(lEditors.mobile, lAddress.mobile());
    setEditorText(lEditors.fax, lAddress.fax());
    setEditorText(lEditors.email, lAddress.email());
    setEditorText(lEditors.website, lAddress.website());
    setEditorsEnabled();
}

void PracticeDetailsForm::setEditorsEnabled()
{
    for (QLineEdit *lEditor : findChildren<QLineEdit *>())
        lEditor->setEnabled(!readOnly);
}

void PracticeDetailsForm::setEditMode(bool aReadOnly)
{
    readOnly = aReadOnly;
    setEditorsEnabled();
    editors().name->setFocus();
}

void PracticeDetailsForm::slot_EditorChanged(const QString &)
{
    isValid();
    emit signal_PracticeChanged();
}

void PracticeDetailsForm::changeEvent(QEvent *aEvent)
{
    QWidget::changeEvent(aEvent);
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // A warning on show is written again in the new language.
        if (!editors().warning->isHidden())
            isValid();
    }
}
