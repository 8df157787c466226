/*
 * Checks the command-line parser, the name-to-code lookups, the command description and the help
 * text by feeding them an argv built from strings and catching their output in a string stream.
 * parse turns a list of arguments into a real argv and returns the parser's result and printed
 * text. field turns one named CCmdOptions member into text, so that data rows can list their
 * expectations as "field=value" pairs. Each data-driven slot reads the columns of its *_data
 * table. The help test walks an ordered list of texts through the help output with its white space
 * collapsed.
 */
#include "cmd_options.h"

#include <QRegularExpression>
#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the parser over "tovrek7_test" followed by aArgs.
int parse(const QStringList &aArgs, CCmdOptions &aOptions, std::string &aOutput)
{
    // The program name goes first so the parser sees aArgs from argv[1] on, as in a real process.
    std::vector<std::string> lStorage{"tovrek7_test"};
    for (const QString &lArg : aArgs)
        lStorage.push_back(lArg.toStdString());
    // lArgv is filled only after lStorage stops growing, because pushing into lStorage can move
    // its strings and leave earlier c_str() pointers dangling.
    std::vector<const char *> lArgv;
    for (const std::string &lArg : lStorage)
        lArgv.push_back(lArg.c_str());
    // A string stream takes the parser's output, so rows can compare the exact text printed.
    std::ostringstream lOut;
    const int lResult = parseCommandLine(int(lArgv.size()), lArgv.data(), aOptions, lOut);
    aOutput = lOut.str();
    return lResult;
}

// Gives each option as text: string fields as they stand, numeric fields and flags in decimal, so
// a set flag reads "1" as in "cout=1".
QString field(const CCmdOptions &aOptions, const QString &aName)
{
    const auto lText = [](const std::string &aValue) { return QString::fromStdString(aValue); };
    if (aName == "factoryTest") return lText(aOptions.factoryTest);
    if (aName == "frequencyTest") return lText(aOptions.frequencyTest);
    if (aName == "illumination") return lText(aOptions.illumination);
    if (aName == "log") return lText(aOptions.log);
    if (aName == "update") return QString::number(aOptions.update);
    if (aName == "beep") return QString::number(aOptions.beep);
    if (aName == "sound") return QString::number(aOptions.sound);
    if (aName == "ftsimple") return QString::number(aOptions.ftsimple);
    if (aName == "reset") return QString::number(aOptions.reset);
    if (aName == "ftabort") return QString::number(aOptions.ftabort);
    if (aName == "burn") return QString::number(aOptions.burn);
    if (aName == "wait") return QString::number(aOptions.wait);
    if (aName == "level") return QString::number(aOptions.level);
    if (aName == "cout") return QString::number(aOptions.cout);
    if (aName == "dump") return QString::number(aOptions.dump);
    if (aName == "repeat") return QString::number(aOptions.repeat);
    if (aName == "version") return lText(aOptions.version);
    if (aName == "firmware") return lText(aOptions.firmware);
    if (aName == "get.name") return lText(aOptions.get.name);
    if (aName == "get.type") return QString::number(aOptions.get.type);
    if (aName == "set.name") return lText(aOptions.set.name);
    if (aName == "set.value") return lText(aOptions.set.value);
    if (aName == "set.type") return QString::number(aOptions.set.type);
    if (aName == "hasCommand") return QString::number(aOptions.hasCommand());
    // A name that is not handled returns this marker, so a misspelt name in a data row fails with
    // a readable value rather than comparing against an empty string.
    return "<no such field " + aName + ">";
}

QString collapseWhitespace(const QString &aText)
{
    // simplified() trims both ends and turns every run of spaces and newlines into a single space,
    // so help text wrapped by the library matches the unwrapped expected texts.
    return aText.simplified();
}

// kHelp is only a marker that parsesCommandLine checks for, never compared as text; kUnknown is
// the exact line printed when a value or option is rejected.
const char *const kHelp = "<help>";
const char *const kUnknown = "unknown exception processing cmdline\n";

} // namespace

class TestCmdOptions : public QObject
{
    Q_OBJECT
private slots:
    void parsesCommandLine_data();
    void parsesCommandLine();
    void rejectedLineKeepsConstructionValues_data();
    void rejectedLineKeepsConstructionValues();
    void namesMapToRequestCodes_data();
    void namesMapToRequestCodes();
    void describesCommandsInFixedOrder_data();
    void describesCommandsInFixedOrder();
    void helpShowsEveryTextInOrder();
};

void TestCmdOptions::parsesCommandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("output");
    // "field=value" pairs checked after the parse.
    QTest::addColumn<QStringList>("fields");

    // With no arguments the help is printed, 1 is returned and the fields hold the declared
    // defaults, such as level 4, beep and sound -1, ftabort -1, with no command set.
    QTest::newRow("no arguments shows the help") << QStringList{} << 1 << kHelp
        << QStringList{"log=tovrek7_test_log.txt", "level=4", "cout=1", "repeat=1", "beep=-1", "sound=-1",
                       "ftabort=-1", "version=1.0.0", "firmware=tovrek7.bin", "hasCommand=0"};
    // --help wins over a command, yet options after it are still stored, as beep=100 shows.
    QTest::newRow("help") << QStringList{"--help", "--beep", "100"} << 1 << kHelp << QStringList{"beep=100"};
    QTest::newRow("short help") << QStringList{"-h"} << 1 << kHelp << QStringList{};
    // --wait alone returns 0 and prints nothing although no command is set; in the next row level
    // and cout without a command give the help instead.
    QTest::newRow("wait alone") << QStringList{"--wait"} << 0 << "" << QStringList{"wait=1", "hasCommand=0"};
    QTest::newRow("level and cout without command keep their values")
        << QStringList{"--level", "5", "--cout", "false"} << 1 << kHelp << QStringList{"level=5", "cout=0"};
    // Names match whatever their case and keep the spelling typed; set.type stays 42 when no --set
    // is given.
    QTest::newRow("get lower case") << QStringList{"--get", "serial"} << 0 << ""
        << QStringList{"get.name=serial", "get.type=32", "set.type=42", "hasCommand=1"};
    QTest::newRow("get mixed case") << QStringList{"--get", "Serial"} << 0 << "" << QStringList{"get.name=Serial", "get.type=32"};
    QTest::newRow("get upper case") << QStringList{"--get", "SERIAL"} << 0 << "" << QStringList{"get.type=32"};
    // BLUE has only a set code, so --get rejects it and leaves get.type at 42.
    QTest::newRow("get set-only name") << QStringList{"--get", "BLUE"} << 1 << kUnknown << QStringList{"get.type=42"};
    QTest::newRow("get unknown name") << QStringList{"--get", "COLOUR"} << 1 << kUnknown << QStringList{};
    // A repeated --get is accepted and the later name wins, unlike --beep given twice below.
    QTest::newRow("get twice keeps the second") << QStringList{"--get", "LED", "--get", "button"} << 0 << ""
        << QStringList{"get.name=button", "get.type=40"};
    // A missing argument gives the library's message with no trailing newline, unlike kUnknown.
    QTest::newRow("get without name") << QStringList{"--get"} << 1
        << "Invalid cmdline: the required argument for option '--get' is missing" << QStringList{};
    // --set takes a name and a value; LED maps to set code 15.
    QTest::newRow("set name and value") << QStringList{"--set", "LED", "63"} << 0 << ""
        << QStringList{"set.name=LED", "set.value=63", "set.type=15", "hasCommand=1"};
    // Only two tokens follow --set; the fourth token, 64, is left out.
    QTest::newRow("set ignores extra tokens") << QStringList{"--set", "LED", "63", "64"} << 0 << ""
        << QStringList{"set.value=63"};
    // A name without its value is rejected and set.type stays 42.
    QTest::newRow("set without value") << QStringList{"--set", "LED"} << 1 << kUnknown << QStringList{"set.type=42"};
    QTest::newRow("set get-only name") << QStringList{"--set", "VERSION", "1"} << 1 << kUnknown << QStringList{};
    QTest::newRow("set keeps the value text") << QStringList{"--set", "serial", "0000Ferovan2015"} << 0 << ""
        << QStringList{"set.name=serial", "set.value=0000Ferovan2015", "set.type=33"};
    // --ftabort alone takes its implicit value 0 and still counts as a command.
    QTest::newRow("ftabort alone is a command") << QStringList{"--ftabort"} << 0 << ""
        << QStringList{"ftabort=0", "hasCommand=1"};
    QTest::newRow("ftabort with its own value") << QStringList{"--ftsimple", "--ftabort", "1000"} << 0 << ""
        << QStringList{"ftabort=1000", "ftsimple=1"};
    // The flags take their implicit value 1, while ftsimple, not given, stays 0.
    QTest::newRow("flags take the implicit value") << QStringList{"--burn", "--dump", "--reset", "--update"} << 0 << ""
        << QStringList{"burn=1", "dump=1", "reset=1", "update=1", "ftsimple=0"};
    QTest::newRow("cout with a value") << QStringList{"--beep", "1", "-c", "false"} << 0 << "" << QStringList{"cout=0"};
    // "-1" after -r is taken as repeat's value; "2 4000" reaches illumination as one string
    // because it is one argv entry.
    QTest::newRow("short options") << QStringList{"-b", "10", "-r", "-1", "-s", "4", "-i", "2 4000"} << 0 << ""
        << QStringList{"beep=10", "repeat=-1", "sound=4", "illumination=2 4000"};
    QTest::newRow("repeat minus one") << QStringList{"--repeat", "-1", "--dump"} << 0 << "" << QStringList{"repeat=-1"};
    // A prefix that names one option is accepted: --i for illumination, --c for cout.
    QTest::newRow("unambiguous abbreviation") << QStringList{"--i", "2", "--c", "true"} << 0 << ""
        << QStringList{"illumination=2", "cout=1"};
    // --b matches both beep and burn, so the line is rejected.
    QTest::newRow("ambiguous abbreviation b") << QStringList{"--b", "10"} << 1 << kUnknown << QStringList{};
    // --r matches both repeat and reset.
    QTest::newRow("ambiguous abbreviation r") << QStringList{"--r", "-1", "--dump"} << 1 << kUnknown << QStringList{};
    // --ft matches both ftsimple and ftabort.
    QTest::newRow("ambiguous abbreviation ft") << QStringList{"--ft", "10 10 10 70 6 10000 0"} << 1 << kUnknown
        << QStringList{};
    // Giving beep twice is rejected, while a repeated --get is not.
    QTest::newRow("repeated beep") << QStringList{"--beep", "1", "--beep", "2"} << 1 << kUnknown << QStringList{};
    QTest::newRow("beep not a number") << QStringList{"--beep", "abc"} << 1 << kUnknown << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--colour"} << 1 << kUnknown << QStringList{};
    // ftabort's argument is optional, so "-5" is not taken as its value and the line is rejected.
    QTest::newRow("negative ftabort is no value") << QStringList{"--ftabort", "-5"} << 1 << kUnknown << QStringList{};
    QTest::newRow("beep without value") << QStringList{"--beep"} << 1
        << "Invalid cmdline: the required argument for option '--beep' is missing" << QStringList{};
    // "4000" as a separate word is dropped; only the quoted form above carries both numbers.
    QTest::newRow("stray words are ignored") << QStringList{"--illumination", "2", "4000"} << 0 << ""
        << QStringList{"illumination=2"};
    // An empty log path is accepted and stored as empty.
    QTest::newRow("empty log path") << QStringList{"--log", "", "--dump"} << 0 << "" << QStringList{"log="};
    QTest::newRow("version and firmware") << QStringList{"--version", "NOCHECK", "--firmware", "a.bin", "--dump"} << 0
        << "" << QStringList{"version=NOCHECK", "firmware=a.bin"};
}

void TestCmdOptions::parsesCommandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, result);
    QFETCH(QString, output);
    QFETCH(QStringList, fields);

    CCmdOptions lOptions;
    std::string lOutput;
    QCOMPARE(parse(args, lOptions, lOutput), result);
    // For help rows only the first line, one known option text and the closing blank line are
    // checked; helpShowsEveryTextInOrder checks the whole text.
    if (output == kHelp)
    {
        QVERIFY(lOutput.rfind("Allowed options:\n", 0) == 0);
        QVERIFY(lOutput.find("produce this help message") != std::string::npos);
        QVERIFY(lOutput.size() > 2 && lOutput.compare(lOutput.size() - 2, 2, "\n\n") == 0);
    }
    else
    {
        QCOMPARE(QString::fromStdString(lOutput), output);
    }
    // Each pair is split at its first '=': the name is the part before it and the expected value
    // the part after, so "log=" expects an empty string.
    for (const QString &lPair : fields)
    {
        const int lEquals = lPair.indexOf('=');
        QCOMPARE(field(lOptions, lPair.left(lEquals)), lPair.mid(lEquals + 1));
    }
}

// Each line parses some valid options before it fails.
void TestCmdOptions::rejectedLineKeepsConstructionValues_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("unknown option after valid ones") << QStringList{"--level", "5", "--log", "x.txt", "--colour"};
    QTest::newRow("bad get name") << QStringList{"--cout", "true", "--get", "BLUE"};
    QTest::newRow("missing value") << QStringList{"--level", "5", "--beep"};
}

void TestCmdOptions::rejectedLineKeepsConstructionValues()
{
    QFETCH(QStringList, args);
    CCmdOptions lOptions;
    std::string lOutput;
    // After a rejected line none of the values parsed before the failure are kept, and the fields
    // differ from the defaults of the no-argument row: log and firmware are empty, cout and level
    // are 0, and repeat is 1.
    QCOMPARE(parse(args, lOptions, lOutput), 1);
    // No file, no standard-output copy, level 0: the banner of such a run reaches no stream.
    QCOMPARE(field(lOptions, "log"), QString());
    QCOMPARE(field(lOptions, "cout"), QString("0"));
    QCOMPARE(field(lOptions, "level"), QString("0"));
    QCOMPARE(field(lOptions, "repeat"), QString("1"));
    QCOMPARE(field(lOptions, "firmware"), QString());
}

// Expected get and set codes for each name; 42 is what a lookup returns for a name it does not
// accept.
void TestCmdOptions::namesMapToRequestCodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("getCode");
    QTest::addColumn<int>("setCode");
    const struct
    {
        const char *name;
        int get;
        int set;
    } lRows[] = {{"FIXATION", 10, 9},      {"LED", 14, 15},      {"LBLUE", 16, 17},       {"LGREEN", 18, 19},
                 {"MIN", 20, 21},          {"MAX", 22, 23},      {"BLUE", 42, 11},        {"GREEN", 42, 12},
                 {"WHITE", 42, 13},        {"BLUE_CAL", 24, 25}, {"GREEN_CAL", 26, 27},   {"WHITE_CAL", 28, 29},
                 {"RED_CAL", 30, 31},      {"SERIAL", 32, 33},   {"BUILD_DATE", 34, 35},  {"VERSION", 36, 42},
                 {"FIRMWARE", 37, 42},     {"CALIBRATION", 38, 39}, {"BUTTON", 40, 42},   {"red_cal", 30, 31},
                 {"Calibration", 38, 39},  {"SERIALS", 42, 42},  {"SERIA", 42, 42},       {"", 42, 42},
                 {"BUILD DATE", 42, 42}};
    // A row with an empty name is tagged "empty" so that the row still has a readable tag.
    for (const auto &lRow : lRows)
        QTest::newRow(lRow.name[0] ? lRow.name : "empty") << QString(lRow.name) << lRow.get << lRow.set;
}

void TestCmdOptions::namesMapToRequestCodes()
{
    QFETCH(QString, name);
    QFETCH(int, getCode);
    QFETCH(int, setCode);
    // Both lookups run on the same name, so each row checks both directions.
    QCOMPARE(getCmdTypeByName(name.toStdString()), getCode);
    QCOMPARE(setCmdTypeByName(name.toStdString()), setCode);
}

void TestCmdOptions::describesCommandsInFixedOrder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("description");
    QTest::newRow("no command") << QStringList{"--wait"} << "empty cmd";
    // Options are given out of order, and the description still follows its own order: factory
    // test, frequency test, update, illumination, beep, sound, ftsimple, reset, ftabort, burn,
    // get, set.
    QTest::newRow("every command")
        << QStringList{"--set", "LED", "63", "--get", "serial", "--burn", "--ftabort", "5", "--reset", "--ftsimple",
                       "-s", "4", "-b", "100", "-i", "2 4000", "--update", "-f", "1 2", "-t", "3 4"}
        << "Factory Test: 3 4 Frequency Test: 1 2 Firmware update begin Illumination Test: 2 4000 Buzzer Test: 100 "
           "Sound Test: 4 Simple Frequency Test Factory reset Frquency Test abort: 5 Burn in testGet Cmd serial Set Cmd "
           "LED 63";
    // A beep of 0 is still described, so 0 is not treated like the -1 default.
    QTest::newRow("beep zero") << QStringList{"--beep", "0"} << "Buzzer Test: 0 ";
}

void TestCmdOptions::describesCommandsInFixedOrder()
{
    QFETCH(QStringList, args);
    QFETCH(QString, description);
    CCmdOptions lOptions;
    std::string lOutput;
    // The line must parse first, because describeCommands reads only the parsed options.
    QCOMPARE(parse(args, lOptions, lOutput), 0);
    std::ostringstream lOut;
    describeCommands(lOut, lOptions);
    QCOMPARE(QString::fromStdString(lOut.str()), description);
}

void TestCmdOptions::helpShowsEveryTextInOrder()
{
    CCmdOptions lOptions;
    std::string lOutput;
    QCOMPARE(parse({"--help"}, lOptions, lOutput), 1);
    // The option library wraps long lines, so texts are compared with white space collapsed.
    const QString lHelp = collapseWhitespace(QString::fromStdString(lOutput));
    // The texts expected in the help, in the order they must appear.
    const char *const lTexts[] = {
        "Allowed options:",
        "Main Options:",
        "-h [ --help ] produce this help message",
        "-t [ --factoryTest ] arg Initiate a factory test.\nThis command requires 11(eleven) parameters surrounded by quotes.\n< 12V_min, 12V_max, 3V3_min, 3V3_max, 5V_min, 5V_max, illum_3V_mA, white_6V_mA, green_6V_ma, blue_6V_mA, red_6V_mA >\nAll paramters are floating point values \n",
        "--burn [=arg(=1)] Initiate a burn in test.\nThis command will exercise a sequence of commands useful as a general test of comms reliability\nExamples\n    --burn\n",
        "-f [ --frequencyTest ] arg Initiate a frequency test.\nThis command requires seven parameters surrounded by quotes.\n< Blue Green White StartHz EndHz Duration HoldTime >\nFirst three parameters are floating point values specifying the brightness\nFor the three LEDs: blue, green and white respectively.  The values must be in the range 4 to 10.\nThe fourth and fifth parameters specify the start and end frequencies the test is ramped over in hz.\nThe sixth parameter specifies the duration in milliseconds as an integer.\nThe seventh parameter specifies the hold time in milliseconds as an integer\nExamples\n   --frequencyTest \"10 10 10 60 7 10000 2000\"\n   --frequencyTest \"4 4 4 70 6 100 0\"\n   --frequencyTest \"7.23 4.01 9.99 50 50 9000 0\"\n",
        "--ftsimple [=arg(=1)] Initiate a frequency test with automatically generated parameters\nThis command allows you to initiate a frequency test without having to specify any parameters\nExamples\n   --ftsimple\n",
        "--ftabort [=arg(=0)] Specify a frequency test abort to occur\nThis command allows a specified frequency test to be aborted after the specified number of milliseconds.\nGenerally it is expected to combine this command with either the ftsimple or ft command\nExamples\n   --ftsimple --ftabort 1000\n   --ft \"10 10 10 70 6 10000 0\" --ftabort 9000\n",
        "-i [ --illumination ] arg Initiate an illumination behaviour.\nThis command requires two parameters surrounded by quotes.\n<BehaviourType Duration>\nFirst parameter is an integer specifying the behaviour:\n   0:OFF\n   1:ON\n   2:RAMP_UP\n   3:RAMP_DOWN\nSecond parameter is the duration in milliseconds as an integer\nExamples\n   --illumination \"0 0\"\n   --i \"2 4000\"\n   --i \"3 10000\"\n",
        "-b [ --beep ] arg (=-1) Initiate a beep for a specified duration in milliseconds.\nThis command activates the devices buzzer for the specified number of milliseconds\nExamples\n   --beep 1000\n   --b 10\n",
        "-s [ --sound ] arg (=-1) Play a pre-defined sound\n1: SensitivityTestStartSound\n2: MainTestStartSound\n3: ButtonSound\n4: TimeoutSound\n5: SensitivityTestEndSound\n6: MainTestEndSound\nExamples\n   --sound 4\n   -s 1\n",
        "--wait [=arg(=1)] This command is to help debugging the program",
        "--log arg (=tovrek7_test_log.txt) Specify a log file to capture the log to\nThis command allows you to specify a relative or absolute path to a file into which the application will dump all logging generated.  This can be useful when combined with the repeat command for over night automated test runs\nThe program will concatenate strings to the file instead of truncating it\nExamples\n   --log newLogfileInWorkingDirectory.txt\n   --log C:/absolutePath/Somewhere/log.txt\n",
        "--level arg (=4) Specify the log level to use\nThis allows configuring the logging level which is default to 4 Setting to 5 will produce much more verbose log infomation\nExamples\n   --level 5\n",
        "-c [ --cout ] [=arg(=1)] (=1) Configure whether the log is copied to the standard output\nThis command allows you to configure whether the program will display log message sto the console within which it is runnning.  By default this is true\nExamples\n   --cout false\n   --c true\n",
        "--dump [=arg(=1)] Initiate a data dump from the device.\nThis command will initiate a data dump which effectively collects all the devices persistent data in a hex dump\nExamples\n   --dump\n",
        "-r [ --repeat ] arg (=1) Specify a number of times for the commands to be repeated\nThis command allows you to have the program repeat its specified commands a specified number of times or use -1 for infinite\nExamples\n   --repeat 10\n   --r -1\n   --r 1000000\n",
        "--reset [=arg(=1)] Initite a factory reset of the non-volatile memory on the device This command allows you to reset to defaults any persistent state on the device\nExamples\n   --reset\n",
        "--version arg (=1.0.0) Specify the firmware version that the device should be using\nExamples\n   --version \"1.1.1\"",
        "--firmware arg (=tovrek7.bin) Specify the firmware binary file path to download to the device if\n it does not match the version specified with --version\nExamples\n   --firmware \"../../../dir/somepath.bin\"",
        "--update [=arg(=1)] Begin a firmware update.  Use this command to switch the device into its bootloader mode which will force a firmare update regardless of the current version\nExamples\n   --update\n",
        "Get Set Cmd Options:",
        "--get arg Get a calibration or other state of the device\nThis command allows you to query a state of the device by specifying\none of the following identifiers:\n   FIXATION    (left or right led)\n   LED         (led voltage)\n   LBLUE       (blue leveling precentage)\n   LGREEN      (green leveling precentage)\n   MIN         (min illumination PWM)\n   MAX         (max illumination PWM)\n   BLUE_CAL    (blue calibration percentage)\n   GREEN_CAL   (green calibration percentage)\n   WHITE_CAL   (white calibration percentage)\n   RED_CAL     (red calibration percentage)\n   SERIAL      (serial number)\n   BUILD_DATE  (build date)\n   VERSION     (firmware version)\n   FIRMWARE    (firmware build date)\n   CALIBRATION (calibration date)\n   BUTTON      (is button)\nExamples\n   --get FIXATION\n   --get LED\n   --get SERIAL\n",
        "--set arg Set a calibration value.\n   FIXATION     (left or right led)\n   LED          (led voltage)\n   LBLUE        (blue leveling precentage)\n   LGREEN       (green leveling precentage)\n   MIN          (min illumination PWM)\n   MAX          (max illumination PWM)\n   BLUE         (blue intensity Db)\n   GREEN        (green intensity Db)\n   WHITE        (white intensity Db)\n   BLUE_CAL     (blue calibration percentage)\n   GREEN_CAL    (green calibration percentage)\n   WHITE_CAL    (white calibration percentage)\n   RED_CAL      (red calibration percentage)\n   SERIAL       (serial number)\n   BUILD_DATE   (build date)\n   CALIBRATION  (calibration date)\nExamples\n   --set FIXATION 0\n   --set LED 63\n   --set WHITE 10\n   --set WHITE 4\n   --set WHITE 0\n   --set SERIAL 0000Ferovan2015\n",
    };
    // lFrom moves past each match, so each text must appear after the one before it.
    int lFrom = 0;
    for (const char *lText : lTexts)
    {
        const QString lExpected = collapseWhitespace(QString::fromUtf8(lText));
        const int lAt = lHelp.indexOf(lExpected, lFrom);
        // Only the first 60 characters go into the message, enough to tell which text failed.
        QVERIFY2(lAt >= 0, qPrintable("missing or out of order: " + lExpected.left(60)));
        lFrom = lAt + lExpected.size();
    }
    // Ending exactly at the last match proves the help holds nothing beyond the listed texts.
    QCOMPARE(lFrom, lHelp.size());
}

QTEST_GUILESS_MAIN(TestCmdOptions)
#include "tst_cmd_options.moc"
