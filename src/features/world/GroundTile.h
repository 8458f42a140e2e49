#pragma once

#include <optional>
#include <string>

#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/render/Sprite.h"
#include "ui/map/CulledLayer.h"
#include "ui/widgets/world/MapTap.h"

/// The picture of one world tile: its terrain by kind and level, then the city that stands on it once that is known,
/// and the border of one of the player's fields. A tap flashes it and opens what the tile holds.
///
/// Where a picture has a "_rising" frame beside it, the tile's diamond is drawn solid from the picture by its layer,
/// without blending, and the sprite shows only what rises above the diamond's back edges; so that the tiles, which
/// overlap each other four times over as squares, cost each pixel of the map about once.
class GroundTile : public engine::Sprite {
public:
    GroundTile(const MemWorldGridInfo& grid, bool hasMonster);
    bool init() override;

    /// The terrain that a tile shows before its city is known.
    static std::string firstImageName(const MemWorldGridInfo& grid, bool hasMonster);
    /// Empty when the field state asks for no border.
    static std::string borderImageName(const MemFieldState& state, int currentCityId);

    void refreshWithWorldCityInfo(const MemWorldCityInfo& city, bool nationalWarOpen);
    /// Null, or another tile's state, removes the border.
    void refreshWithFieldState(const MemFieldState* state, int currentCityId);

    const MemWorldGridInfo& grid() const { return grid_; }
    const std::optional<MemWorldCityInfo>& city() const { return city_; }
    int getTileId() const { return widToTileId(grid_.wid); }
    int getTileType() const { return grid_.type; }
    TilePosition getTilePosition() const { return TilePosition::fromGridId(grid_.wid); }
    bool isMainTileOfCity() const { return city_ && city_->cid == getTileId(); }
    bool isClickable() const { return clickable_; }
    bool hasBorder() const { return border_ != nullptr; }
    std::string borderFrame() const { return borderFrame_; }

    /// The frame that shows what of `picture` rises above its diamond.
    static std::string risingName(std::string_view picture);
    /// The picture whose diamond the layer draws beneath the tiles, or null where the sprite shows it whole.
    engine::SpriteFrame* groundFrame() const { return ground_; }
    /// The diamond at the foot of the tile's picture, without blending while the tile is opaque.
    void drawGround(engine::Renderer& renderer, const engine::Transform& layerToWorld) const;

    /// Flashes, then opens the tile's dialog.
    void onClick();
    /// The flash alone.
    void onShowClick();
    void onExit() override;

private:
    void trueOnClick();
    /// Shows the picture of that name, split into its diamond and what rises above it where it can be.
    bool showPicture(const std::string& name);

    MemWorldGridInfo grid_;
    bool hasMonster_ = false;
    std::optional<MemWorldCityInfo> city_;
    bool clickable_ = false;
    MapTap tap_;
    engine::Sprite* border_ = nullptr;
    std::string borderFrame_;
    engine::Ref<engine::SpriteFrame> ground_;
};

/// The world's tiles: it draws the solid diamonds of the tiles in view first, each pixel once and none blended, and
/// then the tiles themselves, with what rises above each.
class TileLayer : public CulledLayer {
public:
    using CulledLayer::CulledLayer;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
};
