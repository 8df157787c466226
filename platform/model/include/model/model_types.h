#pragma once

#include <cstdint>

namespace Veskar {

// Identifier of a stored patient; -1 while the patient is not stored.
typedef int64_t FerovanPid;

// Result of a model operation: 0 success, anything else an error code.
typedef int ErrorCode;

namespace ErrorCodes {
constexpr ErrorCode Success = 0;
constexpr ErrorCode Failed = 1;                  // the database refused or the query failed
constexpr ErrorCode NoConnection = 2;            // not initialised, or the server is gone
constexpr ErrorCode NotFound = 3;                // no stored record with that identifier
constexpr ErrorCode InvalidArgument = 4;         // a record the operation cannot take
constexpr ErrorCode NotWritten = 5;              // backup: nothing written (folder gone, disk full)
constexpr ErrorCode WrongState = 6;              // test: not allowed in the current state
constexpr ErrorCode NothingToSave = 7;           // the current result holds nothing to store
constexpr ErrorCode Changed = 8;                 // changed elsewhere since it was read: nothing written
constexpr ErrorCode Unconfirmed = 9;             // the connection broke during the commit and whether
                                                 // the write was stored cannot be told yet
constexpr ErrorCode InUse = 10;                  // another desk holds the record and did not let it
                                                 // go within a few seconds: nothing written
constexpr ErrorCode DatabaseNewer = 11;          // the database was brought up to a newer program
                                                 // version since this desk started: nothing written
} // namespace ErrorCodes

// Codes of Model::initialise.
namespace InitialiseCodes {
constexpr int Success = 0;
constexpr int CannotOpen = 2;
constexpr int ImportProblems = 3;
constexpr int ImportFailed = 4;
constexpr int UnsupportedOldVersion = 11;
} // namespace InitialiseCodes

// As the program stores it: 1 for a male patient, 0 for every other (shown as female). The
// underlying type is fixed so that a value stored by another program version passes through
// unchanged.
enum Sex : int
{
    SexUnknown = 0,
    SexFemale = 0,
    SexMale = 1
};

// Fixed underlying type: a stored value outside 0..2 is read back as it is.
enum Answer : int
{
    AnswerUnknown = 0,
    AnswerNo = 1,
    AnswerYes = 2
};

// A fixed type: eyes are read back from stored integers, and a value that is neither eye must
// be a valid value to be refused.
enum Eye : int
{
    EyeLeft = 0,
    EyeRight = 1
};

enum EyeColour : int
{
    EyeColourUnknown = 0,
    EyeColourAmber = 1,
    EyeColourBlue = 2,
    EyeColourBrown = 3,
    EyeColourGrey = 4,
    EyeColourGreen = 5,
    EyeColourHazel = 6,
    EyeColourBlack = 7,
    EyeColourOther = 10
};

enum MPValueSource
{
    MPValueEstimated = 0,
    MPValueAbsolute = 1,
    MPValueGraphAdjusted = 2
};

} // namespace Veskar

#include "model/confidence_level.h"
