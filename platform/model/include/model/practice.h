#pragma once

#include "model/address.h"

#include <cstdint>
#include <string>

namespace Veskar {

// The practice that runs the program; the newest stored record is the current one.
class Practice
{
public:
    Practice() = default;

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }
    bool isValid() const { return mPId > 0; }
    // The version of the stored row that this copy was read or written as (0: none); see
    // Patient::rowVersion.
    int64_t rowVersion() const { return mRowVersion; }
    void setRowVersion(int64_t aVersion) { mRowVersion = aVersion; }
    const std::string &name() const { return mName; }
    void setName(const std::string &aName) { mName = aName; }
    const Address &address() const { return mAddress; }
    void setAddress(const Address &aAddress) { mAddress = aAddress; }

    // Name and address only: an edited copy carries no identifier.
    bool operator==(const Practice &aOther) const { return mName == aOther.mName && mAddress == aOther.mAddress; }
    bool operator!=(const Practice &aOther) const { return !(*this == aOther); }

private:
    int64_t mPId = -1;
    int64_t mRowVersion = 0;
    std::string mName;
    Address mAddress;
};

} // namespace Veskar
