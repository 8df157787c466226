#include "i_calculation.h"

namespace Veskar {

ICalculation::~ICalculation() = default;

} // namespace Veskar
