#include "patients/notes_form.h"

#include "shell_test_support.h"

#include <QSignalSpy>
#include <QTextEdit>

// The notes tab keeps the text exactly as typed and reports every change.
class TstNotesForm : public QObject
{
    Q_OBJECT

private slots:
    void notesRoundTripExactly_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::newRow("empty") << QString();
        QTest::newRow("line breaks") << QStringLiteral("first line\nsecond line\n\nfourth");
        QTest::newRow("surrounding blanks") << QStringLiteral("  indented and trailing   ");
        QTest::newRow("tabs and trailing break") << QStringLiteral("\tTab\n");
        QTest::newRow("non-ASCII") << QString::fromUtf8("Öl, café, 眼科");
        QTest::newRow("markup stays text") << QStringLiteral("<b>not bold</b> & more");
    }
    void notesRoundTripExactly()
    {
        QFETCH(QString, notes);
        NotesForm lForm;
        Veskar::Patient lPatient;
        lPatient.setNotes(notes.toStdString());
        QSignalSpy lEdited(&lForm, &NotesForm::signal_FormEdited);
        lForm.loadPatient(lPatient);
        // Loading is an edit too (even of empty notes); the page disconnects while it loads.
        QCOMPARE(lEdited.count(), 1);
        QCOMPARE(lForm.isEmpty(), notes.isEmpty());

        Veskar::Patient lStored;
        lStored.setNotes("to be replaced");
        lForm.storePatient(lStored);
        QCOMPARE(QString::fromStdString(lStored.notes()), notes);

        QString lMessage = QStringLiteral("stale");
        QVERIFY(lForm.isValid(lMessage));
        QVERIFY(lMessage.isEmpty());
    }

    void typingIsReportedAndStored()
    {
        NotesForm lForm;
        auto *lEdit = lForm.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QVERIFY(!lEdit->acceptRichText());
        QVERIFY(lForm.isEmpty());
        QSignalSpy lEdited(&lForm, &NotesForm::signal_FormEdited);
        QTest::keyClicks(lEdit, QStringLiteral(" Allergic "));
        QTest::keyClick(lEdit, Qt::Key_Return);
        QTest::keyClicks(lEdit, QStringLiteral("to drops"));
        QCOMPARE(lEdited.count(), 19);
        QVERIFY(!lForm.isEmpty());
        Veskar::Patient lPatient;
        lForm.storePatient(lPatient);
        QCOMPARE(lPatient.notes(), std::string(" Allergic \nto drops"));
    }
};

FV_SHELL_TEST_MAIN(TstNotesForm)
#include "tst_notes_form.moc"
