#include "admin_test_support.h"
#include "model_fixture.h"
#include "shell_test_support.h"

#include "administration/audit_list_model.h"
#include "administration/audit_viewer_dialog.h"
#include "display/screen_fit.h"

#include "model/model.h"

#include <QDateTime>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// The texts of a column, top to bottom as the view shows them.
QStringList column(AuditViewerDialog &aViewer, int aColumn)
{
    QAbstractItemModel *lModel = aViewer.findChild<QTableView *>(QStringLiteral("tableView"))->model();
    QStringList lTexts;
    for (int lRow = 0; lRow < lModel->rowCount(); ++lRow)
        lTexts << lModel->index(lRow, aColumn).data().toString();
    return lTexts;
}

void notifyFromAnotherThread(AuditViewerDialog &aViewer, int aHint)
{
    std::thread lThread([&aViewer, aHint]() {
        Veskar::DatabaseChangeEvent lEvent(aHint);
        aViewer.changeEventHandler(lEvent);
    });
    lThread.join();
}

// Hears the model's audit notices, on the model's own thread.
class AuditNoticeProbe : public Veskar::EventListener<Veskar::DatabaseChangeEvent>
{
public:
    void changeEventHandler(Veskar::DatabaseChangeEvent &aEvent) override
    {
        if (aEvent.getChangeHint() == Veskar::DatabaseChangeEvent::AuditChanged)
            heard = true;
    }
    std::atomic<bool> heard{false};
};

} // namespace

// The audit log viewer: the trail newest first, reloads on audit changes only, sorting, and
// the window's place kept between openings.
class TstAuditViewer : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModelFixture> mFixture;

private slots:
    void init()
    {
        FvShellTest::clearSettings();
        mFixture.reset(new ModelFixture(QStringLiteral("audit")));
        QVERIFY(mFixture->isReady());
    }
    void cleanup() { mFixture.reset(); }

    void anEmptyTrailShowsTheFourTitles()
    {
        AuditViewerDialog lViewer;
        QTRY_VERIFY(lViewer.sourceModel());
        QCOMPARE(lViewer.sourceModel()->rowCount(), 0);
        QCOMPARE(lViewer.sourceModel()->columnCount(), 4);
        QStringList lTitles;
        for (int i = 0; i < 4; ++i)
            lTitles << lViewer.sourceModel()->headerData(i, Qt::Horizontal).toString();
        QCOMPARE(lTitles, (QStringList{"Date and Time", "Entry", "Database Response", "Operator"}));
        QCOMPARE(lViewer.windowTitle(), QStringLiteral("Audit Log"));
        QCOMPARE(lViewer.windowModality(), Qt::WindowModal);
        QVERIFY(lViewer.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(lViewer.windowFlags() & Qt::WindowContextHelpButtonHint));
    }

    // Entries of one second come in one order, the later entry first, like a later second.
    void theTrailStartsNewestFirstAndSortsByDateAndTime()
    {
        QVERIFY(mFixture->exec(QStringLiteral(
            "INSERT INTO audit_log (time, value, database_response, operator_name) VALUES"
            " ('2024-12-31 23:59:59', 'b', 'OK', 'zed'), ('2025-01-02 09:00:00', 'c', 'OK', 'Ann'),"
            " ('2025-01-02 09:00:00', 'd', 'Failed: x', 'bob'), ('2025-01-10 08:00:00', 'e', 'OK', 'Cid'),"
            " ('2024-02-01 10:00:00', 'a', 'OK', 'amy')")));
        AuditViewerDialog lViewer;
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 5);
        auto *lTable = lViewer.findChild<QTableView *>(QStringLiteral("tableView"));
        QCOMPARE(lTable->horizontalHeader()->sortIndicatorSection(), 0);
        QCOMPARE(lTable->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(column(lViewer, 1).join(QString()), QStringLiteral("edcba"));
        // The read itself is newest first, with entries of one second by entry.
        QStringList lRead;
        for (int lRow = 0; lRow < 5; ++lRow)
            lRead << lViewer.sourceModel()->index(lRow, 1).data().toString();
        QCOMPARE(lRead.join(QString()), QStringLiteral("edcba"));

        const QVariant lTime = lViewer.sourceModel()->index(0, 0).data();
        QCOMPARE(lTime.type(), QVariant::DateTime);
        QCOMPARE(lTime.toDateTime(), QDateTime(QDate(2025, 1, 10), QTime(8, 0), Qt::LocalTime));
        QCOMPARE(lViewer.sourceModel()->index(0, 0).data(AuditListModel::SortRole), lTime);
        QCOMPARE(lViewer.sourceModel()->index(1, 2).data().toString(), QStringLiteral("Failed: x"));
        QCOMPARE(lViewer.sourceModel()->index(0, 3).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(lViewer.sourceModel()->flags(lViewer.sourceModel()->index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!lViewer.sourceModel()->index(5, 0).data().isValid());

        // By date and time, not by the text shown: 31/12/2024 before 02/01/2025; entries of one
        // second keep the order they were read in.
        lTable->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(lViewer, 1).join(QString()), QStringLiteral("abdce"));
        // Text columns ignore case.
        lTable->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(column(lViewer, 3), (QStringList{"amy", "Ann", "bob", "Cid", "zed"}));
    }

    // The time of an entry in the locale's short date, always with the whole year, and its
    // short time of day.
    void theTimeOfAnEntryHasTheWholeYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("C") << QLocale::c() << "10 Jan 2025 08:05:00";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "10/01/2025 08:05";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1/10/2025 8:05 AM";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "10.01.2025 08:05";
    }
    void theTimeOfAnEntryHasTheWholeYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        const QLocale lBefore;
        QLocale::setDefault(locale);
        const auto lRestore = qScopeGuard([lBefore] { QLocale::setDefault(lBefore); });
        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (time, value) VALUES ('2025-01-10 08:05:00', 'e')")));
        AuditViewerDialog lViewer;
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 1);
        auto *lTable = lViewer.findChild<QTableView *>(QStringLiteral("tableView"));
        auto *lDelegate = qobject_cast<QStyledItemDelegate *>(lTable->itemDelegate());
        QVERIFY(lDelegate);
        QCOMPARE(lDelegate->displayText(lTable->model()->index(0, 0).data(), lTable->locale()), shown);
        // The other columns as the standard delegate writes them.
        QCOMPARE(lDelegate->displayText(lTable->model()->index(0, 1).data(), lTable->locale()), QStringLiteral("e"));
    }

    void anAuditChangeFromTheModelsThreadReloads()
    {
        AuditViewerDialog lViewer;
        QTRY_VERIFY(lViewer.sourceModel());
        QSignalSpy lReset(lViewer.sourceModel(), &QAbstractItemModel::modelReset);
        QSignalSpy lInserted(lViewer.sourceModel(), &QAbstractItemModel::rowsInserted);
        QTRY_COMPARE(lReset.count(), 1); // the first load

        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (value) VALUES ('by hand')")));
        // Other notices read nothing: whatever they asked of the GUI thread has been done once
        // the events posted to it are delivered.
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::PatientAdded);
        notifyFromAnotherThread(lViewer, 2);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lViewer.sourceModel()->rowCount(), 0);
        QCOMPARE(lReset.count() + lInserted.count(), 1);
        // The audit notice reads: the entry comes once, by a whole reload or added in its place.
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lReset.count() - 1 + lInserted.count(), 1);

        // A real write reaches the viewer through the model library, also while it is hidden.
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 2);
        QCOMPARE(column(lViewer, 1).first(), QStringLiteral("Add operator Ann"));
    }

    // What is new is added in its place, not read with the whole trail again: a later entry
    // at the top, an entry dated before others (a write begun earlier) among them, and one
    // whose number was skipped while its write was still open on another desk.
    void newEntriesAreAddedInTheirPlace()
    {
        QVERIFY(mFixture->exec(QStringLiteral(
            "INSERT INTO audit_log (audit_id, time, value) VALUES (1, '2025-01-02 09:00:00', 'a'),"
            " (2, '2025-01-03 09:00:00', 'c'), (4, '2025-01-05 09:00:00', 'e');"
            " SELECT setval('audit_log_audit_id_seq', 4)")));
        AuditViewerDialog lViewer;
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 3);
        QSignalSpy lResets(lViewer.sourceModel(), &QAbstractItemModel::modelReset);
        QSignalSpy lInserts(lViewer.sourceModel(), &QAbstractItemModel::rowsInserted);

        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (time, value) VALUES ('2025-01-06 09:00:00', 'f'),"
                                              " ('2025-01-02 12:00:00', 'b')")));
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 5);
        QCOMPARE(column(lViewer, 1).join(QString()), QStringLiteral("fecba"));

        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (audit_id, time, value) VALUES (3, '2025-01-04 09:00:00', 'd')")));
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 6);
        QCOMPARE(column(lViewer, 1).join(QString()), QStringLiteral("fedcba"));
        // The model's own rows are in the trail's order too, newest first.
        QStringList lRead;
        for (int lRow = 0; lRow < 6; ++lRow)
            lRead << lViewer.sourceModel()->index(lRow, 1).data().toString();
        QCOMPARE(lRead.join(QString()), QStringLiteral("fedcba"));
        QCOMPARE(lResets.count(), 0);
        QCOMPARE(lInserts.count(), 3);

        // Nothing new: nothing changes, once the read the notice asked for is done.
        QSignalSpy lAsked(&lViewer, &AuditViewerDialog::signal_UpdateFromDatabase);
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QCOMPARE(lAsked.count(), 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(lResets.count(), 0);
        QCOMPARE(lInserts.count(), 3);
    }

    // A restore replaces the trail: what was listed after the backup goes, the restore's own
    // entry comes.
    void aRestoredTrailIsReadAgain()
    {
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Ann"), true));
        QTemporaryDir lFolder;
        const QString lFile = lFolder.filePath(QStringLiteral("trail.backup"));
        QCOMPARE(Veskar::Model::instance()->backupDb("Ann", lFile.toStdString()), 0);
        AuditViewerDialog lViewer;
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Bob"), true));
        QTRY_VERIFY(column(lViewer, 1).contains(QStringLiteral("Add operator Bob")));

        QCOMPARE(Veskar::Model::instance()->restoreDb("Ann", lFile.toStdString()), 0);
        QTRY_VERIFY(!column(lViewer, 1).filter(QStringLiteral("Restore from")).isEmpty());
        QVERIFY(!column(lViewer, 1).contains(QStringLiteral("Add operator Bob")));
        QVERIFY(column(lViewer, 1).contains(QStringLiteral("Add operator Ann")));
    }

    // Changes reported before the GUI thread gets to them are read together, once.
    void changesBeforeTheReadAreReadOnce()
    {
        AuditViewerDialog lViewer;
        QTRY_VERIFY(lViewer.sourceModel());
        QSignalSpy lAsked(&lViewer, &AuditViewerDialog::signal_UpdateFromDatabase);
        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (value) VALUES ('one'), ('two')")));
        for (int i = 0; i < 3; ++i)
            notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QCOMPARE(lAsked.count(), 1);
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 2);
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QCOMPARE(lAsked.count(), 2);
    }

    // Sizing the columns waits while the viewer is hidden and is done when it is shown.
    void aHiddenViewerSizesItsColumnsWhenShown()
    {
        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (value) VALUES ('short')")));
        AuditViewerDialog lViewer;
        lViewer.show();
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 1);
        auto *lTable = lViewer.findChild<QTableView *>(QStringLiteral("tableView"));
        const int lShortWidth = lTable->columnWidth(AuditListModel::EntryColumn);
        lViewer.close();

        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (value) VALUES ('%1')").arg(QString(200, QLatin1Char('w')))));
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 2);
        QCOMPARE(lTable->columnWidth(AuditListModel::EntryColumn), lShortWidth);

        lViewer.show();
        QVERIFY(lTable->columnWidth(AuditListModel::EntryColumn)
                >= lTable->fontMetrics().horizontalAdvance(QString(200, QLatin1Char('w'))));
    }

    // A trail replaced under the viewer (a restore) may bring other texts under numbers it
    // has listed: the columns are sized to the new texts, not to what was measured before.
    void aReplacedTrailSizesItsColumnsAnew()
    {
        QVERIFY(mFixture->exec(QStringLiteral("INSERT INTO audit_log (audit_id, value) VALUES (1, 'short')")));
        AuditViewerDialog lViewer;
        lViewer.show();
        QTRY_COMPARE(lViewer.sourceModel()->rowCount(), 1);
        auto *lTable = lViewer.findChild<QTableView *>(QStringLiteral("tableView"));
        const QString lLong(200, QLatin1Char('w'));
        QVERIFY(lTable->columnWidth(AuditListModel::EntryColumn) < lTable->fontMetrics().horizontalAdvance(lLong));

        QVERIFY(mFixture->exec(QStringLiteral("TRUNCATE audit_log; INSERT INTO audit_log (audit_id, value) VALUES (1, '%1')").arg(lLong)));
        notifyFromAnotherThread(lViewer, Veskar::DatabaseChangeEvent::AuditChanged);
        QTRY_COMPARE(column(lViewer, AuditListModel::EntryColumn), QStringList{lLong});
        QTRY_VERIFY(lTable->columnWidth(AuditListModel::EntryColumn) >= lTable->fontMetrics().horizontalAdvance(lLong));
    }

    void theListenerIsInsertedOnceAndRemovedWithTheViewer()
    {
        auto &lListeners = Veskar::Model::instance()->databaseChangeListeners;
        const std::size_t lBefore = lListeners.size();
        {
            AuditViewerDialog lViewer;
            QCOMPARE(lListeners.count(&lViewer), std::size_t(1));
            QCOMPARE(lListeners.size(), lBefore + 1);
        }
        QCOMPARE(lListeners.size(), lBefore);
        // Writes after the viewer has gone reach no dangling listener: the audit notice that
        // the viewer would reload on is sent to every listener there is, then the probe is
        // taken out again, which waits for that round of notices to end.
        AuditNoticeProbe lProbe;
        lListeners.insert(&lProbe);
        QVERIFY(ModelFixture::addOperator(QStringLiteral("Bob"), true));
        QTRY_VERIFY(lProbe.heard);
        lListeners.erase(&lProbe);
    }

    void theWindowReopensWhereAndAsItWasClosed_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Close button") << true;
        QTest::newRow("Escape") << false;
    }
    void theWindowReopensWhereAndAsItWasClosed()
    {
        QFETCH(bool, byButton);
        AuditViewerDialog lViewer;
        lViewer.show();
        // The first place and size, as far as the screen holds them with the window's frame.
        const QSize lBorders = lViewer.frameGeometry().size() - lViewer.size();
        const QRect lFirst = fittedInto(QRect(QPoint(0, 0), QSize(500, 900) + lBorders),
                                        availableScreenArea(QPoint(0, 0)));
        QCOMPARE(lViewer.frameGeometry(), lFirst);

        lViewer.move(30, 40);
        lViewer.resize(640, 480);
        if (byButton)
            lViewer.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        else
            QTest::keyClick(&lViewer, Qt::Key_Escape);
        QVERIFY(lViewer.isHidden());
        QSettings lSettings;
        QCOMPARE(lSettings.value(QStringLiteral("auditviewer.dx")).toInt(), 640);
        QCOMPARE(lSettings.value(QStringLiteral("auditviewer.dy")).toInt(), 480);

        lViewer.show();
        QCOMPARE(lViewer.size(), QSize(640, 480));
        QCOMPARE(lViewer.pos(), QPoint(30, 40));
    }

    // The viewer blocks the main window: whatever place and size were kept, it opens inside
    // the screen's free area, its Close button within reach.
    void theWindowOpensOnTheScreen_data()
    {
        QTest::addColumn<QRect>("kept"); // x, y, width, height as stored; null: nothing stored
        QTest::newRow("nothing kept: 500 x 900") << QRect();
        QTest::newRow("on a screen since removed, to the right") << QRect(3000, 100, 640, 480);
        QTest::newRow("left of and above the screen") << QRect(-900, -700, 640, 480);
        QTest::newRow("taller and wider than the screen") << QRect(10, 10, 4000, 3000);
        QTest::newRow("its bottom under the screen's") << QRect(50, 400, 640, 480);
    }
    void theWindowOpensOnTheScreen()
    {
        QFETCH(QRect, kept);
        if (!kept.isNull()) {
            QSettings lSettings;
            lSettings.setValue(QStringLiteral("auditviewer.x"), kept.x());
            lSettings.setValue(QStringLiteral("auditviewer.y"), kept.y());
            lSettings.setValue(QStringLiteral("auditviewer.dx"), kept.width());
            lSettings.setValue(QStringLiteral("auditviewer.dy"), kept.height());
        }
        const QRect lArea = availableScreenArea(QPoint(0, 0));
        QVERIFY(lArea.isValid());
        if (lArea.height() >= 900)
            QSKIP("the first size fits this screen; the test needs a lower one (offscreen: 600)");
        AuditViewerDialog lViewer;
        lViewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lViewer));
        const QRect lFrame = lViewer.frameGeometry();
        QVERIFY2(lArea.contains(lFrame), qPrintable(QStringLiteral("viewer at %1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(lFrame.x()).arg(lFrame.y())
                                                        .arg(lFrame.width()).arg(lFrame.height())
                                                        .arg(lArea.width()).arg(lArea.height())));
        auto *lClose = lViewer.findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(lArea.contains(QRect(lClose->mapToGlobal(QPoint(0, 0)), lClose->size())));
        lViewer.close();
    }

    void aLanguageChangeTranslatesTheTitles()
    {
        AuditViewerDialog lViewer;
        {
            FvAdminTest::German lGerman;
            QVERIFY(lGerman.isInstalled());
            QCOMPARE(lViewer.sourceModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Datum und Uhrzeit"));
            QCOMPARE(lViewer.windowTitle(), QStringLiteral("Prüfprotokoll"));
        }
        QCOMPARE(lViewer.sourceModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date and Time"));
    }
};

FV_SHELL_TEST_MAIN(TstAuditViewer)
#include "tst_audit_viewer.moc"
