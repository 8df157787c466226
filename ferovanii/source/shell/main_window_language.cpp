// Language switching and the main window's settings.
#include "main_window.h"
#include "ui_mainwindow.h"

#include "patients/add_patient_form.h"
#include "settings/settings_writer.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>

namespace {
// The folder, relative to the working directory, from which both the Qt and the application
// translation files are loaded.
const char *const TranslationDirectory = "languages/";
// The language of the texts in the code itself: choosing it needs no file and only removes the
// translators.
const char *const BuiltInLanguage = "en_gb";
// Each translation gives this its language's own name, by which the configuration wizard
// lists the installed languages.
const char *const LanguageName = QT_TRANSLATE_NOOP("MainWindow", "English");
} // namespace

// The translator is removed first, so a failed load leaves it out of the application instead of
// installed but empty. Installing or removing a translator makes Qt send LanguageChange, which
// changeEvent turns into retranslated texts.
bool MainWindow::loadTranslation(QTranslator &aTranslator, const QString &aFileName)
{
    QCoreApplication::removeTranslator(&aTranslator);
    if (!aTranslator.load(aFileName, QLatin1String(TranslationDirectory)))
        return false;
    QCoreApplication::installTranslator(&aTranslator);
    return true;
}

void MainWindow::saveLanguageSetting(QSettings &aSettings)
{
    aSettings.setValue(QStringLiteral("language"), currentLanguage);
}

void MainWindow::slot_LoadLanguage(const QString &rLanguage)
{
    // Files are loaded and the setting saved only when the language really changes; the
    // add-patient page is told the requested code either way.
    if (rLanguage != currentLanguage) {
        if (rLanguage == QLatin1String(BuiltInLanguage)) {
            QCoreApplication::removeTranslator(qtTranslator);
            QCoreApplication::removeTranslator(appTranslator);
            currentLanguage = rLanguage;
        } else {
            // For en_us no Qt file is loaded, so the system dialogs show Qt's own English texts.
            if (rLanguage == QLatin1String("en_us")) {
                QCoreApplication::removeTranslator(qtTranslator);
            } else {
                const QString lQtFile = QStringLiteral("qt_") + rLanguage;
                // A missing Qt file only warns; the application language can still change. For
                // example, "fr_fr" loads "qt_fr_fr" and then "FerovanII_fr_fr" from the languages
                // folder.
                if (!loadTranslation(*qtTranslator, lQtFile)) {
                    QMessageBox::warning(this, tr("System Language File Error"),
                                         tr("The system language file \"%1\" is missing. The application will "
                                            "default to using English (UK) for the system dialogs and buttons.")
                                             .arg(lQtFile),
                                         QMessageBox::Ok);
                }
            }
            const QString lAppFile = QStringLiteral("FerovanII_") + rLanguage;
            if (loadTranslation(*appTranslator, lAppFile)) {
                currentLanguage = rLanguage;
            } else {
                // When the application file is missing, the Qt translator is also removed and
                // en_gb is recorded. loadTranslation has already taken the application translator
                // out.
                QMessageBox::warning(this, tr("Ferovan II Language File Error"),
                                     tr("The language file \"%1\" is missing. The application will default to "
                                        "using English (UK)")
                                         .arg(lAppFile),
                                     QMessageBox::Ok);
                QCoreApplication::removeTranslator(qtTranslator);
                currentLanguage = QLatin1String(BuiltInLanguage);
            }
        }
        // The choice is saved at once, not only in writeSettings.
        QSettings lSettings;
        saveLanguageSetting(lSettings);
        SettingsWriter::commit(lSettings);
    }

    if (addPatientPage)
        addPatientPage->slot_LanguageChanged(rLanguage);
}

QString MainWindow::languageName()
{
    // tr here uses the MainWindow context, the same one given to QT_TRANSLATE_NOOP, so each
    // translation's own name is found.
    return tr(LanguageName);
}

QString MainWindow::languageCodeFromLocaleName(const QString &aLocaleName)
{
    // Example: "en_GB" gives "en"; "zh_Hant_TW" gives "zh_Hant"; "C" gives an empty string.
    const int lCut = aLocaleName.lastIndexOf(QLatin1Char('_'));
    return lCut < 0 ? QString() : aLocaleName.left(lCut);
}

void MainWindow::changeEvent(QEvent *aEvent)
{
    if (aEvent->type() == QEvent::LocaleChange) {
        slot_LoadLanguage(languageCodeFromLocaleName(QLocale::system().name()));
    } else if (aEvent->type() == QEvent::LanguageChange) {
        // The status bar's texts are not part of the form, so they are rebuilt by running their
        // slots again.
        ui->retranslateUi(this);
        slot_InstrumentStateChanged();
        slot_BackupChanged();
    }
    QMainWindow::changeEvent(aEvent);
}

void MainWindow::readSettings()
{
    QSettings lSettings;
    // When a key is missing, the language falls back to en_gb, the previous-operator option to
    // off, and the previous name to empty.
    startLanguage = lSettings.value(QStringLiteral("language"), QLatin1String(BuiltInLanguage)).toString();
    usePreviousOperator = lSettings.value(QStringLiteral("useprevioususer"), false).toBool();
    previousOperatorName = lSettings.value(QStringLiteral("lastsessionuser"), QString()).toString();
}

void MainWindow::writeSettings()
{
    QSettings lSettings;
    lSettings.setValue(QStringLiteral("language"), currentLanguage);
    lSettings.setValue(QStringLiteral("useprevioususer"), usePreviousOperator);
    lSettings.setValue(QStringLiteral("lastsessionuser"), previousOperatorName);
    SettingsWriter::commit(lSettings);
}
