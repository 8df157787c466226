#pragma once

#include "instrument/e_date.h"
#include "instrument/e_time.h"
#include "model/instrumentation.h"
#include "model/model_types.h"
#include "model/result_data.h"

#include <string>

namespace Veskar {

// One test session of a patient: the data of both eyes plus who, when and with what.
// Copyable; the data of each eye lives inside the result, so its address is as stable as the
// result's.
class Result
{
public:
    Result() = default;

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }
    FerovanPid patientId() const { return mPatientId; }
    void setPatientId(FerovanPid aId) { mPatientId = aId; }
    int64_t operatorId() const { return mOperatorId; }
    void setOperatorId(int64_t aId) { mOperatorId = aId; }
    const EDate &dateEntry() const { return mDateEntry; }
    void setDateEntry(const EDate &aDate) { mDateEntry = aDate; }
    const ETime &timeEntry() const { return mTimeEntry; }
    void setTimeEntry(const ETime &aTime) { mTimeEntry = aTime; }
    const Instrumentation &instrumentation() const { return mInstrumentation; }
    void setInstrumentation(const Instrumentation &aInstrumentation) { mInstrumentation = aInstrumentation; }

    // The eye's data; null only for a value that is not an eye.
    ResultData *getResultData(Eye aEye);
    const ResultData *getResultData(Eye aEye) const;
    // Identifier of the stored data of that eye; greater than 0 when the eye was tested.
    int64_t resultDataPId(Eye aEye) const;

    bool isDirty() const;
    // aCentral: the central test of an eye (else the peripheral one) holds points.
    bool containsResult(bool aCentral) const;
    bool containsResult(Eye aEye, bool aCentral) const;
    bool containsLeftResult(bool aCentral) const { return containsResult(EyeLeft, aCentral); }
    bool containsRightResult(bool aCentral) const { return containsResult(EyeRight, aCentral); }

    ConfidenceLevel centreConfidenceLevel(Eye aEye) const;
    ConfidenceLevel peripheralConfidenceLevel(Eye aEye) const;

    void resetEyeResult(bool aCentral, Eye aEye);
    // Marks the eye's data as not usable for picking or values.
    void setInvalidData(Eye aEye);
    // True when the test ran in detailed mode (a peripheral test was part of it).
    bool isExpertModeResult() const { return mExpertMode; }
    void setExpertModeResult(bool aExpert) { mExpertMode = aExpert; }

    const std::string &note() const { return mNote; }
    // Setting the same text again changes nothing (and makes nothing dirty).
    void setNote(const std::string &aNote);

    // Blue intensity of the graph-adjusted minimum picked on that eye's curve; 0 when none was
    // picked there (or for a value that is not an eye).
    double centreGraphEstimatedBlueIntensity(Eye aEye) const;
    double peripheralGraphEstimatedBlueIntensity(Eye aEye) const;

    // Empties both eyes and every value; identifiers back to -1 except the patient's.
    void clear();
    // Marks the result and both eyes' data as stored.
    void setClean();

private:
    static int index(Eye aEye) { return aEye == EyeRight ? 1 : 0; }

    int64_t mPId = -1;
    FerovanPid mPatientId = -1;
    int64_t mOperatorId = -1;
    EDate mDateEntry;
    ETime mTimeEntry;
    Instrumentation mInstrumentation;
    ResultData mData[2];
    bool mExpertMode = false;
    bool mNoteDirty = false;
    std::string mNote;
};

} // namespace Veskar
