#pragma once

namespace Veskar {

enum GradedMacularPigment : int {
    GradeLow = 0,
    GradeMedium = 1,
    GradeHigh = 2,
    GradeNotAvailable = 3 // no MP value could be computed
};

} // namespace Veskar
