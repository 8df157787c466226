/*
 * Holds a person's name as title, given name and family name, with trimming through QString, a
 * joined display form and equality over all three fields.
 */
#include "model/name.h"

#include <QString>

namespace Veskar {

std::string trimmed(const std::string &aText)
{
    // Trims through QString, so Qt's whitespace rules apply, and these include Unicode spaces.
    return QString::fromStdString(aText).trimmed().toStdString();
}

// The family name comes first among the parameters, but the fields are stored as title, given,
// family.
Name::Name(std::string aFamilyName, std::string aGivenName, std::string aTitle)
    : mTitle(std::move(aTitle)), mGivenName(std::move(aGivenName)), mFamilyName(std::move(aFamilyName))
{
}

std::string Name::toString() const
{
    std::string lText;
    // Joins the parts with single spaces and skips empty ones, so there is no doubled or leading
    // space; if every part is empty the result is an empty string.
    for (const std::string *lPart : {&mTitle, &mGivenName, &mFamilyName}) {
        if (lPart->empty())
            continue;
        if (!lText.empty())
            lText += ' ';
        lText += *lPart;
    }
    return lText;
}

void Name::trimFields()
{
    mTitle = trimmed(mTitle);
    mGivenName = trimmed(mGivenName);
    mFamilyName = trimmed(mFamilyName);
}

bool Name::operator==(const Name &aOther) const
{
    return mTitle == aOther.mTitle && mGivenName == aOther.mGivenName && mFamilyName == aOther.mFamilyName;
}

} // namespace Veskar
