#pragma once

#include <array>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

class IsometrySprite;

/// Draws the `IsometrySprite`s below it in as few draw calls as the painter's order allows: a sprite is drawn early,
/// with others of its material, unless it overlaps one that is still waiting. Any other kind of node below it draws
/// itself in its turn, and nothing is drawn early past it. The solid diamonds of sprites, which lie flat on the ground,
/// are drawn without blending before all that was gathered with them, and the rest of those pictures around them.
class IsometryNode : public engine::Node {
public:
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    /// A convex part of a picture, in world space.
    struct Piece {
        std::array<engine::Vertex, 10> corners;
        int count = 0;
    };

private:
    /// A sprite or a piece of one, in world space.
    struct Entry {
        engine::Material material;
        engine::Quad quad;
        engine::Rect bounds;
        /// Of `pieces_`, where the entry is a piece.
        int piece = -1;
    };
    struct Solid {
        engine::Material material;
        Piece piece;
    };

    /// Gathers a sprite with a solid diamond: the diamond into `solids_`, the rest as pieces.
    void gatherAround(const IsometrySprite& sprite, const engine::Material& material, const engine::Quad& quad,
                      const engine::Transform& toWorld);

    void gather(engine::Renderer& renderer, const engine::Node& parent, const engine::Transform& parentToWorld);
    void drawPending(engine::Renderer& renderer);

    /// Empty between frames; members so that they keep their storage.
    std::vector<Entry> pending_;
    std::vector<Piece> pieces_;
    std::vector<Solid> solids_;
};
