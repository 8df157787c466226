#pragma once

#include <QRect>
#include <QString>

class QFileDialog;
class QWidget;

// The program's open, save and folder dialogs. Where the platform has no native one, the
// toolkit's own dialog is sized so that its detail view shows a backup's whole name with its
// size, type and "Date Modified", as far as the screen allows: at the toolkit's own size the
// name is cut in the middle and the date lies beyond the dialog's edge, though a user picks a
// backup by its date and time. The folder and the filter are passed on unchanged.
namespace FileDialogs {

// The chosen file, or empty when the user cancelled.
QString openFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder, const QString &aFilter);
// aProposed is a folder or a file name with its path; the toolkit asks before a file is replaced.
QString saveFileName(QWidget *aParent, const QString &aCaption, const QString &aProposed, const QString &aFilter);
// The chosen folder; only folders are listed.
QString existingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder);

// Sizes the columns of aDialog's detail view for the program's files when it is shown, and
// widens the dialog for them within the available area of the screen it is shown on. A
// native dialog is left as it is.
void fitToFiles(QFileDialog *aDialog);

// For tests: the area the dialogs are fitted into in place of the screen's; an invalid
// rectangle gives the screen's back.
void setScreenArea(const QRect &aArea);

} // namespace FileDialogs
