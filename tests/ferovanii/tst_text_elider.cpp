#include "shell_test_support.h"
#include "text_elider.h"

#include <QLabel>
#include <QSignalSpy>

class TstTextElider : public QObject
{
    Q_OBJECT

private slots:
    void fitsOrIsCutWithTheFullTextAsToolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short name fits") << QStringLiteral("Ann") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("long name is cut")
            << QStringLiteral("Dr Maximilian Alexander Fotheringham-Worthington the Third of Ballinasloe") << true;
    }

    void fitsOrIsCutWithTheFullTextAsToolTip()
    {
        QFETCH(QString, text);
        QFETCH(bool, cut);

        QWidget lWindow;
        QLabel *lLabel = new QLabel(&lWindow);
        lLabel->setGeometry(0, 0, 240, 20);
        lLabel->setToolTip(QStringLiteral("stale"));
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));

        TextElider *lElider = new TextElider(lLabel, Qt::ElideRight);
        QCOMPARE(lElider->parent(), lLabel);
        QSignalSpy lSpy(lElider, &TextElider::textChanged);
        lElider->setText(text);

        QCOMPARE(lSpy.count(), 1);
        const QString lShown = lSpy.first().first().toString();
        // 40 pixels stay free beside the text.
        QVERIFY(lLabel->fontMetrics().horizontalAdvance(lShown) <= lLabel->contentsRect().width() - 40);
        if (cut) {
            QVERIFY(lShown != text);
            QVERIFY(lShown.endsWith(QChar(0x2026)));
            QVERIFY(text.startsWith(lShown.left(lShown.size() - 1)));
            QCOMPARE(lLabel->toolTip(), text);
        } else {
            QCOMPARE(lShown, text);
            QCOMPARE(lLabel->toolTip(), QString());
        }
    }

    void aHiddenLabelUsesItsSizeHint()
    {
        QLabel lLabel(QStringLiteral("A reasonably long sizing text"));
        const QString lText = QStringLiteral("A reasonably long sizing text that goes on");
        TextElider *lOnLabel = new TextElider(&lLabel, Qt::ElideRight);
        QSignalSpy lSpy(lOnLabel, &TextElider::textChanged);
        lOnLabel->setText(lText);
        QCOMPARE(lSpy.count(), 1);
        const int lAvailable = lLabel.sizeHint().width() - lLabel.contentsMargins().left()
                               - lLabel.contentsMargins().right() - 40;
        QCOMPARE(lSpy.first().first().toString(),
                 lLabel.fontMetrics().elidedText(lText, Qt::ElideRight, lAvailable));
    }

    void aDeletedLabelIsLeftAlone()
    {
        QObject lOwner;
        QLabel *lLabel = new QLabel;
        TextElider lElider(lLabel, Qt::ElideRight);
        lElider.setParent(&lOwner);
        delete lLabel;
        QSignalSpy lSpy(&lElider, &TextElider::textChanged);
        lElider.setText(QStringLiteral("anything"));
        QCOMPARE(lSpy.count(), 0);
    }
};

FV_SHELL_TEST_MAIN(TstTextElider)
#include "tst_text_elider.moc"
