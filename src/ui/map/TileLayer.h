#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "ui/map/CulledLayer.h"

namespace engine {
class Renderer;
}  // namespace engine

/// How a map tile shows its picture. Where the sheet has a "_rising" frame beside the picture, the tile's diamond, as
/// wide as the picture and half as high at its foot, is drawn solid from the picture by its layer, without blending,
/// and the sprite shows only what rises above the diamond's back edges; so the tiles, which as squares overlap each
/// other four times over, cost each pixel of the map about once.
class TileGround {
public:
    /// The frame that shows what of `picture` rises above its diamond.
    static std::string risingName(std::string_view picture);

    /// Shows the picture of that name on `tile`; false, and nothing changed, when there is no such frame.
    bool show(engine::Sprite& tile, const std::string& name);
    /// The picture whose diamond the layer draws, or null where the sprite shows it whole.
    engine::SpriteFrame* frame() const { return ground_; }
    /// Nothing while the tile is hidden, and blended only while it is translucent.
    void draw(const engine::Sprite& tile, engine::Renderer& renderer, const engine::Transform& layerToWorld) const;

private:
    engine::Ref<engine::SpriteFrame> ground_;
};

/// A tile whose ground its `TileLayer` draws before every tile.
class GroundedTile {
public:
    virtual void drawGround(engine::Renderer& renderer, const engine::Transform& layerToWorld) const = 0;

protected:
    ~GroundedTile() = default;
};

/// A map's tiles: it draws the solid diamonds of the tiles in view first, each pixel once and none blended, and then
/// the tiles themselves, with what rises above each.
class TileLayer : public CulledLayer {
public:
    using CulledLayer::CulledLayer;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    void onCulled() override;

    /// The tiles in the area that have a ground, in drawing order, found once for each culling.
    std::vector<const GroundedTile*> grounded_;
};
