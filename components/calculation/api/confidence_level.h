#pragma once

namespace Veskar {

// The highest level that a test's rules record wins.
enum ConfidenceLevel : int {
    ConfidenceNone = 0,
    ConfidenceAccept = 1,
    ConfidenceNotMeasured = 2,
    ConfidenceCautionFairTest = 3,
    ConfidenceCautionPoorTest = 4,
    ConfidenceRejectWaitForFlicker = 5,
    ConfidenceReject = 6,
    ConfidenceCautionHighYellowing = 7,
    ConfidenceRejectPeripheralOverlapsCentre = 8,
    ConfidenceMpHigh = 9,
    ConfidenceLegacyData = 10 // named for stored results only; never produced here
};

} // namespace Veskar
