#pragma once

#include <boost/any.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace boost {
namespace program_options {
class options_description;
}
} // namespace boost

// Request code that marks a get or set command as absent (the protocol's REQUEST_TOTAL).
constexpr int kNoCmdType = 42;

namespace CCmd {

struct CGetCmd
{
    std::string name;
    int type = kNoCmdType;
};

struct CSetCmd
{
    std::string name;
    std::string value;
    int type = kNoCmdType;
};

// Validation hooks the option library finds by argument-dependent lookup.
void validate(boost::any &aValue, const std::vector<std::string> &aTokens, CGetCmd *, int);
void validate(boost::any &aValue, const std::vector<std::string> &aTokens, CSetCmd *, int);

} // namespace CCmd

// Everything the console does comes from its command line. The construction values differ
// from the option defaults on purpose: a command line rejected before the values are stored
// leaves no log file, no standard-output copy and level 0.
struct CCmdOptions
{
    std::string factoryTest;
    std::string frequencyTest;
    std::string illumination;
    std::string log;
    bool update = false;
    int beep = -1;
    int sound = -1;
    bool ftsimple = false;
    bool reset = false;
    int ftabort = -1;
    bool burn = false;
    bool wait = false;
    int level = 0;
    bool cout = false;
    bool dump = false;
    int repeat = 1;
    std::string version = "1.0.0";
    std::string firmware;
    CCmd::CGetCmd get;
    CCmd::CSetCmd set;

    bool hasCommand() const;
};

// 0: go on; 1: stop (help shown or the command line rejected). Help and error texts go to
// aOut; the parser never throws.
int parseCommandLine(int aArgc, const char *const aArgv[], CCmdOptions &aOptions, std::ostream &aOut);

void addMainOptions(boost::program_options::options_description &aDescription, CCmdOptions &aOptions);
void addGetSetCmdOptions(boost::program_options::options_description &aDescription, CCmdOptions &aOptions);

int getCmdTypeByName(const std::string &aName);
int setCmdTypeByName(const std::string &aName);
bool cmdNameEquals(const std::string &aTableName, const std::string &aGivenName);

std::ostream &describeCommands(std::ostream &aOut, const CCmdOptions &aOptions);
