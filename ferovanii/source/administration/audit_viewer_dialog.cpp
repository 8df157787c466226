/*
 * Shows the audit trail through AuditListModel and AuditSortProxy and keeps it current from the
 * model library's change events. The events arrive on the library's thread, where they only raise
 * a flag and emit a signal. The slot then runs on the GUI thread and adds what is new. The
 * window's place and size are saved to QSettings on close and restored on show.
 */
#include "audit_viewer_dialog.h"
#include "ui_auditviewerdialog.h"

#include "audit_list_model.h"
#include "audit_sort_proxy.h"
#include "settings/settings_writer.h"

#include "model/model.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTimer>

namespace {
const char *const XKey = "auditviewer.x";
const char *const YKey = "auditviewer.y";
const char *const WidthKey = "auditviewer.dx";
const char *const HeightKey = "auditviewer.dy";
} // namespace

AuditViewerDialog::AuditViewerDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::AuditViewerDialog)
{
    ui->setupUi(this);
    // The model and proxy are children of the dialog and are deleted with it.
    model = new AuditListModel(this);
    proxy = new AuditSortProxy(this);
    proxy->setSourceModel(model);
    proxy->setSortRole(AuditListModel::SortRole);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    ui->tableView->setModel(proxy);
    ui->tableView->setSortingEnabled(true);
    // Descending by time puts the newest entry on top.
    ui->tableView->sortByColumn(AuditListModel::TimeColumn, Qt::DescendingOrder);

    // The signal is emitted from the library's thread, so this connection is queued and the slot
    // runs on the GUI thread.
    connect(this, &AuditViewerDialog::signal_UpdateFromDatabase, this, &AuditViewerDialog::slot_UpdateFromDatabase);
    Veskar::Model::instance()->databaseChangeListeners.insert(this);
    // The first load runs once the event loop is back, after construction; with nothing loaded yet
    // it reads the whole trail.
    QTimer::singleShot(10, this, &AuditViewerDialog::slot_UpdateFromDatabase);
}

AuditViewerDialog::~AuditViewerDialog()
{
    // Once erase returns the model library never calls this listener again.
    Veskar::Model::instance()->databaseChangeListeners.erase(this);
    delete ui;
}

void AuditViewerDialog::changeEventHandler(Veskar::DatabaseChangeEvent &aEvent)
{
    // However many writes come before the GUI thread gets to it, it reads once.
    if (aEvent.getChangeHint() == Veskar::DatabaseChangeEvent::AuditChanged && !updateAsked.exchange(true))
        emit signal_UpdateFromDatabase();
}

AuditListModel *AuditViewerDialog::sourceModel() const
{
    auto *lProxy = qobject_cast<QSortFilterProxyModel *>(ui->tableView->model());
    return lProxy ? qobject_cast<AuditListModel *>(lProxy->sourceModel()) : nullptr;
}

void AuditViewerDialog::slot_UpdateFromDatabase()
{
    // A write from now on asks again: it may come after the read below.
    updateAsked = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (model->loadNewAuditEntries()) {
        // Sizing measures a thousand rows of every column: a hidden viewer does it once, when
        // it is shown again.
        if (isVisible())
            ui->tableView->resizeColumnsToContents();
        else
            columnsToSize = true;
    }
    QApplication::restoreOverrideCursor();
}

void AuditViewerDialog::showEvent(QShowEvent *)
{
    if (columnsToSize) {
        columnsToSize = false;
        ui->tableView->resizeColumnsToContents();
    }
    QSettings lSettings;
    // Each show brings back the last saved place and size, by default the top left corner at 500
    // by 900.
    move(lSettings.value(QLatin1String(XKey), 0).toInt(), lSettings.value(QLatin1String(YKey), 0).toInt());
    resize(lSettings.value(QLatin1String(WidthKey), 500).toInt(), lSettings.value(QLatin1String(HeightKey), 900).toInt());
}

void AuditViewerDialog::closeEvent(QCloseEvent *aEvent)
{
    QSettings lSettings;
    // Stored for the next showEvent.
    lSettings.setValue(QLatin1String(XKey), pos().x());
    lSettings.setValue(QLatin1String(YKey), pos().y());
    lSettings.setValue(QLatin1String(WidthKey), width());
    lSettings.setValue(QLatin1String(HeightKey), height());
    SettingsWriter::commit(lSettings);
    aEvent->accept();
}

void AuditViewerDialog::reject()
{
    close();
}

void AuditViewerDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // The header titles come from the model and the rest from the form; both follow the new
        // language.
        model->setHeaders();
        ui->retranslateUi(this);
    }
    QDialog::changeEvent(aEvent);
}
