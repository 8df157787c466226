/*
 * Replaces ResultPrinter's save dialog with a lambda that records each proposed path and, with
 * aViewer, routes file URLs to open(); the destructor undoes both.
 */
#include "report_seams.h"

#include <QDesktopServices>

ReportSeams::ReportSeams(bool aViewer)
    : mViewer(aViewer)
{
    ResultPrinter::setSaveDialog([this](const QString &aProposed) {
        proposed << aProposed;
        return mAcceptProposed ? aProposed : mAnswer;
    });
    if (mViewer)
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

ReportSeams::~ReportSeams()
{
    ResultPrinter::setSaveDialog(ResultPrinter::SaveDialog());
    if (mViewer)
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
