#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its descendants only inside its content rectangle, however it is turned or scaled. Anchored at (0, 0).
class ClippingNode : public Node {
public:
    explicit ClippingNode(Size size = {}) {
        setContentSize(size);
        setClipping(true);
    }
};

}  // namespace engine
