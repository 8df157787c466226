/*
 * Checks that point series stored as text are read back exactly or refused as a whole. For each
 * row a fresh test database is prepared, the model is initialised on it and a patient is added. A
 * result and a left-eye data row are then inserted with raw SQL, placing the same text in the
 * centre_raw and peripheral_smooth columns. getAllResultsBetweenDates, called with default dates,
 * reads the result back through the model, and both point lists are compared with the expected
 * points.
 */
#include "test_database.h"

#include "model/model.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <cmath>

using namespace Veskar;

// The single-token alias lets Q_DECLARE_METATYPE and QFETCH use the vector as a column type.
typedef std::vector<Point> Points;
Q_DECLARE_METATYPE(Points)

// The points of a stored eye come back exactly as they were written; a text that is not a
// list of "blue frequency" pairs separated by ";" fails the read instead of giving wrong points.
class TestModelResultPoints : public QObject
{
    Q_OBJECT

    Model *mModel = Model::instance();

private slots:
    void storedPointTextsAreReadExactlyOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Points>("points");
        QTest::newRow("empty") << "" << true << Points{};
        QTest::newRow("one pair") << "1 30" << true << Points{Point(1, 30)};
        QTest::newRow("pairs") << "1 30;2.5 25.25;-3 0" << true << Points{Point(1, 30), Point(2.5, 25.25), Point(-3, 0)};
        // Seventeen significant digits round-trip a double exactly, and exponents in either case
        // are accepted.
        QTest::newRow("seventeen digits and exponents")
            << "0.10000000000000001 1e-05;12345.678901234567 2.5E+20" << true
            << Points{Point(0.1, 1e-5), Point(12345.678901234567, 2.5e20)};
        // Parsing is strict: no trailing ';', no leading blank, exactly two numbers per pair, and
        // only '.' as the decimal sign.
        QTest::newRow("trailing separator") << "1 30;" << false << Points{};
        QTest::newRow("three numbers") << "1 30 4" << false << Points{};
        QTest::newRow("one number") << "1;2 3" << false << Points{};
        QTest::newRow("not a number") << "1 x" << false << Points{};
        QTest::newRow("leading blank") << " 1 30" << false << Points{};
        QTest::newRow("comma decimal") << "1,5 30" << false << Points{};
    }

    void storedPointTextsAreReadExactlyOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(Points, points);
        FvTest::TestDatabase lDb("points");
        QVERIFY2(lDb.isReady(), qPrintable(lDb.error()));
        QCOMPARE(mModel->initialise(false), 0);
        Patient lPatient;
        lPatient.setName(Name("Pointed", "Pat"));
        QCOMPARE(mModel->addThisPatient(lPatient, "op"), 0);
        QSqlQuery lQuery(lDb.connection());
        QVERIFY(lQuery.prepare("INSERT INTO results (patient_id, date_entry, time_entry) VALUES (?, '2024-05-01', '10:00')"
                               " RETURNING result_id"));
        lQuery.addBindValue(qlonglong(lPatient.pId()));
        QVERIFY2(lQuery.exec() && lQuery.next(), qPrintable(lQuery.lastError().text()));
        const qlonglong lId = lQuery.value(0).toLongLong();
        // Eye 0 is the row read back below as EyeLeft.
        QVERIFY(lQuery.prepare("INSERT INTO result_data (result_id, eye, centre_raw, peripheral_smooth) VALUES (?, 0, ?, ?)"));
        lQuery.addBindValue(lId);
        lQuery.addBindValue(text);
        lQuery.addBindValue(text);
        QVERIFY2(lQuery.exec(), qPrintable(lQuery.lastError().text()));

        std::vector<Result> lResults;
        // One unreadable text fails the whole read and leaves the output vector empty.
        const int lCode = mModel->getAllResultsBetweenDates(lPatient, EDate(), EDate(), lResults);
        QCOMPARE(lCode == 0, ok);
        if (!ok) {
            QVERIFY(lResults.empty());
            return;
        }
        QCOMPARE(lResults.size(), std::size_t(1));
        const ResultData *lData = lResults[0].getResultData(EyeLeft);
        QCOMPARE(lData->centreRawPoints(), points);
        QCOMPARE(lData->peripheralSmoothPoints(), points);
    }
};

QTEST_GUILESS_MAIN(TestModelResultPoints)
#include "tst_model_result_points.moc"
