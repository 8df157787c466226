/*
 * Drives a TestingNotes box with key events and clipboard actions, then checks its text, cursor
 * and selection. Each test builds a new box, and most fill it through fill before pressing keys.
 * Each data-driven test has a _data function that adds columns and rows, and a body that fetches
 * them by the same names and types. The clipboard is shared by the whole application, so a test
 * that reads it back sets or clears it first.
 */
#include "shell_test_support.h"

#include "testing/testing_notes.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

// The notes box stops typing at the length a report can print, and lets everything else
// through.
class TstTestingNotes : public QObject
{
    Q_OBJECT

private:
    // A box holding the text, with the cursor at its end; lines unwrapped, as on the form.
    static void fill(TestingNotes &aNotes, const QString &aText)
    {
        aNotes.setLineWrapMode(QTextEdit::NoWrap);
        aNotes.setPlainText(aText);
        // With the cursor at the end, each key acts after the last character, so Backspace removes
        // the final letter.
        aNotes.moveCursor(QTextCursor::End);
    }

private slots:
    void typingStopsAtTheLimit_data()
    {
        // The columns must follow the order in which each row streams its values. Key and
        // modifiers are stored as int and cast back in the test.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("expected");

        // characterCount() counts the closing paragraph separator too: 59 letters make 60.
        const QString l59 = QString(59, QLatin1Char('a'));
        const QString l60 = QString(60, QLatin1Char('a'));
        // Each row name gives the position the new letter would take: l59 plus "b" fills position
        // 60 and is kept; l60 plus "b" would be position 61, so the text stays unchanged.
        QTest::newRow("letter at 60") << l59 << int(Qt::Key_B) << 0 << "b" << l59 + "b";
        QTest::newRow("letter at 61 refused") << l60 << int(Qt::Key_B) << 0 << "b" << l60;
        // Ctrl+Alt with a printable text is how an AltGr character can arrive, so it must count as
        // typing too.
        QTest::newRow("AltGr character at 61 refused")
            << l60 << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier) << "@" << l60;
        // Deleting still works at the limit: 60 letters become 59.
        QTest::newRow("backspace at 61") << l60 << int(Qt::Key_Backspace) << 0 << "" << QString(59, QLatin1Char('a'));
        // The key text is "\r", but toPlainText reports the new paragraph as "\n".
        QTest::newRow("return with 5 lines") << "1\n2\n3\n4\n5" << int(Qt::Key_Return) << 0 << "\r"
                                             << "1\n2\n3\n4\n5\n";
        QTest::newRow("return with 6 lines refused") << "1\n2\n3\n4\n5\n6" << int(Qt::Key_Return) << 0 << "\r"
                                                     << "1\n2\n3\n4\n5\n6";
        // Keypad Enter is held to the same line count as Return.
        QTest::newRow("enter with 6 lines refused") << "1\n2\n3\n4\n5\n6" << int(Qt::Key_Enter) << 0 << "\r"
                                                    << "1\n2\n3\n4\n5\n6";
    }

    void typingStopsAtTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, expected);
        TestingNotes lNotes;
        fill(lNotes, text);
        // The event is built by hand so each row sets the event's text itself, as the Ctrl+Alt "@"
        // row needs.
        QKeyEvent lEvent(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
        // sendEvent delivers the event at once, so the text can be compared on the next line.
        QApplication::sendEvent(&lNotes, &lEvent);
        QCOMPARE(lNotes.toPlainText(), expected);
    }

    // Past the limit the user can still move, select, copy and delete.
    void movingAndSelectingPassAtAnyLength_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("selected");
        // Sixty-six letters plus " bcd" make 70 characters, past the limit, and fill leaves the
        // cursor at 70.
        const int lEnd = 70;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << lEnd - 1 << 0;
        QTest::newRow("shift left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << lEnd - 1 << 1;
        // Ctrl+Left jumps to the start of "bcd": 66 letters plus the space give 67.
        QTest::newRow("word left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 67 << 0;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << 0 << 0;
        QTest::newRow("select all") << int(Qt::Key_A) << int(Qt::ControlModifier) << lEnd << lEnd;
    }

    void movingAndSelectingPassAtAnyLength()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, position);
        QFETCH(int, selected);
        TestingNotes lNotes;
        fill(lNotes, QString(66, QLatin1Char('a')) + QStringLiteral(" bcd"));
        QTest::keyClick(&lNotes, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(lNotes.textCursor().position(), position);
        QCOMPARE(lNotes.textCursor().selectedText().size(), selected);
        // None of these keys may change the text.
        QCOMPARE(lNotes.toPlainText().size(), 70);
    }

    void copyAndCutPassAtAnyLength()
    {
        TestingNotes lNotes;
        fill(lNotes, QString(70, QLatin1Char('x')));
        // Clearing first means the compare proves this copy filled the clipboard.
        QApplication::clipboard()->clear();
        QTest::keyClick(&lNotes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&lNotes, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString(70, QLatin1Char('x')));
        // The select-all from above is still active, so the cut empties the box.
        QTest::keyClick(&lNotes, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText(), QString());
    }

    // A paste is not cut to the limit; only past the limit is it refused.
    void pasteIsAllOrNothing()
    {
        TestingNotes lNotes;
        QApplication::clipboard()->setText(QString(80, QLatin1Char('p')));
        fill(lNotes, QStringLiteral("note "));
        QTest::keyClick(&lNotes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText(), QStringLiteral("note ") + QString(80, QLatin1Char('p')));
        // A second paste would make 165 characters. It is refused whole, and 85 remain.
        QTest::keyClick(&lNotes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText().size(), 85);
    }

    // Undo only ever returns to what the box held before, so it is taken at any length.
    void anOverLongPasteCanBeUndone()
    {
        TestingNotes lNotes;
        QApplication::clipboard()->setText(QString(80, QLatin1Char('p')));
        fill(lNotes, QStringLiteral("note "));
        QTest::keyClick(&lNotes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText().size(), 85);
        // Undo returns to "note " even though the box held 85 characters.
        QTest::keyClick(&lNotes, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText(), QStringLiteral("note "));
    }

    // A NUL in a pasted text is left out, as no note can store it, and the user is told.
    void aPastedNulIsLeftOutAndTold()
    {
        TestingNotes lNotes;
        fill(lNotes, QStringLiteral("note "));
        // Hiding any earlier tooltip lets the check below see only the one this paste raises.
        QToolTip::hideText();
        // Both NULs are dropped: "be" and "fore" join as "before".
        QApplication::clipboard()->setText(QStringLiteral("be") + QChar(0) + QStringLiteral("fore") + QChar(0));
        QTest::keyClick(&lNotes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(lNotes.toPlainText(), QStringLiteral("note before"));
        // QTRY_COMPARE polls, since the tooltip may appear only after the event loop runs.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("A character that cannot be stored (NUL) was left out."));
    }

    void tabMovesTheFocus()
    {
        TestingNotes lNotes;
        QVERIFY(lNotes.tabChangesFocus());
        QCOMPARE(lNotes.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(lNotes.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        // The size hint is one font line high, so the box starts as a single line.
        QCOMPARE(lNotes.sizeHint().height(), lNotes.fontMetrics().height());
    }
};

FV_SHELL_TEST_MAIN(TstTestingNotes)
#include "tst_testing_notes.moc"
