#pragma once

#include <string>
#include <utility>

namespace Veskar {

// A person's name; all texts UTF-8.
class Name
{
public:
    Name() = default;
    Name(std::string aFamilyName, std::string aGivenName, std::string aTitle = std::string());

    const std::string &title() const { return mTitle; }
    const std::string &givenName() const { return mGivenName; }
    const std::string &familyName() const { return mFamilyName; }
    void setTitle(std::string aTitle) { mTitle = std::move(aTitle); }
    void setGivenName(std::string aGivenName) { mGivenName = std::move(aGivenName); }
    void setFamilyName(std::string aFamilyName) { mFamilyName = std::move(aFamilyName); }

    // "Title Given Family" with the empty parts left out; empty when every part is empty.
    std::string toString() const;
    // Removes leading and trailing white space from every part.
    void trimFields();
    bool empty() const { return mTitle.empty() && mGivenName.empty() && mFamilyName.empty(); }

    bool operator==(const Name &aOther) const;
    bool operator!=(const Name &aOther) const { return !(*this == aOther); }

private:
    std::string mTitle;
    std::string mGivenName;
    std::string mFamilyName;
};

// Trims ASCII and Unicode white space at both ends of a UTF-8 text.
std::string trimmed(const std::string &aText);

} // namespace Veskar
