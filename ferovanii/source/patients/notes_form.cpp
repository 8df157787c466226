#include "notes_form.h"
#include "ui_notesform.h"

#include <QTextCursor>
#include <QTextDocument>

NotesForm::NotesForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::NotesForm)
{
    ui->setupUi(this);
}

NotesForm::~NotesForm()
{
    delete ui;
}

void NotesForm::loadPatient(const Veskar::Patient &aPatient)
{
    mLoaded = aPatient.notes();
    ui->textEdit->setPlainText(QString::fromStdString(mLoaded));
    mShownWhenLoaded = ui->textEdit->toPlainText();
}

void NotesForm::storePatient(Veskar::Patient &aPatient) const
{
    const QString lShown = ui->textEdit->toPlainText();
    aPatient.setNotes(lShown == mShownWhenLoaded ? mLoaded : lShown.toUtf8().toStdString());
}

bool NotesForm::isValid(QString &aMessage) const
{
    aMessage.clear();
    return true;
}

bool NotesForm::isEmpty() const
{
    return ui->textEdit->toPlainText().isEmpty();
}

void NotesForm::on_textEdit_textChanged()
{
    // A NUL character cannot be stored: one pasted in is dropped where it landed. Removing it
    // changes the text again, and that change reports the edit.
    QTextDocument *lDocument = ui->textEdit->document();
    QTextCursor lNul = lDocument->find(QString(QChar(0)));
    if (!lNul.isNull()) {
        lNul.removeSelectedText();
        return;
    }
    emit signal_FormEdited();
}
