/*
 * Drives a scrolling, zooming tile map that loads itself block by block as the view moves. A move
 * noticed in `update` yields the set of blocks in view; blocks that left it are dropped and new
 * ones wait in `pending_`, pass one at a time through `requested_` and end in `loaded_`. Replies
 * only fill queues, from which `update` draws a limited number of records each frame, making a
 * tile or refreshing the one that stands there. Strong points and camps need a second request by
 * id, and their answers wait in queues of their own until their tile exists. Taps go the other
 * way, from a screen point to a tile, with the four tiles of a capital leading to its main one.
 */
#include "features/crossbattle/CrossBattleGround.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/events/CrossBattle.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/BatchNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "features/crossbattle/CrossBattleCoordinates.h"
#include "features/crossbattle/CrossBattleTile.h"
#include "features/crossbattle/CrossBattleTroopNode.h"
#include "protocol/CrossBattle.h"
#include "ui/map/CulledLayer.h"
#include "ui/map/TileLayer.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace VTProtocol::CrossBattle;
namespace map = cross_map;

namespace {

constexpr Size kGroundSize{2 * map::kGroundHalfWidth, 2 * map::kGroundHalfHeight};
/// The part of the screen between the bars, where the fingers move the map.
constexpr Vec2 kMoverCentre{360, 674};
// Twice `kHalfView`, from which `visibleBlocks` works out what to load, so the two have to change
// together.
constexpr Size kMoverView{720, 908};
constexpr Vec2 kHalfView{360, 454};

// The pieces' positions run from -9728 to -9728 + 37 * 512 = 9216 across and from -5120 to -5120 +
// 20 * 512 = 5120 up, 798 sprites in all.
constexpr int kBackdropColumns = 38;
constexpr int kBackdropRows = 21;
constexpr float kBackdropStep = 512;
constexpr Vec2 kBackdropFirst{-9728, -5120};

// Shared by the tiles and the tap marker, so that both sit alike on the point that `map::pointOf`
// gives for a tile.
constexpr Vec2 kTileAnchor{0.5f, 0.25f};
constexpr Color3 kMarkerColour{100, 100, 100};
constexpr int kMarkerOpacity = 100;
constexpr float kMarkerSeconds = 0.3f;
/// The first picture of a tile before its kind's, a checkerboard of still water.
constexpr const char* kFirstFrames[] = {"crossbattle_ground_tile_type_lake_3.png",
                                        "crossbattle_ground_tile_type_lake_2.png"};
/// A capital is drawn twice as large, half a tile up, over its four tiles.
constexpr float kCapitalScale = 2;
constexpr Vec2 kCapitalRise{0, map::kHalfHeight};
/// The view is culled again after its centre moved this far, so what may come into sight by then is drawn as well.
constexpr float kCullStep = 150;
/// What picks records at random once more than this many wait.
constexpr std::size_t kOrderedPicks = 5;

/// The tiles, the border, the marches and the labels' lettering share the tile sheet, so the map draws from one
/// texture.
constexpr const char* kTileSheet = "Images/world_tilemap.png";
constexpr const char* kSheets[] = {"Images/world_tilemap.plist", "Images/common_misc.plist"};
/// Clear room in the tile sheet, beside the labels' lettering, that the coordinates draw their words into.
constexpr const char* kWordsRoom = "crossbattle_map_words.png";
/// Rows of whole coordinates, six or more a row: enough for every tile that the view keeps labelled at its widest.
constexpr int kLabelRows = 18;

enum Z { BackdropZ = 0, TilesZ = 1, TroopsZ = 2, LocationsZ = 3, NamesZ = 4, EdgesZ = 5, MoverZ = 100 };

bool isType(const MemCrossGridInfo& grid, CrossTileType type) {
    return grid.type == type;
}

/// The four tiles of a capital, its main tile first.
std::array<TilePosition, 4> capitalTiles(TilePosition main) {
    // The main tile has the largest x and y of the four: a main tile of (10, 10) also covers (9,
    // 9), (9, 10) and (10, 9).
    return {main, TilePosition{main.x - 1, main.y - 1}, TilePosition{main.x - 1, main.y},
            TilePosition{main.x, main.y - 1}};
}

/// Whether `point` lies within the quadrilateral, by counting the edges crossed on the way to the right.
bool isInside(Vec2 point, const std::array<Vec2, 4>& corners) {
    // A point on an edge, or less than this to the right of one, counts as inside whatever the
    // number of crossings.
    constexpr float kOnEdge = 0.001f;
    int crossings = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        // An edge that runs level is left out, which also keeps the division below from dividing
        // by zero.
        if (a.y == b.y || point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) continue;
        // Where the edge stands at the point's height: for an edge from (0, 0) to (10, 20) and a
        // point at height 5, x is 0 + 5 * 10 / 20 = 2.5.
        const float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > point.x) {
            ++crossings;
        } else if (point.x - x < kOnEdge) {
            return true;
        }
    }
    return crossings % 2 == 1;
}

/// The queue's next pick: at random once many wait, never the last; else in order from `next`.
std::size_t pickIndex(std::size_t count, std::size_t next) {
    // `count` must not be 0, which both callers make sure of by testing for an empty queue. A
    // `next` past the end wraps round to the front.
    if (count <= kOrderedPicks) return next % count;
    const auto index = static_cast<std::size_t>(randomFloat(0, 1) * static_cast<float>(count - 1));
    // With six waiting, the draw times 5 gives 0 to 4, or 5 if the random number is exactly 1; the
    // limit of `count - 2` turns that 5 into 4.
    return std::min(index, count - 2);
}

/// The two words of every tile's coordinates, "(x," and "y)", as `addLocation` writes them.
std::vector<std::string> coordinateWords() {
    std::vector<std::string> words;
    // Both ends are included, so there are two words for each number from 0 to `kSize`; 20 gives
    // "(20," and "20)". The spelling has to match the labels' text, or their words are not found
    // and they keep single letters.
    for (int n = 0; n <= map::kSize; ++n) {
        words.push_back(fmt::format("({},", n));
        words.push_back(fmt::format("{})", n));
    }
    return words;
}

// These overloads let `attachQueued` serve both kinds of record. In both, `cid` is used as a tile
// id as it stands, while a grid record's `wid` has to be converted first.
int tileIdOfRecord(const MemCrossMapStrongPointInfo& point) {
    return point.cid;
}
int tileIdOfRecord(const MemPvpCampInfo& camp) {
    return camp.cid;
}

}  // namespace

bool CrossBattleGround::init() {
    if (!Node::init()) return false;
    // The sheets come before the layers, which look up their pictures by frame name while they are
    // being built.
    for (const char* sheet : kSheets) Director::get().spriteFrames().loadSheet(sheet);
    createLayers();
    mover_ = create<MoveScaleNode>();
    mover_->setDelegate(this);
    mover_->setDealMoveByTarget(true);
    mover_->setScaleRect(kFirstScale, kMaxScale);
    mover_->setDoubleClickEnabled(false);
    mover_->setPositionRect(kMoverCentre, kGroundSize, kMoverView, {0.5f, 0.5f});
    addChild(mover_, MoverZ);

    setContentSize(kGroundSize);
    // The base class's setters are called directly, here and below, so that the starting view is
    // not put to the test of `handleDealMove`.
    Node::setScale(kFirstScale);
    Node::setPosition(kViewCentre);
    // Noting the starting view keeps the first `update` from taking it for a move, so no block is
    // asked for until the view changes or the entry request is answered.
    lastPosition_ = position();
    lastScale_ = scale();
    scheduleUpdate();
    schedule("slower", kSlowerSeconds, [this](float) { updateSlower(); });
    listenToEvents();
    return true;
}

void CrossBattleGround::createLayers() {
    backdrop_ = create<BatchNode>("Images/cross_battle_ground_common_back.png");
    addChild(backdrop_, BackdropZ);
    tapMarker_ = create<Sprite>();
    tapMarker_->setFrameName("crossbattle_ground_tile_base.png");
    tapMarker_->setAnchorPoint(kTileAnchor);
    tapMarker_->setColor(kMarkerColour);
    tapMarker_->setOpacity(0);
    addChild(tapMarker_, BackdropZ);
    tileLayer_ = create<TileLayer>(kTileSheet);
    addChild(tileLayer_, TilesZ);
    troops_ = create<CrossBattleTroopNode>(*this);
    addChild(troops_, TroopsZ);
    SpriteFrameCache& frames = Director::get().spriteFrames();
    // The room is looked up only if the sheet has it; with `nullptr` the coordinates draw their
    // words into a texture of their own.
    locations_ = create<CrossBattleCoordinates>(
        kLabelFont, coordinateWords(), frames.hasFrame(kWordsRoom) ? frames.frame(kWordsRoom) : nullptr, kLabelRows);
    addChild(locations_, LocationsZ);
    nameLayer_ = create<Node>();
    addChild(nameLayer_, NamesZ);
    edgeLayer_ = create<CulledLayer>(kTileSheet);
    addChild(edgeLayer_, EdgesZ);
    for (int i = 0; i < kBackdropColumns; ++i) {
        for (int j = 0; j < kBackdropRows; ++j) {
            auto* piece = create<Sprite>("Images/cross_battle_ground_common_back.png");
            piece->setPosition(kBackdropFirst +
                               Vec2{kBackdropStep * static_cast<float>(i), kBackdropStep * static_cast<float>(j)});
            backdrop_->addChild(piece);
        }
    }
}

void CrossBattleGround::listenToEvents() {
    listen<CrossTroopCommandAnswered>([this] {
        const TilePosition centre = getCenterTile();
        troops_->updateTroops(centre.x, centre.y, kTroopRadius);
        forceRefreshAllBlocks();
    });
    listen<CrossTroopChanged>([this](int from, int target) {
        const int fromBlock = blockOfTileId(from);
        forceRefreshBlock(fromBlock);
        // A second call for the same block would fetch it twice: the first may already have moved
        // it from `pending_` to `requested_`, and as it is still in `loaded_` it would be queued
        // again.
        if (blockOfTileId(target) != fromBlock) forceRefreshBlock(blockOfTileId(target));
    });
    listen<CrossMapMovedToTile>([this](int tileId) { load(tileId); });
    listen<CrossTopBarPressed>([this] { toggleLocations(); });
}

void CrossBattleGround::onEnter() {
    GameNode::onEnter();
    // What was asked for before the ground left the stage is asked for again.
    afterRequestLost();
}

// The view

void CrossBattleGround::load(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    // A tile off the map leaves the view where it is, but the requests below are sent all the
    // same.
    if (map::isOnMap(tile)) centreOn(tile);
    if (!entered_) {
        // Set when the request is sent, not when it is answered, so that another `load` in the
        // meantime does not enter twice. The reply calls `handleMove` itself, because the view may
        // not have moved since.
        entered_ = true;
        request(EnterCrossBattleRequest{}, [this] { handleMove(); }, {.busy = false});
    }
    sendRequest(GetAllTroopQueueRequest{});
}

void CrossBattleGround::centreOn(TilePosition tile) {
    // A glide still under way would carry the view off the tile again.
    stopAllActions();
    // A map point shows at position + point * scale, and this solves that for the view's centre.
    // At scale 0.5, a tile at (400, 200) puts the ground at the centre less (200, 100). The bounds
    // test is bypassed, so the caller checks that the tile is on the map.
    Node::setPosition(kViewCentre - map::pointOf(tile) * scale());
}

TilePosition CrossBattleGround::getCenterTile() const {
    return map::tileAt(getThisPositionCenter() * (1 / scale()));
}

bool CrossBattleGround::isLineInView(int fromTileId, int toTileId) const {
    // The distance is counted in tiles, against the same radius that `updateTroops` is given.
    return distanceToLine(getCenterTile(), TilePosition::fromTileId(fromTileId), TilePosition::fromTileId(toTileId)) <=
           static_cast<float>(kTroopRadius);
}

bool CrossBattleGround::isTileCanBeSeen(const CrossBattleTile& tile) const {
    constexpr float kLeftReach = -298;
    // Only the tile's own (0, 0) corner is tested. It may lie up to 298 to the left of the screen,
    // since the tile's picture extends to the right of it.
    const Vec2 corner = tile.convertToWorldSpace({0, 0});
    return corner.x > kLeftReach && corner.x < 2 * kViewCentre.x && corner.y > 0 && corner.y < 2 * kViewCentre.y;
}

void CrossBattleGround::setPosition(Vec2 position) {
    // A move that would take the map out from under the view's centre is refused whole, not
    // shortened to the nearest allowed place. `setScale` does the same with the position as it is.
    if (handleDealMove(position, scale())) Node::setPosition(position);
}

void CrossBattleGround::setScale(float scale) {
    if (handleDealMove(position(), scale)) Node::setScale(scale);
}

bool CrossBattleGround::handleDealMove(Vec2 position, float scale) {
    // Such values are turned away before they are stored, because the view is worked out with `1 /
    // scale()` in many places.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(scale) || scale <= 0) return false;
    std::array<Vec2, 4> corners;
    constexpr std::array<TilePosition, 4> kCorners{
        {{1, 1}, {map::kSize, 1}, {map::kSize, map::kSize}, {1, map::kSize}}};
    // Where the map's four corner tiles would stand after the proposed move; the view's centre has
    // to stay within them.
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = position + map::pointOf(kCorners[i]) * scale;
    if (isInside(kViewCentre, corners)) return true;
    // A glide or zoom under way would otherwise run into the same refusal frame after frame.
    stopAllActions();
    return false;
}

void CrossBattleGround::noteMoved() {
    // Positions are compared without their fractions and scales in whole thousandths: 10.2 to 10.9
    // is no move, 10.9 to 11.0 is one, and a scale going from 0.5004 to 0.5009 is no change.
    const auto whole = [](float value) { return static_cast<long long>(value); };
    const Vec2 now = position();
    if (whole(now.x) == whole(lastPosition_.x) && whole(now.y) == whole(lastPosition_.y) &&
        whole(scale() * 1000) == whole(lastScale_ * 1000)) {
        return;
    }
    // Updated only when a move is noted, so a slow drift adds up against the old values until it
    // counts.
    lastPosition_ = now;
    lastScale_ = scale();
    handleMove();
}

void CrossBattleGround::cullTiles() {
    const Vec2 centre = getThisPositionCenter() * (1 / scale());
    // Any change of scale culls again at once, since the area in view depends on it; a move has to
    // reach `kCullStep`, measured on the unscaled map.
    if (scale() == culledScale_ && distance(centre, culledAt_) < kCullStep) return;
    culledAt_ = centre;
    culledScale_ = scale();
    // The whole screen, the bars' strips included, and one step more.
    const Vec2 reach = kViewCentre * (1 / scale()) + Vec2{kCullStep, kCullStep};
    // At scale 0.5 the screen covers twice its size on the map, so the area reaches two half
    // screens and 150 more to each side of the centre.
    const Rect area{centre - reach, Size{2 * reach.x, 2 * reach.y}};
    tileLayer_->cullTo(area);
    edgeLayer_->cullTo(area);
}

void CrossBattleGround::update(float) {
    // Called every frame while it is set, whether or not the centre tile has changed.
    if (onMoved_) {
        const TilePosition centre = getCenterTile();
        onMoved_(centre.x, centre.y);
    }
    noteMoved();
    drawQueued();
    cullTiles();
}

// Streaming

std::set<int> CrossBattleGround::visibleBlocks() const {
    const Vec2 centre = getThisPositionCenter() * (1 / scale());
    const Vec2 half = kHalfView * (1 / scale());
    // The map lies at a slant to the screen: x is smallest at the top left and largest at the
    // bottom right, y smallest at the top right and largest at the bottom left. These four corners
    // therefore bound every tile in view.
    const TilePosition topLeft = map::tileAt(centre + Vec2{-half.x, half.y});
    const TilePosition topRight = map::tileAt(centre + Vec2{half.x, half.y});
    const TilePosition bottomRight = map::tileAt(centre + Vec2{half.x, -half.y});
    const TilePosition bottomLeft = map::tileAt(centre + Vec2{-half.x, -half.y});
    // Clamped so that a view reaching past the map's edge does not yield negative blocks.
    const auto block = [](int coordinate) { return std::clamp(coordinate, 0, map::kSize) / TilePosition::kBlockSize; };
    std::set<int> visible;
    for (int column = block(topLeft.x); column <= block(bottomRight.x); ++column) {
        // The id is row * 100 + column, so row 12 and column 3 make block 1203; `removeBlock`
        // builds on this form.
        for (int row = block(topRight.y); row <= block(bottomLeft.y); ++row) visible.insert(row * 100 + column);
    }
    return visible;
}

void CrossBattleGround::handleMove() {
    needShowBlocks(visibleBlocks());
}

void CrossBattleGround::needShowBlocks(std::set<int> visible) {
    std::erase_if(loaded_, [&](int block) {
        if (visible.contains(block)) return false;
        removeBlock(block);
        return true;
    });
    // Only blocks still waiting can be dropped. One already asked for is loaded when its reply
    // comes, and goes with a later change of view if it is out of sight by then.
    std::erase_if(pending_, [&](int block) { return !visible.contains(block); });
    for (const int block : visible) {
        if (!loaded_.contains(block) && !requested_.contains(block)) pending_.insert(block);
    }
    sendNextBlocksRequest();
}

void CrossBattleGround::sendNextBlocksRequest() {
    // One request is under way at a time, and its reply sends the next, so `requested_` has to be
    // emptied on every way a request can end.
    if (pending_.empty() || !requested_.empty()) return;
    const int block = *pending_.begin();
    pending_.erase(pending_.begin());
    requested_.insert(block);
    // Has to follow the insertion above, because it picks the sea tiles by what is in
    // `requested_`.
    prepareShowKnownSea();
    request(GetMapRawBlockDataRequest{.blockData = {block}},
            [this](const GetMapRawBlockDataResponse& reply) {
                loaded_.insert(requested_.begin(), requested_.end());
                // Emptied before the next send, which would otherwise return at its guard.
                requested_.clear();
                sendNextBlocksRequest();
                refreshGridInfos(reply.blocks);
            },
            {.busy = false,
             // A refused block comes back with the next change of view.
             .onError = [this](const auto&) { pending_.clear(), requested_.clear(); },
             .onFailure = [this] { resendLost(pending_, requested_, &CrossBattleGround::sendNextBlocksRequest); }});
}

void CrossBattleGround::prepareShowKnownSea() {
    // Sea seen before is queued from memory, so it can be drawn without waiting for the reply.
    for (const auto& [tileId, grid] : sea_) {
        if (requested_.contains(blockOfTileId(tileId))) grids_.push_back(grid);
    }
}

void CrossBattleGround::refreshGridInfos(const std::vector<MemCrossGridInfo>& grids) {
    for (const MemCrossGridInfo& grid : grids) {
        const TilePosition tile = TilePosition::fromGridId(grid.wid);
        // A record of a place off the map has no tile to stand on.
        if (grid.wid == 0 || !map::isOnMap(tile)) continue;
        grids_.push_back(grid);
        // Strong points are asked for by their owner's id, camps by `wid`. As both wait in sets,
        // an id met twice before it is sent goes out once.
        if (map::isStrongPoint(grid.type)) pendingPoints_.insert(grid.ownercid);
        if (isType(grid, CrossTileType::Camp)) pendingCamps_.insert(grid.wid);
        if (isType(grid, CrossTileType::Capital)) insertBigCity(tile.tileId());
        if (isType(grid, CrossTileType::Sea)) sea_.try_emplace(tile.tileId(), grid);
    }
    // Sent after the whole list has been read, so that the ids go out in batches and not the first
    // one alone.
    sendNextStrongPointInfoRequest();
    sendNextCampInfoRequest();
}

namespace {

/// Moves up to ten ids, smallest first, from pending to requested.
std::vector<int> takeIds(std::set<int>& pending, std::set<int>& requested) {
    std::vector<int> ids;
    // With ten to a request, 23 waiting ids go out as 10, 10 and 3.
    while (!pending.empty() && ids.size() < static_cast<std::size_t>(CrossBattleGround::kIdsPerRequest)) {
        ids.push_back(*pending.begin());
        requested.insert(*pending.begin());
        pending.erase(pending.begin());
    }
    return ids;
}

/// Back to pending, to be asked for with the next records.
void giveBack(std::set<int>& pending, std::set<int>& requested) {
    pending.insert(requested.begin(), requested.end());
    requested.clear();
}

}  // namespace

void CrossBattleGround::resendLost(std::set<int>& pending, std::set<int>& requested,
                                   void (CrossBattleGround::*send)()) {
    // A refusal has emptied what it asked for already; a wait that ended in silence or with the connection would hold
    // back every later request of its kind, so it is asked again.
    if (requested.empty()) return;
    // The ids go back first, since the send takes them from `pending` and does nothing while
    // `requested` holds any. Off the stage they stay there until `onEnter` sends them.
    giveBack(pending, requested);
    if (isRunning()) (this->*send)();
}

void CrossBattleGround::sendNextStrongPointInfoRequest() {
    if (pendingPoints_.empty() || !requestedPoints_.empty()) return;
    // `takeIds` fills `requestedPoints_` while the request is being built, which closes the guard
    // above to further calls until an answer or a failure empties it.
    request(GetMapStrongpointInfoRequest{.cids = takeIds(pendingPoints_, requestedPoints_)},
            [this](const GetMapStrongpointInfoRespons& reply) {
                requestedPoints_.clear();
                sendNextStrongPointInfoRequest();
                // The records only join the queue here; `attachQueued` hands them to their tiles
                // over the next frames.
                points_.insert(points_.end(), reply.strongPointList.begin(), reply.strongPointList.end());
            },
            {.busy = false,
             .onError = [this](const auto&) { giveBack(pendingPoints_, requestedPoints_); },
             .onFailure =
                 [this] {
                     resendLost(pendingPoints_, requestedPoints_, &CrossBattleGround::sendNextStrongPointInfoRequest);
                 }});
}

void CrossBattleGround::sendNextCampInfoRequest() {
    if (pendingCamps_.empty() || !requestedCamps_.empty()) return;
    request(GetMapGridCampInfoRequest{.wids = takeIds(pendingCamps_, requestedCamps_)},
            [this](const GetMapGridCampInfoResponse& reply) {
                requestedCamps_.clear();
                sendNextCampInfoRequest();
                camps_.insert(camps_.end(), reply.campList.begin(), reply.campList.end());
            },
            {.busy = false,
             .onError = [this](const auto&) { giveBack(pendingCamps_, requestedCamps_); },
             .onFailure =
                 [this] { resendLost(pendingCamps_, requestedCamps_, &CrossBattleGround::sendNextCampInfoRequest); }});
}

void CrossBattleGround::afterRequestLost() {
    // A wait that ends without its reply (a refusal, a new connection) would otherwise hold back every later request
    // of its kind: the blocks come back with the next look at the view, the details are asked for again.
    pending_.insert(requested_.begin(), requested_.end());
    requested_.clear();
    giveBack(pendingPoints_, requestedPoints_);
    giveBack(pendingCamps_, requestedCamps_);
    if (isRunning()) {
        sendNextBlocksRequest();
        sendNextStrongPointInfoRequest();
        sendNextCampInfoRequest();
    }
}

void CrossBattleGround::forceRefreshAllBlocks() {
    // The blocks stay in `loaded_` as well, so their tiles remain in place and are refreshed when
    // the new records arrive.
    pending_.insert(loaded_.begin(), loaded_.end());
    sendNextBlocksRequest();
}

void CrossBattleGround::forceRefreshBlock(int blockId) {
    // A block that is not loaded is left alone, so a change far from the view asks for nothing
    // new.
    if (loaded_.contains(blockId)) pending_.insert(blockId);
    sendNextBlocksRequest();
}

void CrossBattleGround::drawQueued() {
    bool added = false;
    for (int pick = 0; pick < kRecordsPerFrame && !grids_.empty(); ++pick) {
        const auto at = grids_.begin() + static_cast<std::ptrdiff_t>(pickIndex(grids_.size(), 0));
        // Copied, because the erase below ends the life of the element that `at` points to.
        const MemCrossGridInfo grid = *at;
        grids_.erase(at);
        if (CrossBattleTile* tile = tileOf(widToTileId(grid.wid))) {
            tile->prepareShow(grid);
        } else {
            addTile(grid);
            added = true;
        }
    }
    // Comes after the grid records, so that details already waiting can find a tile made in this
    // same frame.
    attachQueued(points_);
    attachQueued(camps_);
    // During a touch the labels are left as they are; `handleAutoMoveScaleEnded` marks them for
    // renewal once it is over.
    if (added && !touching_) locationsDirty_ = namesDirty_ = true;
}

template <class Record>
void CrossBattleGround::attachQueued(std::deque<Record>& queue) {
    // Steps past records that have to wait. With A, B and C queued and A waiting, `next` becomes
    // 1; B is attached and erased, C slides into place 1 and is picked next. It matters only for
    // short queues, as longer ones are picked from at random.
    std::size_t next = 0;
    for (int pick = 0; pick < kRecordsPerFrame && !queue.empty(); ++pick) {
        const std::size_t index = pickIndex(queue.size(), next);
        const auto at = queue.begin() + static_cast<std::ptrdiff_t>(index);
        const int tileId = tileIdOfRecord(*at);
        if (CrossBattleTile* tile = tileOf(tileId)) {
            tile->prepareShow(*at);
            queue.erase(at);
            continue;
        }
        // A record waits for its tile while the tile's block is wanted; one whose block has gone waits no more.
        const int block = blockOfTileId(tileId);
        if (!map::isOnMap(TilePosition::fromTileId(tileId)) ||
            !(loaded_.contains(block) || pending_.contains(block) || requested_.contains(block))) {
            queue.erase(at);
        } else {
            next = index + 1;
        }
    }
}

// Tiles

std::size_t CrossBattleGround::shownTileCount() const {
    return tileLayer_->shownCount();
}

CrossBattleTile* CrossBattleGround::tileOf(int tileId) const {
    const auto found = tiles_.find(tileId);
    return found == tiles_.end() ? nullptr : found->second;
}

void CrossBattleGround::addTile(const MemCrossGridInfo& grid) {
    const TilePosition position = TilePosition::fromGridId(grid.wid);
    CrossBattleTile* tile =
        CrossBattleTile::createWithSpriteFrameName(kFirstFrames[(position.x + position.y) % 2 == 0 ? 0 : 1]);
    // The record has left the queue by now, so a tile that cannot be made is not tried again until
    // its block is sent anew.
    if (!tile) return;
    tile->prepareShow(grid);
    tile->setAnchorPoint(kTileAnchor);
    const bool capital = isType(grid, CrossTileType::Capital);
    tile->setPosition(map::pointOf(position) + (capital ? kCapitalRise : Vec2{}));
    tile->setScale(capital ? kCapitalScale : 1);
    // The tile id doubles as the order among the layer's children.
    tileLayer_->addChild(tile, position.tileId());
    // A plain pointer to a child of the layer, so both have to go together, as in
    // `removeTileByWid`.
    tiles_[position.tileId()] = tile;
}

void CrossBattleGround::removeTileByWid(int wid) {
    const int tileId = widToTileId(wid);
    CrossBattleTile* tile = tileOf(tileId);
    // Sea tiles stay when their block leaves the view.
    if (!tile || isType(tile->getTileInfo(), CrossTileType::Sea)) return;
    tile->removeFromParent();
    tiles_.erase(tileId);
    // Finds nothing to erase unless the tile was the main one of a capital.
    deleteBigCity(tileId);
}

void CrossBattleGround::removeBlock(int blockId) {
    for (int place = 0; place < TilePosition::kBlockSize * TilePosition::kBlockSize; ++place) {
        // Block 1203 holds the wids from 120300 on; places without a tile are passed over.
        removeTileByWid(blockId * 100 + place);
    }
}

void CrossBattleGround::insertBigCity(int mainTileId) {
    for (const TilePosition tile : capitalTiles(TilePosition::fromTileId(mainTileId))) {
        // All four tiles, the main one included, lead to the main tile's id, so that a tap on any
        // of them finds the capital.
        bigCities_[tile.tileId()] = mainTileId;
    }
}

void CrossBattleGround::deleteBigCity(int mainTileId) {
    std::erase_if(bigCities_, [mainTileId](const auto& entry) { return entry.second == mainTileId; });
}

// Taps

void CrossBattleGround::handleTouch(Vec2 point) {
    clickOnTilePosition(map::tileAt(convertToNodeSpace(point)));
}

void CrossBattleGround::clickOnTilePosition(TilePosition position) {
    int tileId = position.tileId();
    const CrossBattleTile* tapped = map::isOnMap(position) ? tileOf(tileId) : nullptr;
    // The tapped place needs a tile of its own before a capital is looked up, and sea does not
    // answer.
    if (!tapped || isType(tapped->getTileInfo(), CrossTileType::Sea)) return;
    if (const auto big = bigCities_.find(tileId); big != bigCities_.end()) tileId = big->second;
    if (CrossBattleTile* tile = tileOf(tileId)) tile->onClickShow(true);
    tapMarker_->stopAllActions();
    // The marker goes to the tile that was tapped, even where the click was passed on to a
    // capital's main tile.
    tapMarker_->setPosition(map::pointOf(position));
    tapMarker_->setOpacity(0);
    tapMarker_->setColor(kMarkerColour);
    // Fades in to an opacity of 100 and out again, 0.6 seconds in all. The stop above ends the
    // fades of an earlier tap, which would otherwise run against these.
    tapMarker_->runAction(sequence(fadeTo(kMarkerSeconds, kMarkerOpacity), fadeTo(kMarkerSeconds, 0)));
}

void CrossBattleGround::handleAutoMoveScaleEnded() {
    const TilePosition centre = getCenterTile();
    troops_->updateTroops(centre.x, centre.y, kTroopRadius);
    touching_ = false;
    locationsDirty_ = namesDirty_ = true;
}
