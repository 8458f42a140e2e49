#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour and opacity, anchored at (0, 0).
class ColorLayer : public Node {
public:
    /// As large as the design area.
    explicit ColorLayer(Color4 color = kTransparent);
    ColorLayer(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace engine
