/*
 * Finds patients as the user types a first name, surname or medical reference, lists them in a
 * sorted table and acts on the one selected. Each text change sets a probe and has
 * PatientListModel search again. The model's reset then shows the match count, reselects the
 * earlier patient by identifier and schedules the count's write to the settings. The table shows
 * the model through PatientSortProxy. The selected patient fills the side panel, enables the
 * buttons and is what their signals name. Database reports of added or edited patients reload the
 * list, or only mark a reload pending while the page is hidden.
 */
#include "patient_search_form.h"
#include "ui_patientsearchform.h"

#include "nul_free_validator.h"
#include "patient_list_model.h"
#include "patient_sort_proxy.h"

#include "display/display_helpers.h"
#include "display/text_elider.h"
#include "settings/settings_writer.h"

#include "model/model.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTimer>

namespace {
// Widths of the first five columns when the settings hold none. The sixth column, the address,
// stretches to the table's edge and is never saved. SavedColumns must not exceed this array's
// length.
const int DefaultColumnWidths[] = {90, 120, 100, 132, 125};
constexpr int SavedColumns = 5;
// mStoredCount keeps the value stored under this key, or -1 when there is none, so any first count
// differs and is written.
const char *const CountKey = "numberOfPatients";
// How long the search must rest before the number of listed patients is written.
constexpr int CountWriteDelayMs = 1500;

QString columnWidthKey(int aColumn)
{
    // Gives the keys patientsearchdlg.col0 to patientsearchdlg.col4.
    return QStringLiteral("patientsearchdlg.col%1").arg(aColumn);
}

// Lets the style sheet take up a changed dynamic property at once.
void markProperty(QWidget *aWidget, const char *aProperty, bool aOn)
{
    aWidget->setProperty(aProperty, aOn);
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
}

void markNotSpecified(QWidget *aWidget, bool aNotSpecified)
{
    markProperty(aWidget, "NotSpecified", aNotSpecified);
}
} // namespace

PatientSearchForm::PatientSearchForm(const QString &aOperatorName, bool aShowBoxes, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PatientSearchForm)
    , mOperatorName(aOperatorName)
    , mShowBoxes(aShowBoxes)
{
    ui->setupUi(this);
    mAddressElider = new TextElider(ui->addressValue, Qt::ElideRight);
    mNameElider = new TextElider(ui->nameValue, Qt::ElideRight);
    mSelectedPatient = Veskar::Patient();
    // Sets the texts that showSelectedPatient uses before it first runs below.
    retranslateStrings();

    mListModel = new PatientListModel(this);
    ui->patientList->horizontalHeader()->setStretchLastSection(true);
    mProxy = new PatientSortProxy(this);
    mProxy->setSourceModel(mListModel);
    // The proxy compares the model's sort values (role 257) rather than the shown texts, so dates
    // sort as dates and the tests by their sum. Text case is ignored.
    mProxy->setSortRole(PatientListModel::SortRole);
    mProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    ui->patientList->setModel(mProxy);
    ui->patientList->setSortingEnabled(true);
    ui->patientList->horizontalHeader()->setSectionsMovable(false);

    QSettings lSettings;
    // Saved widths are applied first, then widened where a title would not fit; fitColumnsToTitles
    // never narrows a column.
    for (int lColumn = 0; lColumn < SavedColumns; ++lColumn)
        ui->patientList->horizontalHeader()->resizeSection(
            lColumn, lSettings.value(columnWidthKey(lColumn), DefaultColumnWidths[lColumn]).toInt());
    mStoredCount = lSettings.value(QLatin1String(CountKey), -1).toInt();
    mCountWriter = new QTimer(this);
    mCountWriter->setSingleShot(true);
    mCountWriter->setInterval(CountWriteDelayMs);
    // The timer restarts on every reset, so typing a name causes one write, 1.5 s after the last
    // search. mStoredCount changes only when the write succeeds, so a failed write is tried again
    // at the next differing count.
    connect(mCountWriter, &QTimer::timeout, this, [this]() {
        const int lCount = mListModel->rowCount();
        if (lCount != mStoredCount && SettingsWriter::setValue(QLatin1String(CountKey), lCount))
            mStoredCount = lCount;
    });
    ui->patientList->horizontalHeader()->setStretchLastSection(true);
    fitColumnsToTitles();

    ui->editPatientButton->setEnabled(false);
    ui->usePatientButton->setEnabled(false);
    ui->viewPatientButton->setEnabled(false);
    // The page starts with no patient shown and the three patient buttons disabled.
    showSelectedPatient(nullptr);

    ui->selectedPatient->setVisible(mShowBoxes);
    ui->actionGroupBox->setVisible(mShowBoxes);
    ui->firstNameEdit->setFocus();
    ui->patientList->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *lNulFree = new NulFreeValidator(this);
    for (QLineEdit *lEdit : {ui->firstNameEdit, ui->secondNameEdit, ui->medicalReferenceEdit})
        lEdit->setValidator(lNulFree);

    // These are string-based connections, resolved at run time; a misspelt signature fails to
    // connect with only a warning.
    connect(ui->patientList, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(slot_PatientContextMenu(QPoint)));
    connect(mListModel, SIGNAL(modelReset()), this, SLOT(slot_ModelReset()));
    // changeEventHandler reaches the reload through this signal. With Qt's automatic connection, a
    // report emitted from another thread is queued to the form's thread.
    connect(this, SIGNAL(signal_UpdateDatabase()), this, SLOT(slot_UpdateDatabase()));
    connect(ui->patientList->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(slot_SelectionChanged(QItemSelection, QItemSelection)));
    // The name and address pass through their eliders, which hand a text fitted to the label's
    // width on to the label.
    connect(this, SIGNAL(signal_AddressTextEdited(QString)), mAddressElider, SLOT(setText(QString)));
    connect(mAddressElider, SIGNAL(textChanged(QString)), ui->addressValue, SLOT(setText(QString)));
    connect(this, SIGNAL(signal_NameTextEdited(QString)), mNameElider, SLOT(setText(QString)));
    connect(mNameElider, SIGNAL(textChanged(QString)), ui->nameValue, SLOT(setText(QString)));

    // Stays registered until the destructor removes it, so the model's change reports reach
    // changeEventHandler.
    Veskar::Model::instance()->databaseChangeListeners.insert(this);

    // The first search runs from the event loop, after the constructor has returned.
    QTimer::singleShot(100, this, SLOT(slot_InitialiseDatabase()));

    // Shortcuts are translations of their own, set once.
    ui->backToMainScreenButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+H", "Shortcut for the Go To Home screen on the Select Patient form")));
    ui->editPatientButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+E", "Shortcut for the Edit Patient screen on the Select Patient form")));
    ui->usePatientButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+T", "Shortcut for the Test Patient screen on the Select Patient form")));
    ui->addPatientButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+N", "Shortcut for the Add Patient Screen on the Select Patient form")));
    ui->viewPatientButton->setShortcut(
        QKeySequence(tr("Ctrl+Alt+V", "Shortcut for the View Patient Screen on the Select Patient form")));
}

PatientSearchForm::~PatientSearchForm()
{
    // Unregistered first, so no change report reaches a form being destroyed. The widths and a
    // changed count are then written through QSettings and committed together, which covers a
    // count whose delayed write had not yet run.
    Veskar::Model::instance()->databaseChangeListeners.erase(this);
    QSettings lSettings;
    for (int lColumn = 0; lColumn < SavedColumns; ++lColumn)
        lSettings.setValue(columnWidthKey(lColumn), ui->patientList->horizontalHeader()->sectionSize(lColumn));
    if (mListModel->rowCount() != mStoredCount)
        lSettings.setValue(QLatin1String(CountKey), mListModel->rowCount());
    SettingsWriter::commit(lSettings);
    delete ui;
}

void PatientSearchForm::changeEventHandler(Veskar::DatabaseChangeEvent &aEvent)
{
    // Only added or edited patients reload the list; other change hints are ignored.
    const int lHint = aEvent.getChangeHint();
    if (lHint == Veskar::DatabaseChangeEvent::PatientAdded || lHint == Veskar::DatabaseChangeEvent::PatientEdited)
        emit signal_UpdateDatabase();
}

void PatientSearchForm::on_firstNameEdit_textChanged(const QString &aText)
{
    // Each keystroke in any of the three fields searches again with the current text of all three.
    search(aText, ui->secondNameEdit->text(), ui->medicalReferenceEdit->text());
}

void PatientSearchForm::on_secondNameEdit_textChanged(const QString &aText)
{
    search(ui->firstNameEdit->text(), aText, ui->medicalReferenceEdit->text());
}

void PatientSearchForm::on_medicalReferenceEdit_textChanged(const QString &aText)
{
    search(ui->firstNameEdit->text(), ui->secondNameEdit->text(), aText);
}

void PatientSearchForm::search(const QString &aFirstName, const QString &aSurname, const QString &aMedicalReference)
{
    // The texts go as typed: which patients match is the model's business.
    Veskar::Name lName;
    lName.setGivenName(aFirstName.toUtf8().toStdString());
    lName.setFamilyName(aSurname.toUtf8().toStdString());
    mSearchProbe.setName(lName);
    mSearchProbe.setMedicalReference(aMedicalReference.toUtf8().toStdString());
    reload();
}

void PatientSearchForm::reload()
{
    mReloadPending = false;
    // The wait cursor covers the search, which runs synchronously. Each setOverrideCursor needs a
    // matching restoreOverrideCursor, or the wait cursor stays.
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The model resets during this call, and slot_ModelReset runs before the call returns.
    mListModel->findPatients(mOperatorName, Veskar::Patient(mSearchProbe));
    QGuiApplication::restoreOverrideCursor();
}

void PatientSearchForm::slot_InitialiseDatabase()
{
    // The surname order is set before the list is read, so that the proxy sorts every
    // patient once, as it takes them, instead of in the old order and then again.
    ui->patientList->sortByColumn(PatientListModel::ColumnSurname, Qt::AscendingOrder);
    reload();
}

void PatientSearchForm::slot_UpdateDatabase()
{
    ++mReloadCount;
    // A hidden page reads the list when it is shown again, and once however many changes
    // came meanwhile: saving a result must not wait for a list nobody sees.
    if (!isVisible()) {
        mReloadPending = true;
        return;
    }
    reload();
}

void PatientSearchForm::slot_ModelReset()
{
    // The reset has cleared the view's selection. The patient selected before is looked up by
    // identifier and selected where it now stands, or the panel is emptied if the new list lacks
    // that patient.
    showMatchingCount();
    selectPatientById(mSelectedPatient.pId());
    // A count equal to the stored one stops a pending write, so typing and then deleting a letter
    // writes nothing.
    if (mListModel->rowCount() != mStoredCount)
        mCountWriter->start();
    else
        mCountWriter->stop();
}

void PatientSearchForm::showMatchingCount()
{
    const int lResult = mListModel->searchResult();
    // A search that failed must not read like one that found nobody, or the patient is
    // enrolled a second time.
    if (lResult != 0) {
        ui->matchingPatientsLabel->setText(
            //: Shown below the Patient List instead of the count when the database could not be searched; %1 is the error code
            tr("The patient search failed (error %1): patients may be missing from the list. Check the "
               "connection to the database before adding a patient.")
                .arg(lResult));
    } else {
        ui->matchingPatientsLabel->setText(
            tr("%n Matching Patient(s)", "Displayed below the Patient List - please supply the different plural forms",
               mListModel->rowCount()));
    }
    // The label takes the SmallWarning look after a search that worked and SmallError after one
    // that failed; the two never hold at once.
    markProperty(ui->matchingPatientsLabel, "SmallWarning", lResult == 0);
    markProperty(ui->matchingPatientsLabel, "SmallError", lResult != 0);
}

void PatientSearchForm::selectPatientById(Veskar::FerovanPid aPatientId)
{
    // -1 stands for no patient and is not looked up. rowOfPatient gives the model row, which the
    // proxy maps to the row the sorted table shows.
    const int lRow = aPatientId == -1 ? -1 : mListModel->rowOfPatient(aPatientId);
    Veskar::Patient lPatient;
    if (lRow < 0 || !mListModel->patientAtRow(lRow, lPatient)) {
        ui->patientList->clearSelection();
        showSelectedPatient(nullptr);
        return;
    }
    // The current index moves too, so that the patient is still shown when the page is
    // shown again; the row is where the sorted table now lists the patient.
    const QModelIndex lIndex = mProxy->mapFromSource(mListModel->index(lRow, 0));
    // ClearAndSelect with Rows selects the whole row and drops any earlier selection. This also
    // emits selectionChanged, which reaches slot_SelectionChanged.
    ui->patientList->selectionModel()->setCurrentIndex(lIndex, QItemSelectionModel::ClearAndSelect
                                                                    | QItemSelectionModel::Rows);
    showSelectedPatient(&lPatient);
}

bool PatientSearchForm::patientAtIndex(const QModelIndex &aIndex, Veskar::Patient &aPatient) const
{
    // View indexes belong to the proxy; mapping to the source gives the model row to read the
    // patient from. An invalid index, such as a click below the rows, gives false.
    return aIndex.isValid() && mListModel->patientAtRow(mProxy->mapToSource(aIndex).row(), aPatient);
}

void PatientSearchForm::showSelectedPatient(const Veskar::Patient *aPatient)
{
    QString lName;
    QString lAddress;
    QString lReference;
    if (aPatient) {
        // The selected patient is kept as a copy, and the buttons and the context menu act on that
        // copy.
        mSelectedPatient = *aPatient;
        ui->editPatientButton->setEnabled(true);
        ui->usePatientButton->setEnabled(true);
        ui->viewPatientButton->setEnabled(true);

        lName = QString::fromStdString(aPatient->name().toString());
        lAddress = addressString(aPatient->address());
        lReference = QString::fromStdString(aPatient->medicalReference());
        // An empty name, address or reference shows mNoEntryText and gets the NotSpecified mark
        // below. The no-patient branch leaves all three texts empty, so all three are marked.
        emit signal_NameTextEdited(lName.isEmpty() ? mNoEntryText : lName);
        emit signal_AddressTextEdited(lAddress.isEmpty() ? mNoEntryText : lAddress);
        ui->medicalRefValue->setText(lReference.isEmpty() ? mNoEntryText : lReference);
        int lAge = 0;
        // A result of 0 from getAge shows the age it filled in; any other result shows "?".
        ui->ageValue->setText(aPatient->dateBirth().getAge(lAge) == 0 ? QString::number(lAge) : QStringLiteral("?"));
        ui->dobValue->setText(shortDateText(toQDate(aPatient->dateBirth()), QLocale()));
        // Any sex other than SexMale is shown with the female text.
        ui->sexValue->setText(aPatient->sex() == Veskar::SexMale ? mMaleText : mFemaleText);
    } else {
        mSelectedPatient = Veskar::Patient();
        ui->editPatientButton->setEnabled(false);
        ui->usePatientButton->setEnabled(false);
        ui->viewPatientButton->setEnabled(false);
        emit signal_NameTextEdited(tr("<Please select a patient>"));
        emit signal_AddressTextEdited(QString());
        ui->ageValue->clear();
        ui->dobValue->clear();
        ui->medicalRefValue->clear();
        ui->sexValue->clear();
    }
    markNotSpecified(ui->nameValue, lName.isEmpty());
    markNotSpecified(ui->addressValue, lAddress.isEmpty());
    markNotSpecified(ui->medicalRefValue, lReference.isEmpty());
}

void PatientSearchForm::slot_SelectionChanged(const QItemSelection &selected, const QItemSelection &)
{
    QModelIndex lIndex;
    const QModelIndexList lSelected = selected.indexes();
    // selected holds only the newly selected items, so a deselection alone leaves it empty and
    // empties the panel. Any index of the row serves, because only its row is read.
    if (lSelected.isEmpty()) {
        showSelectedPatient(nullptr);
    } else {
        lIndex = lSelected.first();
        Veskar::Patient lPatient;
        showSelectedPatient(patientAtIndex(lIndex, lPatient) ? &lPatient : nullptr);
    }
    // An invalid index is emitted when nothing was newly selected.
    emit signal_PatientSelected(lIndex);
}

void PatientSearchForm::on_patientList_clicked(const QModelIndex &aIndex)
{
    Veskar::Patient lPatient;
    // A click on a row that is already selected brings no selectionChanged; this shows the patient
    // all the same.
    showSelectedPatient(patientAtIndex(aIndex, lPatient) ? &lPatient : nullptr);
    emit signal_PatientSelected(aIndex);
}

void PatientSearchForm::on_patientList_doubleClicked(const QModelIndex &aIndex)
{
    Veskar::Patient lPatient;
    // A double-click starts a new test for the patient under the cursor.
    if (patientAtIndex(aIndex, lPatient))
        requestTestScreen(lPatient, true);
}

void PatientSearchForm::requestTestScreen(const Veskar::Patient &aPatient, bool aNewTest)
{
    // aNewTest is true for a new test and false for viewing results.
    if (aPatient.isValid()) {
        emit signal_RequestNewTestScreen(aPatient.pId(), aNewTest);
        return;
    }
    QMessageBox::critical(this, tr("Error starting the test"), tr("Patient record is not valid."), QMessageBox::Ok);
}

void PatientSearchForm::on_backToMainScreenButton_clicked()
{
    emit signal_RequestPageSwitch(0);
}

void PatientSearchForm::on_addPatientButton_clicked()
{
    emit signal_AddNewPatient();
}

void PatientSearchForm::on_editPatientButton_clicked()
{
    if (mSelectedPatient.isValid())
        emit signal_EditExistingPatient(mSelectedPatient.pId());
}

void PatientSearchForm::on_viewPatientButton_clicked()
{
    requestTestScreen(mSelectedPatient, false);
}

void PatientSearchForm::on_usePatientButton_clicked()
{
    requestTestScreen(mSelectedPatient, true);
}

void PatientSearchForm::slot_PatientContextMenu(const QPoint &aPosition)
{
    // The menu opens only over a row. Its actions run the button slots, so they act on
    // mSelectedPatient.
    if (!ui->patientList->indexAt(aPosition).isValid())
        return;
    QMenu lMenu(this);
    lMenu.addAction(QIcon(QStringLiteral(":/icons/editpatient")), tr("Edit Patient Details"), this,
                    SLOT(on_editPatientButton_clicked()));
    lMenu.addAction(QIcon(QStringLiteral(":/icons/viewresult")), tr("View Patient Results"), this,
                    SLOT(on_viewPatientButton_clicked()));
    lMenu.addAction(QIcon(QStringLiteral(":/icons/eyetest")), tr("Test Patient"), this,
                    SLOT(on_usePatientButton_clicked()));
    // exec blocks until the menu closes. The position is mapped from viewport to screen
    // coordinates.
    lMenu.exec(ui->patientList->viewport()->mapToGlobal(aPosition));
}

void PatientSearchForm::fitColumnsToTitles()
{
    // The widths are set for the titles of the program's own font; another font or a longer
    // translation must not cut a title.
    // The size hints would reserve room for a sort indicator in every column; the title
    // itself is what must fit.
    QHeaderView *lHeader = ui->patientList->horizontalHeader();
    lHeader->setSortIndicatorShown(false);
    // Only the first five columns are checked; the last one stretches.
    for (int lColumn = 0; lColumn < SavedColumns; ++lColumn) {
        const int lNeeded = lHeader->sectionSizeHint(lColumn);
        if (lHeader->sectionSize(lColumn) < lNeeded)
            lHeader->resizeSection(lColumn, lNeeded);
    }
    lHeader->setSortIndicatorShown(true);
}

void PatientSearchForm::elideAgain()
{
    // Setting the full text again makes each elider fit it to the label's current width.
    mNameElider->setText(mNameElider->fullText());
    mAddressElider->setText(mAddressElider->fullText());
}

void PatientSearchForm::showEvent(QShowEvent *aEvent)
{
    // A reload that was deferred while the page was hidden runs before anything reads the list.
    if (mReloadPending)
        reload();
    elideAgain();
    // Only a patient still selected counts: Ctrl+Space takes the selection away from the
    // current row and leaves it current.
    const QModelIndexList lSelected = ui->patientList->selectionModel()->selectedRows();
    Veskar::Patient lListed;
    if (mSelectedPatient.isValid() && !lSelected.isEmpty() && patientAtIndex(lSelected.first(), lListed)
        && lListed.pId() == mSelectedPatient.pId()) {
        // A copy is passed because showSelectedPatient overwrites mSelectedPatient from the
        // pointer it is given.
        const Veskar::Patient lRemembered = mSelectedPatient;
        showSelectedPatient(&lRemembered);
    } else {
        showSelectedPatient(nullptr);
    }
    QWidget::showEvent(aEvent);
}

void PatientSearchForm::resizeEvent(QResizeEvent *aEvent)
{
    elideAgain();
    QWidget::resizeEvent(aEvent);
}

void PatientSearchForm::retranslateStrings()
{
    mNoEntryText = tr("<None Entered>");
    mMaleText = QCoreApplication::translate("Global", "Male", "Male gender - Used throughout app");
    mFemaleText = QCoreApplication::translate("Global", "Female", "Female gender - Used throughout app");
}

void PatientSearchForm::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // The texts set in code are renewed before the form's own, so showSelectedPatient below
        // uses the new language. The columns are refitted because translated titles can be longer.
        retranslateStrings();
        mListModel->retranslateHeaders();
        ui->retranslateUi(this);
        fitColumnsToTitles();
        // The form's texts blanked the value and count labels: fill them in the new language.
        showMatchingCount();
        const Veskar::Patient lRemembered = mSelectedPatient;
        showSelectedPatient(lRemembered.isValid() ? &lRemembered : nullptr);
    }
    QWidget::changeEvent(aEvent);
}
