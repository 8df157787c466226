/*
 * Gives Address three whole-record operations over the same eleven text fields: empty() is true
 * only when each of them is empty, trimFields() rewrites each one in place through a list of
 * pointers to them, and operator== compares them one by one.
 */
#include "model/address.h"

#include "model/name.h"

namespace Veskar {

bool Address::empty() const
{
    return mAddressLine1.empty() && mAddressLine2.empty() && mCity.empty() && mProvince.empty() && mZip.empty()
        && mCountry.empty() && mTelephone.empty() && mMobile.empty() && mFax.empty() && mEmail.empty()
        && mWebsite.empty();
}

void Address::trimFields()
{
    // A field missing from this pointer list is left untrimmed; empty() and operator== name the
    // same eleven fields, so a new field has to be added in all three places.
    for (std::string *lField : {&mAddressLine1, &mAddressLine2, &mCity, &mProvince, &mZip, &mCountry, &mTelephone,
                                &mMobile, &mFax, &mEmail, &mWebsite})
        *lField = trimmed(*lField);
}

bool Address::operator==(const Address &aOther) const
{
    return mAddressLine1 == aOther.mAddressLine1 && mAddressLine2 == aOther.mAddressLine2 && mCity == aOther.mCity
        && mProvince == aOther.mProvince && mZip == aOther.mZip && mCountry == aOther.mCountry
        && mTelephone == aOther.mTelephone && mMobile == aOther.mMobile && mFax == aOther.mFax
        && mEmail == aOther.mEmail && mWebsite == aOther.mWebsite;
}

} // namespace Veskar
