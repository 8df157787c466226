/*
 * Lists the languages the program can switch to: the built-in English first, then one per
 * translation file found. It emits the chosen code when the user picks one. The language stored in
 * the settings when the page was made is kept, so the wizard can bring it back on cancel.
 */
#include "language_page.h"
#include "ui_languagepage.h"

#include "logging/logging.h"

#include <QDir>
#include <QEvent>
#include <QSettings>
#include <QTranslator>

LanguagePage::LanguagePage(QWidget *parent)
    : QWizardPage(parent)
    , ui(new Ui::LanguagePage)
{
    ui->setupUi(this);
    setFinalPage(true);
    // en_gb when no language has been stored yet.
    initialLanguage = QSettings().value(QStringLiteral("language"), QStringLiteral("en_gb")).toString();
    populateLanguages(initialLanguage);
}

LanguagePage::~LanguagePage()
{
    delete ui;
}

void LanguagePage::populateLanguages(const QString &aInitialLanguage)
{
    // The built-in language needs no file and keeps its English name in every language.
    ui->languageComboBox->addItem(QStringLiteral("English (UK)"), QStringLiteral("en_gb"));

    // Looked for under the working directory.
    QDir lDirectory(QDir::currentPath() + QDir::separator() + QStringLiteral("languages"));
    lDirectory.setNameFilters(QStringList{QStringLiteral("FerovanII_*.qm")});
    // Only names the program can load: the loader matches the file name's case exactly.
    lDirectory.setFilter(QDir::Files | QDir::CaseSensitive);
    lDirectory.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString &lFile : lDirectory.entryList()) {
        // A file named FerovanII_de.qm gives the code de: the text after the first underscore,
        // less the .qm ending.
        QString lCode = lFile.mid(lFile.indexOf(QLatin1Char('_')) + 1);
        lCode.chop(3);
        // Skips codes too short to be one and codes already listed, such as a file for the
        // built-in en_gb.
        if (lCode.size() < 2 || ui->languageComboBox->findData(lCode, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            continue;
        QTranslator lTranslator;
        lTranslator.load(lFile, lDirectory.absolutePath());
        // Each file names its own language as its translation of English.
        const QString lName = lTranslator.translate("MainWindow", "English");
        Veskar::Logging::log(5, QStringLiteral("Language file found: %1").arg(lName).toUtf8().toStdString());
        ui->languageComboBox->addItem(lName, lCode);
        if (lCode == aInitialLanguage)
            ui->languageComboBox->setCurrentIndex(ui->languageComboBox->count() - 1);
    }
}

bool LanguagePage::isComplete() const
{
    // Next and Finish are never held back on this page.
    return true;
}

void LanguagePage::restoreInitialLanguage()
{
    if (!initialLanguage.isEmpty())
        emit signal_LanguageChanged(initialLanguage);
}

void LanguagePage::on_languageComboBox_activated(int aIndex)
{
    // activated comes only from the user, so filling the list or setting its index emits nothing.
    emit signal_LanguageChanged(ui->languageComboBox->itemData(aIndex).toString());
    emit completeChanged();
}

void LanguagePage::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LanguageChange) {
        // The entries keep their names: each is written in its own language.
        ui->retranslateUi(this);
    }
    QWizardPage::changeEvent(aEvent);
}
