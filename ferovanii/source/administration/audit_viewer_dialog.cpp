#include "audit_viewer_dialog.h"

#include "model/model.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

AuditViewerDialog::AuditViewerDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Audit Log"));
    setWindowModality(Qt::WindowModal);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Audit trail of the practice's database."), this));
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
    Veskar::Model::instance()->databaseChangeListeners.insert(this);
}

AuditViewerDialog::~AuditViewerDialog()
{
    Veskar::Model::instance()->databaseChangeListeners.erase(this);
}

void AuditViewerDialog::changeEventHandler(Veskar::DatabaseChangeEvent &)
{
}
