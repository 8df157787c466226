#include "model/operator.h"

#include "sql_text.h"

#include <QString>
#include <QVector>

namespace Veskar {

namespace {

// What an operator whose name shows nothing is stored as: every name in the list must be
// visible.
const char *const UnnamedOperator = "Unnamed operator";

QString normalised(const std::string &aName)
{
    // NUL (which the database cannot store) and the format characters go first: what they
    // stood between may then compose.
    QString lShown;
    for (const uint lCode : QString::fromStdString(aName).toUcs4())
        if (lCode != 0 && QChar::category(lCode) != QChar::Other_Format)
            lShown += codePointText(lCode);
    return lShown.normalized(QString::NormalizationForm_C).trimmed();
}

} // namespace

std::string Operator::normalisedName(const std::string &aName)
{
    return normalised(aName).toStdString();
}

std::string Operator::nameKey(const std::string &aName)
{
    return normalised(aName).toCaseFolded().toStdString();
}

std::string Operator::numberedName(const std::string &aName, int aNumber)
{
    std::string lName = normalisedName(aName);
    if (lName.empty())
        lName = UnnamedOperator;
    return aNumber <= 1 ? lName : lName + " (" + std::to_string(aNumber) + ")";
}

} // namespace Veskar
