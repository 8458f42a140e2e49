#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of what the director shows, as large as the design area.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
