#include "reports_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ReportsDialog::ReportsDialog(const QString &aOperatorName, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(aOperatorName);
    setWindowTitle(tr("Reports"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Practice and patient timeline reports."), this));
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}
