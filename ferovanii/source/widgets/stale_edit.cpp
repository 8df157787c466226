/*
 * Shows the modal question of a stale save and reports which of its two buttons the user chose.
 */
#include "stale_edit.h"

#include <QMessageBox>
#include <QPushButton>

namespace StaleEdit {

bool askReload(QWidget *aParent, const QString &aTitle, const QString &aText, const QString &aReload,
               const QString &aKeep)
{
    QMessageBox lBox(QMessageBox::Warning, aTitle, aText, QMessageBox::NoButton, aParent);
    QPushButton *lReload = lBox.addButton(aReload, QMessageBox::AcceptRole);
    QPushButton *lKeep = lBox.addButton(aKeep, QMessageBox::RejectRole);
    lBox.setDefaultButton(lReload);
    lBox.setEscapeButton(lKeep);
    // Escape, or closing the box, clicks lKeep, so only a click on lReload returns true.
    lBox.exec();
    return lBox.clickedButton() == lReload;
}

} // namespace StaleEdit
