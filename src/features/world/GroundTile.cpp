/*
 * Chooses the picture, border and tap action of one world tile. At first the terrain comes from
 * the grid record alone; city data that arrives later replaces it on the city's main tile, and
 * field data adds or removes a coloured border. A tap opens either the national war dialog or the
 * tile's own, depending on the stored city and on the state of the war at that moment.
 */
#include "features/world/GroundTile.h"

#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "engine/scene/Director.h"
#include "features/world/WorldPictures.h"
#include "routes/NationalWar.h"
#include "routes/World.h"

using namespace engine;
using namespace world_pictures;

namespace {

/// Two tiles of plain land by the middle of the world are grass, where the first lords met.
constexpr int kMeadowGrids[] = {222239, 222330};
constexpr Vec2 kBigCityAnchor{0.5f, 0.25f};
/// Where a dialog grows from: a quarter up the picture, in the middle.
constexpr Vec2 kDialogOrigin{0.5f, 0.25f};

bool isMeadow(int wid) {
    return std::ranges::find(kMeadowGrids, wid) != std::end(kMeadowGrids);
}

bool nationalWarOpen() {
    return worldStore().nationalWar().openState >= 1;
}

}  // namespace

GroundTile::GroundTile(const MemWorldGridInfo& grid, bool hasMonster) : grid_(grid), hasMonster_(hasMonster) {}

bool GroundTile::init() {
    if (!Sprite::init() || !ground_.show(*this, firstImageName(grid_, hasMonster_))) return false;
    // A city tile, or one with a nonzero ownercid, takes no taps until refreshWithWorldCityInfo
    // supplies its city.
    clickable_ = grid_.type != TileKind::City && grid_.ownercid == 0;
    return true;
}

std::string GroundTile::firstImageName(const MemWorldGridInfo& grid, bool hasMonster) {
    // Checked before the monster, so grid 222239 with ownercid -1 is grass even when a monster
    // stands there.
    if (grid.ownercid == -1) return isMeadow(grid.wid) ? "world_tile_grass_lv1.png" : "world_tile_ground_lv1.png";
    if (hasMonster) return "world_tile_ground_lv1.png";
    return tileImageName(grid.type, grid.level);
}

std::string GroundTile::borderImageName(const MemFieldState& state, int currentCityId) {
    // Battle outranks the rest: a field in battle is red whoever owns it.
    if (state.battleState != 0) return "field_tile_border_red.png";
    if (state.ownerState != 0) return {};
    return state.ownerCid == currentCityId ? "field_tile_border_green.png" : "field_tile_border_white.png";
}

void GroundTile::refreshWithWorldCityInfo(const MemWorldCityInfo& city, bool warOpen) {
    city_ = city;
    clickable_ = true;
    // The other tiles of a city keep their terrain but have become clickable.
    if (!isMainTileOfCity()) return;
    ground_.show(*this, cityImageName(city.uid, city.type, city.cityLevel));
    if (isBigCity(city.type)) setAnchorPoint(kBigCityAnchor);
    if (city.type == CityType::Province) setVisible(true);
    // A later call with warOpen false brings the capital's picture back.
    if (city.type == CityType::Capital) setVisible(!warOpen);
}

void GroundTile::refreshWithFieldState(const MemFieldState* state, int currentCityId) {
    const std::string frame = state && state->wid == grid_.wid ? borderImageName(*state, currentCityId) : "";
    if (frame.empty()) {
        if (border_) border_->removeFromParent();
        // Forgetting the pointer makes the next bordered state build a new sprite.
        border_ = nullptr;
        borderFrame_.clear();
        return;
    }
    if (!border_) {
        border_ = create<Sprite>();
        border_->setAnchorPoint({0, 0});
        addChild(border_);
    }
    border_->setFrameName(frame);
    borderFrame_ = frame;
}

void GroundTile::onClick() {
    tap_.run(*this, [this] { trueOnClick(); });
}

void GroundTile::onShowClick() {
    MapTap::flash(*this);
}

void GroundTile::trueOnClick() {
    if (!clickable_) return;
    const Size size = contentSize();
    // For a picture of 300 by 150 this is the point (150, 37.5), turned into world coordinates.
    const Vec2 origin = convertToWorldSpace({size.width * kDialogOrigin.x, size.height * kDialogOrigin.y});
    if (nationalWarOpen() && city_ && city_->type == CityType::Capital) {
        routes::showNationalWarRomaInfo(origin);
        return;
    }
    routes::showTileInfo(grid_, city_ ? &*city_ : nullptr, origin);
}

void GroundTile::onExit() {
    tap_.abandon();
    Sprite::onExit();
}
