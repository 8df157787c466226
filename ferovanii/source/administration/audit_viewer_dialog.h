#pragma once

#include "event_listener.h"
#include "model/database_change_event.h"

#include <QDialog>

#include <atomic>

class AuditListModel;
class AuditSortProxy;

namespace Ui {
class AuditViewerDialog;
}

// The audit trail in a sortable table, newest first. It takes in what is new by itself whenever
// the model library reports a change of the trail, also while it is hidden, and sizes its
// columns when it is next shown. The main window keeps one for its whole life; closing only
// hides it. Window-modal, shown without blocking.
class AuditViewerDialog : public QDialog, public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
    Q_OBJECT
public:
    explicit AuditViewerDialog(QWidget *parent = nullptr);
    ~AuditViewerDialog() override;

    // Called by the model library on its own thread: only asks the GUI thread for a reload.
    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override;
    AuditListModel *sourceModel() const;

public slots:
    void slot_UpdateFromDatabase();
    // Escape closes like the Close button, so the window's place is kept either way.
    void reject() override;

signals:
    void signal_UpdateFromDatabase();

protected:
    void showEvent(QShowEvent *aEvent) override;
    void closeEvent(QCloseEvent *aEvent) override;
    void changeEvent(QEvent *aEvent) override;

private:
    Ui::AuditViewerDialog *ui;
    AuditSortProxy *proxy;
    AuditListModel *model;
    // A reload has been asked for and has not started yet.
    std::atomic<bool> updateAsked{false};
    // The columns wait to be sized until the viewer is shown.
    bool columnsToSize = false;
};
