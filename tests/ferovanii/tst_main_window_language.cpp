/*
 * Exercises language switching in the main window, using small translation files copied into a
 * languages folder under the working directory. Covers first start, missing application or toolkit
 * files, the stored setting, reloading the language already in force, locale-change events and
 * finding the help manual. Most cases install only the files they need, open a window through the
 * probe, call slot_LoadLanguage and then flush posted events, since widgets retranslate only when
 * those events are delivered. Results are read from the window, the stored "language" setting, the
 * patient page, the window title, the instrument label and the toolkit's own Cancel text.
 */
#include "main_window_probe.h"
#include "modal_box_answerer.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "patients/add_patient_form.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

// Records what the desktop would be asked to open.
class ManualRecorder : public QObject
{
    Q_OBJECT
public:
    // Holds URLs in the order open() received them. The manual test expects exactly one.
    QList<QUrl> opened;
public slots:
    // Declared as a slot so that QDesktopServices can call it by the name "open".
    void open(const QUrl &aUrl) { opened << aUrl; }
};

// Language switching with small translation files made for these tests: the application's
// file (FerovanII_<code>.qm) and the toolkit's (qt_<code>.qm), in languages/ of the working
// directory.
class TstMainWindowLanguage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;

    static QDir languages() { return QDir(FvShellTest::workDir() + QStringLiteral("/languages")); }

    // Wipes the folder first so no file from an earlier test survives, then copies each named .qm
    // file from FV_TEST_LANGUAGES. QFile::copy refuses to overwrite, which the wipe also avoids.
    static void install(const QStringList &aFiles)
    {
        languages().removeRecursively();
        QDir().mkpath(languages().path());
        for (const QString &lFile : aFiles)
            QVERIFY(QFile::copy(QStringLiteral(FV_TEST_LANGUAGES "/") + lFile + QStringLiteral(".qm"),
                                languages().filePath(lFile + QStringLiteral(".qm"))));
    }

    // Widgets hear of a new translator through posted language-change events.
    static void settle()
    {
        // Posted events are delivered first so the language-change events reach the widgets;
        // processEvents then handles anything queued while they ran.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Differs from "Cancel" only while a toolkit translation containing this entry is installed,
    // so it shows whether qt_<code>.qm took effect.
    static QString toolkitCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

private slots:
    void init()
    {
        mFixture = Probe::configuredPractice(QStringLiteral("language"));
        QVERIFY(mFixture);
    }

    void cleanup()
    {
        mFixture.reset();
        languages().removeRecursively();
    }

    // With no files at all, no box may appear. en_gb is used for the window, the stored setting
    // and the patient page.
    void aFirstStartIsInEnglishWithoutFiles()
    {
        install({});
        ModalBoxAnswerer lAnswerer;
        auto lWindow = Probe::openWindow();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(lWindow->language(), QStringLiteral("en_gb"));
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en_gb"));
        QCOMPARE(Probe::page<AddPatientForm>(*lWindow, 2)->language(), QStringLiteral("en_gb"));
        QCOMPARE(MainWindow::languageName(), QStringLiteral("English"));
    }

    void loadingALanguage_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("name");      // the language's own name
        QTest::addColumn<QString>("ready");     // the instrument text
        QTest::addColumn<bool>("toolkitTranslated");
        // Two rows need a careful reading. "US English" installs qt_de yet expects the toolkit
        // untranslated, so no toolkit file is loaded for en_us. "application file missing" asks
        // for de but expects en_gb to stay in force. "both missing" expects the system warning
        // before the application warning.
        QTest::newRow("both files") << QStringList{"FerovanII_de", "qt_de"} << "de" << QStringList{} << "de"
                                    << "Deutsch" << "Bereit" << true;
        QTest::newRow("US English needs no toolkit file") << QStringList{"FerovanII_en_us", "qt_de"} << "en_us"
                                                          << QStringList{} << "en_us" << "English (US)" << "Ready" << false;
        QTest::newRow("toolkit file missing") << QStringList{"FerovanII_fr"} << "fr"
                                              << QStringList{"System Language File Error"} << "fr" << QString::fromUtf8("Fran\xc3\xa7" "ais")
                                              << QString::fromUtf8("Pr\xc3\xaat") << false;
        QTest::newRow("application file missing") << QStringList{"qt_de"} << "de"
                                                  << QStringList{"Ferovan II Language File Error"} << "en_gb" << "English"
                                                  << "Ready" << false;
        QTest::newRow("both missing") << QStringList{} << "xx"
                                      << QStringList{"System Language File Error", "Ferovan II Language File Error"}
                                      << "en_gb" << "English" << "Ready" << false;
    }

    void loadingALanguage()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, code);
        QFETCH(QStringList, warnings);
        QFETCH(QString, inForce);
        QFETCH(QString, name);
        QFETCH(QString, ready);
        QFETCH(bool, toolkitTranslated);

        install(files);
        auto lWindow = Probe::openWindow();
        ModalBoxAnswerer lAnswerer;
        // One Ok is queued for each expected warning before the load, since each warning is a
        // modal box.
        for (int i = 0; i < warnings.size(); ++i)
            lAnswerer.pressButton(QMessageBox::Ok);
        lWindow->slot_LoadLanguage(code);
        settle();

        QStringList lSeen;
        for (const auto &lBox : lAnswerer.seen()) {
            lSeen << lBox.title;
            QCOMPARE(int(lBox.icon), int(QMessageBox::Warning));
        }
        QCOMPARE(lSeen, warnings);
        // The toolkit warning must name the missing file in quotes; for code fr it must contain
        // "qt_fr". Only the first box is checked, and in every row with this warning it is the
        // first one.
        if (warnings.contains(QStringLiteral("System Language File Error")))
            QVERIFY(lAnswerer.seen().first().text.contains(QStringLiteral("\"qt_") + code + QLatin1Char('"')));
        QCOMPARE(lWindow->language(), inForce);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), inForce);
        // The patient page hears the language asked for, even when English was kept.
        QCOMPARE(Probe::page<AddPatientForm>(*lWindow, 2)->language(), code);
        QCOMPARE(MainWindow::languageName(), name);
        QCOMPARE(Probe::labelText(*lWindow, "instrumentStateLabel"), ready);
        // The toolkit counts as translated exactly when Cancel no longer reads "Cancel"; "toolkit
        // file missing" therefore expects false even though fr is in force.
        QCOMPARE(toolkitCancel() != QLatin1String("Cancel"), toolkitTranslated);
        // The title gains " (de)" only when de is in force; fr in force still gives the plain
        // title.
        QCOMPARE(lWindow->windowTitle(), inForce == QLatin1String("de") ? QStringLiteral("Corlith Ferovan II (de)")
                                                                        : QStringLiteral("Corlith Ferovan II"));

        // Back to the built-in language: nothing translated any more.
        lWindow->slot_LoadLanguage(QStringLiteral("en_gb"));
        settle();
        QCOMPARE(lWindow->windowTitle(), QStringLiteral("Corlith Ferovan II"));
        // Going back to en_gb must remove the toolkit translator too, not just the application
        // one.
        QCOMPARE(toolkitCancel(), QStringLiteral("Cancel"));
        QCOMPARE(Probe::labelText(*lWindow, "instrumentStateLabel"), QStringLiteral("Ready"));
    }

    void theStoredLanguageIsLoadedAtStart()
    {
        install({"FerovanII_de", "qt_de"});
        // Only the stored setting is set here, with no slot call, so the window must read it while
        // opening.
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("de"));
        auto lWindow = Probe::openWindow();
        QCOMPARE(lWindow->language(), QStringLiteral("de"));
        QCOMPARE(lWindow->windowTitle(), QStringLiteral("Corlith Ferovan II (de)"));
        QCOMPARE(Probe::labelText(*lWindow, "instrumentStateLabel"), QStringLiteral("Bereit"));
    }

    void theLanguageInForceIsOnlyHandedOn()
    {
        // Loads de, then deletes the files, overwrites the stored setting with a marker and hands
        // the patient page an empty language. Loading de again must show no warning and leave the
        // marker in place, yet still pass de to the page. So reloading the language in force only
        // passes the code on.
        install({"FerovanII_de", "qt_de"});
        auto lWindow = Probe::openWindow();
        lWindow->slot_LoadLanguage(QStringLiteral("de"));
        languages().removeRecursively();
        QSettings().setValue(QStringLiteral("language"), QStringLiteral("marker"));
        Probe::page<AddPatientForm>(*lWindow, 2)->slot_LanguageChanged(QString());

        ModalBoxAnswerer lAnswerer;
        lWindow->slot_LoadLanguage(QStringLiteral("de"));
        settle();
        QCOMPARE(lAnswerer.seen().size(), 0);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("marker"));
        QCOMPARE(Probe::page<AddPatientForm>(*lWindow, 2)->language(), QStringLiteral("de"));
        QCOMPARE(lWindow->windowTitle(), QStringLiteral("Corlith Ferovan II (de)"));
    }

    void languageCodeOfALocaleName_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("de_DE") << "de_DE" << "de";
        QTest::newRow("fr_CA") << "fr_CA" << "fr";
        // Only the country part is dropped: "zh_Hant_TW" keeps its script and gives "zh_Hant". "C"
        // and the empty name both give an empty code.
        QTest::newRow("script and country") << "zh_Hant_TW" << "zh_Hant";
        QTest::newRow("C") << "C" << "";
        QTest::newRow("empty") << "" << "";
    }

    void languageCodeOfALocaleName()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(MainWindow::languageCodeFromLocaleName(locale), code);
    }

    void aLocaleChangeLoadsTheSystemLanguage()
    {
        // The test runs with LC_ALL=de_DE.UTF-8 (see main).
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        install({"FerovanII_de", "qt_de"});
        auto lWindow = Probe::openWindow();
        // A LocaleChange event sent straight to the window must load the language of the system
        // locale, so de_DE gives de.
        QEvent lChange(QEvent::LocaleChange);
        QCoreApplication::sendEvent(lWindow.get(), &lChange);
        settle();
        QCOMPARE(lWindow->language(), QStringLiteral("de"));
        QCOMPARE(lWindow->windowTitle(), QStringLiteral("Corlith Ferovan II (de)"));
    }

    void theManualFollowsTheLanguage_data()
    {
        QTest::addColumn<QStringList>("manuals");
        QTest::addColumn<QString>("opened");
        QTest::newRow("manual in the language") << QStringList{"de", "en_gb"} << "de";
        QTest::newRow("English manual instead") << QStringList{"en_gb"} << "en_gb";
    }

    void theManualFollowsTheLanguage()
    {
        QFETCH(QStringList, manuals);
        QFETCH(QString, opened);
        install({"FerovanII_de", "qt_de"});
        QDir lWork(FvShellTest::workDir());
        // For example, de gives Instruction_Manual_FerovanII_de.chm in the working directory.
        // Empty files are enough, because the recorder only notes the URL and never reads the
        // file.
        const auto lManual = [](const QString &aCode) {
            return QStringLiteral("Instruction_Manual_FerovanII_") + aCode + QStringLiteral(".chm");
        };
        for (const QString &lCode : manuals) {
            QFile lFile(lWork.filePath(lManual(lCode)));
            QVERIFY(lFile.open(QIODevice::WriteOnly));
        }
        ManualRecorder lRecorder;
        // Routes file: URLs opened through QDesktopServices to the recorder instead of the
        // desktop.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &lRecorder, "open");
        auto lWindow = Probe::openWindow();
        lWindow->slot_LoadLanguage(QStringLiteral("de"));
        // F1 must open the manual for the language in force, de here, and fall back to the en_gb
        // manual when no de manual exists.
        QTest::keyClick(lWindow.get(), Qt::Key_F1);
        // The handler and the files are removed before comparing, so a failed comparison leaves
        // neither behind for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        for (const QString &lCode : manuals)
            QFile::remove(lWork.filePath(lManual(lCode)));
        QCOMPARE(lRecorder.opened, QList<QUrl>{QUrl::fromLocalFile(lWork.filePath(lManual(opened)))});
    }
};

int main(int argc, char *argv[])
{
    // Set before control passes to FvShellTest::exec, so that QLocale::system() reports de_DE as
    // aLocaleChangeLoadsTheSystemLanguage requires.
    qputenv("LC_ALL", "de_DE.UTF-8");
    return FvShellTest::exec<TstMainWindowLanguage>(argc, argv);
}

#include "tst_main_window_language.moc"
