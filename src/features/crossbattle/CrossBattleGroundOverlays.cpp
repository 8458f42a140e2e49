// The cross-server ground's slow overlays: the names of strong points and camps, the coordinates of the tiles in
// view, and the markers of the map's border.

#include <fmt/format.h>

#include "engine/render/BatchNode.h"
#include "engine/text/BitmapTextNode.h"
#include "features/crossbattle/CrossBattleCoordinates.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "features/crossbattle/CrossBattleTile.h"
#include "ui/map/CulledLayer.h"

using namespace engine;
using cross_map::CrossBattleAdgeDirection;
using cross_map::CrossBattleAdgeType;

namespace {

constexpr Vec2 kNameAbove{0, 50};
/// The names are the server's own words for the two, shown as they stand.
constexpr const char* kCampName = "Campsite";
constexpr const char* kStrongPointName = "StrongPoint";

/// Centred on its place.
BitmapTextNode* overlayLabel(const std::string& text) {
    return create<BitmapTextNode>(text, CrossBattleGround::kLabelFont);
}

// Drops every label whose tile id `keep` rejects, taking it out of the scene in the same step.
template <class Labels, class Keep>
void removeLabelsUnless(Labels& labels, Keep keep) {
    // The predicate does the removal itself: the map holds bare pointers, so an entry erased
    // without it would leave its label drawn with nothing here able to reach it.
    std::erase_if(labels, [&](const auto& entry) {
        if (keep(entry.first)) return false;
        entry.second->removeFromParent();
        return true;
    });
}

}  // namespace

// Names and coordinates are rebuilt only when their flags are up. The border has no flag: each
// pass compares the blocks wanted now with those already marked. A coordinates flag raised while
// they are hidden stays up until they are shown.
void CrossBattleGround::updateSlower() {
    if (locationsDirty_ && showLocation_) {
        refreshAllLocation();
        locationsDirty_ = false;
    }
    if (namesDirty_) {
        refreshAllName();
        namesDirty_ = false;
    }
    // The union of loaded, waiting and requested blocks gives a block its border before its tiles
    // arrive, and keeps the markers in place as the block passes from one set to the next.
    std::set<int> wanted = loaded_;
    wanted.insert(pending_.begin(), pending_.end());
    wanted.insert(requested_.begin(), requested_.end());
    std::erase_if(edgeBlocks_, [&](int block) {
        if (wanted.contains(block)) return false;
        removeAdgeByBlock(block);
        return true;
    });
    for (const int block : wanted) {
        // `insert` reports true only for a block that was not yet marked, so the others are not
        // walked again.
        if (edgeBlocks_.insert(block).second) addAdgeByBlock(block);
    }
}

// Names

void CrossBattleGround::refreshAllName() {
    // A label needs both the tile's details and a place in view; a tile that lacks either loses
    // the label it had.
    for (const auto& [id, tile] : tiles_) {
        if (tile->isInfoLoaded() && isTileCanBeSeen(*tile)) {
            addName(*tile);
        } else {
            removeName(id);
        }
    }
    // The loop above visits only tiles that are still held, so labels of tiles that have since
    // been dropped are cleared here.
    removeLabelsUnless(names_, [this](int id) { return tiles_.contains(id); });
}

// Safe to repeat for the same tile: an existing label is reused and only its text and place are
// set again. A tile that is neither camp nor strong point gives up any label left from before.
void CrossBattleGround::addName(const CrossBattleTile& tile) {
    const int id = tile.tileId();
    const bool camp = tile.type() == CrossTileType::Camp;
    if (!camp && !cross_map::isStrongPoint(tile.type())) return removeName(id);
    // A reference into the map, so that a new label is stored by assigning to it. The type check
    // has to come first, or a null entry would stay behind for a tile without a name.
    BitmapTextNode*& label = names_[id];
    if (!label) {
        label = overlayLabel("");
        nameLayer_->addChild(label);
    }
    label->setText(camp ? kCampName : kStrongPointName);
    label->setPosition(cross_map::pointOfTileId(id) + kNameAbove);
}

void CrossBattleGround::removeName(int tileId) {
    const auto found = names_.find(tileId);
    if (found == names_.end()) return;
    found->second->removeFromParent();
    names_.erase(found);
}

BitmapTextNode* CrossBattleGround::nameOf(int tileId) const {
    const auto found = names_.find(tileId);
    return found == names_.end() ? nullptr : found->second;
}

// Coordinates

void CrossBattleGround::toggleLocations() {
    // Showing only raises the flag, and the labels come with the next `updateSlower`; hiding
    // clears them at once.
    showLocation_ = !showLocation_;
    if (showLocation_) {
        locationsDirty_ = true;
    } else {
        removeAllLocation();
        locationsDirty_ = false;
    }
}

void CrossBattleGround::refreshAllLocation() {
    for (const auto& [id, tile] : tiles_) {
        if (isTileCanBeSeen(*tile)) {
            addLocation(TilePosition::fromTileId(id));
        } else {
            removeLocation(id);
        }
    }
    // As with the names, this sweep catches coordinates whose tiles are no longer held and so were
    // not visited above.
    locations_->keepOnly([this](int id) { return tiles_.contains(id); });
}

void CrossBattleGround::addLocation(TilePosition tile) {
    locations_->add(tile.tileId(), fmt::format("({}, {})", tile.x, tile.y), cross_map::pointOf(tile));
}

void CrossBattleGround::removeLocation(int tileId) {
    locations_->remove(tileId);
}

void CrossBattleGround::removeAllLocation() {
    locations_->clear();
}

std::size_t CrossBattleGround::locationCount() const {
    return locations_->size();
}

// The border

void CrossBattleGround::addAdgeByBlock(int blockId) {
    const int column = blockId % 100;
    const int row = blockId / 100;
    constexpr int kLast = cross_map::kLastBlock;
    constexpr int kRingBlock = cross_map::kInnerHigh / TilePosition::kBlockSize;
    // Offers the ten tiles of one straight line to `addAdge` if this block lies in the given
    // column or row. For block 200 and x fixed at 1 these are (1, 20) to (1, 29).
    const auto along = [&](bool whenColumn, int block, int fixed) {
        if (block != (whenColumn ? column : row)) return;
        for (int i = 0; i < TilePosition::kBlockSize; ++i) {
            const int running = (whenColumn ? row : column) * TilePosition::kBlockSize + i;
            addAdge(whenColumn ? TilePosition{fixed, running} : TilePosition{running, fixed});
        }
    };
    along(true, 0, 1);
    along(false, 0, 1);
    along(true, kLast, cross_map::kSize);
    along(false, kLast, cross_map::kSize);
    // The ring's low lines are looked for in column and row 0, which holds only while `kInnerLow`
    // is less than the block size. Beyond that the markers would be kept under another block's
    // tiles, and `removeAdgeByBlock` would miss them.
    along(true, 0, cross_map::kInnerLow);
    along(false, 0, cross_map::kInnerLow);
    along(true, kRingBlock, cross_map::kInnerHigh);
    along(false, kRingBlock, cross_map::kInnerHigh);
}

void CrossBattleGround::addAdge(TilePosition tile) {
    // A corner is offered by two lines, but the first call already sets the markers for both
    // sides; the second stops here instead of doubling them.
    if (!cross_map::isOnMap(tile) || edges_.contains(tile.tileId())) return;
    // The entry is made before the kind is known, so a tile that is on no border keeps an empty
    // list and is not examined again until its block goes.
    std::vector<CrossBattleAdgeItem*>& markers = edges_[tile.tileId()];
    const CrossBattleAdgeType kind = cross_map::edgeKindOf(tile);
    if (kind == CrossBattleAdgeType::None) return;
    const int low = kind == CrossBattleAdgeType::Outer ? 1 : cross_map::kInnerLow;
    const int high = kind == CrossBattleAdgeType::Outer ? cross_map::kSize : cross_map::kInnerHigh;
    const auto mark = [&](TilePosition at, CrossBattleAdgeDirection side) {
        auto* marker = create<CrossBattleAdgeItem>();
        marker->prepareShow(cross_map::pointOf(at), side, kind);
        edgeLayer_->addChild(marker);
        markers.push_back(marker);
    };
    // The four tests are independent so that a corner gets two markers: (1, 1) on the outer edge
    // matches both `LowX` and `LowY`.
    if (tile.x == low) mark({low, tile.y}, CrossBattleAdgeDirection::LowX);
    if (tile.x == high) mark({high, tile.y}, CrossBattleAdgeDirection::HighX);
    if (tile.y == low) mark({tile.x, low}, CrossBattleAdgeDirection::LowY);
    if (tile.y == high) mark({tile.x, high}, CrossBattleAdgeDirection::HighY);
}

void CrossBattleGround::removeAdge(TilePosition tile) {
    const auto found = edges_.find(tile.tileId());
    if (found == edges_.end()) return;
    for (CrossBattleAdgeItem* marker : found->second) marker->removeFromParent();
    // The entry has to go along with the markers, or `addAdge` would take the tile for done when
    // its block comes back.
    edges_.erase(found);
}

void CrossBattleGround::removeAdgeByBlock(int blockId) {
    // Goes over all of the block's tiles instead of repeating the border lines; a tile without an
    // entry costs one lookup.
    for (int i = 0; i < TilePosition::kBlockSize; ++i) {
        for (int j = 0; j < TilePosition::kBlockSize; ++j) {
            removeAdge({blockId % 100 * TilePosition::kBlockSize + i, blockId / 100 * TilePosition::kBlockSize + j});
        }
    }
}

std::size_t CrossBattleGround::edgeCountAt(TilePosition tile) const {
    const auto found = edges_.find(tile.tileId());
    return found == edges_.end() ? 0 : found->second.size();
}

std::size_t CrossBattleGround::edgeCount() const {
    std::size_t count = 0;
    // Sums the markers and not the entries, since an entry may hold an empty list.
    for (const auto& [id, markers] : edges_) count += markers.size();
    return count;
}
