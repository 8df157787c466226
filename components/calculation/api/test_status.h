#pragma once

namespace Veskar {

// Which finding decided a test's confidence level.
enum TestStatus : int {
    TestStatusNoFinding = 1,
    TestStatusNarrowCentreRange = 2,
    TestStatusFitFair = 3,
    TestStatusCentreFitPoor = 4,
    TestStatusFitTooLow = 5,
    TestStatusCentreMpFarFromReference = 6,
    TestStatusReferenceOrCentreCurve = 7, // reference MP out of range, or no usable centre curve
    TestStatusMinimumAtLast = 8,
    TestStatusMinimumAtFirst = 9,
    TestStatusTooFewPeripheralPoints = 10,
    TestStatusPeripheralOverlapsCentre = 11,
    TestStatusHighYellowing = 12,
    TestStatusWaitForFlicker = 13
};

} // namespace Veskar
