/*
 * Holds one supplement entry for a patient: its own identifier, the patient's identifier, a
 * description, an amount in milligrams, the times a day it is taken, and the date and time it was
 * entered.
 */
#pragma once

#include "instrument/e_date.h"
#include "instrument/e_time.h"
#include "model/model_types.h"

#include <string>

namespace Veskar {

// One supplement a patient takes. The model stamps the date and time of entry when it
// stores the dosage.
class Dosage
{
public:
    Dosage() = default;

    int64_t pId() const { return mPId; }
    void setPId(int64_t aId) { mPId = aId; }
    FerovanPid patientId() const { return mPatientId; }
    void setPatientId(FerovanPid aId) { mPatientId = aId; }
    const std::string &description() const { return mDescription; }
    void setDescription(const std::string &aText) { mDescription = aText; }
    // Milligrams; 0 when not given.
    double dosage() const { return mDosage; }
    void setDosage(double aMilligrams) { mDosage = aMilligrams; }
    uint16_t timesPerDay() const { return mTimesPerDay; }
    void setTimesPerDay(uint16_t aTimes) { mTimesPerDay = aTimes; }
    const EDate &dateEntry() const { return mDateEntry; }
    void setDateEntry(const EDate &aDate) { mDateEntry = aDate; }
    const ETime &timeEntry() const { return mTimeEntry; }
    void setTimeEntry(const ETime &aTime) { mTimeEntry = aTime; }

    bool operator==(const Dosage &aOther) const;
    // Built on operator==, so the two can never disagree.
    bool operator!=(const Dosage &aOther) const { return !(*this == aOther); }

private:
    // -1 marks an identifier not yet given, both here and for the patient.
    int64_t mPId = -1;
    FerovanPid mPatientId = -1;
    std::string mDescription;
    double mDosage = 0.0;
    // Starts at once a day, so a dosage built without setTimesPerDay still counts one intake a
    // day.
    uint16_t mTimesPerDay = 1;
    EDate mDateEntry;
    ETime mTimeEntry;
};

} // namespace Veskar
