#pragma once

#include "instrument/e_date.h"
#include "model/address.h"
#include "model/model_types.h"
#include "model/name.h"

#include <string>
#include <utility>

namespace Veskar {

// One patient. Unknown values: id -1, texts empty, date 0/0/0, answers and colour 0, weight
// and height 0, counts per day or week -1.
class Patient
{
public:
    Patient() = default;

    FerovanPid pId() const { return mPId; }
    void setPId(FerovanPid aId) { mPId = aId; }
    // True once the patient is stored (it has an identifier).
    bool isValid() const { return mPId != -1; }
    // The version of the stored row that this copy was read or written as (0: none). An edit
    // is stored only over that very version, so it never overwrites a change made elsewhere.
    int64_t rowVersion() const { return mRowVersion; }
    void setRowVersion(int64_t aVersion) { mRowVersion = aVersion; }
    // The key an add of this patient was sent under, made by the model, stored with the
    // patient and read back with it. Model::addThisPatient leaves it set only when the add's
    // outcome could not be told (9): sent again with it, the add finds the patient if the first
    // send stored it, instead of adding it twice. Empty for a patient added before keys were
    // made. Not compared.
    const std::string &addKey() const { return mAddKey; }
    void setAddKey(std::string aKey) { mAddKey = std::move(aKey); }

    const Name &name() const { return mName; }
    void setName(Name aName) { mName = std::move(aName); }
    Name &mutableName() { return mName; }
    Sex sex() const { return mSex; }
    void setSex(Sex aSex) { mSex = aSex; }
    const EDate &dateBirth() const { return mDateBirth; }
    void setDateBirth(const EDate &aDate) { mDateBirth = aDate; }
    const Address &address() const { return mAddress; }
    void setAddress(Address aAddress) { mAddress = std::move(aAddress); }
    // For filling many patients in place, without an address moved in and out of each.
    Address &mutableAddress() { return mAddress; }
    const std::string &medicalReference() const { return mMedicalReference; }
    void setMedicalReference(std::string aValue) { mMedicalReference = std::move(aValue); }
    const std::string &notes() const { return mNotes; }
    void setNotes(const std::string &aNotes) { mNotes = aNotes; }

    bool isIntraOcularLensFitted(Eye aEye) const;
    void setIntraOcularLensFitted(Eye aEye, bool aFitted);
    // Years since the lens was fitted; 0 without one.
    uint16_t eyeAge(Eye aEye) const;
    void setEyeAge(Eye aEye, uint16_t aAge);

    Answer diabetes() const { return mDiabetes; }
    void setDiabetes(Answer aAnswer) { mDiabetes = aAnswer; }
    double weight() const { return mWeight; }
    void setWeight(double aKilograms) { mWeight = aKilograms; }
    double height() const { return mHeight; }
    void setHeight(double aMetres) { mHeight = aMetres; }
    int fagsPerDay() const { return mFagsPerDay; }
    void setFagsPerDay(int aValue) { mFagsPerDay = aValue; }
    int alcoholPerWeek() const { return mAlcoholPerWeek; }
    void setAlcoholPerWeek(int aValue) { mAlcoholPerWeek = aValue; }
    int vegetablePortionsPerDay() const { return mVegetablePortionsPerDay; }
    void setVegetablePortionsPerDay(int aValue) { mVegetablePortionsPerDay = aValue; }
    Answer AMDFamilyHistory() const { return mAMDFamilyHistory; }
    void setAMDFamilyHistory(Answer aAnswer) { mAMDFamilyHistory = aAnswer; }
    EyeColour eyeColour() const { return mEyeColour; }
    void setEyeColour(EyeColour aColour) { mEyeColour = aColour; }

    // Stored results that tested this eye; filled by the model, never stored from here.
    int numberOfTests(Eye aEye) const;
    void setNumberOfTests(Eye aEye, int aCount);

    // Every field back to its unknown value, id -1.
    void clear();

    // Compares every stored field, the identifier included; the test counts, the row version and
    // the add key are not compared.
    bool operator==(const Patient &aOther) const;
    bool operator!=(const Patient &aOther) const { return !(*this == aOther); }

private:
    static int index(Eye aEye) { return aEye == EyeRight ? 1 : 0; }

    FerovanPid mPId = -1;
    int64_t mRowVersion = 0;
    std::string mAddKey;
    Name mName;
    Sex mSex = SexUnknown;
    EDate mDateBirth;
    Address mAddress;
    std::string mMedicalReference;
    std::string mNotes;
    bool mIntraOcularLens[2] = {false, false};
    uint16_t mEyeAge[2] = {0, 0};
    Answer mDiabetes = AnswerUnknown;
    double mWeight = 0.0;
    double mHeight = 0.0;
    int mFagsPerDay = -1;
    int mAlcoholPerWeek = -1;
    int mVegetablePortionsPerDay = -1;
    Answer mAMDFamilyHistory = AnswerUnknown;
    EyeColour mEyeColour = EyeColourUnknown;
    int mNumberOfTests[2] = {0, 0};
};

} // namespace Veskar
