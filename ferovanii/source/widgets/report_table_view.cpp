/*
 * Names the horizontal header so that the style sheet can style it.
 */
#include "report_table_view.h"

#include <QHeaderView>

ReportTableView::ReportTableView(QWidget *parent)
    : QTableView(parent)
{
    horizontalHeader()->setObjectName(QStringLiteral("ReportHeaderView"));
}
