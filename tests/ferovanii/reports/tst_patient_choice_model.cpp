#include "reports/patient_choice_model.h"

#include <QtTest>

#include <algorithm>

// The reports dialog's patient box lists its entries as a case-insensitive sort proxy would
// order their texts; the model orders them itself, once, by folded texts.
class TestPatientChoiceModel : public QObject
{
    Q_OBJECT

private slots:
    void entriesStandAsACaseInsensitiveProxyOrdersThem()
    {
        // Letters whose folded form is not their lower case (final sigma, the Kelvin and
        // Ångström signs, capital sharp s), one without a simple folding (dotted capital I),
        // letters beyond 16 bits with and without case, equal texts in two cases, and
        // prefixes of one another.
        const QStringList lTexts{QString::fromUtf8("ΣΟΦΙΑ"),   QString::fromUtf8("σοφια"),  QString::fromUtf8("σοφιας"),
                                 QString::fromUtf8("ΣΟΦΙΑΣ"),  QString::fromUtf8("σοφιaς"), QString::fromUtf8("\u212Aate"),
                                 QStringLiteral("kate"),       QStringLiteral("Kate"),      QStringLiteral("KATE"),
                                 QString::fromUtf8("\u212Bsa"), QString::fromUtf8("åsa"),  QString::fromUtf8("Åsa"),
                                 QString::fromUtf8("Stra\u1E9Ee"), QString::fromUtf8("straße"), QStringLiteral("strasse"),
                                 QString::fromUtf8("İlkay"),   QStringLiteral("ilkay"),     QStringLiteral("Ilkay"),
                                 QString::fromUtf8("𐐀nn"),     QString::fromUtf8("𐐨nn"),    QString::fromUtf8("𝒜da"),
                                 QStringLiteral("\uE000da"),   QStringLiteral("Ada"),       QStringLiteral("ada"),
                                 QStringLiteral("Ad"),         QStringLiteral("ADA "),      QString(),
                                 QStringLiteral("[Born]"),     QStringLiteral("_x"),        QStringLiteral("~x")};
        std::vector<PatientChoiceModel::Choice> lChoices;
        for (int i = 0; i < lTexts.size(); ++i) {
            PatientChoiceModel::Choice lChoice;
            lChoice.id = i;
            lChoices.push_back(lChoice);
        }
        PatientChoiceModel lModel(nullptr);
        lModel.setChoices(lChoices, [&lTexts](const PatientChoiceModel::Choice &aChoice) {
            return lTexts.at(static_cast<int>(aChoice.id));
        });

        std::vector<int> lExpected(static_cast<std::size_t>(lTexts.size()));
        for (int i = 0; i < lTexts.size(); ++i)
            lExpected[static_cast<std::size_t>(i)] = i;
        std::stable_sort(lExpected.begin(), lExpected.end(), [&lTexts](int aLeft, int aRight) {
            return QString::compare(lTexts.at(aLeft), lTexts.at(aRight), Qt::CaseInsensitive) < 0;
        });
        QStringList lShown;
        QStringList lWanted;
        QCOMPARE(lModel.rowCount(), lTexts.size());
        for (int lRow = 0; lRow < lModel.rowCount(); ++lRow) {
            lShown << QString::number(lModel.data(lModel.index(lRow), Qt::UserRole).toLongLong());
            lWanted << QString::number(lExpected[static_cast<std::size_t>(lRow)]);
            QCOMPARE(lModel.data(lModel.index(lRow), Qt::DisplayRole).toString(),
                     lTexts.at(lExpected[static_cast<std::size_t>(lRow)]));
        }
        QCOMPARE(lShown, lWanted);
    }
};

QTEST_GUILESS_MAIN(TestPatientChoiceModel)
#include "tst_patient_choice_model.moc"
