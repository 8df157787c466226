// Saving a result while the connection to the server breaks during the commit (a proxy
// between the desk and the server loses it): the screen says what the database holds, and
// pressing Save again never stores the result twice.
#include "modal_box_answerer.h"
#include "model_through_proxy.h"
#include "shell_test_support.h"
#include "testing_screen.h"

#include "model/model.h"
#include "model/mp_test_driver.h"

#include <QSqlQuery>
#include <QtTest>

namespace {

const QString SavedStatus = QStringLiteral("Test result saved successfully");

} // namespace

class TstTestingFormLostCommit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Veskar::MPTestDriver::setManual(true); }

    void theScreenSaysWhatTheDatabaseHolds_data()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("thenUnreachable");
        // Empty: no box, the result is saved at the first press.
        QTest::addColumn<QString>("box");
        QTest::newRow("the answer to the commit is lost") << int(FvTest::CommitProxy::AnswerLost) << false << QString();
        QTest::newRow("the commit never arrives")
            << int(FvTest::CommitProxy::CommitLost) << false << QStringLiteral("The result was not saved to the database. Error 2.");
        QTest::newRow("the database cannot be asked")
            << int(FvTest::CommitProxy::AnswerLost) << true
            << QStringLiteral("The connection to the database was lost while the result was saved, so it is not known whether it "
                              "was saved. Save it again once the database can be reached: it will not be stored twice.");
    }
    void theScreenSaysWhatTheDatabaseHolds()
    {
        QFETCH(int, loss);
        QFETCH(bool, thenUnreachable);
        QFETCH(QString, box);
        TestingScreen lScreen(QStringLiteral("lostcommit"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Lost"));
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), thenUnreachable);
        {
            ModalBoxAnswerer lAnswerer;
            if (!box.isEmpty())
                lAnswerer.pressButton(QMessageBox::Ok);
            lScreen.button("saveDataButton")->click();
            TestingScreen::deliver();
            QVERIFY(lThrough.proxy().hasActed());
            if (box.isEmpty()) {
                QCOMPARE(lAnswerer.seen().size(), 0);
                QCOMPARE(lScreen.status(), SavedStatus);
            } else {
                QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Error saving the result")});
                QCOMPARE(lAnswerer.seen().value(0).text, box);
                QVERIFY(lScreen.button("saveDataButton")->isEnabled());
            }
        }
        lThrough.proxy().setRefusing(false);
        if (!box.isEmpty()) {
            // The user saves again, as the box asks.
            ModalBoxAnswerer lAnswerer;
            lScreen.button("saveDataButton")->click();
            TestingScreen::deliver();
            QCOMPARE(lAnswerer.seen().size(), 0);
            QCOMPARE(lScreen.status(), SavedStatus);
        }
        QCOMPARE(TestingScreen::storedResults(lPatient).size(), std::size_t(1));
        QCOMPARE(lScreen.text("rightTestsPerformed"), QStringLiteral("1"));
        QVERIFY(!lScreen.button("saveDataButton")->isEnabled());
    }

    // The user discards a result whose save had an outcome that could not be told, here by
    // leaving the screen. When that save was stored after all, the screen says so and the
    // result is among the patient's results; when it still cannot be told, it says that; a
    // save that was not stored needs no word, and its commit can no longer arrive.
    void discardingAResultOfAnUntoldSaveTellsWhatBecameOfIt_data()
    {
        QTest::addColumn<int>("loss");
        QTest::addColumn<bool>("reachable"); // the database can be asked when the result is discarded
        QTest::addColumn<QString>("title");  // empty: no word
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("it was stored after all")
            << int(FvTest::CommitProxy::AnswerLost) << true << QStringLiteral("Result Saved")
            << QStringLiteral("The earlier save of this result was stored") << 1;
        QTest::newRow("its commit was held back") << int(FvTest::CommitProxy::CommitHeld) << true << QString() << QString() << 0;
        QTest::newRow("the database still cannot be asked")
            << int(FvTest::CommitProxy::AnswerLost) << false << QStringLiteral("Error saving the result")
            << QStringLiteral("It is still not known whether the earlier save of this result was stored, as the database "
                              "cannot be reached. Look for it among the patient's results once it can.")
            << 1;
    }
    void discardingAResultOfAnUntoldSaveTellsWhatBecameOfIt()
    {
        QFETCH(int, loss);
        QFETCH(bool, reachable);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, stored);
        TestingScreen lScreen(QStringLiteral("untolddiscard"));
        QVERIFY(lScreen.isReady());
        const Veskar::FerovanPid lPatient = TestingScreen::addPatient(QStringLiteral("Untold"));
        FvTest::ModelThroughProxy lThrough;
        QVERIFY(lThrough.isReady());
        QVERIFY(lScreen.open(lPatient));
        QVERIFY(lScreen.runTest(true));

        lThrough.proxy().arm(FvTest::CommitProxy::Loss(loss), true);
        {
            ModalBoxAnswerer lAnswerer;
            lAnswerer.pressButton(QMessageBox::Ok);
            lScreen.button("saveDataButton")->click();
            QTRY_COMPARE(lAnswerer.pending(), 0);
            QCOMPARE(lAnswerer.seenTitles(), QStringList{QStringLiteral("Error saving the result")});
        }
        lThrough.proxy().setRefusing(!reachable);
        QSignalSpy lPages(&lScreen.form(), &TestingForm::signal_RequestPageSwitch);
        {
            ModalBoxAnswerer lAnswerer;
            lAnswerer.pressButtonText(QStringLiteral("Discard"));
            QStringList lTitles{QStringLiteral("Test Data Not Saved")};
            if (!title.isEmpty()) {
                lAnswerer.pressButton(QMessageBox::Ok);
                lTitles << title;
            }
            lScreen.button("backToHomeButton")->click();
            TestingScreen::deliver();
            QCOMPARE(lAnswerer.seenTitles(), lTitles);
            QCOMPARE(lAnswerer.unexpected(), 0);
            if (!title.isEmpty())
                QCOMPARE(lAnswerer.seen().value(1).text, text);
        }
        QCOMPARE(lPages.count(), 1);
        QCOMPARE(lScreen.form().storedResultCount(), reachable ? stored : 0);

        // A held commit sent on now stores nothing: its session was ended.
        lThrough.proxy().setRefusing(false);
        lThrough.proxy().release();
        QSqlQuery lSql(lScreen.fixture().database().connection());
        QTRY_VERIFY(lSql.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database()"
                                             " AND state = 'idle in transaction'"))
                    && lSql.next() && lSql.value(0).toInt() == 0);
        QCOMPARE(int(TestingScreen::storedResults(lPatient).size()), stored);
    }
};

FV_SHELL_TEST_MAIN(TstTestingFormLostCommit)
#include "tst_testing_form_lost_commit.moc"
