#pragma once

#include <optional>
#include <string>

#include "data/CrossMapGeometry.h"
#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "engine/render/Sprite.h"
#include "ui/map/TileLayer.h"
#include "ui/widgets/world/MapTap.h"

namespace cross_map {

/// Strong points are the county, shire, province and capital; a capital spreads over four tiles.
constexpr bool isStrongPoint(CrossTileType type) {
    return type >= CrossTileType::County && type <= CrossTileType::Capital;
}
/// The picture of a tile by its type and level; empty for a type that has none.
std::string tileFrame(CrossTileType type, int level);
/// Plain ground is not drawn: the backdrop shows through.
constexpr bool isTileShown(CrossTileType type) {
    return type != CrossTileType::Plain;
}

}  // namespace cross_map

/// One tile of the cross-server map: its picture by its grid record, and once they have come the details of the strong
/// point or camp on it. A tap flashes it and opens the dialog of what it holds. Its diamond is drawn by its
/// `TileLayer`, as `TileGround` tells.
class CrossBattleTile : public engine::Sprite, public GroundedTile {
public:
    void drawGround(engine::Renderer& renderer, const engine::Transform& layerToWorld) const override {
        ground_.draw(*this, renderer, layerToWorld);
    }

    /// Null when no loaded sheet has the frame.
    static CrossBattleTile* createWithSpriteFrameName(const std::string& frameName);

    void prepareShow(const MemCrossGridInfo& grid);
    void prepareShow(const MemCrossMapStrongPointInfo& point);
    void prepareShow(const MemPvpCampInfo& camp);
    /// Picture and visibility by kind; a kind without a picture keeps the one it has.
    void refresh(CrossTileType type, int level);

    const MemCrossGridInfo& getTileInfo() const { return grid_; }
    const MemCrossMapStrongPointInfo& getCityInfo() const { return point_; }
    const MemPvpCampInfo& getCampInfo() const { return camp_; }
    bool isInfoLoaded() const { return infoLoaded_; }
    int tileId() const { return widToTileId(grid_.wid); }
    CrossTileType type() const { return grid_.type; }

    /// The flash, and the tile's dialog after it when `openDialog`.
    void onClickShow(bool openDialog);
    void onClickOption() const;
    void onExit() override;

private:
    MemCrossGridInfo grid_;
    MemCrossMapStrongPointInfo point_;
    MemPvpCampInfo camp_;
    bool infoLoaded_ = false;
    MapTap tap_;
    TileGround ground_;
};

/// A marker along the map's border: the outer edge's is animated, the inner ring's still.
class CrossBattleAdgeItem : public engine::Sprite {
public:
    bool init() override;
    void prepareShow(engine::Vec2 tilePoint, cross_map::CrossBattleAdgeDirection side,
                     cross_map::CrossBattleAdgeType kind);
};
