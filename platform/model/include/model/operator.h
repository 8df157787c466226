#pragma once

#include <cstdint>
#include <string>

namespace Veskar {

// Someone who runs tests and edits records.
class Operator
{
public:
    Operator() = default;
    explicit Operator(long long aId) : mPId(aId) {}
    Operator(const std::string &aName, bool aActive) : mName(aName), mActive(aActive) {}

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }
    // True once the operator has an identifier.
    bool isValid() const { return mPId > 0; }
    const std::string &name() const { return mName; }
    void setName(const std::string &aName) { mName = aName; }
    bool active() const { return mActive; }
    void setActive(bool aActive) { mActive = aActive; }

    // A name as it is stored: without NUL, in Unicode's composed form (NFC), without format
    // characters (category Cf, such as zero-width spaces) and without white space at either
    // end, so that names that look alike are stored alike.
    static std::string normalisedName(const std::string &aName);
    // What two operators' names must not share: the stored name, case-folded. The program
    // computes it for the database's unique key as well as for its own check, so the two
    // never differ.
    static std::string nameKey(const std::string &aName);
    // The name tried in place aNumber (1, 2, ...) for an operator whose name is taken by a
    // look-alike or shows nothing: the stored form of aName, or "Unnamed operator" when that
    // is empty, then the same with " (2)", " (3)" ... The first whose key is free is taken.
    static std::string numberedName(const std::string &aName, int aNumber);

    bool operator==(const Operator &aOther) const
    {
        return mPId == aOther.mPId && mName == aOther.mName && mActive == aOther.mActive;
    }
    bool operator!=(const Operator &aOther) const { return !(*this == aOther); }

private:
    int64_t mPId = -1;
    std::string mName;
    bool mActive = true;
};

} // namespace Veskar
