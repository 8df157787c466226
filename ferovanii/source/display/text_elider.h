#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

// Fits a text into a label, cutting it with an ellipsis when it is too wide; a cut text is
// shown in full in the label's tool tip. The owner connects textChanged to the label.
class TextElider : public QObject
{
    Q_OBJECT
public:
    // The label becomes the elider's parent.
    TextElider(QLabel *aLabel, Qt::TextElideMode aMode);

    QString fullText() const { return mFullText; }

public slots:
    void setText(const QString &aText);

signals:
    void textChanged(const QString &aElidedText);

protected:
    bool eventFilter(QObject *aWatched, QEvent *aEvent) override;

private:
    void elide();

    QPointer<QLabel> mLabel;
    // The label only as the sender of filtered events; never used as a label.
    QObject *mWatched;
    Qt::TextElideMode mMode;
    QString mFullText;
};
