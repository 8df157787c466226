/*
 * Shows and edits a patient's address, phone numbers and email in one of four stacked layouts,
 * each with its own line editors. mEditors maps every layout to its editors in Field order, with
 * null where a layout lacks a field. loadPatient writes the patient into all the layouts,
 * storePatient reads only the current one, and pageForLanguage copies the shown text to a new
 * layout before switching to it. Every editor's textChanged raises signal_FormEdited.
 */
#include "patient_address_form.h"
#include "ui_patientaddressform.h"

#include "nul_free_validator.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
QString utf8(const std::string &aText)
{
    return QString::fromUtf8(aText.c_str(), int(aText.size()));
}

std::string utf8(const QString &aText)
{
    return aText.toUtf8().toStdString();
}
} // namespace

PatientAddressForm::PatientAddressForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PatientAddressForm)
{
    ui->setupUi(this);
    // The order within each row must match the Field enum, because storePatient and the copy in
    // pageForLanguage index by it.
    mEditors = {{
        {{ui->addressLine1Editor1, ui->addressLine2Editor1, ui->cityEditor1, ui->stateEditor1, ui->postcodeEditor1,
          ui->countryEditor1, ui->phoneEditor1, ui->mobileEditor1, ui->emailEditor1}},
        {{ui->addressLine1Editor2, ui->addressLine2Editor2, ui->cityEditor2, ui->stateEditor2, ui->postcodeEditor2,
          ui->countryEditor2, ui->phoneEditor2, ui->mobileEditor2, ui->emailEditor2}},
        {{ui->addressLine1Editor3, ui->addressLine2Editor3, ui->cityEditor3, nullptr, ui->postcodeEditor3,
          ui->countryEditor3, ui->phoneEditor3, ui->mobileEditor3, ui->emailEditor3}},
        {{ui->addressLine1Editor4, ui->addressLine2Editor4, ui->cityEditor4, nullptr, ui->postcodeEditor4,
          ui->countryEditor4, ui->phoneEditor4, ui->mobileEditor4, ui->emailEditor4}},
    }};
    setAddressPage(0);
    // One validator, parented to the form, serves every line editor found, including any that
    // mEditors does not list.
    auto *lNulFree = new NulFreeValidator(this);
    for (QLineEdit *lEditor : findChildren<QLineEdit *>())
        lEditor->setValidator(lNulFree);
}

PatientAddressForm::~PatientAddressForm()
{
    delete ui;
}

const PatientAddressForm::Editors &PatientAddressForm::editors(int aPage) const
{
    // There is no bounds check: aPage must be 0..3.
    return mEditors[std::size_t(aPage)];
}

int PatientAddressForm::currentPage() const
{
    return ui->stackedWidget->currentIndex();
}

void PatientAddressForm::pageForLanguage(const QString &aLanguage)
{
    int lPage = -1;
    // Any other code leaves lPage at -1, so nothing is copied or switched.
    if (aLanguage == QLatin1String("ja") || aLanguage == QLatin1String("zh_tw"))
        lPage = 1;
    else if (aLanguage == QLatin1String("en_gb") || aLanguage == QLatin1String("en_us"))
        lPage = 0;
    else if (aLanguage == QLatin1String("de"))
        lPage = 3;
    else if (aLanguage == QLatin1String("fr"))
        lPage = 2;
    if (lPage < 0)
        return;

    // The new layout's editors would otherwise still show whatever they showed last, maybe
    // another patient's address, and that would be stored with the next edit. Copying is no
    // edit of the patient, so it raises none.
    const Editors &lFrom = editors(currentPage());
    const Editors &lTo = editors(lPage);
    if (lPage != currentPage()) {
        // Example: going from en_gb (layout 0) to de (layout 3) copies eight fields; the province
        // is skipped because layout 3 has no editor for it, and its text stays in layout 0.
        for (int lField = 0; lField < FieldCount; ++lField) {
            if (!lFrom[lField] || !lTo[lField])
                continue;
            const QSignalBlocker lBlocker(lTo[lField]);
            lTo[lField]->setText(lFrom[lField]->text());
        }
    }
    setAddressPage(lPage);
}

void PatientAddressForm::setAddressPage(int aPage)
{
    ui->stackedWidget->setCurrentIndex(aPage);
    // Qt::UniqueConnection lets this run on every layout switch while connecting each editor only
    // once, so one keystroke emits a single signal_FormEdited.
    for (QLineEdit *lEditor : findChildren<QLineEdit *>())
        connect(lEditor, &QLineEdit::textChanged, this, &PatientAddressForm::slot_EditorChanged, Qt::UniqueConnection);
}

void PatientAddressForm::loadPatient(const Veskar::Patient &aPatient)
{
    // These setText calls are not blocked, so loading raises signal_FormEdited for each editor
    // whose text changes.
    const Veskar::Address &lAddress = aPatient.address();
    const QString lValues[FieldCount] = {utf8(lAddress.addressLine1()), utf8(lAddress.addressLine2()),
                                         utf8(lAddress.city()),         utf8(lAddress.province()),
                                         utf8(lAddress.zip()),          utf8(lAddress.country()),
                                         utf8(lAddress.telephone()),    utf8(lAddress.mobile()),
                                         utf8(lAddress.email())};
    // Every layout shows this patient, so that a change of language never brings back
    // another patient's address.
    for (const Editors &lEditors : mEditors)
        for (int lField = 0; lField < FieldCount; ++lField)
            if (lEditors[lField])
                lEditors[lField]->setText(lValues[lField]);
}

void PatientAddressForm::storePatient(Veskar::Patient &aPatient) const
{
    // Only the current layout is read, and the result starts from the patient's own address.
    const Editors &lEditors = editors(currentPage());
    Veskar::Address lAddress = aPatient.address();
    lAddress.setAddressLine1(utf8(lEditors[AddressLine1]->text()));
    lAddress.setAddressLine2(utf8(lEditors[AddressLine2]->text()));
    lAddress.setCity(utf8(lEditors[City]->text()));
    lAddress.setEmail(utf8(lEditors[Email]->text()));
    lAddress.setMobile(utf8(lEditors[Mobile]->text()));
    lAddress.setTelephone(utf8(lEditors[Telephone]->text()));
    lAddress.setZip(utf8(lEditors[Zip]->text()));
    // Layouts 2 and 3 have no province editor; there the province stays as the patient had it.
    if (lEditors[Province])
        lAddress.setProvince(utf8(lEditors[Province]->text()));
    lAddress.setCountry(utf8(lEditors[Country]->text()));
    aPatient.setAddress(lAddress);
}

bool PatientAddressForm::isValid(QString &aMessage)
{
    aMessage.clear();
    return true;
}

void PatientAddressForm::slot_EditorChanged(const QString &)
{
    emit signal_FormEdited();
}

void PatientAddressForm::changeEvent(QEvent *aEvent)
{
    // Only the texts are retranslated; the layout changes only through pageForLanguage.
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(aEvent);
}
