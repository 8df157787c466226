#pragma once

#include <QDialog>
#include <QString>

// PLACEHOLDER for the practice details dialog, until administration is built.
class PracticeDetailsDialog : public QDialog
{
    Q_OBJECT
public:
    PracticeDetailsDialog(const QString &aCurrentOperator, const QString &aAdminPassword, const QString &aLanguage,
                          QWidget *parent = nullptr);

signals:
    void signal_DatabaseChanged();
};
