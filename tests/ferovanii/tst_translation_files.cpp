#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// The translation files the build puts beside the program: every language the program offers
// loads both its own texts and the toolkit's (button texts, file and print dialogs), as the
// main window loads them, so that no start in that language warns of a missing file.
class TstTranslationFiles : public QObject
{
    Q_OBJECT

private:
    static QStringList offeredLanguages()
    {
        return QString::fromLatin1(FV_LANGUAGE_CODES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    // The toolkit's Cancel button once that folder's qt_<code>.qm is installed, the file loaded
    // as the main window loads it; empty when it does not load.
    static QString toolkitCancel(const QString &aFolder, const QString &aCode)
    {
        QTranslator lTranslator;
        if (!lTranslator.load(QStringLiteral("qt_") + aCode, aFolder + QLatin1Char('/')))
            return QString();
        QCoreApplication::installTranslator(&lTranslator);
        const QString lCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCoreApplication::removeTranslator(&lTranslator);
        return lCancel;
    }

    // Runs the build's install step for one language from aSystem into aDestination.
    static bool runInstall(const QString &aSystem, const QString &aDestination, const QString &aCode, QString &aOutput)
    {
        QProcess lCmake;
        lCmake.setProcessChannelMode(QProcess::MergedChannels);
        lCmake.start(QStringLiteral(FV_CMAKE),
                     {QStringLiteral("-DQT_TRANSLATIONS=") + aSystem, QStringLiteral("-DDESTINATION=") + aDestination,
                      QStringLiteral("-DCODES=") + aCode, QStringLiteral("-DLCONVERT=" FV_LCONVERT),
                      QStringLiteral("-P"), QStringLiteral(FV_INSTALL_SCRIPT)});
        const bool lFinished = lCmake.waitForFinished(120000);
        aOutput = QString::fromLocal8Bit(lCmake.readAll());
        return lFinished && lCmake.exitStatus() == QProcess::NormalExit && lCmake.exitCode() == 0;
    }

private slots:
    void everyOfferedLanguageHasBothFiles_data()
    {
        QTest::addColumn<QString>("code");
        QVERIFY(offeredLanguages().contains(QStringLiteral("de")));
        for (const QString &lCode : offeredLanguages())
            QTest::newRow(qPrintable(lCode)) << lCode;
    }

    void everyOfferedLanguageHasBothFiles()
    {
        QFETCH(QString, code);
        const QString lFolder = QStringLiteral(FV_BUILT_LANGUAGES);

        QTranslator lApplication;
        QVERIFY2(lApplication.load(QStringLiteral("FerovanII_") + code, lFolder + QLatin1Char('/')),
                 qPrintable(QStringLiteral("FerovanII_%1.qm does not load from %2").arg(code, lFolder)));

        // US English keeps the toolkit's own texts; every other language needs its file.
        if (code == QLatin1String("en_us"))
            return;
        const QString lCancel = toolkitCancel(lFolder, code);
        QVERIFY2(!lCancel.isEmpty(), qPrintable(QStringLiteral("qt_%1.qm does not load from %2").arg(code, lFolder)));
        QVERIFY(lCancel != QLatin1String("Cancel"));
    }

    void theGermanButtonsAreGerman()
    {
        QCOMPARE(toolkitCancel(QStringLiteral(FV_BUILT_LANGUAGES), QStringLiteral("de")), QStringLiteral("Abbrechen"));
    }

    // A system that ships the catalogue but not every module file it names: the catalogue
    // alone would not load at all.
    void aPartialToolkitSetStillLoads_data()
    {
        QTest::addColumn<QStringList>("systemFiles");
        QTest::addColumn<QStringList>("installed");
        QTest::newRow("complete")
            << QStringList{"qt_de", "qtbase_de", "qtscript_de", "qtmultimedia_de", "qtxmlpatterns_de"}
            << QStringList{"qt_de", "qtbase_de", "qtmultimedia_de", "qtscript_de", "qtxmlpatterns_de"};
        QTest::newRow("modules missing") << QStringList{"qt_de", "qtbase_de"} << QStringList{"qt_de"};
    }

    void aPartialToolkitSetStillLoads()
    {
        QFETCH(QStringList, systemFiles);
        QFETCH(QStringList, installed);
        QTemporaryDir lSystem;
        QTemporaryDir lDestination;
        QVERIFY(lSystem.isValid() && lDestination.isValid());
        for (const QString &lFile : systemFiles)
            QVERIFY(QFile::copy(QStringLiteral(FV_QT_TRANSLATIONS "/") + lFile + QStringLiteral(".qm"),
                                lSystem.filePath(lFile + QStringLiteral(".qm"))));

        QString lOutput;
        QVERIFY2(runInstall(lSystem.path(), lDestination.path(), QStringLiteral("de"), lOutput), qPrintable(lOutput));
        QStringList lExpected;
        for (const QString &lFile : installed)
            lExpected << lFile + QStringLiteral(".qm");
        QCOMPARE(QDir(lDestination.path()).entryList(QDir::Files, QDir::Name), lExpected);
        QCOMPARE(toolkitCancel(lDestination.path(), QStringLiteral("de")), QStringLiteral("Abbrechen"));
    }

    void aSystemWithoutTheLanguageInstallsNothing()
    {
        QTemporaryDir lSystem;
        QTemporaryDir lDestination;
        QVERIFY(lSystem.isValid() && lDestination.isValid());
        QString lOutput;
        QVERIFY2(runInstall(lSystem.path(), lDestination.path(), QStringLiteral("de"), lOutput), qPrintable(lOutput));
        QVERIFY2(lOutput.contains(QStringLiteral("qttranslations5-l10n")), qPrintable(lOutput));
        QCOMPARE(QDir(lDestination.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstTranslationFiles)
#include "tst_translation_files.moc"
