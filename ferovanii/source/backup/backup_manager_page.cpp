#include "backup_manager_page.h"
#include "ui_backupmanagerpage.h"

#include "backup_manager_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QWizard>

BackupManagerPage::BackupManagerPage(BackupManager *aManager, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::BackupManagerPage)
    , mForm(new BackupManagerForm(aManager, false, this))
    , mManager(aManager)
{
    ui->setupUi(this);
    mForm->setObjectName(QStringLiteral("centralWidget"));
    // The wizard's pages share one size; the form keeps the share of its width its layout was
    // made for. Its height follows the page: a fixed height taller than the wizard's page area
    // (1.36 times the form's own) cut off the schedule's last row.
    mForm->setFixedWidth(int(mForm->width() * 0.522));
    QSizePolicy lPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lPolicy.setVerticalStretch(1);
    mForm->setSizePolicy(lPolicy);
    ui->horizontalLayout->insertWidget(0, mForm);
    connect(mForm, SIGNAL(signal_ContentsChanged()), this, SIGNAL(completeChanged()));
    mForm->installEventFilter(this);
    fitFormHeight();
}

BackupManagerPage::~BackupManagerPage()
{
    delete ui;
}

bool BackupManagerPage::validatePage()
{
    return mForm->applySettings();
}

bool BackupManagerPage::isComplete() const
{
    return mForm->isValid();
}

bool BackupManagerPage::eventFilter(QObject *aWatched, QEvent *aEvent)
{
    // Any text of the form that changes (a warning, a failed backup, the language) may take
    // more or fewer lines.
    if (aWatched == mForm && aEvent->type() == QEvent::LayoutRequest)
        fitFormHeight();
    return QWizardPage::eventFilter(aWatched, aEvent);
}

void BackupManagerPage::fitFormHeight()
{
    // The wizard sizes its pages by their size hints, which do not know that a word-wrapped
    // label needs more lines at this narrow width (the more so in German): without this the
    // labels are squeezed and lose their last lines.
    const int lHeight = mForm->heightForWidth(mForm->width());
    if (lHeight <= 0)
        return;
    mForm->setMinimumHeight(lHeight);
    // The wizard takes its pages' sizes when it is shown; a text that grows later (a failed
    // backup's message) makes the wizard grow by what the page now lacks.
    QWizard *lWizard = wizard();
    const int lMissing = minimumSizeHint().height() - height();
    if (lWizard != nullptr && lWizard->isVisible() && lMissing > 0)
        lWizard->resize(lWizard->width(), lWizard->height() + lMissing);
}

void BackupManagerPage::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWizardPage::changeEvent(aEvent);
}
