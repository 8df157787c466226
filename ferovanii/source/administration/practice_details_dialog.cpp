#include "practice_details_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

PracticeDetailsDialog::PracticeDetailsDialog(const QString &aCurrentOperator, const QString &aAdminPassword,
                                             const QString &aLanguage, QWidget *parent)
    : QDialog(parent)
{
    Q_UNUSED(aCurrentOperator);
    Q_UNUSED(aAdminPassword);
    Q_UNUSED(aLanguage);
    setWindowTitle(tr("Practice Details"));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addWidget(new QLabel(tr("Name and address of the practice."), this));
    auto *lButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(lButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lLayout->addWidget(lButtons);
}
