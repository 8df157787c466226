#pragma once

#include "event_listener.h"
#include "model/database_change_event.h"

#include <QDialog>

// PLACEHOLDER for the audit log viewer: window-modal, kept by the main window, a database
// change listener; until administration is built.
class AuditViewerDialog : public QDialog, public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
    Q_OBJECT
public:
    explicit AuditViewerDialog(QWidget *parent = nullptr);
    ~AuditViewerDialog() override;

    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override;
};
