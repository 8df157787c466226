#pragma once

namespace Veskar {

// Confidence in one test of one eye, 0 to 10 (2 "Not measured"; 1 and 9 accept; 3, 4 and 7
// caution; 5, 6 and 8 reject; 10 legacy data).
enum ConfidenceLevel
{
    ConfidenceNone = 0,
    ConfidenceAccept = 1,
    ConfidenceNotMeasured = 2,
    ConfidenceCautionFair = 3,
    ConfidenceCautionPoor = 4,
    ConfidenceRejectWaitForFlicker = 5,
    ConfidenceReject = 6,
    ConfidenceCautionHighYellowing = 7,
    ConfidenceRejectOverlap = 8,
    ConfidenceMpHigh = 9,
    ConfidenceLegacy = 10
};

} // namespace Veskar
