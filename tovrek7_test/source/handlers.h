#pragma once

#include "console_link.h"

#include <ostream>

struct CCmdOptions;
class CommsEventListener;

namespace Veskar {
class LogPerComponent;
}

// One pass over the commands of the command line, in a fixed order whatever their order on
// the command line. 0 when every judged test passed and every request ended with a success
// response; -1 when the lease was refused, a test failed, a request failed or a command's
// arguments were rejected. A failure does not stop the pass: the remaining commands still run.
int runCommands(CCmdOptions &aOptions, Veskar::LogPerComponent &aLog, QSharedPointer<CConsoleLink> aLink,
                CommsEventListener *aListener);

void logMsgResult(Veskar::LogPerComponent &aLog, CMsgPtr aMsg);

// Writes the protocol's name of a response type; nothing for a value without a name.
std::ostream &printResponseType(std::ostream &aOut, int aResponseType);

// How long the console waits for a request's completion: the given time, but never less than
// the link library may take before it ends the request itself (its response time-out, then
// the request's event time-out plus its idle allowance), with a margin for the queue.
int completionWaitMs(const SRequest &aRequest, long long aGivenMs);
