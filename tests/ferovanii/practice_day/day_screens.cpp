/*
 * Drives the main window's pages, the patient forms, tables and dialogs through the single-widget
 * actions of day_support (find, type, choose, click, text). Pages are reached through the window's
 * stacked widget named "stackedWidget", and form filling chains those actions with && so that the
 * first failing step skips the rest and the result is false. The table readers go through the
 * view's model and give an empty list, or -1 for a count, when the table or its model is absent.
 */
#include "day_screens.h"

#include "main_window.h"
#include "modal_box_answerer.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace PracticeDay {

QStackedWidget *pages(QWidget *aWindow)
{
    return find<QStackedWidget>(aWindow, QStringLiteral("stackedWidget"));
}

int currentPage(QWidget *aWindow)
{
    QStackedWidget *lPages = pages(aWindow);
    // -1 when no stacked widget is found, so a comparison with any page index fails.
    return lPages ? lPages->currentIndex() : -1;
}

QWidget *page(QWidget *aWindow, int aIndex)
{
    QStackedWidget *lPages = pages(aWindow);
    return lPages ? lPages->widget(aIndex) : nullptr;
}

// The editors of the layout a form shows: its stacked widget's page n has editors named
// "<field>Editor<n>".
QString layoutEditor(QWidget *aForm, const QString &aField)
{
    auto *lStack = find<QStackedWidget>(aForm, QStringLiteral("stackedWidget"));
    // The suffix is the stack's current index plus one: a stack showing page 0 gives
    // "cityEditor1", and a form with no stack also gives suffix 1.
    return aField + QStringLiteral("Editor") + QString::number(lStack ? lStack->currentIndex() + 1 : 1);
}

bool chooseTab(QWidget *aRoot, const QString &aTabWidget, int aIndex)
{
    auto *lTabs = find<QTabWidget>(aRoot, aTabWidget);
    if (!lTabs)
        return false;
    QTabBar *lBar = lTabs->tabBar();
    // Clicks the centre of the tab on its bar, as an operator would; true only when that click
    // left aIndex current.
    QTest::mouseClick(lBar, Qt::LeftButton, Qt::NoModifier, lBar->tabRect(aIndex).center());
    return lTabs->currentIndex() == aIndex;
}

bool enterBirth(QWidget *aRoot, const QDate &aDate)
{
    auto *lYear = find<QComboBox>(aRoot, QStringLiteral("yearCombo"));
    // Day and month are chosen by index, so the lists must start at day 1 and the first month; the
    // year is chosen by its text. Example: 1970-03-05 chooses day index 4, month index 2 and year
    // "1970".
    return lYear && choose(aRoot, QStringLiteral("dayCombo"), aDate.day() - 1)
           && choose(aRoot, QStringLiteral("monthCombo"), aDate.month() - 1)
           && choose(aRoot, QStringLiteral("yearCombo"), QString::number(aDate.year()));
}

// Name, date of birth, gender and the address on the add or edit patient page.
bool enterPersonalDetails(QWidget *aPage, const Person &aPerson)
{
    QWidget *lAddress = find<QWidget>(aPage, QStringLiteral("PatientAddressForm"));
    // An empty title is skipped; otherwise the English title is translated in the
    // "PatientNameForm" context so that it matches the list in the running language. Male chooses
    // sex index 2 and female index 1, so index 0 is never chosen here.
    return (aPerson.title.isEmpty()
            || choose(aPage, QStringLiteral("titleCombo"), ui("PatientNameForm", aPerson.title.toUtf8().constData(), "Title")))
           && type(aPage, QStringLiteral("givenNameEditor"), aPerson.given)
           && type(aPage, QStringLiteral("familyNameEditor"), aPerson.family)
           && choose(aPage, QStringLiteral("sexCombo"), aPerson.male ? 2 : 1) && enterBirth(aPage, aPerson.birth)
           && type(aPage, layoutEditor(lAddress, QStringLiteral("addressLine1")), aPerson.street)
           && type(aPage, layoutEditor(lAddress, QStringLiteral("city")), aPerson.city)
           && type(aPage, layoutEditor(lAddress, QStringLiteral("postcode")), aPerson.postcode);
}

int rowCount(QWidget *aRoot, const QString &aTable)
{
    auto *lView = find<QTableView>(aRoot, aTable);
    // -1 tells a missing table or model apart from an empty table, which gives 0.
    return lView && lView->model() ? lView->model()->rowCount() : -1;
}

// Every cell of the table, row by row.
QStringList cells(QWidget *aRoot, const QString &aTable)
{
    QStringList lTexts;
    auto *lView = find<QTableView>(aRoot, aTable);
    if (!lView || !lView->model())
        return lTexts;
    // Row by row: in a table with 3 columns, cell (1,0) is the fourth entry.
    for (int lRow = 0; lRow < lView->model()->rowCount(); ++lRow)
        for (int lColumn = 0; lColumn < lView->model()->columnCount(); ++lColumn)
            lTexts << lView->model()->index(lRow, lColumn).data().toString();
    return lTexts;
}

// Every cell of a row.
QStringList rowTexts(QWidget *aRoot, const QString &aTable, int aRow)
{
    QStringList lTexts;
    auto *lView = find<QTableView>(aRoot, aTable);
    if (!lView || !lView->model())
        return lTexts;
    for (int lColumn = 0; lColumn < lView->model()->columnCount(); ++lColumn)
        lTexts << lView->model()->index(aRow, lColumn).data().toString();
    return lTexts;
}

int ageToday(const QDate &aBirth)
{
    const QDate lToday = QDate::currentDate();
    int lAge = lToday.year() - aBirth.year();
    // The birthday this year is built as the 1st of the birth month plus day−1 days, so 29
    // February becomes 1 March in a year without it. Example: born 2000-06-15 and checked on
    // 2024-06-14 gives 24, then 23, because the birthday is still ahead.
    if (QDate(lToday.year(), aBirth.month(), 1).addDays(aBirth.day() - 1) > lToday)
        --lAge;
    return lAge;
}

// Waits until every answer was used and no dialog is left open.
bool answered(const ModalBoxAnswerer &aAnswerer, int aTimeoutMs)
{
    // Polls until no answer is left and no modal widget is active; false once aTimeoutMs passes
    // first.
    return QTest::qWaitFor([&]() { return aAnswerer.pending() == 0 && !QApplication::activeModalWidget(); },
                           aTimeoutMs);
}


bool enrol(QWidget *aWindow, const Person &aPerson)
{
    // The page is looked up before the enrol click and stays the same widget through the save.
    QWidget *lPage = page(aWindow, MainWindow::AddPatientPage);
    return click(aWindow, QStringLiteral("enrolPatientButton")) && currentPage(aWindow) == MainWindow::AddPatientPage
           && enterPersonalDetails(lPage, aPerson) && click(lPage, QStringLiteral("saveButton"))
           && QTest::qWaitFor(
               [&]() {
                   // After saving, the page's "editingName" shows "Given Family" only once the
                   // patient is stored; up to 30 seconds are allowed.
                   return text(lPage, QStringLiteral("editingName")) == aPerson.given + QLatin1Char(' ') + aPerson.family;
               },
               30000);
}

QByteArray seenDialogs(const ModalBoxAnswerer &aAnswerer)
{
    // Each entry reads as class, quoted title, then text, and entries are joined by "; ".
    QStringList lSeen;
    for (const ModalBoxAnswerer::Seen &lDialog : aAnswerer.seen())
        lSeen << lDialog.className + QStringLiteral(" \"") + lDialog.title + QStringLiteral("\" ") + lDialog.text;
    return lSeen.join(QStringLiteral("; ")).toUtf8();
}

QStringList columnTexts(QWidget *aRoot, const QString &aTable, int aColumn)
{
    QStringList lTexts;
    auto *lView = find<QTableView>(aRoot, aTable);
    if (!lView || !lView->model())
        return lTexts;
    // aColumn is not checked either; a column out of range gives one empty string per row.
    for (int lRow = 0; lRow < lView->model()->rowCount(); ++lRow)
        lTexts << lView->model()->index(lRow, aColumn).data().toString();
    return lTexts;
}

} // namespace PracticeDay
