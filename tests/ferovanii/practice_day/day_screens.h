#pragma once

#include "day_support.h"

#include <QDate>
#include <QString>
#include <QStringList>

class ModalBoxAnswerer;
class QStackedWidget;

// The program's screens as the walk works them: the main window's pages, the patient forms,
// tables and dialogs.
namespace PracticeDay {

// A patient as the add or edit patient page takes one in.
struct Person
{
    QString title; // as the title list shows it in English; empty: none chosen
    QString given;
    QString family;
    QDate birth;
    bool male;
    QString street;
    QString city;
    QString postcode;
};

QStackedWidget *pages(QWidget *aWindow);
// The index of the main window's page on show.
int currentPage(QWidget *aWindow);
QWidget *page(QWidget *aWindow, int aIndex);

// The name of a field's editor in the address layout a form shows: its stacked widget's
// page n has editors named "<field>Editor<n>".
QString layoutEditor(QWidget *aForm, const QString &aField);
// Clicks a tab of the named tab widget.
bool chooseTab(QWidget *aRoot, const QString &aTabWidget, int aIndex);
bool enterBirth(QWidget *aRoot, const QDate &aDate);
// Name, date of birth, gender and the address on the add or edit patient page.
bool enterPersonalDetails(QWidget *aPage, const Person &aPerson);
// Enrols a patient from the home screen with the personal details and saves; true when the
// page then edits the stored patient.
bool enrol(QWidget *aWindow, const Person &aPerson);

int rowCount(QWidget *aRoot, const QString &aTable);
// Every cell of the table, row by row.
QStringList cells(QWidget *aRoot, const QString &aTable);
// Every cell of one row.
QStringList rowTexts(QWidget *aRoot, const QString &aTable, int aRow);
// The texts of one column.
QStringList columnTexts(QWidget *aRoot, const QString &aTable, int aColumn);

int ageToday(const QDate &aBirth);

// Every dialog the answerer saw, for a failure message.
QByteArray seenDialogs(const ModalBoxAnswerer &aAnswerer);
// Waits until every answer was used and no dialog is left open.
bool answered(const ModalBoxAnswerer &aAnswerer, int aTimeoutMs = 30000);

} // namespace PracticeDay
