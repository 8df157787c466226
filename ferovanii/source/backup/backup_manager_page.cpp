#include "backup_manager_page.h"
#include "ui_backupmanagerpage.h"

#include "backup_manager_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWizard>

// A scroll area that asks for its form's whole height (and room for the scroll bar beside it):
// a wizard that may grow shows the whole form, one of fixed size lets it scroll.
class BackupManagerPage::FormScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget *lForm = widget();
        if (lForm == nullptr)
            return QScrollArea::sizeHint();
        return QSize(lForm->width() + verticalScrollBar()->sizeHint().width(), lForm->minimumHeight());
    }
};

BackupManagerPage::BackupManagerPage(BackupManager *aManager, QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::BackupManagerPage)
    , mForm(new BackupManagerForm(aManager, false, this))
    , mManager(aManager)
{
    ui->setupUi(this);
    mForm->setObjectName(QStringLiteral("centralWidget"));
    // The wizard's pages share one size; the form keeps the share of its width its layout was
    // made for. Its height is what its texts take at that width.
    mForm->setFixedWidth(int(mForm->width() * 0.522));
    QSizePolicy lPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    lPolicy.setVerticalStretch(1);
    mForm->setSizePolicy(lPolicy);
    // The configuration wizard has a fixed size; where the form's texts need more than its page
    // (German, with a failed backup's message and a warning), the page scrolls rather than
    // squeezing the texts out of sight.
    mScroll = new FormScrollArea(this);
    mScroll->setObjectName(QStringLiteral("scrollArea"));
    mScroll->setFrameShape(QFrame::NoFrame);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScroll->setWidgetResizable(true);
    mScroll->setWidget(mForm);
    mScroll->viewport()->setAutoFillBackground(false);
    mForm->setAutoFillBackground(false);
    // All of the wizard's page area, which may spare a line that the form needs; never so
    // narrow that the scroll bar would cover the form.
    mScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    mScroll->setMinimumWidth(mForm->width() + mScroll->verticalScrollBar()->sizeHint().width());
    ui->horizontalLayout->insertWidget(0, mScroll);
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
    // The wizard sizes its pages by their size hints, and this page is narrow.
    const int lHeight = mForm->fitHeightToWidth();
    if (lHeight <= 0)
        return;
    mScroll->updateGeometry();
    // The wizard takes its pages' sizes when it is shown; a text that grows later (a failed
    // backup's message) makes a wizard that may grow do so by what the page now lacks.
    QWizard *lWizard = wizard();
    const int lMissing = lHeight - mScroll->viewport()->height();
    if (lWizard != nullptr && lWizard->isVisible() && lMissing > 0)
        lWizard->resize(lWizard->width(), lWizard->height() + lMissing);
}

void BackupManagerPage::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWizardPage::changeEvent(aEvent);
}
