#pragma once

#include <QValidator>

// Drops NUL characters from a text field where they are typed or pasted: the database cannot
// store them, and a text holding one fails every search and save with a message about
// something else. Everything else passes unchanged. A NUL shows as nothing, so the user is
// told at the field that one was left out.
class NulFreeValidator : public QValidator
{
    Q_OBJECT
public:
    explicit NulFreeValidator(QObject *parent = nullptr);

    State validate(QString &aInput, int &aPosition) const override;
    void fixup(QString &aInput) const override;

    // The text without its NUL characters; aPosition, a cursor position in aText, moves with it.
    static QString withoutNul(const QString &aText, int *aPosition = nullptr);
    // Tells the user at the field being typed in (else at the pointer) that a character that
    // cannot be stored was left out.
    static void tellLeftOut();
};
