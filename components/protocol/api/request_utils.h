#pragma once

// The instrument's text protocol: name tables, the records the texts stand for, and the
// encoders and decoders between them. Every field is followed by exactly one space.
//
// Plain functions without state, locks or allocation: the host encodes requests and decodes
// responses and events, the instrument (and its simulation) does the reverse.
//
// Every record field the instrument sees is 32 bits wide ("long" on the wire is a signed
// 32-bit number), whatever the width of the platform's long.

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Name tables

enum ERequestType : int32_t {
    REQUEST_FACTORY_TEST_START = 0,
    REQUEST_FACTORY_TEST_STOP,
    REQUEST_FREQUENCY_TEST_START,
    REQUEST_FREQUENCY_TEST_STOP,
    REQUEST_ILLUMINATION_SET,
    REQUEST_BUZZER,
    REQUEST_SOUND,
    REQUEST_DUMP,
    REQUEST_RESET,
    REQUEST_SET_FIXATION,
    REQUEST_GET_FIXATION,
    REQUEST_SET_BLUE_INTENSITY,
    REQUEST_SET_GREEN_INTENSITY,
    REQUEST_SET_WHITE_INTENSITY,
    REQUEST_GET_LED_VOLTAGE,
    REQUEST_SET_LED_VOLTAGE,
    REQUEST_GET_BLUE_LEVELING,
    REQUEST_SET_BLUE_LEVELING,
    REQUEST_GET_GREEN_LEVELING,
    REQUEST_SET_GREEN_LEVELING,
    REQUEST_GET_ILLUMINATION_MIN,
    REQUEST_SET_ILLUMINATION_MIN,
    REQUEST_GET_ILLUMINATION_MAX,
    REQUEST_SET_ILLUMINATION_MAX,
    REQUEST_GET_BLUE_INTENSITY_CAL,
    REQUEST_SET_BLUE_INTENSITY_CAL,
    REQUEST_GET_GREEN_INTENSITY_CAL,
    REQUEST_SET_GREEN_INTENSITY_CAL,
    REQUEST_GET_WHITE_INTENSITY_CAL,
    REQUEST_SET_WHITE_INTENSITY_CAL,
    REQUEST_GET_RED_INTENSITY_CAL,
    REQUEST_SET_RED_INTENSITY_CAL,
    REQUEST_GET_SERIAL,
    REQUEST_SET_SERIAL,
    REQUEST_GET_DEVICE_BUILD_DATE,
    REQUEST_SET_DEVICE_BUILD_DATE,
    REQUEST_GET_VERSION,
    REQUEST_GET_FIRMWARE_BUILD_DATE,
    REQUEST_GET_CALIBRATION_DATE,
    REQUEST_SET_CALIBRATION_DATE,
    REQUEST_GET_BUTTON,
    REQUEST_FIRMWARE_UPDATE_ENTER,
    REQUEST_TOTAL
};

enum EResponseType : int32_t {
    RN_SUCCESS = 0,
    RN_ERROR,
    RN_G_FIXATION,
    RN_G_BLUE,
    RN_G_GREEN,
    RN_G_WHITE,
    RN_G_LED,
    RN_FACTORY_TEST,
    RN_G_BLUE_LEV,
    RN_G_GREEN_LEV,
    RN_G_ILL_MIN,
    RN_G_ILL_MAX,
    RN_G_BLUE_CAL,
    RN_G_GREEN_CAL,
    RN_G_WHITE_CAL,
    RN_G_RED_CAL,
    RN_G_SERIAL,
    RN_G_B_DATE,
    RN_G_VERSION,
    RN_G_F_DATE,
    RN_G_CAL_DATE,
    RN_G_BUTTON,
    RN_TOTAL,
    RESPONSE_TYPE_ERROR = RN_ERROR
};

enum EEventType : int32_t {
    E_FACTORY_TEST_RESULT = 0,
    E_FACTORY_TEST_COMPLETE,
    E_FACTORY_TEST_TIMEOUT,
    E_FT_BUTTON,
    E_FT_TIMEOUT,
    E_ILL_COMPLETE,
    E_BZ_COMPLETE,
    E_DD,
    E_DD_COMPLETE,
    E_SOAK_TEST_COMPLETE,
    E_TOTAL
};

// How the link library carries a request: which message class, and whether events follow.
enum ERequestCategory : int32_t {
    REQUEST_CATEGORY_SIMPLE = 0,
    REQUEST_CATEGORY_SINGLE_EVENT,
    REQUEST_CATEGORY_ABORTABLE,
    REQUEST_CATEGORY_MULTI_EVENT,
    REQUEST_CATEGORY_NONE,
    REQUEST_CATEGORY_TOTAL
};

// Arguments of the illumination and fixation requests; both travel as longs.
enum EIllumination : int32_t { OFF = 0, ON, RAMP_UP, RAMP_DOWN };
enum EFixation : int32_t { FIXATION_CENTRE = 0, FIXATION_RIGHT, FIXATION_LEFT, FIXATION_TOTAL };

// Each table has the count's "_TOTAL" name as its last entry.
extern const char *const gRequestNames[REQUEST_TOTAL + 1];
extern const char *const gResponseNames[RN_TOTAL + 1];
extern const char *const gEventNames[E_TOTAL + 1];

// Index of the first of the first aCount entries equal to aName (exact, case-sensitive);
// aCount when none is.
int lookupName(const char *aName, const char *const *aTable, int aCount);

// Out-of-range codes give the table's "_TOTAL" name.
const char *requestName(ERequestType aCode);
const char *responseName(EResponseType aCode);
const char *eventName(EEventType aCode);
ERequestType requestCode(const char *aName);
EResponseType responseCode(const char *aName);
EEventType eventCode(const char *aName);

ERequestCategory requestCategory(ERequestType aCode);

// ---------------------------------------------------------------------------------------------
// Records

// One 32-bit field whose meaning depends on the record's kind.
union SFieldWord {
    int32_t mLong;
    float mFloat;
};

constexpr int SHORT_STRING_SIZE = 11; // 10 characters and the terminator
constexpr int LONG_STRING_SIZE = 21;  // 20 characters and the terminator
constexpr int DUMP_DATA_SIZE = 16;

// Kind 1: long, float, float; 2, 5, 6, 7: long; 3: five floats; 4: long and five floats;
// 8: long, float.
struct SRequest_FactoryTestSpec {
    int32_t mKind;
    SFieldWord mValue[6];
};

// Kind 1: long, long, float; 2, 5, 6, 7: long, long; 3: long, float, float;
// 4: long, long, float, float. The first value after the kind is 0 for a failed test.
struct SFactoryTestResult {
    int32_t mKind;
    SFieldWord mValue[4];
};

struct SFrequencyTestArgs {
    float mBlue;
    float mGreen;
    float mWhite;
    float mStartHz;
    float mEndHz;
    int32_t mDurationMs;
    int32_t mHoldMs;
};

struct SIlluminationArgs {
    int32_t mBehaviour; // EIllumination
    int32_t mDurationMs;
};

struct SRequest {
    ERequestType mType = REQUEST_TOTAL;
    union {
        SFieldWord mWords[7] = {};
        SRequest_FactoryTestSpec mFactoryTestSpec;
        SFrequencyTestArgs mFrequencyTest;
        SIlluminationArgs mIllumination;
        int32_t mLong;
        float mFloat;
        char mShortString[SHORT_STRING_SIZE];
    };
};

struct SResponse {
    EResponseType mType = RN_TOTAL;
    union {
        SFieldWord mWords[6] = {};
        int32_t mLong;
        float mFloat;
        char mShortString[SHORT_STRING_SIZE];
        char mLongString[LONG_STRING_SIZE];
        SFactoryTestResult mFactoryTestResult;
    };
};

struct SEvent {
    EEventType mType = E_TOTAL;
    union {
        SFieldWord mWords[5] = {};
        SFactoryTestResult mFactoryTestResult;
        float mFloat;
        uint8_t mData[DUMP_DATA_SIZE];
    };
};

static_assert(sizeof(SRequest_FactoryTestSpec) == 28, "seven words");
static_assert(sizeof(SFactoryTestResult) == 20, "five words");
static_assert(sizeof(SRequest) == 32, "code and seven words");

// An event record counts as valid when it exists and carries a code other than E_TOTAL.
bool isValidEvent(const SEvent *aEvent);

// Builders: one per code. Strings are copied up to their field's size and always terminated,
// so at most 10 (20 for the version) characters are kept.
SRequest buildRequest_FactoryTestStart(const SRequest_FactoryTestSpec &aFactoryTest);
SRequest buildRequest_FactoryTestStop();
SRequest buildRequest_FrequencyTestStart(float aBlue, float aGreen, float aWhite, float aStartHz, float aEndHz,
                                         int32_t aDurationMs, int32_t aHoldMs);
SRequest buildRequest_FrequencyTestStop();
SRequest buildRequest_IlluminationSet(EIllumination aBehaviour, int32_t aDurationMs);
SRequest buildRequest_Buzzer(int32_t aDurationMs);
SRequest buildRequest_Sound(int32_t aSound);
SRequest buildRequest_Dump();
SRequest buildRequest_Reset();
SRequest buildRequest_SetFixation(EFixation aFixation);
SRequest buildRequest_GetFixation();
SRequest buildRequest_SetBlueIntensity(float aValue);
SRequest buildRequest_SetGreenIntensity(float aValue);
SRequest buildRequest_SetWhiteIntensity(float aValue);
SRequest buildRequest_GetLedVoltage();
SRequest buildRequest_SetLedVoltage(int32_t aValue);
SRequest buildRequest_GetBlueLeveling();
SRequest buildRequest_SetBlueLeveling(float aValue);
SRequest buildRequest_GetGreenLeveling();
SRequest buildRequest_SetGreenLeveling(float aValue);
SRequest buildRequest_GetIlluminationMin();
SRequest buildRequest_SetIlluminationMin(int32_t aValue);
SRequest buildRequest_GetIlluminationMax();
SRequest buildRequest_SetIlluminationMax(int32_t aValue);
SRequest buildRequest_GetBlueIntensityCal();
SRequest buildRequest_SetBlueIntensityCal(float aValue);
SRequest buildRequest_GetGreenIntensityCal();
SRequest buildRequest_SetGreenIntensityCal(float aValue);
SRequest buildRequest_GetWhiteIntensityCal();
SRequest buildRequest_SetWhiteIntensityCal(float aValue);
SRequest buildRequest_GetRedIntensityCal();
SRequest buildRequest_SetRedIntensityCal(float aValue);
SRequest buildRequest_GetSerial();
SRequest buildRequest_SetSerial(const char *aSerial);
SRequest buildRequest_GetDeviceBuildDate();
SRequest buildRequest_SetDeviceBuildDate(const char *aDate);
SRequest buildRequest_GetVersion();
SRequest buildRequest_GetFirmwareBuildDate();
SRequest buildRequest_GetCalibrationDate();
SRequest buildRequest_SetCalibrationDate(const char *aDate);
SRequest buildRequest_GetButton();
SRequest buildRequest_FirmwareUpdateEnter();

SResponse buildResponse_Success();
SResponse buildResponse_Error(int32_t aDeviceErrorCode);
SResponse buildResponse_GFixation(int32_t aValue);
SResponse buildResponse_GBlue(float aValue);
SResponse buildResponse_GGreen(float aValue);
SResponse buildResponse_GWhite(float aValue);
SResponse buildResponse_GLed(int32_t aValue);
SResponse buildResponse_FactoryTest(const SFactoryTestResult &aResult);
SResponse buildResponse_GBlueLev(float aValue);
SResponse buildResponse_GGreenLev(float aValue);
SResponse buildResponse_GIllMin(int32_t aValue);
SResponse buildResponse_GIllMax(int32_t aValue);
SResponse buildResponse_GBlueCal(float aValue);
SResponse buildResponse_GGreenCal(float aValue);
SResponse buildResponse_GWhiteCal(float aValue);
SResponse buildResponse_GRedCal(float aValue);
SResponse buildResponse_GSerial(const char *aSerial);
SResponse buildResponse_GBDate(const char *aDate);
SResponse buildResponse_GVersion(const char *aVersion);
SResponse buildResponse_GFDate(const char *aDate);
SResponse buildResponse_GCalDate(const char *aDate);
SResponse buildResponse_GButton(int32_t aValue);

SEvent buildEvent_FactoryTestResult(const SFactoryTestResult &aResult);
SEvent buildEvent_FactoryTestComplete();
SEvent buildEvent_FactoryTestTimeout();
SEvent buildEvent_FtButton(float aValue);
SEvent buildEvent_FtTimeout();
SEvent buildEvent_IllComplete();
SEvent buildEvent_BzComplete();
SEvent buildEvent_Dd(const uint8_t (&aData)[DUMP_DATA_SIZE]);
SEvent buildEvent_DdComplete();
SEvent buildEvent_SoakTestComplete();

// ---------------------------------------------------------------------------------------------
// Codec

// A window on a caller's character buffer. Encoders write at mCurrent and advance it;
// decoders read from mCurrent, never at or beyond mEnd, and advance it.
struct SCodecCursor {
    char *mStart;
    char *mCurrent;
    char *mEnd;

    SCodecCursor(char *aBuffer, size_t aLength) : mStart(aBuffer), mCurrent(aBuffer), mEnd(aBuffer + aLength) {}
    size_t usedLength() const { return static_cast<size_t>(mCurrent - mStart); }
    size_t roomLeft() const { return static_cast<size_t>(mEnd - mCurrent); }
};

// Results of the field primitives; the record encoders and decoders fold every failure into
// CODEC_FAILED.
enum ECodecResult : int {
    CODEC_OK = 0,
    CODEC_FAILED = 1,
    CODEC_BAD_KIND = 4,     // factory test result kind out of range
    CODEC_NO_ROOM = 6,      // room or target too small, or a count below 1
    CODEC_FORMAT_FAILED = 7, // formatting failed or would leave no free byte
    CODEC_NO_MATCH = 11     // the text does not hold the expected token or number
};

int encodeRequest(SCodecCursor &aCursor, const SRequest &aRequest);
int decodeRequest(SCodecCursor &aCursor, SRequest &aRequest);
int encodeResponse(SCodecCursor &aCursor, const SResponse &aResponse);
int decodeResponse(SCodecCursor &aCursor, SResponse &aResponse);
int encodeEvent(SCodecCursor &aCursor, const SEvent &aEvent);
int decodeEvent(SCodecCursor &aCursor, SEvent &aEvent);

int encodeToken(SCodecCursor &aCursor, const char *aText, size_t aLength);
int encodeLong(SCodecCursor &aCursor, int32_t aValue);
int encodeFloat(SCodecCursor &aCursor, float aValue);
int encodeHexBytes(SCodecCursor &aCursor, const uint8_t *aBytes, int aCount);
int encodeHexWords(SCodecCursor &aCursor, const uint32_t *aWords, int aCount);
int decodeToken(SCodecCursor &aCursor, char *aOut, size_t aOutSize);
int decodeLong(SCodecCursor &aCursor, int32_t &aValue);
int decodeFloat(SCodecCursor &aCursor, float &aValue);
int decodeHexBytes(SCodecCursor &aCursor, uint8_t *aBytes, int aCount);
int decodeHexWords(SCodecCursor &aCursor, uint32_t *aWords, int aCount);

// The argument groups of the illumination and frequency-test requests (also what the console
// reads from its command line): 0 or 1.
int encodeIlluminationArgs(SCodecCursor &aCursor, const SIlluminationArgs &aArgs);
int decodeIlluminationArgs(SCodecCursor &aCursor, SIlluminationArgs &aArgs);
int encodeFrequencyTestArgs(SCodecCursor &aCursor, const SFrequencyTestArgs &aArgs);
int decodeFrequencyTestArgs(SCodecCursor &aCursor, SFrequencyTestArgs &aArgs);

int encodeFactoryTestSpec(SCodecCursor &aCursor, const SRequest_FactoryTestSpec &aFactoryTest);
int decodeFactoryTestSpec(SCodecCursor &aCursor, SRequest_FactoryTestSpec &aFactoryTest);
int encodeFactoryTestResult(SCodecCursor &aCursor, const SFactoryTestResult &aResult);
int decodeFactoryTestResult(SCodecCursor &aCursor, SFactoryTestResult &aResult);

// ---------------------------------------------------------------------------------------------
// Durations

// Sum of two millisecond counts in 64 bits, clamped to [0, INT64_MAX]: a duration read from a
// command line can never wrap a time-out round.
int64_t addDurationsMs(int64_t aFirst, int64_t aSecond);

// A 64-bit duration clamped to the range of an int, for waits that take one.
int toWaitMs(int64_t aDurationMs);

// Milliseconds the host keeps reading events after the response to this request (0: none):
// 60000 for a factory test, duration plus hold time for a frequency test, the duration for
// illumination and buzzer (each at least 1), 10000 for a sound, 1 for a dump.
int64_t requestEventTimeoutMs(const SRequest &aRequest);
