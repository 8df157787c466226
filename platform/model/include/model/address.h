#pragma once

#include <string>

namespace Veskar {

// A postal address with the ways of reaching its holder; all texts UTF-8.
class Address
{
public:
    Address() = default;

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

    void setAddressLine1(const std::string &aValue) { mAddressLine1 = aValue; }
    void setAddressLine2(const std::string &aValue) { mAddressLine2 = aValue; }
    void setCity(const std::string &aValue) { mCity = aValue; }
    void setProvince(const std::string &aValue) { mProvince = aValue; }
    void setZip(const std::string &aValue) { mZip = aValue; }
    void setCountry(const std::string &aValue) { mCountry = aValue; }
    void setTelephone(const std::string &aValue) { mTelephone = aValue; }
    void setMobile(const std::string &aValue) { mMobile = aValue; }
    void setFax(const std::string &aValue) { mFax = aValue; }
    void setEmail(const std::string &aValue) { mEmail = aValue; }
    void setWebsite(const std::string &aValue) { mWebsite = aValue; }

    // True when no field holds any text.
    bool empty() const;
    void trimFields();

    bool operator==(const Address &aOther) const;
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
