#include "factory.h"

namespace Veskar {
namespace USB {

CFactory::~CFactory() = default;

} // namespace USB
} // namespace Veskar
