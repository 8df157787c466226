#include "point_node.h"

namespace Veskar {

PointNode::~PointNode()
{
    // Unlinks the chain node by node; a recursive delete would use stack in proportion to
    // the chain's length.
    PointNode *lNode = next;
    while (lNode) {
        PointNode *lNext = lNode->next;
        lNode->next = nullptr;
        delete lNode;
        lNode = lNext;
    }
}

} // namespace Veskar
