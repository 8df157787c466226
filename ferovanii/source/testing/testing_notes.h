#pragma once

#include <QTextEdit>

// The notes box of the testing screen. A note is printed on the one-page test report, where
// there is room for a few short lines only, so typing stops at about 60 characters or 5
// lines. A paste is not cut: the limit guards typing, not the stored text.
class TestingNotes : public QTextEdit
{
    Q_OBJECT
public:
    static constexpr int MaximumCharacters = 60;
    static constexpr int MaximumLines = 5;

    explicit TestingNotes(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A paste or drop comes in as plain text without NUL characters, which no note can store.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // True for a key that would add text: a printable character, a new line, paste and redo.
    // Everything else (moving, selecting, copying, deleting, undoing) passes at any length.
    static bool addsText(QKeyEvent *aEvent);
};
