#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

class IsometrySprite;

/// Draws the `IsometrySprite`s below it in as few draw calls as the painter's order allows: a sprite is drawn early,
/// with others of its material, unless it overlaps one that is still waiting. Any other kind of node below it draws
/// itself in its turn, and nothing is drawn early past it. The solid diamonds of sprites, which lie flat on the ground,
/// are drawn without blending before all the rest, and the rest of those pictures around them.
class IsometryNode : public engine::Node {
public:
    IsometryNode();
    ~IsometryNode() override;

    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

    /// A node that draws the solid diamonds where it stands, for a sibling placed earlier, so that they join what lies
    /// flat on the ground. Without it on stage the node draws them first itself.
    engine::Node* solidLayer();

    /// A convex part of a picture, in world space: an outline of twelve corners, cut by the four sides of a diamond.
    struct Piece {
        std::array<engine::Vertex, 16> corners;
        int count = 0;
    };

private:
    class SolidLayer;

    /// A sprite or a piece of one, in world space.
    struct Entry {
        engine::Material material;
        engine::Quad quad;
        engine::Rect bounds;
        /// Of `pieces_`, where the entry is a piece.
        int piece = -1;
    };
    /// The solid diamonds are drawn in a pass of their own, before the rest.
    enum class Pass { Solids, Rest };

    void gather(engine::Renderer& renderer, const engine::Node& parent, const engine::Transform& parentToWorld,
                Pass pass);
    /// A sprite with a solid diamond: the diamond in the first pass, the pieces around it in the second.
    void split(engine::Renderer& renderer, const IsometrySprite& sprite, const engine::Material& material,
               const engine::Quad& quad, const engine::Transform& toWorld, Pass pass);
    void drawPending(engine::Renderer& renderer);
    void drawSolids(engine::Renderer& renderer, const engine::Transform& parentToWorld);

    /// Empty between frames; members so that they keep their storage.
    std::vector<Entry> pending_;
    std::vector<Piece> pieces_;
    engine::Ref<SolidLayer> solidLayer_;
};
