#pragma once

#include <fstream>

class QObject;

// The desktop program's logging: the streamer (a child of aParent, the application), the
// program's log file and the console with their level ranges, and the levels of the outside
// components. Returns the log file's stream, or null when none could be created.
std::ofstream *setUpLogging(QObject *aParent);

// Writes what is queued, then lets go of the console and the log file (which is closed).
void shutDownLogging(std::ofstream *aLogFile);
