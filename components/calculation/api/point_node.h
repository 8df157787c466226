#pragma once

#include "calculation_export.h"

#include <tessel/point.h>

namespace Veskar {

// One link of a singly linked list of points. A node owns its successor, so deleting the
// first node releases the whole chain.
class CALCULATION_EXPORT PointNode
{
public:
    PointNode() = default;
    ~PointNode();
    PointNode(const PointNode &) = delete;
    PointNode &operator=(const PointNode &) = delete;

    Point point;
    PointNode *next = nullptr;
};

} // namespace Veskar
