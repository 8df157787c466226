/*
 * Tests TextElider, which is created on a QLabel and becomes its child. When given text, it emits
 * textChanged once with text cut to fit the label's width minus 40 pixels. When the text is cut,
 * it puts the full text in the label's tool tip, escaped if the label is plain text; otherwise it
 * clears the tool tip. A hidden label is measured by its size hint, and once the label is gone the
 * elider stays silent.
 */
#include "display/text_elider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

class TstTextElider : public QObject
{
    Q_OBJECT

private slots:
    // The empty row checks that nothing at all counts as fitting, and clears the tool tip as well.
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
        // A stale tool tip proves that text which fits clears it, rather than merely leaving it
        // unset.
        lLabel->setToolTip(QStringLiteral("stale"));
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));

        TextElider *lElider = new TextElider(lLabel, Qt::ElideRight);
        QCOMPARE(lElider->parent(), lLabel);
        // The spy is made before setText; one call must give exactly one emission.
        QSignalSpy lSpy(lElider, &TextElider::textChanged);
        lElider->setText(text);

        QCOMPARE(lSpy.count(), 1);
        const QString lShown = lSpy.first().first().toString();
        // 40 pixels stay free beside the text.
        QVERIFY(lLabel->fontMetrics().horizontalAdvance(lShown) <= lLabel->contentsRect().width() - 40);
        if (cut) {
            QVERIFY(lShown != text);
            // U+2026 is the single-character ellipsis.
            QVERIFY(lShown.endsWith(QChar(0x2026)));
            // With right elision, the shown text minus its ellipsis must be a prefix of the full
            // text.
            QVERIFY(text.startsWith(lShown.left(lShown.size() - 1)));
            QCOMPARE(lLabel->toolTip(), text);
        } else {
            QCOMPARE(lShown, text);
            QCOMPARE(lLabel->toolTip(), QString());
        }
    }

    // A label of plain text shows a name such as "<b>Ann</b>" as it stands; so does the tool
    // tip of its cut text, which would otherwise read the name as markup.
    void aPlainTextLabelsToolTipIsPlainToo()
    {
        QWidget lWindow;
        QLabel *lLabel = new QLabel(&lWindow);
        lLabel->setTextFormat(Qt::PlainText);
        lLabel->setGeometry(0, 0, 240, 20);
        lWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lWindow));
        TextElider *lElider = new TextElider(lLabel, Qt::ElideRight);
        const QString lText = QStringLiteral("<b>Ann</b> & <i>Maximilian</i> Fotheringham-Worthington of Ballinasloe");
        lElider->setText(lText);
        QVERIFY(!lLabel->toolTip().isEmpty());
        // Reading the tool tip as rich text and getting lText back shows that the tags and the &
        // were escaped.
        QTextDocument lShown;
        lShown.setHtml(lLabel->toolTip());
        QCOMPARE(lShown.toPlainText(), lText);
    }

    // The label is never shown, so its width comes from sizeHint, which is sized for the shorter
    // text it was created with. The expected string is Qt's own elision over that width minus the
    // margins and 40 pixels.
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

    // A label may die with its elider (its child) or before it (an elider given another
    // parent). Either way the label sends events from its destructor when it is no longer a
    // QLabel; the sanitizer build catches any use of it as one.
    void aDyingLabelIsLeftAlone_data()
    {
        QTest::addColumn<bool>("eliderElsewhere");
        QTest::addColumn<bool>("deleteWindow");
        QTest::newRow("label deleted, elider kept elsewhere") << true << false;
        QTest::newRow("label deleted with its elider") << false << false;
        QTest::newRow("window deleted with label and elider") << false << true;
    }

    void aDyingLabelIsLeftAlone()
    {
        QFETCH(bool, eliderElsewhere);
        QFETCH(bool, deleteWindow);

        // A second parent, on the stack, for the row where the elider is moved away from the
        // label.
        QObject lOwner;
        QWidget *lWindow = new QWidget;
        QLabel *lLabel = new QLabel(lWindow);
        lLabel->setGeometry(0, 0, 120, 20);
        TextElider *lElider = new TextElider(lLabel, Qt::ElideRight);
        // The elider writes its text back into the label, so a destroyed label still has a live
        // connection at the moment it dies.
        connect(lElider, &TextElider::textChanged, lLabel, &QLabel::setText);
        lElider->setText(QStringLiteral("Dr Maximilian Alexander Fotheringham-Worthington"));
        if (eliderElsewhere)
            lElider->setParent(&lOwner);
        lWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(lWindow));
        // Tells whether deleting the label also deleted the elider.
        QPointer<TextElider> lWatch(lElider);
        QSignalSpy lSpy(lElider, &TextElider::textChanged);

        // Deletes the label, either directly or as a child of its window.
        delete (deleteWindow ? lWindow : lLabel);
        // The elider survives only when it was moved to another parent.
        QCOMPARE(lWatch.isNull(), !eliderElsewhere);
        if (eliderElsewhere) {
            // Once its label is gone, setText emits nothing.
            lElider->setText(QStringLiteral("anything"));
            QCOMPARE(lSpy.count(), 0);
        }
        // The window has no parent, so it must be deleted by hand when it was not deleted above.
        if (!deleteWindow)
            delete lWindow;
    }
};

QTEST_MAIN(TstTextElider)
#include "tst_text_elider.moc"
