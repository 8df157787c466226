#pragma once

#include <QTableView>

// The table of a timeline report. Its horizontal header is named "ReportHeaderView", which
// the application style sheet gives the report tables' small bold header texts.
class ReportTableView : public QTableView
{
    Q_OBJECT
public:
    explicit ReportTableView(QWidget *parent = nullptr);
};
