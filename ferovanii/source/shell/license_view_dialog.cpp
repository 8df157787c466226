/*
 * Shows the licence text in the dialog's text box. The text is read from the relative path
 * LICENSE.txt, so it is resolved against the working directory. The file is read when the dialog
 * is built and again on each language change.
 */
#include "license_view_dialog.h"
#include "ui_licenseviewdialog.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTextStream>

LicenseViewDialog::LicenseViewDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::LicenseViewDialog)
{
    ui->setupUi(this);
    loadLicense();
}

LicenseViewDialog::~LicenseViewDialog()
{
    delete ui;
}

QString LicenseViewDialog::readLicenseText(const QString &aPath)
{
    QFile lFile(aPath);
    // A missing or unreadable file gives an empty text, so the box shows nothing and no error is
    // raised.
    if (!lFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();

    QString lText;
    QTextStream lStream(&lFile);
    // Decoded as UTF-8 whatever the system locale; text mode turns CRLF endings into plain line
    // breaks.
    lStream.setCodec("UTF-8");
    while (!lStream.atEnd()) {
        // readLine drops the line ending, so one is added back: "a\r\nb" gives "a\nb\n".
        lText += lStream.readLine();
        lText += QLatin1Char('\n');
    }
    return lText;
}

void LicenseViewDialog::loadLicense()
{
    ui->licenseTextEdit->setPlainText(readLicenseText(QDir::toNativeSeparators(QStringLiteral("LICENSE.txt"))));
}

void LicenseViewDialog::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The licence itself is not translated; keep showing it after the texts change.
        loadLicense();
    }
    QDialog::changeEvent(aEvent);
}
