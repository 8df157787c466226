#pragma once

#include "model/patient.h"

#include <QString>
#include <QWidget>

#include <string>

namespace Ui {
class NotesForm;
}

// The "Notes" tab of the add-or-edit patient page: the patient's free-text notes, kept
// exactly as typed (line breaks and surrounding blanks included).
class NotesForm : public QWidget
{
    Q_OBJECT
public:
    explicit NotesForm(QWidget *parent = nullptr);
    ~NotesForm() override;

    void loadPatient(const Veskar::Patient &aPatient);
    // The text as shown; notes not touched since loading are written as loaded (the editor
    // shows a no-break space as a blank and turns "\r\n" into a line break).
    void storePatient(Veskar::Patient &aPatient) const;
    // Notes are never invalid: clears the message and returns true.
    bool isValid(QString &aMessage) const;
    bool isEmpty() const;

signals:
    // Every change of the text, including the one loadPatient makes.
    void signal_FormEdited();

private slots:
    void on_textEdit_textChanged();

private:
    Ui::NotesForm *ui;
    std::string mLoaded;
    QString mShownWhenLoaded;
};
