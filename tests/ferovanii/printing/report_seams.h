#pragma once

#include "printing/result_printer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Stands in for the save dialog and the desktop's PDF viewer while it lives: the dialog
// answers with a chosen path (empty: cancelled) and records the path it proposed; the viewer
// records what it was asked to open. Without a viewer (aViewer false) opening fails, as on a
// desktop without a PDF viewer.
class ReportSeams : public QObject
{
    Q_OBJECT
public:
    explicit ReportSeams(bool aViewer = true);
    ~ReportSeams() override;

    // A message's text as a reader sees it: without the invisible break opportunities that let
    // a long path wrap in the box.
    static QString asRead(QString aText) { return aText.remove(QChar(0x200b)); }

    void answer(const QString &aPath) { mAnswer = aPath; }
    // Answers with the path the dialog proposed, as a user who confirms it.
    void acceptProposed() { mAcceptProposed = true; }

    QStringList proposed;
    QList<QUrl> opened;

public slots:
    void open(const QUrl &aUrl) { opened << aUrl; }

private:
    QString mAnswer;
    bool mAcceptProposed = false;
    bool mViewer;
};
