#include "model/operator.h"

#include <QString>
#include <QVector>

namespace Veskar {

namespace {

QString normalised(const std::string &aName)
{
    // The format characters go first: what they stood between may then compose.
    QString lShown;
    for (const uint lCode : QString::fromStdString(aName).toUcs4())
        if (QChar::category(lCode) != QChar::Other_Format)
            lShown += QString::fromUcs4(&lCode, 1);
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

} // namespace Veskar
