#pragma once

#include "instrument/e_date.h"
#include "instrument/e_time.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Veskar {

// One entry of the audit trail: when, what, what the database answered, and who.
class Audit
{
public:
    Audit() = default;

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }
    // Local date and time of the entry.
    const std::pair<EDate, ETime> &auditTime() const { return mTime; }
    void setAuditTime(const EDate &aDate, const ETime &aTime) { mTime = std::make_pair(aDate, aTime); }
    const std::string &value() const { return mValue; }
    void setValue(const std::string &aValue) { mValue = aValue; }
    const std::string &databaseResponse() const { return mDatabaseResponse; }
    void setDatabaseResponse(const std::string &aValue) { mDatabaseResponse = aValue; }
    const std::string &operatorName() const { return mOperatorName; }
    void setOperatorName(const std::string &aValue) { mOperatorName = aValue; }

private:
    int64_t mPId = -1;
    std::pair<EDate, ETime> mTime;
    std::string mValue;
    std::string mDatabaseResponse;
    std::string mOperatorName;
};

} // namespace Veskar
