#include "patients/notes_form.h"

#include "shell_test_support.h"

#include <QClipboard>
#include <QGuiApplication>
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
        // The editor shows these as a blank and a plain line break.
        QTest::newRow("no-break space") << QString::fromUtf8("Dr\u00a0Who");
        QTest::newRow("Windows line break") << QStringLiteral("first\r\nsecond");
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

    // Notes the editor shows otherwise (a no-break space as a blank) are stored as typed once
    // they are edited.
    void editedNotesAreStoredAsShown()
    {
        NotesForm lForm;
        Veskar::Patient lPatient;
        lPatient.setNotes(QString::fromUtf8("Dr\u00a0Who").toStdString());
        lForm.loadPatient(lPatient);
        auto *lEdit = lForm.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        lEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(lEdit, QStringLiteral("!"));
        lForm.storePatient(lPatient);
        QCOMPARE(lPatient.notes(), std::string("Dr Who!"));
    }

    // The database takes no NUL character: one pasted into the notes is dropped where it lands.
    void aPastedNulCharacterIsDropped()
    {
        NotesForm lForm;
        lForm.loadPatient(Veskar::Patient());
        auto *lEdit = lForm.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QTest::keyClicks(lEdit, QStringLiteral("ab"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x") + QChar(0) + QStringLiteral("y") + QChar(0));
        QSignalSpy lEdited(&lForm, &NotesForm::signal_FormEdited);
        lEdit->paste();
        QCOMPARE(lEdit->toPlainText(), QStringLiteral("abxy"));
        QCOMPARE(lEdited.count(), 1);
        Veskar::Patient lStored;
        lForm.storePatient(lStored);
        QCOMPARE(lStored.notes(), std::string("abxy"));
    }
};

FV_SHELL_TEST_MAIN(TstNotesForm)
#include "tst_notes_form.moc"
