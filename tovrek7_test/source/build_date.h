#pragma once

// The program's build date as YYYY-MM-DD; computed once, then served from a cache.
const char *buildDateString();

// Turns a compiler date text "Mmm dd yyyy" into YYYY-MM-DD in aBuffer (at least 11 bytes);
// an unknown month gives month 0.
void formatBuildDate(const char *aCompilerDate, char *aBuffer, unsigned long aBufferSize);
