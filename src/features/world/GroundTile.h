#pragma once

#include <optional>
#include <string>

#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/render/Sprite.h"
#include "ui/map/TileLayer.h"
#include "ui/widgets/world/MapTap.h"

/// The picture of one world tile: its terrain by kind and level, then the city that stands on it once that is known,
/// and the border of one of the player's fields. A tap flashes it and opens what the tile holds.
/// Its diamond is drawn by its `TileLayer`, as `TileGround` tells.
class GroundTile : public engine::Sprite, public GroundedTile {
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
    TileKind getTileType() const { return grid_.type; }
    TilePosition getTilePosition() const { return TilePosition::fromGridId(grid_.wid); }
    bool isMainTileOfCity() const { return city_ && city_->cid == getTileId(); }
    bool isClickable() const { return clickable_; }
    bool hasBorder() const { return border_ != nullptr; }
    std::string borderFrame() const { return borderFrame_; }

    /// The picture whose diamond the layer draws beneath the tiles, or null where the sprite shows it whole.
    engine::SpriteFrame* groundFrame() const { return ground_.frame(); }
    void drawGround(engine::Renderer& renderer, const engine::Transform& layerToWorld) const override {
        ground_.draw(*this, renderer, layerToWorld);
    }

    /// Flashes, then opens the tile's dialog.
    void onClick();
    /// The flash alone.
    void onShowClick();
    void onExit() override;

private:
    void trueOnClick();

    MemWorldGridInfo grid_;
    bool hasMonster_ = false;
    std::optional<MemWorldCityInfo> city_;
    bool clickable_ = false;
    MapTap tap_;
    engine::Sprite* border_ = nullptr;
    std::string borderFrame_;
    TileGround ground_;
};
