/*
 * Declares the console's command-line options with Boost.Program_options and parses them straight
 * into a CCmdOptions. addMainOptions and addGetSetCmdOptions bind each option to a field, and
 * parseCommandLine stores and notifies them and decides whether the run goes on. describeCommands
 * renders the chosen commands for the log. The get and set options carry their own types, whose
 * validate hooks map a case-insensitive command name to a request code through two fixed name/code
 * tables, so an unknown name is rejected while parsing. hasCommand is the one test of whether any
 * command was asked for, shared by parsing, description and the run.
 */
#include "cmd_options.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/program_options.hpp>

#include <cstddef>
#include <exception>
#include <locale>
#include <stdexcept>

namespace po = boost::program_options;

namespace {

// A view over two parallel static arrays: names[i] is matched and codes[i] is returned, for i
// below size.
struct CNameTable
{
    const char *const *names;
    const int *codes;
    std::size_t size;
};

// Names accepted by --get, each paired by position with its request code; a name also in the set
// table maps to a different code there (SERIAL gives 32 here, 33 for --set).
const CNameTable &getNameTable()
{
    static const char *const sNames[] = {"FIXATION",  "LED",       "LBLUE",     "LGREEN",  "MIN",        "MAX",
                                         "BLUE_CAL",  "GREEN_CAL", "WHITE_CAL", "RED_CAL", "SERIAL",     "BUILD_DATE",
                                         "VERSION",   "FIRMWARE",  "CALIBRATION", "BUTTON"};
    static const int sCodes[] = {10, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 37, 38, 40};
    // Keeps the two arrays the same length, so a name added without a code fails to compile
    // instead of reading past sCodes.
    static_assert(sizeof(sNames) / sizeof(sNames[0]) == sizeof(sCodes) / sizeof(sCodes[0]), "get tables differ");
    static const CNameTable sTable{sNames, sCodes, sizeof(sCodes) / sizeof(sCodes[0])};
    return sTable;
}

// Names accepted by --set; BLUE, GREEN and WHITE exist only here, while VERSION, FIRMWARE and
// BUTTON can only be read.
const CNameTable &setNameTable()
{
    static const char *const sNames[] = {"FIXATION",  "LED",       "LBLUE",   "LGREEN", "MIN",        "MAX",
                                         "BLUE",      "GREEN",     "WHITE",   "BLUE_CAL", "GREEN_CAL", "WHITE_CAL",
                                         "RED_CAL",   "SERIAL",    "BUILD_DATE", "CALIBRATION"};
    static const int sCodes[] = {9, 15, 17, 19, 21, 23, 11, 12, 13, 25, 27, 29, 31, 33, 35, 39};
    static_assert(sizeof(sNames) / sizeof(sNames[0]) == sizeof(sCodes) / sizeof(sCodes[0]), "set tables differ");
    static const CNameTable sTable{sNames, sCodes, sizeof(sCodes) / sizeof(sCodes[0])};
    return sTable;
}

// Linear scan in table order; the first name equal to aName regardless of case wins, and
// kNoCmdType (42) comes back when none matches. For example, "serial" in the get table gives 32.
int lookUp(const CNameTable &aTable, const std::string &aName)
{
    for (std::size_t lIndex = 0; lIndex < aTable.size; ++lIndex)
    {
        if (cmdNameEquals(aTable.names[lIndex], aName))
            return aTable.codes[lIndex];
    }
    return kNoCmdType;
}

// The first token must name a command of the table; both hooks reject alike.
void checkCommandName(const std::vector<std::string> &aTokens, int aType)
{
    // An empty token list and an unknown name both throw validation_error out of the parse, so no
    // CGetCmd or CSetCmd is stored for that option.
    if (aTokens.empty())
        throw po::validation_error(po::validation_error::at_least_one_value_required, "Command Name", "");
    if (aType == kNoCmdType)
        throw po::validation_error(po::validation_error::at_least_one_value_required, "Invalid command type", "");
}

// Bare use, as --burn, stores true; with no default value, an absent flag leaves the field at its
// construction value false.
po::typed_value<bool> *flag(bool *aField)
{
    return po::value<bool>(aField)->implicit_value(true, "1");
}

} // namespace

namespace CCmd {

// Boost calls this for --get through argument-dependent lookup on the CGetCmd* tag; it checks the
// single token and stores into aValue a CGetCmd with the name as typed and its code.
void validate(boost::any &aValue, const std::vector<std::string> &aTokens, CGetCmd *, int)
{
    // The empty test comes first because front() on an empty vector is undefined; checkCommandName
    // then throws for that case.
    const int lType = aTokens.empty() ? kNoCmdType : getCmdTypeByName(aTokens.front());
    checkCommandName(aTokens, lType);
    CGetCmd lCmd;
    lCmd.name = aTokens.front();
    lCmd.type = lType;
    aValue = lCmd;
}

// Hook for --set, which is multitoken: the first token is the name, the second the value, and any
// further token is ignored.
void validate(boost::any &aValue, const std::vector<std::string> &aTokens, CSetCmd *, int)
{
    const int lType = aTokens.empty() ? kNoCmdType : setCmdTypeByName(aTokens.front());
    checkCommandName(aTokens, lType);
    CSetCmd lCmd;
    lCmd.name = aTokens.front();
    // at(1) throws std::out_of_range when only a name was given, as in --set LED with no value.
    lCmd.value = aTokens.at(1);
    lCmd.type = lType;
    aValue = lCmd;
}

} // namespace CCmd

// Compares both names upper-cased under the global locale, so "led", "Led" and "LED" all match the
// table's "LED".
bool cmdNameEquals(const std::string &aTableName, const std::string &aGivenName)
{
    const std::locale lLocale;
    return boost::algorithm::to_upper_copy(aTableName, lLocale) == boost::algorithm::to_upper_copy(aGivenName, lLocale);
}

int getCmdTypeByName(const std::string &aName)
{
    return lookUp(getNameTable(), aName);
}

int setCmdTypeByName(const std::string &aName)
{
    return lookUp(setNameTable(), aName);
}

// beep, sound and ftabort count only at 0 or above, because -1 marks them unset; wait, log, level,
// cout, repeat, version and firmware are settings and never make a command by themselves.
bool CCmdOptions::hasCommand() const
{
    return !factoryTest.empty() || !frequencyTest.empty() || !illumination.empty() || update || ftsimple || reset || burn
        || dump || beep >= 0 || sound >= 0 || ftabort >= 0 || get.type != kNoCmdType || set.type != kNoCmdType;
}

// Each option writes into its CCmdOptions field when the map is notified. A default_value
// overrides the construction value even when the option is absent, so after a good parse log,
// level, cout, version and firmware hold their option defaults. --ftabort has only an implicit
// value: given alone it stores 0, and left out it stays -1.
void addMainOptions(po::options_description &aDescription, CCmdOptions &aOptions)
{
    // clang-format off
    aDescription.add_options()
        ("help,h", "produce this help message")
        ("factoryTest,t", po::value<std::string>(&aOptions.factoryTest),
         "Initiate a factory test.\nThis command requires 11(eleven) parameters surrounded by quotes.\n< 12V_min, 12V_max, 3V3_min, 3V3_max, 5V_min, 5V_max, illum_3V_mA, white_6V_mA, green_6V_ma, blue_6V_mA, red_6V_mA >\nAll paramters are floating point values \n")
        ("burn", flag(&aOptions.burn),
         "Initiate a burn in test.\nThis command will exercise a sequence of commands useful as a general test of comms reliability\nExamples\n    --burn\n")
        ("frequencyTest,f", po::value<std::string>(&aOptions.frequencyTest),
         "Initiate a frequency test.\nThis command requires seven parameters surrounded by quotes.\n< Blue Green White StartHz EndHz Duration HoldTime >\nFirst three parameters are floating point values specifying the brightness\nFor the three LEDs: blue, green and white respectively.  The values must be in the range 4 to 10.\nThe fourth and fifth parameters specify the start and end frequencies the test is ramped over in hz.\nThe sixth parameter specifies the duration in milliseconds as an integer.\nThe seventh parameter specifies the hold time in milliseconds as an integer\nExamples\n   --frequencyTest \"10 10 10 60 7 10000 2000\"\n   --frequencyTest \"4 4 4 70 6 100 0\"\n   --frequencyTest \"7.23 4.01 9.99 50 50 9000 0\"\n")
        ("ftsimple", flag(&aOptions.ftsimple),
         "Initiate a frequency test with automatically generated parameters\nThis command allows you to initiate a frequency test without having to specify any parameters\nExamples\n   --ftsimple\n")
        ("ftabort", po::value<int>(&aOptions.ftabort)->implicit_value(0, "0"),
         "Specify a frequency test abort to occur\nThis command allows a specified frequency test to be aborted after the specified number of milliseconds.\nGenerally it is expected to combine this command with either the ftsimple or ft command\nExamples\n   --ftsimple --ftabort 1000\n   --ft \"10 10 10 70 6 10000 0\" --ftabort 9000\n")
        ("illumination,i", po::value<std::string>(&aOptions.illumination),
         "Initiate an illumination behaviour.\nThis command requires two parameters surrounded by quotes.\n<BehaviourType Duration>\nFirst parameter is an integer specifying the behaviour:\n   0:OFF\n   1:ON\n   2:RAMP_UP\n   3:RAMP_DOWN\nSecond parameter is the duration in milliseconds as an integer\nExamples\n   --illumination \"0 0\"\n   --i \"2 4000\"\n   --i \"3 10000\"\n")
        ("beep,b", po::value<int>(&aOptions.beep)->default_value(-1, "-1"),
         "Initiate a beep for a specified duration in milliseconds.\nThis command activates the devices buzzer for the specified number of milliseconds\nExamples\n   --beep 1000\n   --b 10\n")
        ("sound,s", po::value<int>(&aOptions.sound)->default_value(-1, "-1"),
         "Play a pre-defined sound\n1: SensitivityTestStartSound\n2: MainTestStartSound\n3: ButtonSound\n4: TimeoutSound\n5: SensitivityTestEndSound\n6: MainTestEndSound\nExamples\n   --sound 4\n   -s 1\n")
        ("wait", flag(&aOptions.wait), "This command is to help debugging the program")
        ("log", po::value<std::string>(&aOptions.log)->default_value("tovrek7_test_log.txt"),
         "Specify a log file to capture the log to\nThis command allows you to specify a relative or absolute path to a file into which the application will dump all logging generated.  This can be useful when combined with the repeat command for over night automated test runs\nThe program will concatenate strings to the file instead of truncating it\nExamples\n   --log newLogfileInWorkingDirectory.txt\n   --log C:/absolutePath/Somewhere/log.txt\n")
        ("level", po::value<int>(&aOptions.level)->default_value(4, "4"),
         "Specify the log level to use\nThis allows configuring the logging level which is default to 4 Setting to 5 will produce much more verbose log infomation\nExamples\n   --level 5\n")
        ("cout,c", po::value<bool>(&aOptions.cout)->default_value(true, "1")->implicit_value(true, "1"),
         "Configure whether the log is copied to the standard output\nThis command allows you to configure whether the program will display log message sto the console within which it is runnning.  By default this is true\nExamples\n   --cout false\n   --c true\n")
        ("dump", flag(&aOptions.dump),
         "Initiate a data dump from the device.\nThis command will initiate a data dump which effectively collects all the devices persistent data in a hex dump\nExamples\n   --dump\n")
        ("repeat,r", po::value<int>(&aOptions.repeat)->default_value(1, "1"),
         "Specify a number of times for the commands to be repeated\nThis command allows you to have the program repeat its specified commands a specified number of times or use -1 for infinite\nExamples\n   --repeat 10\n   --r -1\n   --r 1000000\n")
        ("reset", flag(&aOptions.reset),
         "Initite a factory reset of the non-volatile memory on the device This command allows you to reset to defaults any persistent state on the device\nExamples\n   --reset\n")
        ("version", po::value<std::string>(&aOptions.version)->default_value("1.0.0"),
         "Specify the firmware version that the device should be using\nExamples\n   --version \"1.1.1\"")
        ("firmware", po::value<std::string>(&aOptions.firmware)->default_value("tovrek7.bin"),
         "Specify the firmware binary file path to download to the device if\n it does not match the version specified with --version\nExamples\n   --firmware \"../../../dir/somepath.bin\"")
        ("update", flag(&aOptions.update),
         "Begin a firmware update.  Use this command to switch the device into its bootloader mode which will force a firmare update regardless of the current version\nExamples\n   --update\n");
    // clang-format on
}

// --get takes one token; --set is multitoken so that the name and its value both reach the CSetCmd
// hook.
void addGetSetCmdOptions(po::options_description &aDescription, CCmdOptions &aOptions)
{
    // clang-format off
    aDescription.add_options()
        ("get", po::value<CCmd::CGetCmd>(&aOptions.get),
         "Get a calibration or other state of the device\nThis command allows you to query a state of the device by specifying\none of the following identifiers:\n   FIXATION    (left or right led)\n   LED         (led voltage)\n   LBLUE       (blue leveling precentage)\n   LGREEN      (green leveling precentage)\n   MIN         (min illumination PWM)\n   MAX         (max illumination PWM)\n   BLUE_CAL    (blue calibration percentage)\n   GREEN_CAL   (green calibration percentage)\n   WHITE_CAL   (white calibration percentage)\n   RED_CAL     (red calibration percentage)\n   SERIAL      (serial number)\n   BUILD_DATE  (build date)\n   VERSION     (firmware version)\n   FIRMWARE    (firmware build date)\n   CALIBRATION (calibration date)\n   BUTTON      (is button)\nExamples\n   --get FIXATION\n   --get LED\n   --get SERIAL\n")
        ("set", po::value<CCmd::CSetCmd>(&aOptions.set)->multitoken(),
         "Set a calibration value.\n   FIXATION     (left or right led)\n   LED          (led voltage)\n   LBLUE        (blue leveling precentage)\n   LGREEN       (green leveling precentage)\n   MIN          (min illumination PWM)\n   MAX          (max illumination PWM)\n   BLUE         (blue intensity Db)\n   GREEN        (green intensity Db)\n   WHITE        (white intensity Db)\n   BLUE_CAL     (blue calibration percentage)\n   GREEN_CAL    (green calibration percentage)\n   WHITE_CAL    (white calibration percentage)\n   RED_CAL      (red calibration percentage)\n   SERIAL       (serial number)\n   BUILD_DATE   (build date)\n   CALIBRATION  (calibration date)\nExamples\n   --set FIXATION 0\n   --set LED 63\n   --set WHITE 10\n   --set WHITE 4\n   --set WHITE 0\n   --set SERIAL 0000Ferovan2015\n");
    // clang-format on
}

// Returns 0 only when parsing succeeded and either a command or --wait was given. --help, a line
// with no command and any caught exception write text to aOut and return 1.
int parseCommandLine(int aArgc, const char *const aArgv[], CCmdOptions &aOptions, std::ostream &aOut)
{
    try
    {
        po::options_description lAllowed("Allowed options", 80, 40);
        po::options_description lMain("Main Options", 150, 40);
        po::options_description lGetSet("Get Set Cmd Options", 150, 40);
        addMainOptions(lMain, aOptions);
        addGetSetCmdOptions(lGetSet, aOptions);
        lAllowed.add(lMain).add(lGetSet);

        po::variables_map lMap;
        // Values reach aOptions only in notify, after store has parsed and validated every token,
        // so a throw here leaves aOptions exactly as constructed.
        po::store(po::parse_command_line(aArgc, aArgv, lAllowed), lMap);
        po::notify(lMap);

        // --help wins even when commands were also given: nothing runs and 1 is returned.
        if (lMap.count("help"))
        {
            aOut << lAllowed << "\n";
            return 1;
        }
        // --wait alone is enough to go on, though no command is set.
        if (aOptions.hasCommand() || aOptions.wait)
            return 0;
        aOut << lAllowed << "\n";
        return 1;
    }
    catch (const po::invalid_command_line_syntax &aError)
    {
        aOut << "Invalid cmdline: " << aError.what();
    }
    catch (const std::runtime_error &aError)
    {
        aOut << "Invalid cmdline: " << aError.what();
    }
    catch (...)
    {
        aOut << "unknown exception processing cmdline\n";
    }
    // Reached only after an exception, whose message was already written to aOut.
    return 1;
}

// Writes one label per active command in a fixed order, each followed by a space, or "empty cmd"
// when hasCommand is false, so the two agree on what counts as a command.
std::ostream &describeCommands(std::ostream &aOut, const CCmdOptions &aOptions)
{
    if (!aOptions.hasCommand())
        return aOut << "empty cmd";
    if (!aOptions.factoryTest.empty())
        aOut << "Factory Test: " << aOptions.factoryTest << " ";
    if (!aOptions.frequencyTest.empty())
        aOut << "Frequency Test: " << aOptions.frequencyTest << " ";
    if (aOptions.update)
        aOut << "Firmware update begin ";
    if (!aOptions.illumination.empty())
        aOut << "Illumination Test: " << aOptions.illumination << " ";
    if (aOptions.beep >= 0)
        aOut << "Buzzer Test: " << aOptions.beep << " ";
    if (aOptions.sound >= 0)
        aOut << "Sound Test: " << aOptions.sound << " ";
    if (aOptions.ftsimple)
        aOut << "Simple Frequency Test ";
    if (aOptions.reset)
        aOut << "Factory reset ";
    if (aOptions.ftabort >= 0)
        aOut << "Frquency Test abort: " << aOptions.ftabort << " ";
    if (aOptions.burn)
        aOut << "Burn in test";
    if (aOptions.get.type != kNoCmdType)
        aOut << "Get Cmd " << aOptions.get.name << " ";
    // The set value follows its name, e.g. "Set Cmd LED 63".
    if (aOptions.set.type != kNoCmdType)
        aOut << "Set Cmd " << aOptions.set.name << " " << aOptions.set.value;
    return aOut;
}
