/*
 * Checks, row by row, that ReportText::fileNamePart turns a person's name into one piece of a file
 * name: slashes, drive colons, wildcards, quotes, brackets, pipes and control characters each
 * become one underscore, while accents, blanks, apostrophes, hyphens and a single dot stay as
 * typed.
 */
#include "reports/report_text.h"

#include <QtTest>

class TestReportText : public QObject
{
    Q_OBJECT

private slots:
    void namesCannotLeaveTheFolderOrBreakTheFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("part");
        QTest::newRow("plain") << "Anna" << "Anna";
        QTest::newRow("accents and blanks kept") << QString::fromUtf8("Zoë Ann") << QString::fromUtf8("Zoë Ann");
        QTest::newRow("apostrophe and hyphen kept") << "O'Neil-Smith" << "O'Neil-Smith";
        QTest::newRow("slash") << "a/b" << "a_b";
        QTest::newRow("backslash") << "a\\b" << "a_b";
        QTest::newRow("parent folder") << "../../etc" << "____etc";
        // Dots become underscores two at a time: the run of four gives two, and in "../../etc"
        // each ".." and each slash gives one, four in all.
        QTest::newRow("dots in a run") << "a....b" << "a__b";
        QTest::newRow("a single dot kept") << "St. John" << "St. John";
        QTest::newRow("drive and wildcards") << "C:*?" << "C___";
        QTest::newRow("quotes, brackets, pipe") << "\"<x>|" << "__x__";
        QTest::newRow("control characters") << QString("a\tb\nc") + QChar(0x7F) << "a_b_c_";
    }

    void namesCannotLeaveTheFolderOrBreakTheFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, part);
        QCOMPARE(ReportText::fileNamePart(name), part);
    }
};

QTEST_GUILESS_MAIN(TestReportText)
#include "tst_report_text.moc"
