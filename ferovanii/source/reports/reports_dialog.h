#pragma once

#include <QDialog>
#include <QString>

// PLACEHOLDER for the reports dialog, until the reports are built.
class ReportsDialog : public QDialog
{
    Q_OBJECT
public:
    ReportsDialog(const QString &aOperatorName, QWidget *parent = nullptr);
};
