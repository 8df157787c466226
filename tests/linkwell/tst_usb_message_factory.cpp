// Every request call of the message factory: the request it builds, the message class it
// makes, and that the message reaches the lease's listener.
#include "link_fixture.h"

#include "linkwell.h"

#include <logging/log_per_component.h>

#include <QtTest>

#include <climits>
#include <functional>

using namespace Veskar::USB;
using namespace FvTest;

using RequestCall = std::function<QSharedPointer<CMsg>(CMessageFactory &)>;
// Registering the std::function type lets QTest keep a request call in a data column and lets
// QFETCH copy it back out in callSendsItsRequest.
Q_DECLARE_METATYPE(RequestCall)

namespace {

// The four kinds of message the factory can hand back; a row stores its kind as an int because the
// data column is an int column.
enum EClass { SIMPLE, SINGLE_EVENT, MULTI_EVENT, ABORTABLE };

// The casts run from CMsg_Abortable through CMsg_MultiEvent to CMsg_SingleEvent, and the first
// that succeeds decides. A message that casts to more than one of them is reported as the earliest
// in that order, and one that casts to none counts as SIMPLE.
EClass classOf(CMsg *aMsg)
{
    if (dynamic_cast<CMsg_Abortable *>(aMsg))
        return ABORTABLE;
    if (dynamic_cast<CMsg_MultiEvent *>(aMsg))
        return MULTI_EVENT;
    if (dynamic_cast<CMsg_SingleEvent *>(aMsg))
        return SINGLE_EVENT;
    return SIMPLE;
}

} // namespace

class TestUsbMessageFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void callSendsItsRequest_data();
    void callSendsItsRequest();
    void stringArgumentsSendTenCharacters();
    void wideArgumentsAreHeldAtThe32BitLimit();
};

void TestUsbMessageFactory::initTestCase()
{
    // Verbose component logging is switched on once, before any test function runs, so each
    // request the library writes also appears in the test log.
    CLinkwell::getComponentLog().enableLogging(Veskar::LogPerComponent::VerboseLevel);
}

void TestUsbMessageFactory::callSendsItsRequest_data()
{
    // Every argument of a call has a value of its own (and no value repeats across the
    // calls of one kind), so a swapped or dropped argument shows in the text.
    QTest::addColumn<RequestCall>("call");
    QTest::addColumn<QString>("wireText");
    QTest::addColumn<int>("messageClass");

    // Adds one data row: the call to make, the exact text the instrument must receive, and the
    // class classOf must report for the returned message.
    auto row = [](const char *aName, RequestCall aCall, const char *aWireText, EClass aClass) {
        QTest::newRow(aName) << aCall << QString(aWireText) << int(aClass);
    };
    row("start_factoryTest", [](CMessageFactory &f) {
        // The braces zero the whole spec, so only the kind and the six values set below reach the
        // request. The first value goes in through mLong and the other five through mFloat.
        SRequest_FactoryTestSpec lFactoryTest{};
        lFactoryTest.mKind = 4;
        lFactoryTest.mValue[0].mLong = 7;
        lFactoryTest.mValue[1].mFloat = 1.25f;
        lFactoryTest.mValue[2].mFloat = 2.5f;
        lFactoryTest.mValue[3].mFloat = 3.75f;
        lFactoryTest.mValue[4].mFloat = 4.5f;
        lFactoryTest.mValue[5].mFloat = 5.25f;
        return f.start_factoryTest(&lFactoryTest);
    }, "REQUEST_FACTORY_TEST_START 4 7 1.25 2.50 3.75 4.50 5.25 ", ABORTABLE);
    // The seven arguments are written in call order. Each value is distinct, so if two arguments
    // were swapped the text would differ, for example 10001 and 2002 trading places.
    row("start_frequencyTest", [](CMessageFactory &f) { return f.start_frequencyTest(4.25f, 5.5f, 6.75f, 61.5f, 7.25f, 10001, 2002); },
        "REQUEST_FREQUENCY_TEST_START 4.25 5.50 6.75 61.50 7.25 10001 2002 ", ABORTABLE);
    // The enum argument is written as its integer value, so RAMP_DOWN appears as 3, followed by
    // the duration 4321.
    row("set_illumination", [](CMessageFactory &f) { return f.set_illumination(RAMP_DOWN, 4321); },
        "REQUEST_ILLUMINATION_SET 3 4321 ", SINGLE_EVENT);
    row("buzzer", [](CMessageFactory &f) { return f.buzzer(1234); }, "REQUEST_BUZZER 1234 ", SINGLE_EVENT);
    row("sound", [](CMessageFactory &f) { return f.sound(5); }, "REQUEST_SOUND 5 ", SINGLE_EVENT);
    // A call with no arguments still ends its request in one blank after the name.
    row("dataDump", [](CMessageFactory &f) { return f.dataDump(); }, "REQUEST_DUMP ", MULTI_EVENT);
    // From here on every row expects SIMPLE, so classOf must see none of the three event or
    // abortable casts succeed on these messages.
    row("resetToDefaults", [](CMessageFactory &f) { return f.resetToDefaults(); }, "REQUEST_RESET ", SIMPLE);
    row("set_fixation", [](CMessageFactory &f) { return f.set_fixation(FIXATION_LEFT); }, "REQUEST_SET_FIXATION 2 ", SIMPLE);
    row("get_fixation", [](CMessageFactory &f) { return f.get_fixation(); }, "REQUEST_GET_FIXATION ", SIMPLE);
    row("set_blueIntensity", [](CMessageFactory &f) { return f.set_blueIntensity(4.5f); }, "REQUEST_SET_BLUE_INTENSITY 4.50 ",
        SIMPLE);
    row("set_greenIntensity", [](CMessageFactory &f) { return f.set_greenIntensity(5.25f); },
        "REQUEST_SET_GREEN_INTENSITY 5.25 ", SIMPLE);
    row("set_whiteIntensity", [](CMessageFactory &f) { return f.set_whiteIntensity(6.75f); },
        "REQUEST_SET_WHITE_INTENSITY 6.75 ", SIMPLE);
    row("get_LEDVoltage", [](CMessageFactory &f) { return f.get_LEDVoltage(); }, "REQUEST_GET_LED_VOLTAGE ", SIMPLE);
    row("set_LEDVoltage", [](CMessageFactory &f) { return f.set_LEDVoltage(63); }, "REQUEST_SET_LED_VOLTAGE 63 ", SIMPLE);
    row("get_blueLeveling", [](CMessageFactory &f) { return f.get_blueLeveling(); }, "REQUEST_GET_BLUE_LEVELING ", SIMPLE);
    row("set_blueLeveling", [](CMessageFactory &f) { return f.set_blueLeveling(1.5f); }, "REQUEST_SET_BLUE_LEVELING 1.50 ",
        SIMPLE);
    row("get_greenLeveling", [](CMessageFactory &f) { return f.get_greenLeveling(); }, "REQUEST_GET_GREEN_LEVELING ", SIMPLE);
    row("set_greenLeveling", [](CMessageFactory &f) { return f.set_greenLeveling(2.25f); },
        "REQUEST_SET_GREEN_LEVELING 2.25 ", SIMPLE);
    row("get_illuminationMin", [](CMessageFactory &f) { return f.get_illuminationMin(); }, "REQUEST_GET_ILLUMINATION_MIN ",
        SIMPLE);
    row("set_illuminationMin", [](CMessageFactory &f) { return f.set_illuminationMin(12); },
        "REQUEST_SET_ILLUMINATION_MIN 12 ", SIMPLE);
    row("get_illuminationMax", [](CMessageFactory &f) { return f.get_illuminationMax(); }, "REQUEST_GET_ILLUMINATION_MAX ",
        SIMPLE);
    row("set_illuminationMax", [](CMessageFactory &f) { return f.set_illuminationMax(250); },
        "REQUEST_SET_ILLUMINATION_MAX 250 ", SIMPLE);
    row("get_blueIntensityCalibration", [](CMessageFactory &f) { return f.get_blueIntensityCalibration(); },
        "REQUEST_GET_BLUE_INTENSITY_CAL ", SIMPLE);
    row("set_blueIntensityCalibration", [](CMessageFactory &f) { return f.set_blueIntensityCalibration(97.5f); },
        "REQUEST_SET_BLUE_INTENSITY_CAL 97.50 ", SIMPLE);
    row("get_greenIntensityCalibration", [](CMessageFactory &f) { return f.get_greenIntensityCalibration(); },
        "REQUEST_GET_GREEN_INTENSITY_CAL ", SIMPLE);
    row("set_greenIntensityCalibration", [](CMessageFactory &f) { return f.set_greenIntensityCalibration(98.25f); },
        "REQUEST_SET_GREEN_INTENSITY_CAL 98.25 ", SIMPLE);
    row("get_WhiteIntensityCalibration", [](CMessageFactory &f) { return f.get_WhiteIntensityCalibration(); },
        "REQUEST_GET_WHITE_INTENSITY_CAL ", SIMPLE);
    row("set_whiteIntensityCalibration", [](CMessageFactory &f) { return f.set_whiteIntensityCalibration(99.75f); },
        "REQUEST_SET_WHITE_INTENSITY_CAL 99.75 ", SIMPLE);
    row("get_RedIntensityCalibration", [](CMessageFactory &f) { return f.get_RedIntensityCalibration(); },
        "REQUEST_GET_RED_INTENSITY_CAL ", SIMPLE);
    row("set_redIntensityCalibration", [](CMessageFactory &f) { return f.set_redIntensityCalibration(96.5f); },
        "REQUEST_SET_RED_INTENSITY_CAL 96.50 ", SIMPLE);
    row("get_serialNumber", [](CMessageFactory &f) { return f.get_serialNumber(); }, "REQUEST_GET_SERIAL ", SIMPLE);
    // The serial argument is exactly ten characters long, so it is sent whole. Compare
    // stringArgumentsSendTenCharacters, where a longer string is cut.
    row("set_serialNumber", [](CMessageFactory &f) { return f.set_serialNumber("T7-0000042"); },
        "REQUEST_SET_SERIAL T7-0000042 ", SIMPLE);
    row("get_buildDate", [](CMessageFactory &f) { return f.get_buildDate(); }, "REQUEST_GET_DEVICE_BUILD_DATE ", SIMPLE);
    // This date argument is also ten characters long, so it reaches the request text unchanged.
    row("set_buildDate", [](CMessageFactory &f) { return f.set_buildDate("2026-01-15"); },
        "REQUEST_SET_DEVICE_BUILD_DATE 2026-01-15 ", SIMPLE);
    row("get_firmwareVersion", [](CMessageFactory &f) { return f.get_firmwareVersion(); }, "REQUEST_GET_VERSION ", SIMPLE);
    row("get_firmwareBuildDate", [](CMessageFactory &f) { return f.get_firmwareBuildDate(); },
        "REQUEST_GET_FIRMWARE_BUILD_DATE ", SIMPLE);
    row("get_calibrationDate", [](CMessageFactory &f) { return f.get_calibrationDate(); }, "REQUEST_GET_CALIBRATION_DATE ",
        SIMPLE);
    row("set_calibrationDate", [](CMessageFactory &f) { return f.set_calibrationDate("2026-02-20"); },
        "REQUEST_SET_CALIBRATION_DATE 2026-02-20 ", SIMPLE);
    row("get_isResponseButtonAttached", [](CMessageFactory &f) { return f.get_isResponseButtonAttached(); },
        "REQUEST_GET_BUTTON ", SIMPLE);
    row("enterFirmwareUpdateMode", [](CMessageFactory &f) { return f.enterFirmwareUpdateMode(); },
        "REQUEST_FIRMWARE_UPDATE_ENTER ", SIMPLE);
}

// Each row makes one call against a fresh fixture and checks four things: the class of the
// returned message, that exactly one completion arrives, that the completion carries that same
// message, and that exactly one request was written with the row's text.
void TestUsbMessageFactory::callSendsItsRequest()
{
    QFETCH(RequestCall, call);
    QFETCH(QString, wireText);
    QFETCH(int, messageClass);

    // The instrument does not answer: the request is written and the message ends at once,
    // reported to the lease's listener.
    LinkFixture lLink;
    QSharedPointer<CMsg> lMsg = call(*lLink.mMessages);
    QVERIFY(lMsg);
    // The class is compared as an int because the row stored the EClass value through int().
    QCOMPARE(int(classOf(lMsg.data())), messageClass);
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(lLink.mCompletions.events().size(), std::size_t(1));
    // The completion must point at the very object the call returned, not just at a message of the
    // same kind.
    QCOMPARE(lLink.mCompletions.events().front()->mMsgPtr, lMsg);
    // The comparison covers the whole list of written requests, so an extra write or a missing
    // trailing blank fails the row.
    QCOMPARE(lLink.mInstrument.writtenRequests(), std::vector<std::string>{wireText.toStdString()});
}

// A twelve-character serial, ABCDEFGHIJKL, goes out as its first ten characters, ABCDEFGHIJ. The
// scripted RN_SUCCESS reply brings the message to RESPONDED.
void TestUsbMessageFactory::stringArgumentsSendTenCharacters()
{
    LinkFixture lLink;
    lLink.mInstrument.script("REQUEST_SET_SERIAL", {"RN_SUCCESS "});
    QSharedPointer<CMsg> lMsg = lLink.mMessages->set_serialNumber("ABCDEFGHIJKL");
    QVERIFY(lLink.mCompletions.waitFor());
    QCOMPARE(stateOf(lMsg), CMsg::RESPONDED);
    QCOMPARE(lLink.mInstrument.writtenRequests(), std::vector<std::string>{"REQUEST_SET_SERIAL ABCDEFGHIJ "});
}

// Out-of-range long arguments are clamped into the 32-bit mLong field instead of wrapping.
void TestUsbMessageFactory::wideArgumentsAreHeldAtThe32BitLimit()
{
    LinkFixture lLink(false);
    const long lWide = LONG_MAX;
    QSharedPointer<CMsg> lBuzzer = lLink.mMessages->buzzer(lWide);
    // Where long is 64 bits, LONG_MAX must become INT32_MAX. Where long is 32 bits, LONG_MAX
    // already equals INT32_MAX, so both branches expect the same stored value.
    QCOMPARE(lBuzzer->mRequest.mLong, int32_t(sizeof(long) > 4 ? INT32_MAX : LONG_MAX));
    QSharedPointer<CMsg> lVoltage = lLink.mMessages->set_LEDVoltage(LONG_MIN);
    QCOMPARE(lVoltage->mRequest.mLong, int32_t(sizeof(long) > 4 ? INT32_MIN : LONG_MIN));
    // Both messages must complete before the fixture leaves scope.
    QVERIFY(lLink.mCompletions.waitFor(2));
}

QTEST_GUILESS_MAIN(TestUsbMessageFactory)
#include "tst_usb_message_factory.moc"
