/*
 * Tests the text wire form of requests, responses and events. Each record travels as its
 * upper-case name and then its fields, each token ending in one space, with integers in decimal,
 * floats with two decimals, strings as single tokens and dump bytes as hex digits. The round-trip
 * tests encode a built record with encodeWith, compare the exact text, then decode it with
 * decodeExact from a heap block of exactly that size and require a byte-identical record. Other
 * tests drive the primitive encoders and decoders through an SCodecCursor to fix their result
 * codes and room rules. The rest check name lookup, request categories, and the saturating
 * time-out arithmetic derived from request durations.
 */
#include "request_utils.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Registers the record types with Qt's meta-type system so they can serve as QTest data columns.
Q_DECLARE_METATYPE(SRequest)
Q_DECLARE_METATYPE(SResponse)
Q_DECLARE_METATYPE(SEvent)

namespace {

// Runs an encoder over a fresh buffer prefilled with 0x7F and returns only the bytes the cursor
// marks as used, so anything beyond usedLength is left out of the compared text. The encoder's own
// result goes to aResult when one is given; the default 512 bytes is enough for every record in
// these tests.
template <class T>
QByteArray encodeWith(int (*aEncoder)(SCodecCursor &, const T &), const T &aRecord, int *aResult = nullptr,
                      size_t aBufferSize = 512)
{
    std::unique_ptr<char[]> lBuffer(new char[aBufferSize]);
    std::memset(lBuffer.get(), 0x7F, aBufferSize);
    SCodecCursor lCursor(lBuffer.get(), aBufferSize);
    const int lResult = aEncoder(lCursor, aRecord);
    if (aResult)
        *aResult = lResult;
    return QByteArray(lBuffer.get(), static_cast<int>(lCursor.usedLength()));
}

// Decodes from a heap block of exactly the text's size, so a read beyond it is an ASan error.
template <class T>
int decodeExact(int (*aDecoder)(SCodecCursor &, T &), const QByteArray &aText, T &aRecord, size_t *aUsed = nullptr)
{
    // At least one byte is allocated so the pointer stays valid for an empty text, while the
    // cursor below still sees a length of 0.
    std::unique_ptr<char[]> lBuffer(new char[aText.size() ? aText.size() : 1]);
    std::memcpy(lBuffer.get(), aText.constData(), static_cast<size_t>(aText.size()));
    SCodecCursor lCursor(lBuffer.get(), static_cast<size_t>(aText.size()));
    const int lResult = aDecoder(lCursor, aRecord);
    if (aUsed)
        *aUsed = lCursor.usedLength();
    return lResult;
}

// Copies the values into the spec in list order. Entries after the list stay zero from
// value-initialisation, which keeps the byte-wise record comparisons stable.
SRequest_FactoryTestSpec factorySpec(int32_t aKind, std::initializer_list<SFieldWord> aValues)
{
    SRequest_FactoryTestSpec lFactoryTest{};
    lFactoryTest.mKind = aKind;
    int lIndex = 0;
    for (SFieldWord lValue : aValues)
        lFactoryTest.mValue[lIndex++] = lValue;
    return lFactoryTest;
}

// Builds a factory-test result the same way factorySpec builds a spec: values in list order, the
// rest zero.
SFactoryTestResult result(int32_t aKind, std::initializer_list<SFieldWord> aValues)
{
    SFactoryTestResult lResult{};
    lResult.mKind = aKind;
    int lIndex = 0;
    for (SFieldWord lValue : aValues)
        lResult.mValue[lIndex++] = lValue;
    return lResult;
}

// Returns a zeroed word with only its long member set; F below does the same for the float member.
SFieldWord L(int32_t aValue)
{
    SFieldWord lWord{};
    lWord.mLong = aValue;
    return lWord;
}

SFieldWord F(float aValue)
{
    SFieldWord lWord{};
    lWord.mFloat = aValue;
    return lWord;
}

// Sixteen bytes for the dump-data event row. The expected text shows them as 32 upper-case hex
// digits in the same order, with no separators.
const uint8_t kDump[16] = {0x00, 0x01, 0x7F, 0x80, 0xAB, 0xCD, 0xEF, 0xFF, 0x10, 0x20, 0x30, 0x40, 0x5A, 0xA5, 0x09, 0x90};

} // namespace

class TestRequestUtils : public QObject
{
    Q_OBJECT
private slots:
    // Every request code: the exact text it travels as, and back to the same record.
    void requestRoundTrip_data()
    {
        QTest::addColumn<SRequest>("request");
        QTest::addColumn<QByteArray>("text");
        // The float fields are exact at two decimals, so decoding the printed text gives back the
        // same float bits that the memcmp in requestRoundTrip needs.
        QTest::newRow("factory start kind 1") << buildRequest_FactoryTestStart(factorySpec(1, {L(3), F(1.5f), F(-2.25f)}))
                                              << QByteArray("REQUEST_FACTORY_TEST_START 1 3 1.50 -2.25 ");
        QTest::newRow("factory stop") << buildRequest_FactoryTestStop() << QByteArray("REQUEST_FACTORY_TEST_STOP ");
        QTest::newRow("frequency start")
            << buildRequest_FrequencyTestStart(10, 10, 10, 60, 6, 10000, 2000)
            << QByteArray("REQUEST_FREQUENCY_TEST_START 10.00 10.00 10.00 60.00 6.00 10000 2000 ");
        QTest::newRow("frequency stop") << buildRequest_FrequencyTestStop() << QByteArray("REQUEST_FREQUENCY_TEST_STOP ");
        QTest::newRow("illumination ramp up") << buildRequest_IlluminationSet(RAMP_UP, 4000)
                                              << QByteArray("REQUEST_ILLUMINATION_SET 2 4000 ");
        QTest::newRow("buzzer") << buildRequest_Buzzer(100) << QByteArray("REQUEST_BUZZER 100 ");
        QTest::newRow("sound") << buildRequest_Sound(4) << QByteArray("REQUEST_SOUND 4 ");
        QTest::newRow("dump") << buildRequest_Dump() << QByteArray("REQUEST_DUMP ");
        QTest::newRow("reset") << buildRequest_Reset() << QByteArray("REQUEST_RESET ");
        QTest::newRow("set fixation") << buildRequest_SetFixation(FIXATION_LEFT) << QByteArray("REQUEST_SET_FIXATION 2 ");
        QTest::newRow("get fixation") << buildRequest_GetFixation() << QByteArray("REQUEST_GET_FIXATION ");
        QTest::newRow("set blue") << buildRequest_SetBlueIntensity(0.5f) << QByteArray("REQUEST_SET_BLUE_INTENSITY 0.50 ");
        QTest::newRow("set green") << buildRequest_SetGreenIntensity(100.0f)
                                   << QByteArray("REQUEST_SET_GREEN_INTENSITY 100.00 ");
        QTest::newRow("set white") << buildRequest_SetWhiteIntensity(-1.75f)
                                   << QByteArray("REQUEST_SET_WHITE_INTENSITY -1.75 ");
        QTest::newRow("get led") << buildRequest_GetLedVoltage() << QByteArray("REQUEST_GET_LED_VOLTAGE ");
        // The lowest 32-bit value is written as -2147483647 - 1 because the literal 2147483648
        // does not fit in int.
        QTest::newRow("set led") << buildRequest_SetLedVoltage(-2147483647 - 1)
                                 << QByteArray("REQUEST_SET_LED_VOLTAGE -2147483648 ");
        QTest::newRow("get blue lev") << buildRequest_GetBlueLeveling() << QByteArray("REQUEST_GET_BLUE_LEVELING ");
        QTest::newRow("set blue lev") << buildRequest_SetBlueLeveling(1.25f)
                                      << QByteArray("REQUEST_SET_BLUE_LEVELING 1.25 ");
        QTest::newRow("get green lev") << buildRequest_GetGreenLeveling() << QByteArray("REQUEST_GET_GREEN_LEVELING ");
        QTest::newRow("set green lev") << buildRequest_SetGreenLeveling(0.0f)
                                       << QByteArray("REQUEST_SET_GREEN_LEVELING 0.00 ");
        QTest::newRow("get ill min") << buildRequest_GetIlluminationMin() << QByteArray("REQUEST_GET_ILLUMINATION_MIN ");
        QTest::newRow("set ill min") << buildRequest_SetIlluminationMin(0) << QByteArray("REQUEST_SET_ILLUMINATION_MIN 0 ");
        QTest::newRow("get ill max") << buildRequest_GetIlluminationMax() << QByteArray("REQUEST_GET_ILLUMINATION_MAX ");
        QTest::newRow("set ill max") << buildRequest_SetIlluminationMax(2147483647)
                                     << QByteArray("REQUEST_SET_ILLUMINATION_MAX 2147483647 ");
        QTest::newRow("get blue cal") << buildRequest_GetBlueIntensityCal() << QByteArray("REQUEST_GET_BLUE_INTENSITY_CAL ");
        QTest::newRow("set blue cal") << buildRequest_SetBlueIntensityCal(3.5f)
                                      << QByteArray("REQUEST_SET_BLUE_INTENSITY_CAL 3.50 ");
        QTest::newRow("get green cal") << buildRequest_GetGreenIntensityCal()
                                       << QByteArray("REQUEST_GET_GREEN_INTENSITY_CAL ");
        QTest::newRow("set green cal") << buildRequest_SetGreenIntensityCal(0.75f)
                                       << QByteArray("REQUEST_SET_GREEN_INTENSITY_CAL 0.75 ");
        QTest::newRow("get white cal") << buildRequest_GetWhiteIntensityCal()
                                       << QByteArray("REQUEST_GET_WHITE_INTENSITY_CAL ");
        QTest::newRow("set white cal") << buildRequest_SetWhiteIntensityCal(12.0f)
                                       << QByteArray("REQUEST_SET_WHITE_INTENSITY_CAL 12.00 ");
        QTest::newRow("get red cal") << buildRequest_GetRedIntensityCal() << QByteArray("REQUEST_GET_RED_INTENSITY_CAL ");
        QTest::newRow("set red cal") << buildRequest_SetRedIntensityCal(0.25f)
                                     << QByteArray("REQUEST_SET_RED_INTENSITY_CAL 0.25 ");
        QTest::newRow("get serial") << buildRequest_GetSerial() << QByteArray("REQUEST_GET_SERIAL ");
        QTest::newRow("set serial") << buildRequest_SetSerial("TV7-000123") << QByteArray("REQUEST_SET_SERIAL TV7-000123 ");
        QTest::newRow("get build date") << buildRequest_GetDeviceBuildDate() << QByteArray("REQUEST_GET_DEVICE_BUILD_DATE ");
        QTest::newRow("set build date") << buildRequest_SetDeviceBuildDate("2026-12-01")
                                        << QByteArray("REQUEST_SET_DEVICE_BUILD_DATE 2026-12-01 ");
        QTest::newRow("get version") << buildRequest_GetVersion() << QByteArray("REQUEST_GET_VERSION ");
        QTest::newRow("get fw date") << buildRequest_GetFirmwareBuildDate()
                                     << QByteArray("REQUEST_GET_FIRMWARE_BUILD_DATE ");
        QTest::newRow("get cal date") << buildRequest_GetCalibrationDate() << QByteArray("REQUEST_GET_CALIBRATION_DATE ");
        // An empty string still produces its field: the name's space followed by the empty token's
        // own space.
        QTest::newRow("set cal date") << buildRequest_SetCalibrationDate("")
                                      << QByteArray("REQUEST_SET_CALIBRATION_DATE  ");
        QTest::newRow("get button") << buildRequest_GetButton() << QByteArray("REQUEST_GET_BUTTON ");
        QTest::newRow("update enter") << buildRequest_FirmwareUpdateEnter() << QByteArray("REQUEST_FIRMWARE_UPDATE_ENTER ");
    }
    void requestRoundTrip()
    {
        QFETCH(SRequest, request);
        QFETCH(QByteArray, text);
        int lResult = -1;
        // The text must match exactly, including the trailing space after the last field.
        QCOMPARE(encodeWith(encodeRequest, request, &lResult), text);
        QCOMPARE(lResult, 0);

        SRequest lDecoded;
        size_t lUsed = 0;
        // Decoding must consume every byte of the text, no more and no less.
        QCOMPARE(decodeExact(decodeRequest, text, lDecoded, &lUsed), 0);
        QCOMPARE(lUsed, size_t(text.size()));
        QCOMPARE(lDecoded.mType, request.mType);
        // The whole record is compared byte-wise, so every byte the builder leaves must match what
        // the decoder leaves, not just the fields.
        QVERIFY(std::memcmp(&lDecoded, &request, sizeof request) == 0);
    }

    void responseRoundTrip_data()
    {
        QTest::addColumn<SResponse>("response");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("success") << buildResponse_Success() << QByteArray("RN_SUCCESS ");
        QTest::newRow("error") << buildResponse_Error(-17) << QByteArray("RN_ERROR -17 ");
        QTest::newRow("fixation") << buildResponse_GFixation(1) << QByteArray("RN_G_FIXATION 1 ");
        QTest::newRow("blue") << buildResponse_GBlue(7.5f) << QByteArray("RN_G_BLUE 7.50 ");
        QTest::newRow("green") << buildResponse_GGreen(0.05f) << QByteArray("RN_G_GREEN 0.05 ");
        QTest::newRow("white") << buildResponse_GWhite(99.99f) << QByteArray("RN_G_WHITE 99.99 ");
        QTest::newRow("led") << buildResponse_GLed(3300) << QByteArray("RN_G_LED 3300 ");
        QTest::newRow("blue lev") << buildResponse_GBlueLev(1.0f) << QByteArray("RN_G_BLUE_LEV 1.00 ");
        QTest::newRow("green lev") << buildResponse_GGreenLev(-0.5f) << QByteArray("RN_G_GREEN_LEV -0.50 ");
        QTest::newRow("ill min") << buildResponse_GIllMin(5) << QByteArray("RN_G_ILL_MIN 5 ");
        QTest::newRow("ill max") << buildResponse_GIllMax(4095) << QByteArray("RN_G_ILL_MAX 4095 ");
        QTest::newRow("blue cal") << buildResponse_GBlueCal(2.0f) << QByteArray("RN_G_BLUE_CAL 2.00 ");
        QTest::newRow("green cal") << buildResponse_GGreenCal(2.25f) << QByteArray("RN_G_GREEN_CAL 2.25 ");
        QTest::newRow("white cal") << buildResponse_GWhiteCal(2.5f) << QByteArray("RN_G_WHITE_CAL 2.50 ");
        QTest::newRow("red cal") << buildResponse_GRedCal(2.75f) << QByteArray("RN_G_RED_CAL 2.75 ");
        QTest::newRow("serial") << buildResponse_GSerial("SN12345678") << QByteArray("RN_G_SERIAL SN12345678 ");
        QTest::newRow("build date") << buildResponse_GBDate("2026-01-31") << QByteArray("RN_G_B_DATE 2026-01-31 ");
        // Twenty characters is the longest version the text form takes; 21 is refused in
        // decodeFailures.
        QTest::newRow("version 20 chars") << buildResponse_GVersion("1.0.0-build.12345678")
                                          << QByteArray("RN_G_VERSION 1.0.0-build.12345678 ");
        QTest::newRow("fw date") << buildResponse_GFDate("Dec12") << QByteArray("RN_G_F_DATE Dec12 ");
        QTest::newRow("cal date") << buildResponse_GCalDate("2025-06-30") << QByteArray("RN_G_CAL_DATE 2025-06-30 ");
        QTest::newRow("button") << buildResponse_GButton(0) << QByteArray("RN_G_BUTTON 0 ");
    }
    void responseRoundTrip()
    {
        QFETCH(SResponse, response);
        QFETCH(QByteArray, text);
        int lResult = -1;
        QCOMPARE(encodeWith(encodeResponse, response, &lResult), text);
        QCOMPARE(lResult, 0);
        SResponse lDecoded;
        size_t lUsed = 0;
        QCOMPARE(decodeExact(decodeResponse, text, lDecoded, &lUsed), 0);
        QCOMPARE(lUsed, size_t(text.size()));
        QVERIFY(std::memcmp(&lDecoded, &response, sizeof response) == 0);
    }

    void eventRoundTrip_data()
    {
        QTest::addColumn<SEvent>("event");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("factory result kind 1") << buildEvent_FactoryTestResult(result(1, {L(7), L(0), F(3.25f)}))
                                               << QByteArray("E_FACTORY_TEST_RESULT 1 7 0 3.25 ");
        QTest::newRow("factory result kind 4")
            << buildEvent_FactoryTestResult(result(4, {L(1), L(2), F(0.5f), F(-0.5f)}))
            << QByteArray("E_FACTORY_TEST_RESULT 4 1 2 0.50 -0.50 ");
        QTest::newRow("factory complete") << buildEvent_FactoryTestComplete() << QByteArray("E_FACTORY_TEST_COMPLETE ");
        QTest::newRow("factory timeout") << buildEvent_FactoryTestTimeout() << QByteArray("E_FACTORY_TEST_TIMEOUT ");
        QTest::newRow("ft button") << buildEvent_FtButton(42.75f) << QByteArray("E_FT_BUTTON 42.75 ");
        QTest::newRow("ft timeout") << buildEvent_FtTimeout() << QByteArray("E_FT_TIMEOUT ");
        QTest::newRow("ill complete") << buildEvent_IllComplete() << QByteArray("E_ILL_COMPLETE ");
        QTest::newRow("bz complete") << buildEvent_BzComplete() << QByteArray("E_BZ_COMPLETE ");
        QTest::newRow("dump data") << buildEvent_Dd(kDump)
                                   << QByteArray("E_DD 00017F80ABCDEFFF102030405AA50990 ");
        QTest::newRow("dump complete") << buildEvent_DdComplete() << QByteArray("E_DD_COMPLETE ");
        QTest::newRow("soak complete") << buildEvent_SoakTestComplete() << QByteArray("E_SOAK_TEST_COMPLETE ");
    }
    void eventRoundTrip()
    {
        QFETCH(SEvent, event);
        QFETCH(QByteArray, text);
        int lResult = -1;
        QCOMPARE(encodeWith(encodeEvent, event, &lResult), text);
        QCOMPARE(lResult, 0);
        SEvent lDecoded;
        // A default-constructed event is not valid (its code is E_TOTAL), so the check after
        // decoding shows that decoding made it valid.
        QVERIFY(!isValidEvent(&lDecoded));
        QCOMPARE(decodeExact(decodeEvent, text, lDecoded), 0);
        QVERIFY(isValidEvent(&lDecoded));
        QVERIFY(std::memcmp(&lDecoded, &event, sizeof event) == 0);
    }

    void factoryTestSpecKinds_data()
    {
        QTest::addColumn<QByteArray>("fields");
        QTest::addColumn<int>("kind");
        // Each spec kind carries its own fields after the kind number: kind 1 a long and two
        // floats; kinds 2, 5, 6 and 7 one long; kind 3 five floats; kind 4 a long and five floats;
        // kind 8 a long and a float.
        QTest::newRow("kind 1") << QByteArray("1 4 0.50 0.75 ") << 1;
        QTest::newRow("kind 2") << QByteArray("2 9 ") << 2;
        QTest::newRow("kind 3") << QByteArray("3 1.00 2.00 3.00 4.00 5.00 ") << 3;
        QTest::newRow("kind 4") << QByteArray("4 -1 1.00 2.00 3.00 4.00 5.00 ") << 4;
        QTest::newRow("kind 5") << QByteArray("5 0 ") << 5;
        QTest::newRow("kind 6") << QByteArray("6 1 ") << 6;
        QTest::newRow("kind 7") << QByteArray("7 2 ") << 7;
        QTest::newRow("kind 8") << QByteArray("8 3 2.50 ") << 8;
    }
    void factoryTestSpecKinds()
    {
        QFETCH(QByteArray, fields);
        QFETCH(int, kind);
        const QByteArray lText = "REQUEST_FACTORY_TEST_START " + fields;
        SRequest lRequest;
        QCOMPARE(decodeExact(decodeRequest, lText, lRequest), 0);
        QCOMPARE(lRequest.mFactoryTestSpec.mKind, kind);
        QCOMPARE(encodeWith(encodeRequest, lRequest), lText);
        // Exactly the kind's values travel: a missing last value fails.
        SRequest lShort;
        // lastIndexOf from -2 skips the trailing space and finds the space before the last field;
        // keeping the text up to that space drops the field. For kind 2, "… START 2 9 " becomes "…
        // START 2 ", which must fail with 1.
        const QByteArray lCut = lText.left(lText.lastIndexOf(' ', -2) + 1);
        // Kind 8 is skipped because its float may be left out, as
        // factoryTestSpecKind8FloatIsOptional shows.
        if (kind != 8)
            QCOMPARE(decodeExact(decodeRequest, lCut, lShort), 1);
    }

    void factoryTestSpecKind8FloatIsOptional()
    {
        SRequest lRequest;
        QCOMPARE(decodeExact(decodeRequest, QByteArray("REQUEST_FACTORY_TEST_START 8 3 "), lRequest), 0);
        QCOMPARE(lRequest.mType, REQUEST_FACTORY_TEST_START);
        QCOMPARE(lRequest.mFactoryTestSpec.mValue[0].mLong, 3);
        // When the float is missing, the decoder fills in 1.0.
        QCOMPARE(lRequest.mFactoryTestSpec.mValue[1].mFloat, 1.0f);
    }

    void factoryTestResultKinds_data()
    {
        QTest::addColumn<QByteArray>("fields");
        // Each result kind has its own fields after the kind: kind 1 two longs and a float; kinds
        // 2, 5, 6 and 7 two longs; kind 3 a long and two floats; kind 4 two longs and two floats.
        QTest::newRow("kind 1") << QByteArray("1 2 1 0.25 ");
        QTest::newRow("kind 2") << QByteArray("2 0 5 ");
        QTest::newRow("kind 3") << QByteArray("3 1 0.50 1.50 ");
        QTest::newRow("kind 4") << QByteArray("4 1 1 2.00 3.00 ");
        QTest::newRow("kind 5") << QByteArray("5 1 6 ");
        QTest::newRow("kind 6") << QByteArray("6 0 7 ");
        QTest::newRow("kind 7") << QByteArray("7 1 8 ");
    }
    void factoryTestResultKinds()
    {
        QFETCH(QByteArray, fields);
        const QByteArray lText = "E_FACTORY_TEST_RESULT " + fields;
        SEvent lEvent;
        QCOMPARE(decodeExact(decodeEvent, lText, lEvent), 0);
        // The kind and the first value are read back as single characters, which works only
        // because every row uses one-digit values in those places.
        QCOMPARE(lEvent.mFactoryTestResult.mKind, fields.left(1).toInt());
        QCOMPARE(lEvent.mFactoryTestResult.mValue[0].mLong, fields.mid(2, 1).toInt());
        QCOMPARE(encodeWith(encodeEvent, lEvent), lText);
    }

    // Texts that are not records fail with 1 and leave the record's code as it was.
    void decodeFailures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind"); // 0 request, 1 response, 2 event
        // Each row sets which decoder to use; the same text can be valid for one kind and refused
        // by another, as the last two rows show.
        QTest::newRow("empty response") << QByteArray("") << 1;
        QTest::newRow("empty request") << QByteArray("") << 0;
        QTest::newRow("lower case") << QByteArray("rn_success ") << 1;
        QTest::newRow("unknown name") << QByteArray("RN_MAYBE ") << 1;
        // RN_TOTAL is the end marker of the name table, not a record name.
        QTest::newRow("total is not a name") << QByteArray("RN_TOTAL ") << 1;
        // A name counts only when a space follows it.
        QTest::newRow("no space after name") << QByteArray("RN_SUCCESS") << 1;
        QTest::newRow("factory test response") << QByteArray("RN_FACTORY_TEST 1 1 1 1.00 ") << 1;
        // Serials are limited to 10 characters and versions to 20; one more fails.
        QTest::newRow("serial of 11") << QByteArray("RN_G_SERIAL ABCDEFGHIJK ") << 1;
        QTest::newRow("version of 21") << QByteArray("RN_G_VERSION 123456789012345678901 ") << 1;
        QTest::newRow("missing long") << QByteArray("RN_G_LED ") << 1;
        QTest::newRow("word for long") << QByteArray("RN_G_LED high ") << 1;
        // Longs must fit in 32 bits, and one past either end fails.
        QTest::newRow("long beyond 32 bits") << QByteArray("RN_G_LED 2147483648 ") << 1;
        QTest::newRow("long below 32 bits") << QByteArray("RN_ERROR -2147483649 ") << 1;
        QTest::newRow("word for float") << QByteArray("E_FT_BUTTON x ") << 2;
        QTest::newRow("short dump") << QByteArray("E_DD 0011 ") << 2;
        QTest::newRow("result kind 0") << QByteArray("E_FACTORY_TEST_RESULT 0 1 ") << 2;
        QTest::newRow("result kind 8") << QByteArray("E_FACTORY_TEST_RESULT 8 1 1 ") << 2;
        // A 70-character name is longer than the name reader accepts.
        QTest::newRow("request name too long") << QByteArray(70, 'R') + ' ' << 0;
        // Spec kinds run from 1 to 8, so 0 and 9 are refused.
        QTest::newRow("factory test kind 9") << QByteArray("REQUEST_FACTORY_TEST_START 9 1 ") << 0;
        QTest::newRow("factory test kind 0") << QByteArray("REQUEST_FACTORY_TEST_START 0 1 ") << 0;
        // The frequency start needs five floats and two longs; this text stops after the first
        // long.
        QTest::newRow("frequency short") << QByteArray("REQUEST_FREQUENCY_TEST_START 1.00 2.00 3.00 4.00 5.00 6 ") << 0;
        QTest::newRow("request as response") << QByteArray("REQUEST_RESET ") << 1;
        QTest::newRow("event as request") << QByteArray("E_DD_COMPLETE ") << 0;
    }
    void decodeFailures()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        if (kind == 0) {
            // Each record starts with a known code so the test can show that a failed decode
            // leaves the code alone.
            SRequest lRequest = buildRequest_Reset();
            QCOMPARE(decodeExact(decodeRequest, text, lRequest), 1);
            QCOMPARE(lRequest.mType, REQUEST_RESET);
        } else if (kind == 1) {
            SResponse lResponse = buildResponse_GButton(1);
            QCOMPARE(decodeExact(decodeResponse, text, lResponse), 1);
            QCOMPARE(lResponse.mType, RN_G_BUTTON);
        } else {
            SEvent lEvent;
            QCOMPARE(decodeExact(decodeEvent, text, lEvent), 1);
            // Events start as E_TOTAL by default, and a failed decode keeps that code.
            QCOMPARE(lEvent.mType, E_TOTAL);
        }
    }

    void factoryTestResponseHasNoTextForm()
    {
        int lResult = -1;
        // The factory-test response has no text form: the encoder writes its name and space and
        // then returns 1. A buffer after a failed encode can therefore hold part of a text.
        const QByteArray lText = encodeWith(encodeResponse, buildResponse_FactoryTest(result(2, {L(1), L(1)})), &lResult);
        QCOMPARE(lResult, 1);
        QCOMPARE(lText, QByteArray("RN_FACTORY_TEST "));
    }

    void encodeFailures_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("request code total") << 0;
        QTest::newRow("request code negative") << 1;
        QTest::newRow("response code total") << 2;
        QTest::newRow("event code total") << 3;
        QTest::newRow("factory test kind 0") << 4;
        QTest::newRow("result kind 8") << 5;
    }
    void encodeFailures()
    {
        QFETCH(int, which);
        int lResult = -1;
        SRequest lRequest;
        SResponse lResponse;
        SEvent lEvent;
        switch (which) {
        case 0:
            // Default-constructed requests, responses and events carry the TOTAL code, which the
            // encoders refuse.
            encodeWith(encodeRequest, lRequest, &lResult);
            break;
        case 1:
            // A negative code, outside the table at the other end, is refused too.
            lRequest.mType = static_cast<ERequestType>(-1);
            encodeWith(encodeRequest, lRequest, &lResult);
            break;
        case 2:
            encodeWith(encodeResponse, lResponse, &lResult);
            break;
        case 3:
            encodeWith(encodeEvent, lEvent, &lResult);
            break;
        case 4:
            // A spec of kind 0 with no values is refused.
            encodeWith(encodeRequest, buildRequest_FactoryTestStart(factorySpec(0, {})), &lResult);
            break;
        case 5:
            // Result kinds run from 1 to 7, so 8 is refused on encode as on decode.
            encodeWith(encodeEvent, buildEvent_FactoryTestResult(result(8, {L(1), L(1)})), &lResult);
            break;
        }
        QCOMPARE(lResult, 1);
    }

    void stringFieldsAreCut_data()
    {
        QTest::addColumn<SRequest>("request");
        QTest::addColumn<QByteArray>("text");
        // A 12-character serial travels as its first 10 characters.
        QTest::newRow("12 characters send 10") << buildRequest_SetSerial("ABCDEFGHIJKL")
                                               << QByteArray("REQUEST_SET_SERIAL ABCDEFGHIJ ");
        // Only the text before the first space travels, since a space ends a token.
        QTest::newRow("space cuts") << buildRequest_SetSerial("AB CD") << QByteArray("REQUEST_SET_SERIAL AB ");
        // A null string travels as an empty field.
        QTest::newRow("null is empty") << buildRequest_SetDeviceBuildDate(nullptr)
                                       << QByteArray("REQUEST_SET_DEVICE_BUILD_DATE  ");
    }
    void stringFieldsAreCut()
    {
        QFETCH(SRequest, request);
        QFETCH(QByteArray, text);
        // In every row the last byte of the short string is a terminator, even for the
        // 12-character input.
        QCOMPARE(request.mShortString[SHORT_STRING_SIZE - 1], '\0');
        QCOMPARE(encodeWith(encodeRequest, request), text);
    }

    void versionStringKeeps20()
    {
        // The builder keeps the first 20 characters of a longer version string.
        const SResponse lResponse = buildResponse_GVersion("123456789012345678901234");
        QCOMPARE(QByteArray(lResponse.mLongString), QByteArray("12345678901234567890"));
    }

    void floatsAreRoundedToTwoDecimals_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QByteArray>("text");
        // Values are rounded to the nearest hundredth: 7.236 goes up and 7.234 goes down. -0.001
        // keeps its minus sign as "-0.00", and a seven-digit value still fits in 32 bytes.
        QTest::newRow("7.236") << 7.236f << QByteArray("7.24 ");
        QTest::newRow("7.234") << 7.234f << QByteArray("7.23 ");
        QTest::newRow("negative small") << -0.001f << QByteArray("-0.00 ");
        QTest::newRow("large") << 1234567.0f << QByteArray("1234567.00 ");
    }
    void floatsAreRoundedToTwoDecimals()
    {
        QFETCH(float, value);
        QFETCH(QByteArray, text);
        // The buffer may start uninitialised because only the used prefix is compared.
        char lBuffer[32];
        SCodecCursor lCursor(lBuffer, sizeof lBuffer);
        QCOMPARE(encodeFloat(lCursor, value), 0);
        QCOMPARE(QByteArray(lBuffer, int(lCursor.usedLength())), text);
    }

    // Primitive result codes and the room rules: one byte always stays free after a number,
    // a token with its space may fill the buffer.
    void primitiveResults_data()
    {
        QTest::addColumn<QByteArray>("operation");
        QTest::addColumn<int>("bufferSize");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("used");
        // A token with its space may fill the buffer exactly: "ABC " fits in 4 bytes, while 3
        // bytes gives 6.
        QTest::newRow("token fills buffer") << QByteArray("token ABC") << 4 << 0 << 4;
        QTest::newRow("token one too long") << QByteArray("token ABC") << 3 << 6 << 0;
        // A number needs its text and space plus one free byte: "123 " needs 5 bytes and fails
        // with 7 in 4. Likewise "1.50 " needs 6 and fails in 5.
        QTest::newRow("long leaves a byte") << QByteArray("long 123") << 5 << 0 << 4;
        QTest::newRow("long to last byte") << QByteArray("long 123") << 4 << 7 << 0;
        QTest::newRow("float leaves a byte") << QByteArray("float 1.5") << 6 << 0 << 5;
        QTest::newRow("float to last byte") << QByteArray("float 1.5") << 5 << 7 << 0;
        // Two zero bytes write "0000 " and a terminating zero, 6 bytes in all, so 5 bytes fails
        // with 7. A count of 0 is refused with 6.
        QTest::newRow("hex fits") << QByteArray("hex 2") << 6 << 0 << 5;
        QTest::newRow("hex no room for terminator") << QByteArray("hex 2") << 5 << 7 << 0;
        QTest::newRow("hex count 0") << QByteArray("hex 0") << 64 << 6 << 0;
        // One 32-bit word is 8 hex digits and a space, 9 bytes used, with the tenth byte left
        // free.
        QTest::newRow("hex words") << QByteArray("hexwords 1") << 10 << 0 << 9;
        QTest::newRow("hex words count 0") << QByteArray("hexwords 0") << 64 << 6 << 0;
        // A decoder returns 11 when the input ends before a token or number does. It returns 6
        // when a token does not fit the 8-byte output with its terminator: 8 letters need 9 bytes.
        QTest::newRow("decode token at end") << QByteArray("dtoken ") << 0 << 11 << 0;
        QTest::newRow("decode token without space") << QByteArray("dtoken ABC") << 3 << 11 << 0;
        QTest::newRow("decode token too long") << QByteArray("dtoken ABCDEFGH ") << 9 << 6 << 0;
        // A space at the start reads as an empty token and consumes only that space.
        QTest::newRow("decode empty token") << QByteArray("dtoken  X") << 2 << 0 << 1;
        // A long consumes its digits and the spaces after them, stopping before the next field, so
        // "12   7" uses 5 bytes. In "12x" it stops at the x with 2 bytes used.
        QTest::newRow("decode long eats spaces") << QByteArray("dlong 12   7") << 6 << 0 << 5;
        QTest::newRow("decode long stops at text") << QByteArray("dlong 12x") << 3 << 0 << 2;
        // A space alone holds no number, so this fails with 11.
        QTest::newRow("decode long nothing") << QByteArray("dlong  ") << 1 << 11 << 0;
        QTest::newRow("decode float") << QByteArray("dfloat -2.5 ") << 5 << 0 << 5;
        QTest::newRow("decode float nothing") << QByteArray("dfloat .") << 1 << 11 << 0;
        // Hex decoding reads exactly 2 bytes as 4 digits and leaves the following space unread.
        // Two digits for two bytes fails with 11, and a count of 0 with 6.
        QTest::newRow("decode hex") << QByteArray("dhex ABCD ") << 5 << 0 << 4;
        QTest::newRow("decode hex short") << QByteArray("dhex AB") << 2 << 11 << 0;
        QTest::newRow("decode hex count 0") << QByteArray("dhex0 AB") << 2 << 6 << 0;
        // encodeFactoryTestResult refuses kinds 0 and 8 with 4.
        QTest::newRow("result kind 0") << QByteArray("result 0") << 64 << 4 << 0;
        QTest::newRow("result kind 8") << QByteArray("result 8") << 64 << 4 << 0;
    }
    void primitiveResults()
    {
        QFETCH(QByteArray, operation);
        QFETCH(int, bufferSize);
        QFETCH(int, expected);
        QFETCH(int, used);
        // Each row reads "name argument", and the argument is split off at the first space.
        const int lSpace = operation.indexOf(' ');
        const QByteArray lName = operation.left(lSpace);
        const QByteArray lArgument = operation.mid(lSpace + 1);

        // A minimum of one byte keeps the pointer valid for the zero-size row.
        std::unique_ptr<char[]> lBuffer(new char[bufferSize ? bufferSize : 1]);
        // Decode rows copy the argument into the buffer, so for those rows bufferSize must not
        // exceed the argument's length. The cursor sees only bufferSize bytes.
        if (lName.startsWith('d'))
            std::memcpy(lBuffer.get(), lArgument.constData(), size_t(bufferSize));
        SCodecCursor lCursor(lBuffer.get(), size_t(bufferSize));
        int lResult = -1;
        char lOut[8];
        int32_t lLong = 0;
        float lFloat = 0;
        uint8_t lBytes[4] = {0, 0, 0, 0};
        // One word for the hexwords row; only the used length is checked, not its digits.
        const uint32_t lWords[1] = {0x01020304};
        if (lName == "token")
            lResult = encodeToken(lCursor, lArgument.constData(), size_t(lArgument.size()));
        else if (lName == "long")
            lResult = encodeLong(lCursor, lArgument.toInt());
        else if (lName == "float")
            lResult = encodeFloat(lCursor, lArgument.toFloat());
        else if (lName == "hex")
            lResult = encodeHexBytes(lCursor, lBytes, lArgument.toInt());
        else if (lName == "hexwords")
            lResult = encodeHexWords(lCursor, lWords, lArgument.toInt());
        else if (lName == "dtoken")
            lResult = decodeToken(lCursor, lOut, sizeof lOut);
        else if (lName == "dlong")
            lResult = decodeLong(lCursor, lLong);
        else if (lName == "dfloat")
            lResult = decodeFloat(lCursor, lFloat);
        else if (lName == "dhex")
            lResult = decodeHexBytes(lCursor, lBytes, 2);
        else if (lName == "dhex0")
            lResult = decodeHexBytes(lCursor, lBytes, 0);
        else if (lName == "result") {
            SFactoryTestResult lRecord{};
            lRecord.mKind = lArgument.toInt();
            lResult = encodeFactoryTestResult(lCursor, lRecord);
        }
        QCOMPARE(lResult, expected);
        if (expected == 0)
            QCOMPARE(int(lCursor.usedLength()), used);
        if (lName == "dlong" && expected == 0)
            QCOMPARE(lLong, 12);
        if (lName == "dfloat" && expected == 0)
            QCOMPARE(lFloat, -2.5f);
        if (lName == "dhex" && expected == 0) {
            QCOMPARE(lBytes[0], uint8_t(0xAB));
            QCOMPARE(lBytes[1], uint8_t(0xCD));
        }
        if (lName == "hex" && expected == 0)
            QCOMPARE(QByteArray(lBuffer.get(), 6), QByteArray("0000 \0", 6));
    }

    // An input report holds 64 bytes of text that the instrument controls; with no zero byte
    // in it, a decoder must stay inside those 64 bytes (the buffer below has no spare byte, so
    // a read past it is an AddressSanitizer error).
    void reportWithoutTerminatorStaysInside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("kind"); // 1 response, 2 event
        QTest::addColumn<int>("expected");
        // A long whose digits run to the 64th byte fails.
        QTest::newRow("long of digits to the end") << QByteArray("RN_G_LED ") + QByteArray(55, '1') << 1 << 1;
        // Spaces that run to the end are consumed, and decoding succeeds.
        QTest::newRow("long then spaces to the end") << QByteArray("RN_G_LED 12") + QByteArray(53, ' ') << 1 << 0;
        // The float's digits may run to the last byte, and 1.5 followed by zeros decodes.
        QTest::newRow("float of digits to the end") << QByteArray("RN_G_BLUE 1.5") + QByteArray(51, '0') << 1 << 0;
        // Nines that run to the end as a float fail.
        QTest::newRow("float of garbage") << QByteArray("RN_G_BLUE ") + QByteArray(54, '9') << 1 << 1;
        // A string or a name with no space before the end of the report fails.
        QTest::newRow("string without space") << QByteArray("RN_G_SERIAL ") + QByteArray(52, 'A') << 1 << 1;
        QTest::newRow("name without space") << QByteArray(64, 'E') << 2 << 1;
        // The dump decoder stops after its 32 digits even when more follow; 30 digits is too few.
        QTest::newRow("dump digits run on") << QByteArray("E_DD ") + QByteArray(59, 'F') << 2 << 0;
        QTest::newRow("dump digits cut") << QByteArray("E_DD ") + QByteArray(30, 'F') + QByteArray(29, ' ') << 2 << 1;
        QTest::newRow("button float to the end") << QByteArray("E_FT_BUTTON ") + QByteArray(52, '7') << 2 << 1;
        // Kind 1 needs a float after its two longs, and only spaces follow.
        QTest::newRow("result to the end") << QByteArray("E_FACTORY_TEST_RESULT 1 1 1") + QByteArray(37, ' ') << 2 << 1;
    }
    void reportWithoutTerminatorStaysInside()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, kind);
        QFETCH(int, expected);
        // Guards the row data: each text must be exactly one 64-byte report with no terminator.
        QCOMPARE(text.size(), 64);
        QVERIFY(!text.contains('\0'));
        size_t lUsed = 0;
        if (kind == 1) {
            SResponse lResponse;
            QCOMPARE(decodeExact(decodeResponse, text, lResponse, &lUsed), expected);
            // Shows the float's digits after "1" were read, not dropped.
            if (expected == 0 && lResponse.mType == RN_G_BLUE)
                QVERIFY(lResponse.mFloat > 1.0f);
        } else {
            SEvent lEvent;
            QCOMPARE(decodeExact(decodeEvent, text, lEvent, &lUsed), expected);
        }
        // Even on failure the cursor never claims more than the 64 bytes it was given.
        QVERIFY(lUsed <= 64);
    }

    // The console reads its command-line arguments with the same readers (it appends a space).
    void argumentReaders_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("frequency");
        QTest::addColumn<int>("expected");
        QTest::newRow("illumination") << QByteArray("2 4000 ") << false << 0;
        // Leading spaces and repeated spaces between numbers are skipped.
        QTest::newRow("illumination spaced") << QByteArray("  3   250  ") << false << 0;
        QTest::newRow("illumination one number") << QByteArray("2 ") << false << 1;
        QTest::newRow("illumination word") << QByteArray("x ") << false << 1;
        QTest::newRow("frequency") << QByteArray("10 10 10 60 7 10000 2000 ") << true << 0;
        QTest::newRow("frequency decimals") << QByteArray("0.5 1.25 2 60.0 6.5 100 0 ") << true << 0;
        QTest::newRow("frequency missing hold") << QByteArray("10 10 10 60 7 10000 ") << true << 1;
        // A duration must be a whole number, so "1.5" in that place fails.
        QTest::newRow("frequency decimal duration") << QByteArray("10 10 10 60 7 1.5 2000 ") << true << 1;
    }
    void argumentReaders()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, frequency);
        QFETCH(int, expected);
        // The text is copied because the cursor needs a writable buffer.
        QByteArray lBuffer = text;
        SCodecCursor lCursor(lBuffer.data(), size_t(lBuffer.size()));
        if (!frequency) {
            SIlluminationArgs lArgs{};
            QCOMPARE(decodeIlluminationArgs(lCursor, lArgs), expected);
            if (expected == 0) {
                // The expected values come from the same text with its spaces collapsed.
                const QList<QByteArray> lWords = text.simplified().split(' ');
                QCOMPARE(lArgs.mBehaviour, lWords.at(0).toInt());
                QCOMPARE(lArgs.mDurationMs, lWords.at(1).toInt());
            }
        } else {
            SFrequencyTestArgs lArgs{};
            QCOMPARE(decodeFrequencyTestArgs(lCursor, lArgs), expected);
            if (expected == 0) {
                const QList<QByteArray> lWords = text.simplified().split(' ');
                const float lFloats[5] = {lArgs.mBlue, lArgs.mGreen, lArgs.mWhite, lArgs.mStartHz, lArgs.mEndHz};
                for (int lIndex = 0; lIndex < 5; ++lIndex)
                    QCOMPARE(lFloats[lIndex], lWords.at(lIndex).toFloat());
                QCOMPARE(lArgs.mDurationMs, lWords.at(5).toInt());
                QCOMPARE(lArgs.mHoldMs, lWords.at(6).toInt());
            }
        }
    }

    void lookupName_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        // lookupName returns the index of an exact, case-sensitive match among the first count
        // names, and count itself when none matches. E_DD lies at index 7 or later, so a count of
        // 7 hides it.
        QTest::newRow("first") << QByteArray("E_FACTORY_TEST_RESULT") << int(E_TOTAL) << 0;
        QTest::newRow("last counted") << QByteArray("E_SOAK_TEST_COMPLETE") << int(E_TOTAL) << 9;
        QTest::newRow("outside the count") << QByteArray("E_DD") << 7 << 7;
        QTest::newRow("count 0") << QByteArray("E_FACTORY_TEST_RESULT") << 0 << 0;
        QTest::newRow("prefix only") << QByteArray("E_D") << int(E_TOTAL) << int(E_TOTAL);
        QTest::newRow("case differs") << QByteArray("e_dd") << int(E_TOTAL) << int(E_TOTAL);
    }
    void lookupName()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, count);
        QFETCH(int, expected);
        // The global qualifier reaches the free function that this slot's name hides.
        QCOMPARE(::lookupName(name.constData(), gEventNames, count), expected);
    }

    void namesOfOutOfRangeCodes()
    {
        // Out-of-range codes map to the TOTAL name instead of indexing past the table.
        QCOMPARE(QByteArray(responseName(static_cast<EResponseType>(99))), QByteArray("RN_TOTAL"));
        QCOMPARE(QByteArray(eventName(static_cast<EEventType>(-3))), QByteArray("E_TOTAL"));
        QCOMPARE(QByteArray(requestName(REQUEST_TOTAL)), QByteArray("REQUEST_TOTAL"));
        QCOMPARE(RESPONSE_TYPE_ERROR, RN_ERROR);
    }

    void requestCategories()
    {
        // The codes map to categories as follows: 0 and 2 are abortable, 4 to 6 single-event, 7
        // multi-event, and every other code below REQUEST_TOTAL simple.
        for (int lCode = 0; lCode < REQUEST_TOTAL; ++lCode) {
            ERequestCategory lExpected = REQUEST_CATEGORY_SIMPLE;
            if (lCode == 0 || lCode == 2)
                lExpected = REQUEST_CATEGORY_ABORTABLE;
            else if (lCode >= 4 && lCode <= 6)
                lExpected = REQUEST_CATEGORY_SINGLE_EVENT;
            else if (lCode == 7)
                lExpected = REQUEST_CATEGORY_MULTI_EVENT;
            QCOMPARE(requestCategory(static_cast<ERequestType>(lCode)), lExpected);
        }
    }

    // Time-outs derived from durations that a command line supplies never wrap.
    void eventTimeouts_data()
    {
        QTest::addColumn<SRequest>("request");
        QTest::addColumn<qint64>("expected");
        // Factory start waits 60000 ms and frequency start waits its duration plus its hold: 10000
        // + 2000 = 12000.
        QTest::newRow("factory") << buildRequest_FactoryTestStart(factorySpec(2, {L(1)})) << qint64(60000);
        QTest::newRow("frequency") << buildRequest_FrequencyTestStart(1, 1, 1, 1, 1, 10000, 2000) << qint64(12000);
        // 2 * (2^31 - 1) = 4294967294: an int sum would have wrapped to -2.
        QTest::newRow("frequency at the limits")
            << buildRequest_FrequencyTestStart(1, 1, 1, 1, 1, 2147483647, 2147483647) << qint64(4294967294LL);
        // A sum or duration at or below zero becomes 1 (here -5 + 2), so an event-producing
        // request never gets a wait of 0.
        QTest::newRow("frequency negative") << buildRequest_FrequencyTestStart(1, 1, 1, 1, 1, -5, 2) << qint64(1);
        QTest::newRow("illumination") << buildRequest_IlluminationSet(ON, 4000) << qint64(4000);
        QTest::newRow("illumination zero") << buildRequest_IlluminationSet(OFF, 0) << qint64(1);
        QTest::newRow("buzzer") << buildRequest_Buzzer(250) << qint64(250);
        // Sound waits 10000 ms, dump waits 1 ms, and a simple request gets 0 because it produces
        // no event.
        QTest::newRow("sound") << buildRequest_Sound(4) << qint64(10000);
        QTest::newRow("dump") << buildRequest_Dump() << qint64(1);
        QTest::newRow("simple") << buildRequest_GetVersion() << qint64(0);
    }
    void eventTimeouts()
    {
        QFETCH(SRequest, request);
        QFETCH(qint64, expected);
        QCOMPARE(qint64(requestEventTimeoutMs(request)), expected);
    }

    void durationArithmeticSaturates()
    {
        // addDurationsMs adds in 64 bits, counts a negative first duration as 0, and stops at
        // INT64_MAX instead of wrapping. toWaitMs clamps its input into the range 0 to INT_MAX.
        QCOMPARE(qint64(addDurationsMs(4294967294LL, 10000)), qint64(4294977294LL));
        QCOMPARE(qint64(addDurationsMs(INT64_MAX - 5, 10000)), qint64(INT64_MAX));
        QCOMPARE(qint64(addDurationsMs(-100, 10000)), qint64(10000));
        QCOMPARE(toWaitMs(4294977294LL), INT_MAX);
        QCOMPARE(toWaitMs(-1), 0);
        QCOMPARE(toWaitMs(20000), 20000);
    }
};

// Generates main without an application object.
QTEST_APPLESS_MAIN(TestRequestUtils)
#include "tst_request_utils.moc"
