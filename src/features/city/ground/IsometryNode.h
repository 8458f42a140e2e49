#pragma once

#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

/// Draws the `IsometrySprite`s below it in as few draw calls as the painter's order allows: a sprite is drawn early,
/// with others of its material, unless it overlaps one that is still waiting. Any other kind of node below it draws
/// itself in its turn, and nothing is drawn early past it.
class IsometryNode : public engine::Node {
public:
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    /// A sprite, in world space.
    struct Entry {
        engine::Material material;
        engine::Quad quad;
        engine::Rect bounds;
    };

    void gather(engine::Renderer& renderer, const engine::Node& parent, const engine::Transform& parentToWorld);
    void drawPending(engine::Renderer& renderer);

    /// Empty between frames; a member so that it keeps its storage.
    std::vector<Entry> pending_;
};
