/*
 * Implements the text protocol declared in request_utils.h: name tables and lookups, record
 * builders, field primitives, factory-test layouts, the record codecs and the duration helpers. An
 * encoder writes the record's name with encodeToken, then dispatches on the code either to a group
 * encoder (factory test, frequency test, illumination) or to encodeSimpleFields with the form that
 * requestFields or responseFields gives. A decoder reads the name with decodeToken, maps it to a
 * code through lookupName, decodes the fields straight into the caller's record, and sets mType
 * only after every field has succeeded. The only shared data are constant tables; the caller's
 * cursor is the only thing that moves, and a failing record encoder leaves it after whatever it
 * already wrote.
 */
#include "request_utils.h"

#include "protocol_assert.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <initializer_list>

// Indexed by ERequestType, so the entry order must follow the enum exactly; the closing
// "REQUEST_TOTAL" entry is what requestName gives for out-of-range codes, and lookups never search
// it.
const char *const gRequestNames[REQUEST_TOTAL + 1] = {
    "REQUEST_FACTORY_TEST_START",
    "REQUEST_FACTORY_TEST_STOP",
    "REQUEST_FREQUENCY_TEST_START",
    "REQUEST_FREQUENCY_TEST_STOP",
    "REQUEST_ILLUMINATION_SET",
    "REQUEST_BUZZER",
    "REQUEST_SOUND",
    "REQUEST_DUMP",
    "REQUEST_RESET",
    "REQUEST_SET_FIXATION",
    "REQUEST_GET_FIXATION",
    "REQUEST_SET_BLUE_INTENSITY",
    "REQUEST_SET_GREEN_INTENSITY",
    "REQUEST_SET_WHITE_INTENSITY",
    "REQUEST_GET_LED_VOLTAGE",
    "REQUEST_SET_LED_VOLTAGE",
    "REQUEST_GET_BLUE_LEVELING",
    "REQUEST_SET_BLUE_LEVELING",
    "REQUEST_GET_GREEN_LEVELING",
    "REQUEST_SET_GREEN_LEVELING",
    "REQUEST_GET_ILLUMINATION_MIN",
    "REQUEST_SET_ILLUMINATION_MIN",
    "REQUEST_GET_ILLUMINATION_MAX",
    "REQUEST_SET_ILLUMINATION_MAX",
    "REQUEST_GET_BLUE_INTENSITY_CAL",
    "REQUEST_SET_BLUE_INTENSITY_CAL",
    "REQUEST_GET_GREEN_INTENSITY_CAL",
    "REQUEST_SET_GREEN_INTENSITY_CAL",
    "REQUEST_GET_WHITE_INTENSITY_CAL",
    "REQUEST_SET_WHITE_INTENSITY_CAL",
    "REQUEST_GET_RED_INTENSITY_CAL",
    "REQUEST_SET_RED_INTENSITY_CAL",
    "REQUEST_GET_SERIAL",
    "REQUEST_SET_SERIAL",
    "REQUEST_GET_DEVICE_BUILD_DATE",
    "REQUEST_SET_DEVICE_BUILD_DATE",
    "REQUEST_GET_VERSION",
    "REQUEST_GET_FIRMWARE_BUILD_DATE",
    "REQUEST_GET_CALIBRATION_DATE",
    "REQUEST_SET_CALIBRATION_DATE",
    "REQUEST_GET_BUTTON",
    "REQUEST_FIRMWARE_UPDATE_ENTER",
    "REQUEST_TOTAL",
};

// Same order as EResponseType; RESPONSE_TYPE_ERROR is an alias of RN_ERROR and so needs no entry
// of its own.
const char *const gResponseNames[RN_TOTAL + 1] = {
    "RN_SUCCESS",     "RN_ERROR",       "RN_G_FIXATION", "RN_G_BLUE",      "RN_G_GREEN",     "RN_G_WHITE",
    "RN_G_LED",       "RN_FACTORY_TEST", "RN_G_BLUE_LEV", "RN_G_GREEN_LEV", "RN_G_ILL_MIN",   "RN_G_ILL_MAX",
    "RN_G_BLUE_CAL",  "RN_G_GREEN_CAL", "RN_G_WHITE_CAL", "RN_G_RED_CAL",   "RN_G_SERIAL",    "RN_G_B_DATE",
    "RN_G_VERSION",   "RN_G_F_DATE",    "RN_G_CAL_DATE", "RN_G_BUTTON",    "RN_TOTAL",
};

// Same order as EEventType, with "E_TOTAL" as the fallback name.
const char *const gEventNames[E_TOTAL + 1] = {
    "E_FACTORY_TEST_RESULT", "E_FACTORY_TEST_COMPLETE", "E_FACTORY_TEST_TIMEOUT", "E_FT_BUTTON",
    "E_FT_TIMEOUT",          "E_ILL_COMPLETE",          "E_BZ_COMPLETE",          "E_DD",
    "E_DD_COMPLETE",         "E_SOAK_TEST_COMPLETE",    "E_TOTAL",
};

namespace {

// Entries after REQUEST_DUMP are zero-filled by aggregate initialisation, and zero is
// REQUEST_CATEGORY_SIMPLE; this is what makes the closing remark hold. Stored as bytes and cast
// back in requestCategory.
const uint8_t kRequestCategories[REQUEST_TOTAL] = {
    REQUEST_CATEGORY_ABORTABLE,    // REQUEST_FACTORY_TEST_START
    REQUEST_CATEGORY_SIMPLE,       // REQUEST_FACTORY_TEST_STOP
    REQUEST_CATEGORY_ABORTABLE,    // REQUEST_FREQUENCY_TEST_START
    REQUEST_CATEGORY_SIMPLE,       // REQUEST_FREQUENCY_TEST_STOP
    REQUEST_CATEGORY_SINGLE_EVENT, // REQUEST_ILLUMINATION_SET
    REQUEST_CATEGORY_SINGLE_EVENT, // REQUEST_BUZZER
    REQUEST_CATEGORY_SINGLE_EVENT, // REQUEST_SOUND
    REQUEST_CATEGORY_MULTI_EVENT,  // REQUEST_DUMP
    // every other request is simple
};

// The field form of each code, in wire order.
enum EFieldForm { FIELDS_NONE, FIELDS_LONG, FIELDS_FLOAT, FIELDS_SHORT_STRING, FIELDS_LONG_STRING, FIELDS_OTHER };

// Only the simple requests reach this through the record codecs; the three FIELDS_OTHER codes are
// handled by their own cases first. Every code not listed, REQUEST_TOTAL included, carries no
// fields.
EFieldForm requestFields(ERequestType aType)
{
    switch (aType) {
    case REQUEST_ILLUMINATION_SET:
    case REQUEST_FACTORY_TEST_START:
    case REQUEST_FREQUENCY_TEST_START:
        return FIELDS_OTHER;
    case REQUEST_BUZZER:
    case REQUEST_SOUND:
    case REQUEST_SET_FIXATION:
    case REQUEST_SET_LED_VOLTAGE:
    case REQUEST_SET_ILLUMINATION_MIN:
    case REQUEST_SET_ILLUMINATION_MAX:
        return FIELDS_LONG;
    case REQUEST_SET_BLUE_INTENSITY:
    case REQUEST_SET_GREEN_INTENSITY:
    case REQUEST_SET_WHITE_INTENSITY:
    case REQUEST_SET_BLUE_LEVELING:
    case REQUEST_SET_GREEN_LEVELING:
    case REQUEST_SET_BLUE_INTENSITY_CAL:
    case REQUEST_SET_GREEN_INTENSITY_CAL:
    case REQUEST_SET_WHITE_INTENSITY_CAL:
    case REQUEST_SET_RED_INTENSITY_CAL:
        return FIELDS_FLOAT;
    case REQUEST_SET_SERIAL:
    case REQUEST_SET_DEVICE_BUILD_DATE:
    case REQUEST_SET_CALIBRATION_DATE:
        return FIELDS_SHORT_STRING;
    default:
        return FIELDS_NONE;
    }
}

// RN_ERROR carries the device's error code as a long. RN_SUCCESS and RN_TOTAL fall to FIELDS_NONE,
// so decodeResponse has to test RN_TOTAL separately. RN_FACTORY_TEST is FIELDS_OTHER, and both
// response codecs refuse it.
EFieldForm responseFields(EResponseType aType)
{
    switch (aType) {
    case RN_ERROR:
    case RN_G_FIXATION:
    case RN_G_LED:
    case RN_G_ILL_MIN:
    case RN_G_ILL_MAX:
    case RN_G_BUTTON:
        return FIELDS_LONG;
    case RN_G_BLUE:
    case RN_G_GREEN:
    case RN_G_WHITE:
    case RN_G_BLUE_LEV:
    case RN_G_GREEN_LEV:
    case RN_G_BLUE_CAL:
    case RN_G_GREEN_CAL:
    case RN_G_WHITE_CAL:
    case RN_G_RED_CAL:
        return FIELDS_FLOAT;
    case RN_G_SERIAL:
    case RN_G_B_DATE:
    case RN_G_F_DATE:
    case RN_G_CAL_DATE:
        return FIELDS_SHORT_STRING;
    case RN_G_VERSION:
        return FIELDS_LONG_STRING;
    case RN_FACTORY_TEST:
        return FIELDS_OTHER;
    default:
        return FIELDS_NONE;
    }
}

// strncpy into a fixed field, then the last byte forced to zero.
void copyString(char *aField, size_t aSize, const char *aText)
{
    // Zeroing first leaves an empty, terminated field when aText is null.
    std::memset(aField, 0, aSize);
    if (aText)
        std::strncpy(aField, aText, aSize);
    // strncpy does not terminate a text of aSize or more characters, so the last byte is
    // overwritten: "ABCDEFGHIJKL" into an 11-byte field keeps "ABCDEFGHIJ". aSize must be at least
    // 1.
    aField[aSize - 1] = '\0';
}

bool isSpace(char aChar)
{
    // The six characters that isspace accepts in the C locale, tested directly so the result never
    // depends on the process locale.
    return aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\v' || aChar == '\f' || aChar == '\r';
}

// End of the white-space run from aPos, never beyond aEnd or a zero byte.
const char *skipSpace(const char *aPos, const char *aEnd)
{
    // Stopping at a zero byte keeps a terminated text inside a larger window from being skipped
    // past its end.
    while (aPos < aEnd && *aPos != '\0' && isSpace(*aPos))
        ++aPos;
    return aPos;
}

// After a number the scan takes all the white space that follows (the " " of "%ld %n"), but
// only within the cursor's text.
int finishNumber(SCodecCursor &aCursor, const char *aAfterNumber)
{
    // The cursor moves by the difference, not by assignment, because lNext points to const char
    // while mCurrent does not. This never fails; it exists so that the number decoders can end
    // with it.
    const char *lNext = skipSpace(aAfterNumber, aCursor.mEnd);
    aCursor.mCurrent += lNext - aCursor.mCurrent;
    return CODEC_OK;
}

// Either case is accepted; -1 for anything that is not a hexadecimal digit.
int hexDigit(char aChar)
{
    if (aChar >= '0' && aChar <= '9')
        return aChar - '0';
    if (aChar >= 'a' && aChar <= 'f')
        return aChar - 'a' + 10;
    if (aChar >= 'A' && aChar <= 'F')
        return aChar - 'A' + 10;
    return -1;
}

// Writes an already formatted field of aLength characters when one byte stays free after it.
int putFormatted(SCodecCursor &aCursor, const char *aText, size_t aLength)
{
    // Both the text and one more byte must fit: with 5 bytes left, "123 " (4) is written and "1234
    // " (5) is refused. An empty text is refused too.
    if (aLength == 0 || aLength >= aCursor.roomLeft())
        return CODEC_FORMAT_FAILED;
    // The text already ends in its separating space, added by the formatting primitive.
    std::memcpy(aCursor.mCurrent, aText, aLength);
    aCursor.mCurrent += aLength;
    *aCursor.mCurrent = '\0'; // the free byte, as the C formatter leaves it
    return CODEC_OK;
}

// encodeToken stops at the first space or zero byte within aSize, so a string holding a space is
// cut at it, and an empty string gives a lone space.
int encodeString(SCodecCursor &aCursor, const char *aField, size_t aSize)
{
    return encodeToken(aCursor, aField, aSize);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Names

int lookupName(const char *aName, const char *const *aTable, int aCount)
{
    // A null name or table reads as "not found", the same result as an unknown name.
    if (!aName || !aTable)
        return aCount;
    for (int lIndex = 0; lIndex < aCount; ++lIndex)
        if (std::strcmp(aName, aTable[lIndex]) == 0)
            return lIndex;
    return aCount;
}

const char *requestName(ERequestType aCode)
{
    // Negative or too-large codes select the closing entry: code 99 gives "REQUEST_TOTAL".
    return gRequestNames[(aCode >= 0 && aCode < REQUEST_TOTAL) ? aCode : REQUEST_TOTAL];
}

const char *responseName(EResponseType aCode)
{
    return gResponseNames[(aCode >= 0 && aCode < RN_TOTAL) ? aCode : RN_TOTAL];
}

const char *eventName(EEventType aCode)
{
    return gEventNames[(aCode >= 0 && aCode < E_TOTAL) ? aCode : E_TOTAL];
}

ERequestType requestCode(const char *aName)
{
    // An unknown name returns aCount, which casts to REQUEST_TOTAL; decodeRequest tests for
    // exactly that value.
    return static_cast<ERequestType>(lookupName(aName, gRequestNames, REQUEST_TOTAL));
}

EResponseType responseCode(const char *aName)
{
    return static_cast<EResponseType>(lookupName(aName, gResponseNames, RN_TOTAL));
}

EEventType eventCode(const char *aName)
{
    return static_cast<EEventType>(lookupName(aName, gEventNames, E_TOTAL));
}

ERequestCategory requestCategory(ERequestType aCode)
{
    // Codes out of range keep REQUEST_CATEGORY_TOTAL. A debug build stops at the assertion, and a
    // release build logs it and returns that value to the caller.
    ERequestCategory lResult = REQUEST_CATEGORY_TOTAL;
    if (aCode >= 0 && aCode < REQUEST_TOTAL)
        lResult = static_cast<ERequestCategory>(kRequestCategories[aCode]);
    VESKAR_ASSERT(lResult != REQUEST_CATEGORY_TOTAL);
    return lResult;
}

bool isValidEvent(const SEvent *aEvent)
{
    // A null pointer and a default-constructed event (mType E_TOTAL) are both invalid.
    return aEvent && aEvent->mType != E_TOTAL;
}

// ---------------------------------------------------------------------------------------------
// Builders

namespace {

// The default member initialiser zeroes mWords, which spans the whole union, so every field a
// builder does not set reads as zero.
SRequest makeRequest(ERequestType aType)
{
    SRequest lRequest;
    lRequest.mType = aType;
    return lRequest;
}

SRequest makeRequestLong(ERequestType aType, int32_t aValue)
{
    SRequest lRequest = makeRequest(aType);
    // Only the first word is written; the other six stay zero.
    lRequest.mLong = aValue;
    return lRequest;
}

SRequest makeRequestFloat(ERequestType aType, float aValue)
{
    SRequest lRequest = makeRequest(aType);
    lRequest.mFloat = aValue;
    return lRequest;
}

SRequest makeRequestString(ERequestType aType, const char *aText)
{
    SRequest lRequest = makeRequest(aType);
    // The short string field keeps at most 10 characters; longer texts are cut by copyString.
    copyString(lRequest.mShortString, SHORT_STRING_SIZE, aText);
    return lRequest;
}

SResponse makeResponse(EResponseType aType)
{
    SResponse lResponse;
    lResponse.mType = aType;
    return lResponse;
}

SResponse makeResponseLong(EResponseType aType, int32_t aValue)
{
    SResponse lResponse = makeResponse(aType);
    lResponse.mLong = aValue;
    return lResponse;
}

SResponse makeResponseFloat(EResponseType aType, float aValue)
{
    SResponse lResponse = makeResponse(aType);
    lResponse.mFloat = aValue;
    return lResponse;
}

SResponse makeResponseString(EResponseType aType, const char *aText)
{
    SResponse lResponse = makeResponse(aType);
    // Serial and date responses use the 11-byte short string; only the version uses the long one.
    copyString(lResponse.mShortString, SHORT_STRING_SIZE, aText);
    return lResponse;
}

SEvent makeEvent(EEventType aType)
{
    SEvent lEvent;
    lEvent.mType = aType;
    return lEvent;
}

} // namespace

SRequest buildRequest_FactoryTestStart(const SRequest_FactoryTestSpec &aFactoryTest)
{
    // The whole spec is copied, including values that the kind's layout does not use; the encoder
    // writes only those that the layout lists.
    SRequest lRequest = makeRequest(REQUEST_FACTORY_TEST_START);
    lRequest.mFactoryTestSpec = aFactoryTest;
    return lRequest;
}
SRequest buildRequest_FactoryTestStop() { return makeRequest(REQUEST_FACTORY_TEST_STOP); }
SRequest buildRequest_FrequencyTestStart(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz,
                                         int32_t aDurationMs, int32_t aHoldMs)
{
    SRequest lRequest = makeRequest(REQUEST_FREQUENCY_TEST_START);
    // The aggregate follows the field order of SFrequencyTestArgs, which is also the wire order:
    // five floats, then duration and hold.
    lRequest.mFrequencyTest = SFrequencyTestArgs{aBlue, aGreen, aWhite, aStartHz, aEndHz, aDurationMs, aHoldMs};
    return lRequest;
}
SRequest buildRequest_FrequencyTestStop() { return makeRequest(REQUEST_FREQUENCY_TEST_STOP); }
SRequest buildRequest_IlluminationSet(EIllumination aBehaviour, int32_t aDurationMs)
{
    SRequest lRequest = makeRequest(REQUEST_ILLUMINATION_SET);
    lRequest.mIllumination = SIlluminationArgs{aBehaviour, aDurationMs};
    return lRequest;
}
SRequest buildRequest_Buzzer(int32_t aDurationMs) { return makeRequestLong(REQUEST_BUZZER, aDurationMs); }
SRequest buildRequest_Sound(int32_t aSound) { return makeRequestLong(REQUEST_SOUND, aSound); }
SRequest buildRequest_Dump() { return makeRequest(REQUEST_DUMP); }
SRequest buildRequest_Reset() { return makeRequest(REQUEST_RESET); }
// The fixation is stored as a long with no range check; FIXATION_TOTAL or any other number passes
// through.
SRequest buildRequest_SetFixation(EFixation aFixation) { return makeRequestLong(REQUEST_SET_FIXATION, aFixation); }
SRequest buildRequest_GetFixation() { return makeRequest(REQUEST_GET_FIXATION); }
SRequest buildRequest_SetBlueIntensity(float aValue) { return makeRequestFloat(REQUEST_SET_BLUE_INTENSITY, aValue); }
SRequest buildRequest_SetGreenIntensity(float aValue) { return makeRequestFloat(REQUEST_SET_GREEN_INTENSITY, aValue); }
SRequest buildRequest_SetWhiteIntensity(float aValue) { return makeRequestFloat(REQUEST_SET_WHITE_INTENSITY, aValue); }
SRequest buildRequest_GetLedVoltage() { return makeRequest(REQUEST_GET_LED_VOLTAGE); }
SRequest buildRequest_SetLedVoltage(int32_t aValue) { return makeRequestLong(REQUEST_SET_LED_VOLTAGE, aValue); }
SRequest buildRequest_GetBlueLeveling() { return makeRequest(REQUEST_GET_BLUE_LEVELING); }
SRequest buildRequest_SetBlueLeveling(float aValue) { return makeRequestFloat(REQUEST_SET_BLUE_LEVELING, aValue); }
SRequest buildRequest_GetGreenLeveling() { return makeRequest(REQUEST_GET_GREEN_LEVELING); }
SRequest buildRequest_SetGreenLeveling(float aValue) { return makeRequestFloat(REQUEST_SET_GREEN_LEVELING, aValue); }
SRequest buildRequest_GetIlluminationMin() { return makeRequest(REQUEST_GET_ILLUMINATION_MIN); }
SRequest buildRequest_SetIlluminationMin(int32_t aValue) { return makeRequestLong(REQUEST_SET_ILLUMINATION_MIN, aValue); }
SRequest buildRequest_GetIlluminationMax() { return makeRequest(REQUEST_GET_ILLUMINATION_MAX); }
SRequest buildRequest_SetIlluminationMax(int32_t aValue) { return makeRequestLong(REQUEST_SET_ILLUMINATION_MAX, aValue); }
SRequest buildRequest_GetBlueIntensityCal() { return makeRequest(REQUEST_GET_BLUE_INTENSITY_CAL); }
SRequest buildRequest_SetBlueIntensityCal(float aValue) { return makeRequestFloat(REQUEST_SET_BLUE_INTENSITY_CAL, aValue); }
SRequest buildRequest_GetGreenIntensityCal() { return makeRequest(REQUEST_GET_GREEN_INTENSITY_CAL); }
SRequest buildRequest_SetGreenIntensityCal(float aValue)
{
    return makeRequestFloat(REQUEST_SET_GREEN_INTENSITY_CAL, aValue);
}
SRequest buildRequest_GetWhiteIntensityCal() { return makeRequest(REQUEST_GET_WHITE_INTENSITY_CAL); }
SRequest buildRequest_SetWhiteIntensityCal(float aValue)
{
    return makeRequestFloat(REQUEST_SET_WHITE_INTENSITY_CAL, aValue);
}
SRequest buildRequest_GetRedIntensityCal() { return makeRequest(REQUEST_GET_RED_INTENSITY_CAL); }
SRequest buildRequest_SetRedIntensityCal(float aValue) { return makeRequestFloat(REQUEST_SET_RED_INTENSITY_CAL, aValue); }
SRequest buildRequest_GetSerial() { return makeRequest(REQUEST_GET_SERIAL); }
// The serial goes into the same 11-byte string field as the date setters below.
SRequest buildRequest_SetSerial(const char *aSerial) { return makeRequestString(REQUEST_SET_SERIAL, aSerial); }
SRequest buildRequest_GetDeviceBuildDate() { return makeRequest(REQUEST_GET_DEVICE_BUILD_DATE); }
SRequest buildRequest_SetDeviceBuildDate(const char *aDate)
{
    return makeRequestString(REQUEST_SET_DEVICE_BUILD_DATE, aDate);
}
SRequest buildRequest_GetVersion() { return makeRequest(REQUEST_GET_VERSION); }
SRequest buildRequest_GetFirmwareBuildDate() { return makeRequest(REQUEST_GET_FIRMWARE_BUILD_DATE); }
SRequest buildRequest_GetCalibrationDate() { return makeRequest(REQUEST_GET_CALIBRATION_DATE); }
SRequest buildRequest_SetCalibrationDate(const char *aDate)
{
    return makeRequestString(REQUEST_SET_CALIBRATION_DATE, aDate);
}
SRequest buildRequest_GetButton() { return makeRequest(REQUEST_GET_BUTTON); }
SRequest buildRequest_FirmwareUpdateEnter() { return makeRequest(REQUEST_FIRMWARE_UPDATE_ENTER); }

SResponse buildResponse_Success() { return makeResponse(RN_SUCCESS); }
SResponse buildResponse_Error(int32_t aDeviceErrorCode) { return makeResponseLong(RN_ERROR, aDeviceErrorCode); }
SResponse buildResponse_GFixation(int32_t aValue) { return makeResponseLong(RN_G_FIXATION, aValue); }
SResponse buildResponse_GBlue(float aValue) { return makeResponseFloat(RN_G_BLUE, aValue); }
SResponse buildResponse_GGreen(float aValue) { return makeResponseFloat(RN_G_GREEN, aValue); }
SResponse buildResponse_GWhite(float aValue) { return makeResponseFloat(RN_G_WHITE, aValue); }
SResponse buildResponse_GLed(int32_t aValue) { return makeResponseLong(RN_G_LED, aValue); }
SResponse buildResponse_FactoryTest(const SFactoryTestResult &aResult)
{
    SResponse lResponse = makeResponse(RN_FACTORY_TEST);
    lResponse.mFactoryTestResult = aResult;
    return lResponse;
}
SResponse buildResponse_GBlueLev(float aValue) { return makeResponseFloat(RN_G_BLUE_LEV, aValue); }
SResponse buildResponse_GGreenLev(float aValue) { return makeResponseFloat(RN_G_GREEN_LEV, aValue); }
SResponse buildResponse_GIllMin(int32_t aValue) { return makeResponseLong(RN_G_ILL_MIN, aValue); }
SResponse buildResponse_GIllMax(int32_t aValue) { return makeResponseLong(RN_G_ILL_MAX, aValue); }
SResponse buildResponse_GBlueCal(float aValue) { return makeResponseFloat(RN_G_BLUE_CAL, aValue); }
SResponse buildResponse_GGreenCal(float aValue) { return makeResponseFloat(RN_G_GREEN_CAL, aValue); }
SResponse buildResponse_GWhiteCal(float aValue) { return makeResponseFloat(RN_G_WHITE_CAL, aValue); }
SResponse buildResponse_GRedCal(float aValue) { return makeResponseFloat(RN_G_RED_CAL, aValue); }
SResponse buildResponse_GSerial(const char *aSerial) { return makeResponseString(RN_G_SERIAL, aSerial); }
SResponse buildResponse_GBDate(const char *aDate) { return makeResponseString(RN_G_B_DATE, aDate); }
SResponse buildResponse_GVersion(const char *aVersion)
{
    SResponse lResponse = makeResponse(RN_G_VERSION);
    // Up to 20 characters of the version are kept.
    copyString(lResponse.mLongString, LONG_STRING_SIZE, aVersion);
    return lResponse;
}
SResponse buildResponse_GFDate(const char *aDate) { return makeResponseString(RN_G_F_DATE, aDate); }
SResponse buildResponse_GCalDate(const char *aDate) { return makeResponseString(RN_G_CAL_DATE, aDate); }
SResponse buildResponse_GButton(int32_t aValue) { return makeResponseLong(RN_G_BUTTON, aValue); }

SEvent buildEvent_FactoryTestResult(const SFactoryTestResult &aResult)
{
    SEvent lEvent = makeEvent(E_FACTORY_TEST_RESULT);
    lEvent.mFactoryTestResult = aResult;
    return lEvent;
}
SEvent buildEvent_FactoryTestComplete() { return makeEvent(E_FACTORY_TEST_COMPLETE); }
SEvent buildEvent_FactoryTestTimeout() { return makeEvent(E_FACTORY_TEST_TIMEOUT); }
SEvent buildEvent_FtButton(float aValue)
{
    SEvent lEvent = makeEvent(E_FT_BUTTON);
    lEvent.mFloat = aValue;
    return lEvent;
}
SEvent buildEvent_FtTimeout() { return makeEvent(E_FT_TIMEOUT); }
SEvent buildEvent_IllComplete() { return makeEvent(E_ILL_COMPLETE); }
SEvent buildEvent_BzComplete() { return makeEvent(E_BZ_COMPLETE); }
SEvent buildEvent_Dd(const uint8_t (&aData)[DUMP_DATA_SIZE])
{
    SEvent lEvent = makeEvent(E_DD);
    // The dump data is copied whole: exactly 16 bytes, sent as 32 hexadecimal digits.
    std::memcpy(lEvent.mData, aData, DUMP_DATA_SIZE);
    return lEvent;
}
SEvent buildEvent_DdComplete() { return makeEvent(E_DD_COMPLETE); }
SEvent buildEvent_SoakTestComplete() { return makeEvent(E_SOAK_TEST_COMPLETE); }

// ---------------------------------------------------------------------------------------------
// Field primitives

int encodeToken(SCodecCursor &aCursor, const char *aText, size_t aLength)
{
    // The token ends at the first space, zero byte or aLength, so "AB CD" with length 5 is written
    // as "AB ".
    size_t lLength = 0;
    while (lLength < aLength && aText[lLength] != '\0' && aText[lLength] != ' ')
        ++lLength;
    // The token and its trailing space must fit, with no terminator after them: 3 bytes of room
    // take "AB" as "AB " exactly.
    if (aCursor.roomLeft() <= lLength)
        return CODEC_NO_ROOM;
    std::memcpy(aCursor.mCurrent, aText, lLength);
    aCursor.mCurrent[lLength] = ' ';
    aCursor.mCurrent += lLength + 1;
    return CODEC_OK;
}

int encodeLong(SCodecCursor &aCursor, int32_t aValue)
{
    // 16 bytes hold any int32_t, at most 11 characters for INT32_MIN, and the last byte is kept
    // for the space.
    char lText[16];
    auto [lEnd, lError] = std::to_chars(lText, lText + sizeof lText - 1, aValue);
    if (lError != std::errc())
        return CODEC_FORMAT_FAILED;
    *lEnd++ = ' ';
    return putFormatted(aCursor, lText, static_cast<size_t>(lEnd - lText));
}

int encodeFloat(SCodecCursor &aCursor, float aValue)
{
    // Formatted as "%.2f " in the C locale whatever the process locale is: the wire format
    // always has a decimal point.
    char lText[64];
    // Fixed notation with two decimals: 2.5f becomes "2.50 ". The largest float needs 39 digits
    // plus ".00" and a sign, so 64 bytes are enough.
    auto [lEnd, lError] =
        std::to_chars(lText, lText + sizeof lText - 1, static_cast<double>(aValue), std::chars_format::fixed, 2);
    if (lError != std::errc())
        return CODEC_FORMAT_FAILED;
    *lEnd++ = ' ';
    return putFormatted(aCursor, lText, static_cast<size_t>(lEnd - lText));
}

int encodeHexBytes(SCodecCursor &aCursor, const uint8_t *aBytes, int aCount)
{
    // Upper-case digits; decodeHexBytes accepts either case.
    static const char kDigits[] = "0123456789ABCDEF";
    // A count below 1 is refused as CODEC_NO_ROOM, as the header describes.
    if (aCount < 1)
        return CODEC_NO_ROOM;
    char *lPos = aCursor.mCurrent;
    for (int lIndex = 0; lIndex < aCount; ++lIndex) {
        // Two digits, and still room for the space and the terminator.
        if (aCursor.mEnd - lPos < 4)
            return CODEC_FORMAT_FAILED;
        // Digits go out before the whole run is known to fit, so on failure bytes past the cursor
        // may already be overwritten while the cursor itself stays put.
        lPos[0] = kDigits[aBytes[lIndex] >> 4];
        lPos[1] = kDigits[aBytes[lIndex] & 0x0F];
        lPos += 2;
    }
    // The terminator is written, but the cursor stops on it, so the next field overwrites it. 16
    // bytes use 33 characters and need 34 bytes of room.
    lPos[0] = ' ';
    lPos[1] = '\0';
    aCursor.mCurrent = lPos + 1;
    return CODEC_OK;
}

int encodeHexWords(SCodecCursor &aCursor, const uint32_t *aWords, int aCount)
{
    // The upper bound keeps aCount * 4 from overflowing int. Words go out in memory byte order, so
    // the text depends on the platform's byte order.
    if (aCount < 1 || aCount > INT_MAX / 4)
        return CODEC_NO_ROOM;
    return encodeHexBytes(aCursor, reinterpret_cast<const uint8_t *>(aWords), aCount * 4);
}

int decodeToken(SCodecCursor &aCursor, char *aOut, size_t aOutSize)
{
    // An empty window holds no token.
    if (aCursor.mCurrent >= aCursor.mEnd)
        return CODEC_NO_MATCH;
    // A token must end in a space inside the window: "RN_SUCCESS" with no space after it fails.
    // memchr does not stop at zero bytes, so a zero before the space is copied and lookups see the
    // name only up to it.
    const void *lSpace = std::memchr(aCursor.mCurrent, ' ', aCursor.roomLeft());
    if (!lSpace)
        return CODEC_NO_MATCH;
    const size_t lLength = static_cast<size_t>(static_cast<const char *>(lSpace) - aCursor.mCurrent);
    // One byte is kept for the terminator: an 11-byte target takes at most 10 characters.
    if (lLength >= aOutSize)
        return CODEC_NO_ROOM;
    std::memcpy(aOut, aCursor.mCurrent, lLength);
    aOut[lLength] = '\0';
    // The single separating space is consumed; further spaces are not, so a second space reads as
    // an empty token.
    aCursor.mCurrent += lLength + 1;
    return CODEC_OK;
}

// The numbers are read the way "%ld %n" and "%f %n" read them, but never past the cursor's
// end: an input report holds 64 bytes of text that need not end in a zero byte.
int decodeLong(SCodecCursor &aCursor, int32_t &aValue)
{
    // Leading white space is skipped, as "%ld" skips it.
    const char *lPos = skipSpace(aCursor.mCurrent, aCursor.mEnd);
    const char *const lEnd = aCursor.mEnd;
    bool lNegative = false;
    // One sign is accepted; a sign with no digit after it ("- 5") fails at the digit check below.
    if (lPos < lEnd && (*lPos == '+' || *lPos == '-')) {
        lNegative = *lPos == '-';
        ++lPos;
    }
    const char *const lDigits = lPos;
    int64_t lMagnitude = 0;
    bool lOutOfRange = false;
    // Every digit is consumed, but the magnitude is capped at 2147483648 so a long run cannot
    // overflow the 64-bit sum; the flag remembers that the cap was hit.
    while (lPos < lEnd && *lPos >= '0' && *lPos <= '9') {
        lMagnitude = lMagnitude * 10 + (*lPos - '0');
        if (lMagnitude > int64_t(INT32_MAX) + 1) {
            lOutOfRange = true;
            lMagnitude = int64_t(INT32_MAX) + 1;
        }
        ++lPos;
    }
    // The cursor is untouched on every failure.
    if (lPos == lDigits)
        return CODEC_NO_MATCH;
    // Only -2147483648 can use the full capped magnitude: "-2147483648" decodes, while
    // "2147483648" and "99999999999" fail.
    const int64_t lValue = lNegative ? -lMagnitude : lMagnitude;
    if (lOutOfRange || lValue > INT32_MAX || lValue < INT32_MIN)
        return CODEC_NO_MATCH; // the instrument's numbers are 32 bits: anything wider is not one
    // Text after the digits is not checked: "12AB" gives 12 and leaves the cursor at "AB".
    aValue = static_cast<int32_t>(lValue);
    return finishNumber(aCursor, lPos);
}

int decodeFloat(SCodecCursor &aCursor, float &aValue)
{
    // The cursor is not moved until the number is accepted.
    const char *lStart = skipSpace(aCursor.mCurrent, aCursor.mEnd);
    // A number is read from a bounded copy of the text's next word, so the parser cannot run
    // past the cursor's end.
    char lText[64];
    size_t lLength = 0;
    // The copy stops at the window's end, a zero byte, white space, or 63 characters.
    while (lStart + lLength < aCursor.mEnd && lStart[lLength] != '\0' && !isSpace(lStart[lLength]) &&
           lLength < sizeof lText - 1) {
        lText[lLength] = lStart[lLength];
        ++lLength;
    }
    lText[lLength] = '\0';
    const char *lFirst = lText;
    // from_chars accepts no leading plus sign, so one is skipped: "+2.5" gives 2.5. "+-1" keeps
    // its plus and so fails instead of reading -1.
    if (*lFirst == '+' && lFirst[1] != '-')
        ++lFirst;
    float lValue = 0.0f;
    // General format accepts fixed and scientific forms as well as "inf" and "nan"; a value out of
    // float range is reported as an error and fails.
    auto [lParsedEnd, lError] = std::from_chars(lFirst, lText + lLength, lValue, std::chars_format::general);
    // A word with no number at its start, or an empty one, is no match.
    if (lError != std::errc() || lParsedEnd == lFirst)
        return CODEC_NO_MATCH;
    // A parse that reaches the end of a full 63-character copy may be cut from a longer word in
    // the input, so it is refused.
    if (lParsedEnd == lText + lLength && lLength == sizeof lText - 1)
        return CODEC_NO_MATCH; // the word was cut: whatever number it holds is not this one
    aValue = lValue;
    // The offset inside the copy maps back to the input; because it is taken from lText, a skipped
    // plus sign is counted too. Trailing characters of the word ("2.5x") are left for the next
    // field.
    return finishNumber(aCursor, lStart + (lParsedEnd - lText));
}

int decodeHexBytes(SCodecCursor &aCursor, uint8_t *aBytes, int aCount)
{
    // A count below 1 is refused, as in the encoder.
    if (aCount < 1)
        return CODEC_NO_ROOM;
    const char *lPos = aCursor.mCurrent;
    for (int lIndex = 0; lIndex < aCount; ++lIndex) {
        // "%02X": leading white space, then one or two hexadecimal digits.
        lPos = skipSpace(lPos, aCursor.mEnd);
        // Each byte skips leading white space, then takes one or two digits: "0A1B" and "A 1B"
        // both give 0x0A, 0x1B, and "ABC" gives 0xAB, then 0x0C.
        int lValue = 0;
        int lDigits = 0;
        while (lDigits < 2 && lPos < aCursor.mEnd && hexDigit(*lPos) >= 0) {
            lValue = lValue * 16 + hexDigit(*lPos);
            ++lPos;
            ++lDigits;
        }
        // Earlier bytes have already been stored and the cursor moved past them, so a failure
        // leaves both partly advanced.
        if (lDigits == 0)
            return CODEC_NO_MATCH;
        aBytes[lIndex] = static_cast<uint8_t>(lValue);
        // The encoder's trailing space after the last byte is not consumed.
        aCursor.mCurrent += lPos - aCursor.mCurrent;
    }
    return CODEC_OK;
}

int decodeHexWords(SCodecCursor &aCursor, uint32_t *aWords, int aCount)
{
    // The same overflow bound as encodeHexWords; bytes fill the words in memory order.
    if (aCount < 1 || aCount > INT_MAX / 4)
        return CODEC_NO_ROOM;
    return decodeHexBytes(aCursor, reinterpret_cast<uint8_t *>(aWords), aCount * 4);
}

// ---------------------------------------------------------------------------------------------
// Factory test records

namespace {

// encodeWords and decodeWord read L as a long and F as a float.
enum EWord { L, F };

// mCount fields of mWords are used; the remaining entries stay zero.
struct SKindLayout {
    int mCount;
    EWord mWords[6];
};

// Value layouts after the kind, indexed by kind.
const SKindLayout kFactoryTestLayouts[9] = {
    {0, {}},
    {3, {L, F, F}},
    {1, {L}},
    {5, {F, F, F, F, F}},
    {6, {L, F, F, F, F, F}},
    {1, {L}},
    {1, {L}},
    {1, {L}},
    {2, {L, F}},
};

// Entry 0 only pads the table so that the kind indexes it directly; result kinds run from 1 to 7.
// Every layout starts with a long, which decodeFactoryTestResult relies on.
const SKindLayout kResultLayouts[8] = {
    {0, {}},
    {3, {L, L, F}},
    {2, {L, L}},
    {3, {L, F, F}},
    {4, {L, L, F, F}},
    {2, {L, L}},
    {2, {L, L}},
    {2, {L, L}},
};

// Values are written from index aFirst, which every caller here passes as 0. Any field failure is
// folded into CODEC_FAILED, leaving earlier fields written.
int encodeWords(SCodecCursor &aCursor, const SKindLayout &aLayout, const SFieldWord *aValues, int aFirst)
{
    for (int lIndex = aFirst; lIndex < aLayout.mCount; ++lIndex) {
        const int lResult = aLayout.mWords[lIndex] == L ? encodeLong(aCursor, aValues[lIndex].mLong)
                                                         : encodeFloat(aCursor, aValues[lIndex].mFloat);
        if (lResult != CODEC_OK)
            return CODEC_FAILED;
    }
    return CODEC_OK;
}

// Only the union member that the form names is written.
int decodeWord(SCodecCursor &aCursor, EWord aForm, SFieldWord &aValue)
{
    return aForm == L ? decodeLong(aCursor, aValue.mLong) : decodeFloat(aCursor, aValue.mFloat);
}

} // namespace

int encodeFactoryTestSpec(SCodecCursor &aCursor, const SRequest_FactoryTestSpec &aFactoryTest)
{
    // The kind is checked before it indexes the 9-entry layout table.
    if (aFactoryTest.mKind < 1 || aFactoryTest.mKind > 8)
        return CODEC_FAILED;
    // The kind goes first so that the decoder can choose the layout before reading any value.
    if (encodeLong(aCursor, aFactoryTest.mKind) != CODEC_OK)
        return CODEC_FAILED;
    return encodeWords(aCursor, kFactoryTestLayouts[aFactoryTest.mKind], aFactoryTest.mValue, 0);
}

int decodeFactoryTestSpec(SCodecCursor &aCursor, SRequest_FactoryTestSpec &aFactoryTest)
{
    int32_t lKind = 0;
    // The kind is range-checked before it indexes the table; a failure here leaves the record
    // untouched.
    if (decodeLong(aCursor, lKind) != CODEC_OK || lKind < 1 || lKind > 8)
        return CODEC_FAILED;
    aFactoryTest.mKind = lKind;
    const SKindLayout &lLayout = kFactoryTestLayouts[lKind];
    for (int lIndex = 0; lIndex < lLayout.mCount; ++lIndex) {
        if (decodeWord(aCursor, lLayout.mWords[lIndex], aFactoryTest.mValue[lIndex]) != CODEC_OK) {
            // For kind 8 a missing or unreadable float is replaced by 1.0: "8 5 " decodes to the
            // values 5 and 1.0. The encoder always writes the float.
            if (lKind == 8 && lIndex == 1) {
                aFactoryTest.mValue[1].mFloat = 1.0f; // kind 8's float is optional
                return CODEC_OK;
            }
            return CODEC_FAILED;
        }
    }
    return CODEC_OK;
}

int encodeFactoryTestResult(SCodecCursor &aCursor, const SFactoryTestResult &aResult)
{
    // Returns CODEC_BAD_KIND rather than CODEC_FAILED; encodeEvent folds it like any other
    // failure.
    if (aResult.mKind < 1 || aResult.mKind > 7)
        return CODEC_BAD_KIND;
    if (encodeLong(aCursor, aResult.mKind) != CODEC_OK)
        return CODEC_FAILED;
    return encodeWords(aCursor, kResultLayouts[aResult.mKind], aResult.mValue, 0);
}

int decodeFactoryTestResult(SCodecCursor &aCursor, SFactoryTestResult &aResult)
{
    int32_t lKind = 0;
    SFieldWord lFirst{};
    // Kind and first value are both read as longs before the kind is checked, which matches every
    // result layout; the loop then starts at the second value.
    if (decodeLong(aCursor, lKind) != CODEC_OK || decodeLong(aCursor, lFirst.mLong) != CODEC_OK)
        return CODEC_FAILED;
    if (lKind < 1 || lKind > 7)
        return CODEC_FAILED;
    aResult.mKind = lKind;
    aResult.mValue[0] = lFirst;
    const SKindLayout &lLayout = kResultLayouts[lKind];
    for (int lIndex = 1; lIndex < lLayout.mCount; ++lIndex)
        if (decodeWord(aCursor, lLayout.mWords[lIndex], aResult.mValue[lIndex]) != CODEC_OK)
            return CODEC_FAILED;
    return CODEC_OK;
}

int encodeIlluminationArgs(SCodecCursor &aCursor, const SIlluminationArgs &aArgs)
{
    // The behaviour is written as a plain number with no check against EIllumination.
    if (encodeLong(aCursor, aArgs.mBehaviour) != CODEC_OK || encodeLong(aCursor, aArgs.mDurationMs) != CODEC_OK)
        return CODEC_FAILED;
    return CODEC_OK;
}

int decodeIlluminationArgs(SCodecCursor &aCursor, SIlluminationArgs &aArgs)
{
    if (decodeLong(aCursor, aArgs.mBehaviour) != CODEC_OK || decodeLong(aCursor, aArgs.mDurationMs) != CODEC_OK)
        return CODEC_FAILED;
    return CODEC_OK;
}

int encodeFrequencyTestArgs(SCodecCursor &aCursor, const SFrequencyTestArgs &aArgs)
{
    // The five floats go first, then duration and hold: {1, 0.5, 0, 10, 20, 1000, 500} gives "1.00
    // 0.50 0.00 10.00 20.00 1000 500 ".
    for (float lValue : {aArgs.mBlue, aArgs.mGreen, aArgs.mWhite, aArgs.mStartHz, aArgs.mEndHz})
        if (encodeFloat(aCursor, lValue) != CODEC_OK)
            return CODEC_FAILED;
    if (encodeLong(aCursor, aArgs.mDurationMs) != CODEC_OK || encodeLong(aCursor, aArgs.mHoldMs) != CODEC_OK)
        return CODEC_FAILED;
    return CODEC_OK;
}

int decodeFrequencyTestArgs(SCodecCursor &aCursor, SFrequencyTestArgs &aArgs)
{
    // Fields are stored as they are read, so a failure leaves the earlier ones changed.
    for (float *lValue : {&aArgs.mBlue, &aArgs.mGreen, &aArgs.mWhite, &aArgs.mStartHz, &aArgs.mEndHz})
        if (decodeFloat(aCursor, *lValue) != CODEC_OK)
            return CODEC_FAILED;
    if (decodeLong(aCursor, aArgs.mDurationMs) != CODEC_OK || decodeLong(aCursor, aArgs.mHoldMs) != CODEC_OK)
        return CODEC_FAILED;
    return CODEC_OK;
}

// ---------------------------------------------------------------------------------------------
// Records

namespace {

// FIELDS_OTHER needs one of the group encoders, so reaching it here is a failure.
int encodeSimpleFields(SCodecCursor &aCursor, EFieldForm aForm, const SFieldWord &aWord, const char *aString)
{
    switch (aForm) {
    case FIELDS_NONE:
        return CODEC_OK;
    case FIELDS_LONG:
        return encodeLong(aCursor, aWord.mLong);
    case FIELDS_FLOAT:
        return encodeFloat(aCursor, aWord.mFloat);
    case FIELDS_SHORT_STRING:
        return encodeString(aCursor, aString, SHORT_STRING_SIZE);
    case FIELDS_LONG_STRING:
        return encodeString(aCursor, aString, LONG_STRING_SIZE);
    case FIELDS_OTHER:
        break;
    }
    return CODEC_FAILED;
}

// Strings decode as tokens limited to the field's size; FIELDS_OTHER fails as in the encoder.
int decodeSimpleFields(SCodecCursor &aCursor, EFieldForm aForm, SFieldWord &aWord, char *aString)
{
    switch (aForm) {
    case FIELDS_NONE:
        return CODEC_OK;
    case FIELDS_LONG:
        return decodeLong(aCursor, aWord.mLong);
    case FIELDS_FLOAT:
        return decodeFloat(aCursor, aWord.mFloat);
    case FIELDS_SHORT_STRING:
        return decodeToken(aCursor, aString, SHORT_STRING_SIZE);
    case FIELDS_LONG_STRING:
        return decodeToken(aCursor, aString, LONG_STRING_SIZE);
    case FIELDS_OTHER:
        break;
    }
    return CODEC_FAILED;
}

} // namespace

int encodeRequest(SCodecCursor &aCursor, const SRequest &aRequest)
{
    // The range check comes before the code indexes the name table.
    if (aRequest.mType < 0 || aRequest.mType >= REQUEST_TOTAL)
        return CODEC_FAILED;
    // Names contain no space, so encodeToken writes each one whole.
    if (encodeToken(aCursor, gRequestNames[aRequest.mType], std::strlen(gRequestNames[aRequest.mType])) != CODEC_OK)
        return CODEC_FAILED;
    int lResult = CODEC_OK;
    switch (aRequest.mType) {
    case REQUEST_FACTORY_TEST_START:
        lResult = encodeFactoryTestSpec(aCursor, aRequest.mFactoryTestSpec);
        break;
    case REQUEST_FREQUENCY_TEST_START:
        lResult = encodeFrequencyTestArgs(aCursor, aRequest.mFrequencyTest);
        break;
    case REQUEST_ILLUMINATION_SET:
        lResult = encodeIlluminationArgs(aCursor, aRequest.mIllumination);
        break;
    default:
        // mWords[0] and mShortString share storage; the form chooses which of them is read.
        lResult = encodeSimpleFields(aCursor, requestFields(aRequest.mType), aRequest.mWords[0], aRequest.mShortString);
        break;
    }
    // Every field failure becomes CODEC_FAILED.
    return lResult == CODEC_OK ? CODEC_OK : CODEC_FAILED;
}

int decodeRequest(SCodecCursor &aCursor, SRequest &aRequest)
{
    // A token too long for this buffer fails as CODEC_NO_ROOM, which is folded into CODEC_FAILED.
    char lName[64];
    if (decodeToken(aCursor, lName, sizeof lName) != CODEC_OK)
        return CODEC_FAILED;
    // Unknown names give REQUEST_TOTAL, the only value rejected here.
    const ERequestType lType = requestCode(lName);
    if (lType == REQUEST_TOTAL)
        return CODEC_FAILED;
    int lResult = CODEC_OK;
    switch (lType) {
    case REQUEST_FACTORY_TEST_START:
        // Fields are decoded into the caller's record directly; on failure they may be partly
        // overwritten while mType keeps its old value.
        lResult = decodeFactoryTestSpec(aCursor, aRequest.mFactoryTestSpec);
        break;
    case REQUEST_FREQUENCY_TEST_START:
        lResult = decodeFrequencyTestArgs(aCursor, aRequest.mFrequencyTest);
        break;
    case REQUEST_ILLUMINATION_SET:
        lResult = decodeIlluminationArgs(aCursor, aRequest.mIllumination);
        break;
    default:
        lResult = decodeSimpleFields(aCursor, requestFields(lType), aRequest.mWords[0], aRequest.mShortString);
        break;
    }
    if (lResult != CODEC_OK)
        return CODEC_FAILED;
    // The code is set last, so a failed decode never pairs a new code with stale fields.
    aRequest.mType = lType;
    return CODEC_OK;
}

int encodeResponse(SCodecCursor &aCursor, const SResponse &aResponse)
{
    if (aResponse.mType < 0 || aResponse.mType >= RN_TOTAL)
        return CODEC_FAILED;
    if (encodeToken(aCursor, gResponseNames[aResponse.mType], std::strlen(gResponseNames[aResponse.mType])) !=
        CODEC_OK)
        return CODEC_FAILED;
    const EFieldForm lForm = responseFields(aResponse.mType);
    // A record built with buildResponse_FactoryTest therefore cannot be encoded.
    if (lForm == FIELDS_OTHER)
        return CODEC_FAILED; // RN_FACTORY_TEST has no text form
    // The version uses the 21-byte string; every other string response uses the short one.
    const char *lString = lForm == FIELDS_LONG_STRING ? aResponse.mLongString : aResponse.mShortString;
    return encodeSimpleFields(aCursor, lForm, aResponse.mWords[0], lString) == CODEC_OK ? CODEC_OK : CODEC_FAILED;
}

int decodeResponse(SCodecCursor &aCursor, SResponse &aResponse)
{
    // The longest response name has 15 characters; a longer token fails before any lookup.
    char lName[32];
    if (decodeToken(aCursor, lName, sizeof lName) != CODEC_OK)
        return CODEC_FAILED;
    const EResponseType lType = responseCode(lName);
    const EFieldForm lForm = responseFields(lType);
    // responseFields maps RN_TOTAL to FIELDS_NONE, so the unknown name has to be tested on its
    // own.
    if (lType == RN_TOTAL || lForm == FIELDS_OTHER)
        return CODEC_FAILED;
    char *lString = lForm == FIELDS_LONG_STRING ? aResponse.mLongString : aResponse.mShortString;
    if (decodeSimpleFields(aCursor, lForm, aResponse.mWords[0], lString) != CODEC_OK)
        return CODEC_FAILED;
    aResponse.mType = lType;
    return CODEC_OK;
}

int encodeEvent(SCodecCursor &aCursor, const SEvent &aEvent)
{
    if (aEvent.mType < 0 || aEvent.mType >= E_TOTAL)
        return CODEC_FAILED;
    if (encodeToken(aCursor, gEventNames[aEvent.mType], std::strlen(gEventNames[aEvent.mType])) != CODEC_OK)
        return CODEC_FAILED;
    int lResult = CODEC_OK;
    switch (aEvent.mType) {
    case E_FACTORY_TEST_RESULT:
        lResult = encodeFactoryTestResult(aCursor, aEvent.mFactoryTestResult);
        break;
    case E_FT_BUTTON:
        lResult = encodeFloat(aCursor, aEvent.mFloat);
        break;
    case E_DD:
        // 16 bytes need 34 bytes of room: 32 digits, the space and the terminator.
        lResult = encodeHexBytes(aCursor, aEvent.mData, DUMP_DATA_SIZE);
        break;
    // The remaining events carry no fields, so only the name is written.
    default:
        break;
    }
    return lResult == CODEC_OK ? CODEC_OK : CODEC_FAILED;
}

int decodeEvent(SCodecCursor &aCursor, SEvent &aEvent)
{
    // The longest event name, at 23 characters, fits this buffer.
    char lName[32];
    if (decodeToken(aCursor, lName, sizeof lName) != CODEC_OK)
        return CODEC_FAILED;
    const EEventType lType = eventCode(lName);
    if (lType == E_TOTAL)
        return CODEC_FAILED;
    int lResult = CODEC_OK;
    switch (lType) {
    case E_FACTORY_TEST_RESULT:
        lResult = decodeFactoryTestResult(aCursor, aEvent.mFactoryTestResult);
        break;
    case E_FT_BUTTON:
        lResult = decodeFloat(aCursor, aEvent.mFloat);
        break;
    case E_DD:
        // Hex digits may be separated by white space, as decodeHexBytes allows.
        lResult = decodeHexBytes(aCursor, aEvent.mData, DUMP_DATA_SIZE);
        break;
    default:
        break;
    }
    if (lResult != CODEC_OK)
        return CODEC_FAILED;
    aEvent.mType = lType;
    return CODEC_OK;
}

// ---------------------------------------------------------------------------------------------
// Durations

int64_t addDurationsMs(int64_t aFirst, int64_t aSecond)
{
    // Negative durations count as 0 before the sum.
    aFirst = aFirst < 0 ? 0 : aFirst;
    aSecond = aSecond < 0 ? 0 : aSecond;
    // The sum saturates: INT64_MAX plus 5 gives INT64_MAX, and -3 plus 10 gives 10.
    return aFirst > INT64_MAX - aSecond ? INT64_MAX : aFirst + aSecond;
}

int toWaitMs(int64_t aDurationMs)
{
    // Negative durations wait 0 ms; anything above INT_MAX is capped there.
    if (aDurationMs < 0)
        return 0;
    return aDurationMs > INT_MAX ? INT_MAX : static_cast<int>(aDurationMs);
}

int64_t requestEventTimeoutMs(const SRequest &aRequest)
{
    // Lifts zero and negative durations to 1 ms so that requests which expect events still wait
    // for them.
    auto lAtLeastOne = [](int64_t aValue) { return aValue < 1 ? int64_t(1) : aValue; };
    switch (aRequest.mType) {
    case REQUEST_FACTORY_TEST_START:
        return 60000;
    case REQUEST_FREQUENCY_TEST_START:
        // Summed in 64 bits, so two INT32_MAX values cannot overflow: 1000 + 500 gives 1500, and
        // -5 + 0 gives 1.
        return lAtLeastOne(int64_t(aRequest.mFrequencyTest.mDurationMs) + aRequest.mFrequencyTest.mHoldMs);
    case REQUEST_ILLUMINATION_SET:
        // The union member read here matches the one buildRequest_IlluminationSet wrote for this
        // code.
        return lAtLeastOne(aRequest.mIllumination.mDurationMs);
    case REQUEST_BUZZER:
        // The buzzer's duration is the request's single long.
        return lAtLeastOne(aRequest.mLong);
    case REQUEST_SOUND:
        return 10000;
    case REQUEST_DUMP:
        // A dump waits 1 ms per round; the host keeps reading its data events while they arrive.
        return 1;
    default:
        // Every other request, REQUEST_TOTAL included, expects no events after its response.
        return 0;
    }
}
