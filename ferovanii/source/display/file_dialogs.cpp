#include "display/file_dialogs.h"

#include "display/screen_fit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

namespace {

// The longest name the program gives a file it keeps: a backup's, the second of its second.
const char *const LongestName = "FerovanII_2000_12_28_23_59_59_2.backup";

// The toolkit's own words for a file's type in its file list, translated by the toolkit's
// translations (named here, so that the program's own translations do not take them up).
const char *const ToolkitContext = "QFileDialog";
const char *const ToolkitFileType = "%1 File";

// The detail view's columns, in the toolkit's order.
enum Column
{
    NameColumn,
    SizeColumn,
    TypeColumn,
    DateColumn,
    ColumnCount
};

// The width the view's items need to show aText whole, with a file's icon or without.
int itemWidth(const QAbstractItemView *aView, const QString &aText, bool aIcon)
{
    QStyleOptionViewItem lOption;
    lOption.initFrom(aView);
    lOption.font = aView->font();
    lOption.fontMetrics = QFontMetrics(lOption.font);
    lOption.text = aText;
    lOption.features = QStyleOptionViewItem::HasDisplay;
    if (aIcon) {
        const int lSmall = aView->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, aView);
        lOption.features |= QStyleOptionViewItem::HasDecoration;
        lOption.decorationSize = aView->iconSize().isValid() ? aView->iconSize() : QSize(lSmall, lSmall);
    }
    lOption.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    lOption.decorationPosition = QStyleOptionViewItem::Left;
    return aView->style()->sizeFromContents(QStyle::CT_ItemViewItem, &lOption, QSize(), aView).width();
}

// The suffix of the dialog's first name filter ("backup" of "Backup files(*.backup)"), else
// a backup's.
QString fileSuffix(const QFileDialog *aDialog)
{
    static const QRegularExpression sSuffix(QStringLiteral("\\*\\.(\\w+)"));
    for (const QString &lFilter : aDialog->nameFilters()) {
        const QRegularExpressionMatch lMatch = sSuffix.match(lFilter);
        if (lMatch.hasMatch())
            return lMatch.captured(1);
    }
    return QStringLiteral("backup");
}

QRect &screenArea()
{
    static QRect sArea;
    return sArea;
}

// Fits the dialog each time it is shown, once its layout has given every part its size.
class FileDialogFit : public QObject
{
public:
    explicit FileDialogFit(QFileDialog *aDialog)
        : QObject(aDialog)
        , mDialog(aDialog)
    {
        aDialog->installEventFilter(this);
    }

    bool eventFilter(QObject *aWatched, QEvent *aEvent) override
    {
        if (aWatched == mDialog && aEvent->type() == QEvent::Show)
            fit();
        return false;
    }

private:
    void fit();

    QFileDialog *mDialog;
};

void FileDialogFit::fit()
{
    QTreeView *lView = mDialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (lView == nullptr || lView->header()->count() < ColumnCount)
        return;
    // What the toolkit's file model shows in each column, at its longest for the program's files.
    const QLocale lSystem = QLocale::system();
    QString lSamples[ColumnCount];
    lSamples[NameColumn] = QLatin1String(LongestName);
    lSamples[SizeColumn] = lSystem.formattedDataSize(Q_INT64_C(1073731824));
    lSamples[TypeColumn] = QCoreApplication::translate(ToolkitContext, ToolkitFileType).arg(fileSuffix(mDialog));
    lSamples[DateColumn] = lSystem.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    QHeaderView *lHeader = lView->header();
    // A little room beside the text, so that the columns do not read as one.
    const int lGap = lView->fontMetrics().averageCharWidth();
    int lColumns = 0;
    for (int lColumn = 0; lColumn < ColumnCount; ++lColumn) {
        const int lWidth
            = std::max(lHeader->sectionSizeHint(lColumn), itemWidth(lView, lSamples[lColumn], lColumn == NameColumn)) + lGap;
        lHeader->resizeSection(lColumn, lWidth);
        lColumns += lWidth;
    }
    // Room for the vertical scroll bar that a longer list brings.
    const int lScrollBar = lView->verticalScrollBar()->isVisible()
                               ? 0
                               : lView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lView);
    const int lMissing = lColumns + lScrollBar - lView->viewport()->width();
    if (lMissing <= 0)
        return;
    // The frame, where the platform knows it already, must fit as well.
    QRect lWanted = mDialog->frameGeometry();
    const QSize lBorders = lWanted.size() - mDialog->size();
    lWanted.setWidth(lWanted.width() + lMissing);
    // Still centred where the toolkit placed it.
    lWanted.moveLeft(lWanted.left() - lMissing / 2);
    const QRect lArea = screenArea().isValid() ? screenArea() : availableScreenArea(lWanted.center());
    const QRect lFitted = fittedInto(lWanted, lArea);
    mDialog->resize(lFitted.size() - lBorders);
    mDialog->move(lFitted.topLeft());
}

} // namespace

namespace FileDialogs {

void fitToFiles(QFileDialog *aDialog)
{
    if (aDialog)
        new FileDialogFit(aDialog);
}

void setScreenArea(const QRect &aArea)
{
    screenArea() = aArea;
}

QString openFileName(QWidget *aParent, const QString &aCaption, const QString &aFolder, const QString &aFilter)
{
    QFileDialog lDialog(aParent, aCaption, aFolder, aFilter);
    lDialog.setFileMode(QFileDialog::ExistingFile);
    fitToFiles(&lDialog);
    return lDialog.exec() == QDialog::Accepted ? lDialog.selectedFiles().value(0) : QString();
}

QString saveFileName(QWidget *aParent, const QString &aCaption, const QString &aProposed, const QString &aFilter)
{
    QFileDialog lDialog(aParent, aCaption, aProposed, aFilter);
    lDialog.setAcceptMode(QFileDialog::AcceptSave);
    lDialog.setFileMode(QFileDialog::AnyFile);
    fitToFiles(&lDialog);
    return lDialog.exec() == QDialog::Accepted ? lDialog.selectedFiles().value(0) : QString();
}

QString existingFolder(QWidget *aParent, const QString &aCaption, const QString &aFolder)
{
    QFileDialog lDialog(aParent, aCaption, aFolder);
    lDialog.setFileMode(QFileDialog::Directory);
    lDialog.setOption(QFileDialog::ShowDirsOnly);
    fitToFiles(&lDialog);
    return lDialog.exec() == QDialog::Accepted ? lDialog.selectedFiles().value(0) : QString();
}

} // namespace FileDialogs
