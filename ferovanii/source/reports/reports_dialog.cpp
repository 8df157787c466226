#include "reports_dialog.h"
#include "ui_reportsdialog.h"

#include "display/display_helpers.h"
#include "operator_report_form.h"
#include "patient_report_form.h"
#include "report_text.h"
#include "user_report_model.h"

#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>

namespace {

void setFlag(QWidget *aWidget, const char *aProperty, bool aValue)
{
    if (aWidget->property(aProperty).toBool() == aValue)
        return;
    aWidget->setProperty(aProperty, aValue);
    aWidget->style()->unpolish(aWidget);
    aWidget->style()->polish(aWidget);
}

} // namespace

ReportsDialog::ReportsDialog(const QString &aOperatorName, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ReportsDialog)
{
    Q_UNUSED(aOperatorName);
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    userReportModel = new UserReportModel(this);
    ui->operatorComboBox->setModel(userReportModel);
    ui->operatorReportWidget->setOperatorModel(userReportModel);
    // A date is judged once it is whole (Return, leaving the field, an arrow key or the
    // calendar): typed digit by digit it passed through days nobody chose, each read and
    // each refused when it fell after the end.
    ui->startDateEdit->setKeyboardTracking(false);
    ui->endDateEdit->setKeyboardTracking(false);
    // The toolkit's own format keeps the locale's two-digit year.
    ui->startDateEdit->setDisplayFormat(shortDateFormat(ui->startDateEdit->locale()));
    ui->endDateEdit->setDisplayFormat(shortDateFormat(ui->endDateEdit->locale()));

    connect(ui->exportButton, SIGNAL(clicked()), this, SLOT(slot_saveData()), Qt::UniqueConnection);
    connect(ui->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(slot_CurrentTabChanged(int)));
    connect(ui->startDateEdit, SIGNAL(dateChanged(QDate)), this, SLOT(slot_startDateChanged(QDate)), Qt::UniqueConnection);
    connect(ui->endDateEdit, SIGNAL(dateChanged(QDate)), this, SLOT(slot_endDateChanged(QDate)), Qt::UniqueConnection);
    connect(ui->operatorComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_operatorChanged(int)));

    // The practice tab first, so that only its report is read while the dialog opens; both
    // dates before either report sees them, so that it reads the year once.
    {
        const QSignalBlocker lTabs(ui->tabWidget);
        ui->tabWidget->setCurrentIndex(0);
    }
    deferHiddenReport();
    const QDate lToday = QDate::currentDate();
    {
        const QSignalBlocker lEnd(ui->endDateEdit);
        const QSignalBlocker lStart(ui->startDateEdit);
        ui->endDateEdit->setDate(lToday);
        ui->startDateEdit->setDate(defaultStartDate(lToday));
    }
    rangeChanged();

    readPatients();
    ui->exportButton->setEnabled(patients->rowCount() > 0);

    slot_selectPatient();
    updateDetails();
}

ReportsDialog::~ReportsDialog()
{
    delete ui;
}

QDate ReportsDialog::defaultStartDate(const QDate &aToday)
{
    return aToday.addYears(-1);
}

void ReportsDialog::readPatients()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto lRestore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Only what the box shows: whole records of a large practice take several times as long
    // to read and to make.
    std::vector<PatientChoiceModel::Choice> lChoices;
    const int lRead = Veskar::Model::instance()->forEachPatientChoice(
        [&lChoices](const Veskar::Patient &aPatient, std::size_t aPatients) {
            lChoices.reserve(aPatients);
            lChoices.push_back({aPatient.pId(), aPatient.name(), aPatient.dateBirth(), aPatient.address().addressLine1(), QString()});
        });
    if (lRead != 0)
        lChoices.clear(); // a read that failed half-way offers no patients

    // Filled before the combo box sees it: one model reset instead of one per patient.
    auto *lProxy = new QSortFilterProxyModel(ui->patientComboBox);
    lProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    lProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    patients = new PatientChoiceModel(lProxy);
    patients->setChoices(std::move(lChoices), patientItemTexts());
    lProxy->setSourceModel(patients);
    ui->patientComboBox->setModel(lProxy);
    // A practice lists every patient here: rows of one height spare the popup measuring each.
    if (auto *lView = qobject_cast<QListView *>(ui->patientComboBox->view()))
        lView->setUniformItemSizes(true);
    ui->patientComboBox->setCurrentIndex(patients->rowCount() > 0 ? 0 : -1);
}

PatientChoiceModel::TextOf ReportsDialog::patientItemTexts() const
{
    // Looked up once for the whole practice, not once a patient.
    const QString lPattern =
        tr("%1  [Born: %2]  %3", "Patient entry of the Reports dialog: name, date of birth, first address line");
    const QLocale lLocale;
    const QString lDateFormat = shortDateFormat(lLocale);
    return [lPattern, lLocale, lDateFormat](const PatientChoiceModel::Choice &aPatient) {
        return lPattern.arg(QString::fromUtf8(aPatient.name.toString().c_str()),
                            lLocale.toString(toQDate(aPatient.dateBirth), lDateFormat),
                            QString::fromUtf8(aPatient.addressLine1.c_str()));
    };
}

void ReportsDialog::deferHiddenReport()
{
    const int lCurrent = ui->tabWidget->currentIndex();
    // The one shown first, so that a report is never read while both are deferred.
    if (lCurrent == 0) {
        ui->operatorReportWidget->setDeferred(false);
        ui->patientReportWidget->setDeferred(true);
    } else {
        ui->patientReportWidget->setDeferred(lCurrent != 1);
        ui->operatorReportWidget->setDeferred(true);
    }
}

void ReportsDialog::rangeChanged()
{
    const QDate lStart = ui->startDateEdit->date();
    const QDate lEnd = ui->endDateEdit->date();
    ui->patientReportWidget->setDates(lStart, lEnd);
    ui->operatorReportWidget->setDates(lStart, lEnd);
    updateDetails();
    if (lStart > lEnd)
        ReportText::warnOfInvertedRange(this);
}

void ReportsDialog::updateDetails()
{
    // Dates in the wrong order are refused by both reports; the details say why nothing shows.
    const bool lInverted = ui->startDateEdit->date() > ui->endDateEdit->date();
    setFlag(ui->startDateEdit, "inerror", lInverted);
    setFlag(ui->endDateEdit, "inerror", lInverted);
    setFlag(ui->detailsLabel, "WarningText", lInverted);
    if (lInverted)
        ui->detailsLabel->setText(ReportText::invertedRangeText());
    else if (ui->tabWidget->currentIndex() == 0)
        ui->detailsLabel->setText(ui->operatorReportWidget->summaryHtml());
    else if (ui->tabWidget->currentIndex() == 1)
        ui->detailsLabel->setText(ui->patientReportWidget->summaryHtml());
}

void ReportsDialog::slot_saveData()
{
    if (ui->tabWidget->currentIndex() == 0)
        ui->operatorReportWidget->saveReport();
    else if (ui->tabWidget->currentIndex() == 1)
        ui->patientReportWidget->saveReport();
    else
        return;
    // Saving reads the report again; the details show that read.
    updateDetails();
}

void ReportsDialog::slot_CurrentTabChanged(int aIndex)
{
    const bool lPracticeStale = ui->operatorReportWidget->isStale();
    deferHiddenReport();
    // The practice report is read again whenever its tab is chosen, for what other desks have
    // stored meanwhile; once is enough when it was waiting to be read anyway.
    if (aIndex == 0 && !lPracticeStale)
        ui->operatorReportWidget->reloadReport();
    updateDetails();
}

void ReportsDialog::slot_startDateChanged(const QDate &aDate)
{
    Q_UNUSED(aDate);
    rangeChanged();
}

void ReportsDialog::slot_endDateChanged(const QDate &aDate)
{
    Q_UNUSED(aDate);
    rangeChanged();
}

void ReportsDialog::slot_selectPatient()
{
    const QVariant lId = ui->patientComboBox->currentData(Qt::UserRole);
    if (!lId.isValid())
        return;
    const int lRow = patients ? patients->rowOf(lId.toLongLong()) : -1;
    if (lRow < 0)
        return;
    ui->patientReportWidget->setPatient(patients->patientAt(lRow));
    updateDetails();
}

void ReportsDialog::slot_operatorChanged(int aIndex)
{
    ui->operatorReportWidget->setOperatorIndex(aIndex);
    updateDetails();
}

void ReportsDialog::on_patientComboBox_activated(const QString &aText)
{
    Q_UNUSED(aText);
    slot_selectPatient();
}

void ReportsDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        userReportModel->retranslate();
        const int lCurrent = ui->patientComboBox->currentIndex();
        if (patients)
            patients->retext(patientItemTexts());
        ui->patientComboBox->setCurrentIndex(lCurrent);
        // The forms get the event after the dialog: their summaries are read once they have it.
        QMetaObject::invokeMethod(this, &ReportsDialog::updateDetails, Qt::QueuedConnection);
    }
    QDialog::changeEvent(aEvent);
}
