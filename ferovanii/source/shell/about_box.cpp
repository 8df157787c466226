/*
 * Fills the about dialog's fields once, when it is built: the version from two fixed parts, the
 * build number and revision from build-time macros, and the attached instrument's serial number. A
 * build number or revision that the build leaves empty shows as "-1", and the revision is cut to
 * its first six characters. The licence button opens a modal licence viewer.
 */
#include "about_box.h"
#include "ui_aboutbox.h"

#include "license_view_dialog.h"

#include "instrument/instrument.h"

#include <QEvent>
#include <QLayout>

#ifndef FV_BUILD_NUMBER
// Used only when the build defines no FV_BUILD_NUMBER; a build that defines it as an empty text
// shows Unknown instead.
#define FV_BUILD_NUMBER "1"
#endif
#ifndef FV_REVISION
#define FV_REVISION "0"
#endif

namespace {
const char *const MajorVersion = "6";
const char *const MinorVersion = "0";
// Shown where the build left its number or revision empty.
const char *const Unknown = "-1";
} // namespace

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::AboutBox)
{
    ui->setupUi(this);

    ui->versionIdText->setText(QStringLiteral("%1.%2").arg(QLatin1String(MajorVersion), QLatin1String(MinorVersion)));
    ui->buildIdText->setText(buildIdText(QStringLiteral(FV_BUILD_NUMBER)));
    ui->versionText->setText(versionControlText(QStringLiteral(FV_REVISION)));
    // The dialog takes its layout's size and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->instrumentSerialNumberText->setText(QString::fromStdString(Veskar::Instrument::instance()->serialNumber()));
}

AboutBox::~AboutBox()
{
    delete ui;
}

QString AboutBox::buildIdText(const QString &aBuildNumber)
{
    return QStringLiteral("%1").arg(aBuildNumber.isEmpty() ? QLatin1String(Unknown) : aBuildNumber);
}

QString AboutBox::versionControlText(const QString &aRevision)
{
    const QString lRevision = aRevision.isEmpty() ? QLatin1String(Unknown) : aRevision;
    // Always six characters at most plus "...", even for a short revision: "a1b2c3d4e5" gives
    // "a1b2c3...", "0" gives "0..." and an empty revision gives "-1...".
    return lRevision.left(6) + QStringLiteral("...");
}

void AboutBox::changeEvent(QEvent *aEvent)
{
    // The values are not part of the form's texts, so they stay as filled in.
    if (aEvent->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(aEvent);
}

void AboutBox::on_viewLicenseButton_clicked()
{
    // exec() blocks until the viewer is closed; the dialog lives on the stack and is destroyed on
    // return.
    LicenseViewDialog lDialog;
    lDialog.exec();
}
