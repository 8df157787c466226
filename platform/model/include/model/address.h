/*
 * Holds one postal address and the ways of reaching its holder as eleven separate strings. Each
 * field is read through a const reference and replaced whole by its own setter, and no field
 * limits what another may hold.
 */
#pragma once

#include <string>
#include <utility>

namespace Veskar {

// A postal address with the ways of reaching its holder; all texts UTF-8.
class Address
{
public:
    // Every field starts as an empty string.
    Address() = default;

    // The getters return references into this object: each stays valid only while the Address
    // lives, and shows the new text once that field's setter runs.
    const std::string &addressLine1() const { return mAddressLine1; }
    const std::string &addressLine2() const { return mAddressLine2; }
    const std::string &city() const { return mCity; }
    const std::string &province() const { return mProvince; }
    const std::string &zip() const { return mZip; }
    const std::string &country() const { return mCountry; }
    const std::string &telephone() const { return mTelephone; }
    const std::string &mobile() const { return mMobile; }
    const std::string &fax() const { return mFax; }
    const std::string &email() const { return mEmail; }
    const std::string &website() const { return mWebsite; }

    // The setters take their text by value and move it in, so a caller that passes a temporary or
    // a moved string makes no second copy.
    void setAddressLine1(std::string aValue) { mAddressLine1 = std::move(aValue); }
    void setAddressLine2(std::string aValue) { mAddressLine2 = std::move(aValue); }
    void setCity(std::string aValue) { mCity = std::move(aValue); }
    void setProvince(std::string aValue) { mProvince = std::move(aValue); }
    void setZip(std::string aValue) { mZip = std::move(aValue); }
    void setCountry(std::string aValue) { mCountry = std::move(aValue); }
    void setTelephone(std::string aValue) { mTelephone = std::move(aValue); }
    void setMobile(std::string aValue) { mMobile = std::move(aValue); }
    void setFax(std::string aValue) { mFax = std::move(aValue); }
    void setEmail(std::string aValue) { mEmail = std::move(aValue); }
    void setWebsite(std::string aValue) { mWebsite = std::move(aValue); }

    // True when no field holds any text.
    bool empty() const;
    void trimFields();

    bool operator==(const Address &aOther) const;
    // Built on operator==, so the two can never disagree; what counts as equal is decided in
    // operator== alone.
    bool operator!=(const Address &aOther) const { return !(*this == aOther); }

private:
    std::string mAddressLine1;
    std::string mAddressLine2;
    std::string mCity;
    std::string mProvince;
    std::string mZip;
    std::string mCountry;
    std::string mTelephone;
    std::string mMobile;
    std::string mFax;
    std::string mEmail;
    std::string mWebsite;
};

} // namespace Veskar
