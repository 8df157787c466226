/*
 * Tests the licence viewer dialog: how it loads LICENSE.txt from the test work directory into a
 * read-only text edit, with a line break after each line, what it does when the file is missing,
 * that the text survives a language change, and its close button and fixed width. writeLicense
 * puts the file in place before each dialog is built, and cleanup deletes it after every slot, so
 * no slot sees another slot's file.
 */
#include "license_view_dialog.h"
#include "modal_box_answerer.h"
#include "shell_test_support.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

class TstLicenseViewDialog : public QObject
{
    Q_OBJECT

private:
    // Truncates the file, so a shorter licence never keeps the tail of a longer one written by an
    // earlier row.
    static void writeLicense(const QByteArray &aBytes)
    {
        QFile lFile(QDir(FvShellTest::workDir()).filePath(QStringLiteral("LICENSE.txt")));
        QVERIFY(lFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lFile.write(aBytes);
    }

private slots:
    void cleanup()
    {
        QFile::remove(QDir(FvShellTest::workDir()).filePath(QStringLiteral("LICENSE.txt")));
    }

    void everyLineEndsWithALineBreak_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("shown");
        // Windows line ends become \n and a missing final break is added: a\r\nb is shown as
        // a\nb\n.
        QTest::newRow("two lines, Windows ends") << QByteArray("a\r\nb") << QStringLiteral("a\nb\n");
        QTest::newRow("two lines, Unix ends") << QByteArray("a\nb\n") << QStringLiteral("a\nb\n");
        // A blank line in the file stays a blank line in the view.
        QTest::newRow("blank line kept") << QByteArray("a\n\nb") << QStringLiteral("a\n\nb\n");
        // An empty file shows nothing, not a lone line break.
        QTest::newRow("empty file") << QByteArray() << QString();
        QTest::newRow("UTF-8 text") << QByteArray("\xc2\xa9 Corlith") << QString::fromUtf8("\xc2\xa9 Corlith\n");
    }

    void everyLineEndsWithALineBreak()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, shown);
        writeLicense(file);

        LicenseViewDialog lDialog;
        auto *lEdit = lDialog.findChild<QPlainTextEdit *>(QStringLiteral("licenseTextEdit"));
        QVERIFY(lEdit);
        QVERIFY(lEdit->isReadOnly());
        QCOMPARE(lEdit->toPlainText(), shown);
    }

    void aMissingFileGivesAnEmptyViewerAndNoMessage()
    {
        ModalBoxAnswerer lAnswerer;
        LicenseViewDialog lDialog;
        // A message, if any, would come before the event loop comes round to a mark set now.
        const auto lCameRound = std::make_shared<bool>(false);
        // The shared_ptr keeps the flag alive even if the lambda runs after this slot has
        // returned.
        QTimer::singleShot(0, this, [lCameRound]() { *lCameRound = true; });
        QTRY_VERIFY(*lCameRound);
        QCOMPARE(lDialog.findChild<QPlainTextEdit *>(QStringLiteral("licenseTextEdit"))->toPlainText(), QString());
        QCOMPARE(lAnswerer.seen().size(), 0);
        // readLicenseText on a path that does not exist returns an empty string directly.
        QCOMPARE(LicenseViewDialog::readLicenseText(QStringLiteral("no/such/LICENSE.txt")), QString());
    }

    void theTextSurvivesALanguageChange()
    {
        writeLicense("line one\nline two\n");
        LicenseViewDialog lDialog;
        QEvent lChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&lDialog, &lChange);
        QCOMPARE(lDialog.findChild<QPlainTextEdit *>(QStringLiteral("licenseTextEdit"))->toPlainText(),
                 QStringLiteral("line one\nline two\n"));
        QCOMPARE(lDialog.windowTitle(), QStringLiteral("Ferovan II Licence Details"));
    }

    void pressingCloseAccepts()
    {
        LicenseViewDialog lDialog;
        lDialog.show();
        QSignalSpy lAccepted(&lDialog, &QDialog::accepted);
        auto *lClose = lDialog.findChild<QPushButton *>(QStringLiteral("closeButton"));
        QVERIFY(lClose);
        QCOMPARE(lClose->text(), QStringLiteral("Close"));
        // Only a press is sent, with no release, and the dialog must already count as accepted
        // after it.
        QTest::mousePress(lClose, Qt::LeftButton);
        QCOMPARE(lAccepted.count(), 1);
        QCOMPARE(lDialog.result(), int(QDialog::Accepted));
        // The width is fixed at 610: the minimum and the maximum are the same.
        QCOMPARE(lDialog.minimumWidth(), 610);
        QCOMPARE(lDialog.maximumWidth(), 610);
        QVERIFY(!(lDialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
};

FV_SHELL_TEST_MAIN(TstLicenseViewDialog)
#include "tst_license_view_dialog.moc"
