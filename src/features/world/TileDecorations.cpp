/*
 * Lays plates, badges, coordinates and moving extras over the map's loaded tiles. The show
 * functions create a node, hang it in its layer and record it in a map by id; the remove functions
 * take it out of both, so that no map keeps a pointer to a node that has left the scene. tileBuilt
 * and cityArrived decorate one tile, the refresh functions bring the loaded tiles in line with the
 * view, and upkeepEffects ends fires by the server's clock. Field badges are keyed by grid id, the
 * other maps by tile id, and the two must not be mixed.
 */
#include "features/world/TileDecorations.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/settings/Settings.h"
#include "engine/text/TextNode.h"
#include "features/world/GroundTile.h"
#include "features/world/GroundTileEffect.h"
#include "features/world/TileLabels.h"
#include "features/world/ViewRules.h"
#include "features/world/WorldGround.h"
#include "features/world/WorldOverlays.h"
#include "features/world/WorldPictures.h"
#include "ui/map/CulledLayer.h"
#include "util/ServerClock.h"

using namespace engine;
namespace geometry = tile_geometry;

namespace {

constexpr Size kView = world_view::kViewSize;
/// Labels and badges stand this far below a tile's picture point, on the diamond's centre.
constexpr Vec2 kOnDiamond{0, -geometry::kPictureRise};
constexpr Vec2 kLocationBelow{0, -95};
constexpr Vec2 kMonsterBadge{-60, -65};
constexpr Vec2 kBadgeLift{0, 20};
constexpr float kLocationSize = 20;
/// City states under a shield: of a player's city alone, and of any city but the greatest.
constexpr int kPlayerShieldStates[] = {1, 2, 8};
constexpr int kTownShieldStates[] = {6, 7};
/// Under a moving finger the view moves this many pixels between looks for the labels of the tiles coming into sight.
constexpr float kInfoLookStep = 30;

}  // namespace

// The ground is kept by reference and the layers as plain pointers that are used without a null
// check, so all six must be set and must outlive this object. The two switches start from the
// stored settings.
TileDecorations::TileDecorations(const WorldGround& ground, Layers layers)
    : ground_(ground),
      layers_(layers),
      showInfo_(Settings::kShowWorldInfo.get()),
      showLocation_(Settings::kShowWorldLocations.get()) {}

bool TileDecorations::wantsInfo(const GroundTile& tile) const {
    return showInfo_ || tile.getTileType() == TileKind::City;
}

void TileDecorations::tileBuilt(GroundTile& tile) {
    if (wantsInfo(tile) && ground_.isTileCanBeSeen(tile)) showInfo(tile);
    if (showLocation_ && ground_.isTileCanBeSeen(tile)) showLocation(tile);
    // Like the labels, the moving extras are there only for what can be seen, so that a wide view does not animate
    // the lakes of blocks beyond it.
    if (ground_.isTileCanBeSeen(tile)) showEffect(tile);
    // Field states may have come before this tile was loaded. Their badges are kept regardless of
    // loaded tiles, so the tile catches up here; without a badge it gets null.
    tile.refreshWithFieldState(fieldStateOf(tile.grid().wid), world_state::currentCityId());
}

void TileDecorations::cityArrived(GroundTile& tile) {
    // showInfo leaves an existing label as it is, so the old one has to go first or the plate
    // would keep the city's former details.
    removeInfo(tile.getTileId());
    if (wantsInfo(tile) && ground_.isTileCanBeSeen(tile)) showInfo(tile);
    if (ground_.isTileCanBeSeen(tile)) showEffect(tile);
}

void TileDecorations::refreshInfo() {
    for (const auto& [id, tile] : ground_.tiles()) {
        const bool seen = ground_.isTileCanBeSeen(*tile);
        // A tile in sight whose badge is not wanted falls through both branches: toggleInfo has
        // already dropped such badges, so there is nothing to remove.
        if (seen && wantsInfo(*tile)) {
            showInfo(*tile);
        } else if (!seen) {
            removeInfo(id);
        }
        seen ? showEffect(*tile) : removeEffect(id);
    }
}

void TileDecorations::showInfoComingIntoView() {
    // A badge stands on its diamond's centre, half a tile inside the corner that brings the tile into sight, so a
    // look every few pixels of movement puts it there before it shows.
    const Vec2 position = ground_.content()->position();
    // The distance is measured from the last look, not from the last call, so slow movement adds
    // up: 20 pixels do nothing, 15 more the same way make 35 and cause a look. A changed scale
    // causes one at once, and the infinite starting position lets the first call through.
    if (ground_.scale() == infoLookScale_ && distance(position, infoLookAt_) < kInfoLookStep) return;
    infoLookAt_ = position;
    infoLookScale_ = ground_.scale();
    const Vec2 origin = ground_.convertToWorldSpace({});
    // The bounds start inside out, so that the first corner sets them. All four corners are needed
    // because the tile axes run askew to the screen. Corners with x of 10, 14, 18 and 22 give the
    // columns 9 to 23, one tile of margin on either side.
    int left = TilePosition::kWorldSize;
    int right = 1;
    int bottom = TilePosition::kWorldSize;
    int top = 1;
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const TilePosition tile =
            ground_.tileAtScreenPoint(origin + Vec2{corner.x * kView.width / 2, corner.y * kView.height / 2});
        left = std::min(left, tile.x - 1);
        right = std::max(right, tile.x + 1);
        bottom = std::min(bottom, tile.y - 1);
        top = std::max(top, tile.y + 1);
    }
    // Corners may lie beyond the world, so the range is cut to 1 up to kWorldSize before any tile
    // id is made from it.
    for (int y = std::max(bottom, 1); y <= std::min(top, TilePosition::kWorldSize); ++y) {
        for (int x = std::max(left, 1); x <= std::min(right, TilePosition::kWorldSize); ++x) {
            GroundTile* tile = ground_.getLoadedTile(TilePosition{x, y}.tileId());
            // The range is a rectangle along the tile axes and so takes in tiles outside the
            // screen, which are sorted out here.
            if (!tile || !ground_.isTileCanBeSeen(*tile)) continue;
            // This pass only adds. Labels that have gone out of sight stay until refreshInfo
            // removes them.
            if (wantsInfo(*tile)) showInfo(*tile);
        }
    }
}

void TileDecorations::showInfo(GroundTile& tile) {
    const int id = tile.getTileId();
    // A tile carries at most one plate or badge. This check also makes repeated calls cheap, which
    // the refresh passes rely on.
    if (cityLabels_.contains(id) || wildLabels_.contains(id)) return;
    const Vec2 at = tile.position() + kOnDiamond;
    const int depth = tileDepth(tile.getTilePosition());
    const auto badge = [&](Node* label, Vec2 place) {
        if (!label) return;
        label->setPosition(place);
        layers_.wildLabels->addChild(label, depth);
        wildLabels_[id] = label;
    };
    if (tile.getTileType() == TileKind::City) {
        const auto& city = tile.city();
        // Without the city's details there is nothing to write yet; cityArrived calls again once
        // the tile has them. The capital goes without a plate while the war is open.
        if (!city || (city->type == CityType::Capital && world_state::warOpen())) return;
        // Barbarian cities get a level badge instead of a plate, and the check stands before the
        // one for the main tile, so it does not depend on that.
        if (city->uid == world_pictures::kBarbarianUid) {
            badge(create<WildLevelLabel>(tile.getTileType(), city->cityLevel, false), at);
            return;
        }
        // A city can cover several tiles, and its plate belongs to the main one alone.
        if (!tile.isMainTileOfCity()) return;
        auto* label = create<CityLabel>();
        // The label is filled before it joins the layer, so that its onEnter finds the flag that
        // it may have to hide.
        label->prepareShow(*city);
        label->setPosition(at);
        layers_.cityLabels->addChild(label, depth);
        cityLabels_[id] = label;
        return;
    }
    // A monster's badge takes the place of the field's own level. It hangs in another layer but is
    // recorded in wildLabels_ too, so removeInfo finds it in the same way.
    if (const MemWorldGridMonsters* monster = ground_.streamer().monsterOn(id)) {
        auto* label = create<WildLevelLabel>(tile.getTileType(), monster->level, true);
        if (!label) return;
        label->setPosition(tile.position() + kMonsterBadge);
        layers_.monsterLabels->addChild(label, depth);
        wildLabels_[id] = label;
        return;
    }
    // Plain land and the tiles under a city's picture are no fields, and carry no level.
    const int owner = tile.grid().ownercid;
    // The owner is compared with the tile's own id: for tile 500, an owner of 0 or 500 lets the
    // badge through, while 501 or -1 does not.
    if (tile.getTileType() == TileKind::Boss || owner == -1 || (owner > 0 && owner != id)) return;
    badge(create<WildLevelLabel>(tile.getTileType(), tile.grid().level, false), at);
}

void TileDecorations::removeInfo(int tileId) {
    // Both maps are searched, since the caller knows only the tile and not which kind of label it
    // carries.
    if (const auto city = cityLabels_.find(tileId); city != cityLabels_.end()) {
        city->second->removeFromParent();
        cityLabels_.erase(city);
    }
    if (const auto wild = wildLabels_.find(tileId); wild != wildLabels_.end()) {
        wild->second->removeFromParent();
        wildLabels_.erase(wild);
    }
}

void TileDecorations::refreshLocations() {
    for (const auto& [id, tile] : ground_.tiles()) {
        const bool seen = ground_.isTileCanBeSeen(*tile);
        // Tiles in sight are left alone while the coordinates are switched off, because
        // toggleLocations has already cleared them.
        if (showLocation_ && seen) {
            showLocation(*tile);
        } else if (!seen) {
            removeLocation(id);
        }
    }
}

void TileDecorations::showLocation(const GroundTile& tile) {
    const int id = tile.getTileId();
    if (locations_.contains(id)) return;
    const TilePosition position = tile.getTilePosition();
    auto* label = create<TextNode>(fmt::format("({}, {})", position.x, position.y),
                                   TextFormat{.fontSize = kLocationSize,
                                              .style = FontStyle::Shadow,
                                              .horizontal = HorizontalAlignment::Center,
                                              .vertical = VerticalAlignment::Center});
    label->setPosition(tile.position() + kLocationBelow);
    layers_.locations->addChild(label);
    locations_[id] = label;
}

void TileDecorations::removeLocation(int tileId) {
    if (const auto found = locations_.find(tileId); found != locations_.end()) {
        found->second->removeFromParent();
        locations_.erase(found);
    }
}

void TileDecorations::dropLocationsIn(const std::set<int>& blocks) {
    // The node is detached inside the predicate, before its entry goes, as the entry holds the
    // pointer to it. The tile itself is not looked up, so its block may already be unloaded.
    std::erase_if(locations_, [&](const auto& entry) {
        if (!blocks.contains(blockOfTileId(entry.first))) return false;
        entry.second->removeFromParent();
        return true;
    });
}

bool TileDecorations::toggleInfo() {
    if (showInfo_) {
        // The ids are gathered first because removeInfo erases from the map that this loop walks.
        // Badges of barbarian cities share the map but stay, as cities are shown whatever the
        // switch says; ids without a loaded tile are dropped as well.
        std::vector<int> dropped;
        for (const auto& [id, label] : wildLabels_) {
            const GroundTile* tile = ground_.getLoadedTile(id);
            if (!tile || tile->getTileType() != TileKind::City) dropped.push_back(id);
        }
        for (const int id : dropped) removeInfo(id);
        showInfo_ = false;
    } else {
        // Switching on draws nothing by itself. The caller has to follow a true result with
        // refreshInfo, since showInfoComingIntoView may wait for the view to move.
        showInfo_ = true;
    }
    Settings::kShowWorldInfo.set(showInfo_);
    return showInfo_;
}

bool TileDecorations::toggleLocations() {
    if (showLocation_) {
        // The map can be cleared in one go after the loop, since coordinates have no exceptions to
        // keep. Switching on again only sets the flag, and refreshLocations does the drawing.
        for (const auto& [id, label] : locations_) label->removeFromParent();
        locations_.clear();
        showLocation_ = false;
    } else {
        showLocation_ = true;
    }
    Settings::kShowWorldLocations.set(showLocation_);
    return showLocation_;
}

GroundTileEffect* TileDecorations::effectOf(int tileId) const {
    const auto found = effects_.find(tileId);
    return found == effects_.end() ? nullptr : found->second;
}

void TileDecorations::showEffect(const GroundTile& tile) {
    const int id = tile.getTileId();
    // This refers to the map's own slot, which is created empty if missing, so the assignment
    // below records the new node. removeEffect at the end erases the slot, and the reference must
    // not be used after that.
    GroundTileEffect*& effect = effects_[id];
    const bool fresh = !effect;
    if (fresh) {
        effect = create<GroundTileEffect>();
        effect->setPosition(tile.position() + kOnDiamond);
        layers_.effects->addChild(effect, tileDepth(tile.getTilePosition()));
    }
    const MemWorldGridInfo& grid = tile.grid();
    // Shine and bubbles start only with a new effect, so that repeated refreshes do not start them
    // anew. A tile with a monster on it gets neither.
    if (fresh && !ground_.streamer().isMonsterWid(grid.wid)) {
        if (grid.type == TileKind::Lake) effect->showLakeShineEffect(grid.level);
        if (grid.type == TileKind::Swamp) effect->showSwampBubbleEffect(grid.level);
    }
    if (const auto& city = tile.city(); city && grid.type == TileKind::City) {
        const double now = ServerClock::getInstance().getCurrentTimeSeconds();
        if (static_cast<double>(city->attackedShowEndTime) >= now) effect->showAttackedEffect(city->type);
        const auto holds = [&](const auto& states) {
            return std::ranges::find(states, city->state) != std::end(states);
        };
        // The state alone does not decide: state 8 shields a player's city but not a county. Only
        // the main tile shows the shield, while the fire above is not tied to it.
        const bool shielded = (holds(kPlayerShieldStates) && city->type == CityType::Player) ||
                              (holds(kTownShieldStates) && city->type <= CityType::Shire);
        if (tile.isMainTileOfCity() && shielded) effect->showProtectEffect(city->type, city->state);
    }
    // A node is made for any tile passed in, so one that ends up showing nothing is dropped at
    // once. This keeps effects_ down to tiles with something moving.
    if (!effect->isEffectShown()) removeEffect(id);
}

void TileDecorations::removeEffect(int tileId) {
    const auto found = effects_.find(tileId);
    if (found == effects_.end()) return;
    found->second->removeFromParent();
    effects_.erase(found);
}

void TileDecorations::upkeepEffects() {
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    std::vector<int> empty;
    for (const auto& [id, effect] : effects_) {
        const GroundTile* tile = ground_.getLoadedTile(id);
        // Only a city whose fire still has time left is passed over. Lakes and swamps go on to the
        // next lines too, but their own extras still count as shown and keep them in the map.
        if (tile && tile->city() && static_cast<double>(tile->city()->attackedShowEndTime) >= now) continue;
        effect->hideAttackedEffect();
        if (!effect->isEffectShown()) empty.push_back(id);
    }
    for (const int id : empty) removeEffect(id);
}

void TileDecorations::fieldStatesArrived(const std::vector<MemFieldState>& states) {
    // The list is taken as complete: a field that is not in it loses its badge. With badges on 7
    // and 9 and a list of 9 and 12, 9 is updated, 12 is created, and 7 is removed and its tile
    // told that it has no state.
    std::set<int> listed;
    for (const MemFieldState& state : states) {
        listed.insert(state.wid);
        WildStateLabel*& badge = fieldBadges_[state.wid];
        if (!badge) {
            badge = create<WildStateLabel>();
            layers_.fieldBadges->addChild(badge);
            // The place is worked out from the grid id and not from a tile, because the field may
            // lie in a block that is not loaded.
            badge->setPosition(geometry::picturePoint(TilePosition::fromGridId(state.wid)) + kOnDiamond + kBadgeLift);
        }
        badge->prepareShow(state);
    }
    std::erase_if(fieldBadges_, [&](const auto& entry) {
        if (listed.contains(entry.first)) return false;
        entry.second->removeFromParent();
        if (GroundTile* tile = ground_.getLoadedTile(widToTileId(entry.first))) tile->refreshWithFieldState(nullptr, 0);
        return true;
    });
    for (const auto& [wid, badge] : fieldBadges_) {
        if (GroundTile* tile = ground_.getLoadedTile(widToTileId(wid))) {
            // The tile is given the badge's own copy of the state, as the list belongs to the
            // caller. That copy lasts as long as the badge.
            tile->refreshWithFieldState(&badge->getFieldState(), world_state::currentCityId());
        }
    }
}

// Takes a grid id. The pointer leads into the badge and is good only until a later list drops that
// field.
const MemFieldState* TileDecorations::fieldStateOf(int gridId) const {
    const auto found = fieldBadges_.find(gridId);
    return found == fieldBadges_.end() ? nullptr : &found->second->getFieldState();
}

CityLabel* TileDecorations::cityLabelOf(int tileId) const {
    const auto found = cityLabels_.find(tileId);
    return found == cityLabels_.end() ? nullptr : found->second;
}

WildLevelLabel* TileDecorations::levelBadgeOf(int tileId) const {
    const auto found = wildLabels_.find(tileId);
    // The map stores plain nodes, so the cast gives null for a label of another type.
    return found == wildLabels_.end() ? nullptr : dynamic_cast<WildLevelLabel*>(found->second);
}

WildStateLabel* TileDecorations::stateLabelOf(int gridId) const {
    const auto found = fieldBadges_.find(gridId);
    return found == fieldBadges_.end() ? nullptr : found->second;
}
