#include "notes_form.h"
#include "ui_notesform.h"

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
    ui->textEdit->setPlainText(QString::fromStdString(aPatient.notes()));
}

void NotesForm::storePatient(Veskar::Patient &aPatient) const
{
    aPatient.setNotes(ui->textEdit->toPlainText().toUtf8().toStdString());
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
    emit signal_FormEdited();
}
