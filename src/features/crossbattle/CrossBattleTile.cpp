/*
 * Turns grid records into tile pictures and border sides into placed markers. A tile's frame comes
 * from a table by type and level, while the details of a strong point or camp arrive separately
 * and decide whether its dialog can open. A tap flashes the tile first and picks the dialog only
 * when the flash hands over, so it goes by the records held at that moment. Leaving the scene
 * abandons a tap that is still running.
 */
#include "features/crossbattle/CrossBattleTile.h"

#include <array>

#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "routes/CrossBattle.h"
#include "ui/GraphicsUtil.h"

using namespace engine;
using cross_map::CrossBattleAdgeDirection;
using cross_map::CrossBattleAdgeType;

namespace {

// One type's picture. `frame` is a format pattern when `levelled` is set and a finished name
// otherwise.
struct Look {
    CrossTileType type;
    const char* frame;
    /// The frame's name takes the tile's level.
    bool levelled;
};
// The array's size has to equal the number of rows: a spare entry would be zero-filled and carry a
// null `frame`. A type without a row gets an empty name from `tileFrame`.
constexpr std::array<Look, 13> kLooks{{
    {CrossTileType::City, "world_tile_city_county.png", false},
    {CrossTileType::Plain, "crossbattle_ground_tile_base.png", false},
    {CrossTileType::Hill, "crossbattle_ground_tile_type_hill_{}.png", true},
    {CrossTileType::Hillside, "crossbattle_ground_tile_type_hillside_{}.png", true},
    {CrossTileType::Lake, "crossbattle_ground_tile_type_lake_{}.png", true},
    {CrossTileType::Stone, "crossbattle_ground_tile_type_stone_{}.png", true},
    {CrossTileType::Sea, "crossbattle_ground_tile_base_lake_{}.png", true},
    {CrossTileType::Forest, "crossbattle_ground_tile_type_tree_{}.png", true},
    {CrossTileType::County, "world_tile_city_county.png", false},
    {CrossTileType::Shire, "world_tile_city_shire.png", false},
    {CrossTileType::Province, "world_little_city_province.png", false},
    {CrossTileType::Capital, "world_little_city_capital.png", false},
    {CrossTileType::Camp, "world_tile_city_babarian.png", false},
}};

/// The outer edge's twelve frames, and where each side's marker stands from its tile.
constexpr FrameSeries kOuterFrames{"cross_battle_map_adge_{}.png", 12};
constexpr float kOuterFrameSeconds = 0.09f;
constexpr Vec2 kOuterAnchor{0.5f, 0.247f};
constexpr Vec2 kInnerAnchor{0.477707f, 0.48101267f};
// Half of each half extent, which from the middle of a diamond is the midpoint of one of its
// slanted sides.
constexpr float kSideX = cross_map::kHalfWidth / 2;
constexpr float kSideY = cross_map::kHalfHeight / 2;
struct Side {
    bool mirrored;
    Vec2 offset;
};
// Read by the numeric value of `CrossBattleAdgeDirection`, so the rows have to keep that enum's
// order.
constexpr std::array<Side, 4> kSides{{
    {true, {-kSideX, kSideY}},
    {false, {kSideX, kSideY}},
    {true, {kSideX, -kSideY}},
    {false, {-kSideX, -kSideY}},
}};

}  // namespace

namespace cross_map {

std::string tileFrame(CrossTileType type, int level) {
    for (const Look& look : kLooks) {
        if (look.type != type) continue;
        // A hill of level 3 gives "crossbattle_ground_tile_type_hill_3.png"; a city gives the same
        // name at any level. `fmt::runtime` is needed because the pattern comes from the table at
        // run time.
        return look.levelled ? fmt::format(fmt::runtime(look.frame), level) : std::string(look.frame);
    }
    return {};
}

}  // namespace cross_map

// The new tile has a picture but only a default grid record, so `prepareShow` with a grid has to
// follow before its id or type can be relied on.
CrossBattleTile* CrossBattleTile::createWithSpriteFrameName(const std::string& frameName) {
    if (!Director::get().spriteFrames().frame(frameName)) return nullptr;
    auto* tile = create<CrossBattleTile>();
    if (tile) tile->ground_.show(*tile, frameName);
    return tile;
}

void CrossBattleTile::prepareShow(const MemCrossGridInfo& grid) {
    grid_ = grid;
    refresh(grid.type, grid.level);
}

void CrossBattleTile::prepareShow(const MemCrossMapStrongPointInfo& point) {
    // One flag serves both kinds of details; it also lets the ground put a name over the tile.
    infoLoaded_ = true;
    point_ = point;
}

void CrossBattleTile::prepareShow(const MemPvpCampInfo& camp) {
    infoLoaded_ = true;
    camp_ = camp;
}

void CrossBattleTile::refresh(CrossTileType type, int level) {
    const std::string name = cross_map::tileFrame(type, level);
    if (!name.empty()) ground_.show(*this, name);
    // Set even when the picture was kept, since visibility depends on the type alone: plain ground
    // has a frame but stays hidden.
    setVisible(cross_map::isTileShown(type));
}

void CrossBattleTile::onClickShow(bool openDialog) {
    if (!openDialog) return MapTap::flash(*this);
    tap_.run(*this, [this] { onClickOption(); });
}

// A strong point or camp whose details have not come opens nothing, while any other tile needs
// only its grid record.
void CrossBattleTile::onClickOption() const {
    if (cross_map::isStrongPoint(grid_.type)) {
        if (infoLoaded_) routes::showCrossStrongPoint(point_);
    } else if (grid_.type == CrossTileType::Camp) {
        if (infoLoaded_) routes::showCrossCamp(camp_);
    } else {
        routes::showCrossWildTile(grid_);
    }
}

void CrossBattleTile::onExit() {
    // The tap's callback holds `this`, so it must not run once the tile has left the scene.
    tap_.abandon();
    Sprite::onExit();
}

// The border

bool CrossBattleAdgeItem::init() {
    if (!Sprite::init()) return false;
    // Gives the marker a picture from the start; `prepareShow` then animates it or swaps it for
    // the inner one.
    setFrameName("cross_battle_map_adge_1.png");
    return true;
}

void CrossBattleAdgeItem::prepareShow(Vec2 tilePoint, CrossBattleAdgeDirection side, CrossBattleAdgeType kind) {
    // Ends an earlier glow, so that preparing a marker again neither stacks a second loop nor
    // keeps animating one that is now inner.
    stopAllActions();
    if (kind == CrossBattleAdgeType::Outer) {
        // Twelve frames of 0.09 s make a loop of 1.08 s. With no frames loaded the marker keeps
        // its still picture.
        Animation glow = GraphicsUtil::createAnimation(kOuterFrames, kOuterFrameSeconds);
        if (!glow.frames.empty()) runAction(repeatForever(animate(std::move(glow))));
        setAnchorPoint(kOuterAnchor);
    } else {
        setFrameName("cross_battle_map_adge_inner.png");
        setAnchorPoint(kInnerAnchor);
    }
    // As an unsigned number a negative side becomes very large, so the single upper bound rejects
    // it too, and the marker is then left where it was.
    const auto index = static_cast<std::size_t>(side);
    if (index >= kSides.size()) return;
    setFlipX(kSides[index].mirrored);
    setPosition(tilePoint + kSides[index].offset);
}
