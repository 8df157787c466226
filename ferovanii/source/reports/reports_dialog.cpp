#include "reports_dialog.h"
#include "ui_reportsdialog.h"

#include "display/display_helpers.h"
#include "operator_report_form.h"
#include "patient_report_form.h"
#include "user_report_model.h"

#include "model/model.h"

#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>
#include <numeric>
#include <vector>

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

    connect(ui->exportButton, SIGNAL(clicked()), this, SLOT(slot_saveData()), Qt::UniqueConnection);
    connect(ui->tabWidget, SIGNAL(currentChanged(int)), this, SLOT(slot_CurrentTabChanged(int)));
    connect(ui->startDateEdit, SIGNAL(dateChanged(QDate)), this, SLOT(slot_startDateChanged(QDate)), Qt::UniqueConnection);
    connect(ui->endDateEdit, SIGNAL(dateChanged(QDate)), this, SLOT(slot_endDateChanged(QDate)), Qt::UniqueConnection);
    connect(ui->operatorComboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slot_operatorChanged(int)));

    // The practice tab first: the dates that follow then read its report once (choosing the
    // tab after them read it a second time).
    ui->tabWidget->setCurrentIndex(0);
    const QDate lToday = QDate::currentDate();
    ui->endDateEdit->setDate(lToday);
    ui->startDateEdit->setDate(defaultStartDate(lToday));

    readPatients();
    fillPatientComboBox();
    ui->exportButton->setEnabled(!patients.empty());

    slot_selectPatient();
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
    patients.clear();
    if (Veskar::Model::instance()->getAll(std::string(), patients) != 0)
        patients.clear(); // a read that failed half-way offers no patients
    QApplication::restoreOverrideCursor();
}

QString ReportsDialog::patientItemText(const Veskar::Patient &aPatient) const
{
    return tr("%1  [Born: %2]  %3", "Patient entry of the Reports dialog: name, date of birth, first address line")
        .arg(QString::fromUtf8(aPatient.name().toString().c_str()),
             QLocale().toString(toQDate(aPatient.dateBirth()), QLocale::ShortFormat),
             QString::fromUtf8(aPatient.address().addressLine1().c_str()));
}

void ReportsDialog::fillPatientComboBox()
{
    // Filled before the combo box sees it: one model reset instead of one per patient.
    auto *lProxy = new QSortFilterProxyModel(ui->patientComboBox);
    lProxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    lProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Sorted here as the proxy would sort them (its comparison, stable), and the patients with
    // them, so item i stays patient i: the proxy's own sort of a large practice asked each item
    // for its text through QVariant, tens of times over.
    std::vector<QString> lTexts;
    lTexts.reserve(patients.size());
    for (const Veskar::Patient &lPatient : patients)
        lTexts.push_back(patientItemText(lPatient));
    std::vector<std::size_t> lOrder(patients.size());
    std::iota(lOrder.begin(), lOrder.end(), std::size_t(0));
    std::stable_sort(lOrder.begin(), lOrder.end(), [&lTexts](std::size_t aLeft, std::size_t aRight) {
        return QString::compare(lTexts[aLeft], lTexts[aRight], Qt::CaseInsensitive) < 0;
    });
    std::vector<Veskar::Patient> lSorted;
    lSorted.reserve(patients.size());
    auto *lItems = new QStandardItemModel(lProxy);
    QList<QStandardItem *> lColumn;
    lColumn.reserve(int(patients.size()));
    for (std::size_t lIndex : lOrder) {
        auto *lItem = new QStandardItem(lTexts[lIndex]);
        lItem->setData(qint64(patients[lIndex].pId()), Qt::UserRole);
        lColumn.append(lItem);
        lSorted.push_back(std::move(patients[lIndex]));
    }
    patients = std::move(lSorted);
    if (!lColumn.isEmpty())
        lItems->appendColumn(lColumn);
    lProxy->setSourceModel(lItems);
    ui->patientComboBox->setModel(lProxy);
    // A practice lists every patient here: rows of one height spare the popup measuring each.
    if (auto *lView = qobject_cast<QListView *>(ui->patientComboBox->view()))
        lView->setUniformItemSizes(true);
    ui->patientComboBox->setCurrentIndex(patients.empty() ? -1 : 0);
}

void ReportsDialog::updateDetails()
{
    // Dates in the wrong order are refused by both reports; the details say why nothing shows.
    const bool lInverted = ui->startDateEdit->date() > ui->endDateEdit->date();
    setFlag(ui->startDateEdit, "inerror", lInverted);
    setFlag(ui->endDateEdit, "inerror", lInverted);
    setFlag(ui->detailsLabel, "WarningText", lInverted);
    if (lInverted)
        ui->detailsLabel->setText(tr("Start date cannot be after the end date.",
                                     "Shown on the Reports dialog while the start date is after the end date"));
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
    if (aIndex == 0)
        ui->operatorReportWidget->reloadReport();
    updateDetails();
}

void ReportsDialog::slot_startDateChanged(const QDate &aDate)
{
    ui->patientReportWidget->setStartDate(aDate);
    ui->operatorReportWidget->setStartDate(aDate);
    updateDetails();
}

void ReportsDialog::slot_endDateChanged(const QDate &aDate)
{
    ui->patientReportWidget->setEndDate(aDate);
    ui->operatorReportWidget->setEndDate(aDate);
    updateDetails();
}

void ReportsDialog::slot_selectPatient()
{
    const QVariant lId = ui->patientComboBox->currentData(Qt::UserRole);
    if (!lId.isValid())
        return;
    const qint64 lWanted = lId.toLongLong();
    for (const Veskar::Patient &lPatient : patients) {
        if (static_cast<qint64>(lPatient.pId()) == lWanted) {
            ui->patientReportWidget->setPatient(lPatient);
            updateDetails();
            return;
        }
    }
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
        auto *lProxy = qobject_cast<QSortFilterProxyModel *>(ui->patientComboBox->model());
        auto *lItems = lProxy ? qobject_cast<QStandardItemModel *>(lProxy->sourceModel()) : nullptr;
        for (int i = 0; lItems && i < lItems->rowCount(); ++i)
            lItems->item(i)->setText(patientItemText(patients.at(static_cast<std::size_t>(i))));
        ui->patientComboBox->setCurrentIndex(lCurrent);
        // The forms get the event after the dialog: their summaries are read once they have it.
        QMetaObject::invokeMethod(this, &ReportsDialog::updateDetails, Qt::QueuedConnection);
    }
    QDialog::changeEvent(aEvent);
}
