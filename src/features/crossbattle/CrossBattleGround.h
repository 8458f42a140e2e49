#pragma once

#include <deque>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "app/GameNode.h"
#include "data/CrossMapGeometry.h"
#include "data/records/CrossBattle.h"
#include "data/records/World.h"
#include "engine/scene/Node.h"
#include "routes/World.h"
#include "ui/ground/MoveScaleNode.h"

class CrossBattleAdgeItem;
class CrossBattleCoordinates;
class CrossBattleTile;
class CrossBattleTroopNode;
class CulledLayer;
namespace engine {
class BatchNode;
class BitmapTextNode;
class Sprite;
}  // namespace engine

/// The cross-server map as the player pans, zooms and taps it. It streams the 60 by 60 tiles one block of 10 by 10
/// at a time for the part that the screen shows, asks for the strong points and camps on them ten at a time, and draws
/// ten records of each kind a frame. Every 0.2 s it rebuilds the names, the coordinates and the border markers of
/// what is in view. A pan or zoom that would take the screen's centre off the map is refused.
class CrossBattleGround : public GameNode<engine::Node>, public MoveScaleNodeProtocol {
public:
    static constexpr engine::Vec2 kViewCentre{360, 640};
    static constexpr float kFirstScale = 0.8f;
    static constexpr float kMaxScale = 1;
    static constexpr int kRecordsPerFrame = 10;
    static constexpr int kIdsPerRequest = 10;
    static constexpr float kSlowerSeconds = 0.2f;
    /// The troops within this many tiles of the centre are asked for.
    static constexpr int kTroopRadius = 6;
    /// White lettering of 20 points with a dark edge, from the tile sheet, for the names and the coordinates.
    static constexpr const char* kLabelFont = "Fonts/crossbattle_map.fnt";

    bool init() override;

    /// Centres the view on a tile; a tile off the map leaves it where it is. The first load enters the battle.
    void load(int tileId);
    void addMoveEventHandler(routes::MapMoved handler) { onMoved_ = std::move(handler); }

    // Geometry
    TilePosition getCenterTile() const;
    engine::Vec2 getThisPositionCenter() const { return kViewCentre - position(); }
    /// Whether the line through the two tiles passes within the troop radius of the centre.
    bool isLineInView(int fromTileId, int toTileId) const;
    bool isTileCanBeSeen(const CrossBattleTile& tile) const;
    void clickOnTilePosition(TilePosition tile);

    // The view's moves: refused when the centre would leave the map.
    void setPosition(engine::Vec2 position) override;
    void setScale(float scale) override;
    bool handleDealMove(engine::Vec2 position, float scale);

    void update(float dt) override;
    void onEnter() override;

    void handleTouchBegin(engine::Vec2) override {}
    void handleTouch(engine::Vec2 point) override;
    void handleTouchEnd() override {}
    void handleFirstTouchBegan(const engine::Touch&) override { touching_ = true; }
    void handleLastTouchEnd(const engine::Touch&) override {}
    void handleAutoMoveScaleEnded() override;

    // What it holds, for tests and the benchmark
    const std::set<int>& loadedBlocks() const { return loaded_; }
    const std::set<int>& pendingBlocks() const { return pending_; }
    const std::set<int>& requestedBlocks() const { return requested_; }
    std::size_t tileCount() const { return tiles_.size(); }
    /// The tiles that the view's frames draw.
    std::size_t shownTileCount() const;
    CrossBattleTile* tileOf(int tileId) const;
    std::size_t queuedRecordCount() const { return grids_.size(); }
    std::size_t queuedDetailCount() const { return points_.size() + camps_.size(); }
    bool isShowLocation() const { return showLocation_; }
    std::size_t locationCount() const;
    const CrossBattleCoordinates& coordinates() const { return *locations_; }
    std::size_t nameCount() const { return names_.size(); }
    engine::BitmapTextNode* nameOf(int tileId) const;
    /// The markers that stand on a tile's entry, zero to two.
    std::size_t edgeCountAt(TilePosition tile) const;
    std::size_t edgeCount() const;
    engine::Sprite* tapMarker() const { return tapMarker_; }
    CrossBattleTroopNode* troops() const { return troops_; }
    /// Runs the slow pass now, as its timer would.
    void updateSlower();

private:
    void createLayers();
    void listenToEvents();
    void centreOn(TilePosition tile);
    void noteMoved();
    void cullTiles();

    // Streaming
    std::set<int> visibleBlocks() const;
    void needShowBlocks(std::set<int> visible);
    void handleMove();
    void sendNextBlocksRequest();
    void prepareShowKnownSea();
    void refreshGridInfos(const std::vector<MemCrossGridInfo>& grids);
    void sendNextStrongPointInfoRequest();
    void sendNextCampInfoRequest();
    void forceRefreshAllBlocks();
    void forceRefreshBlock(int blockId);
    void afterRequestLost();
    void resendLost(std::set<int>& pending, std::set<int>& requested, void (CrossBattleGround::*send)());
    void drawQueued();
    template <class Record>
    void attachQueued(std::deque<Record>& queue);

    // Tiles
    void addTile(const MemCrossGridInfo& grid);
    void removeTileByWid(int wid);
    void removeBlock(int blockId);
    void insertBigCity(int mainTileId);
    void deleteBigCity(int mainTileId);

    // Overlays
    void refreshAllName();
    void addName(const CrossBattleTile& tile);
    void removeName(int tileId);
    void refreshAllLocation();
    void addLocation(TilePosition tile);
    void removeLocation(int tileId);
    void removeAllLocation();
    void toggleLocations();
    void addAdge(TilePosition tile);
    void removeAdge(TilePosition tile);
    void addAdgeByBlock(int blockId);
    void removeAdgeByBlock(int blockId);

    engine::BatchNode* backdrop_ = nullptr;
    engine::Sprite* tapMarker_ = nullptr;
    CulledLayer* tileLayer_ = nullptr;
    CrossBattleTroopNode* troops_ = nullptr;
    CrossBattleCoordinates* locations_ = nullptr;
    engine::Node* nameLayer_ = nullptr;
    CulledLayer* edgeLayer_ = nullptr;
    MoveScaleNode* mover_ = nullptr;

    std::unordered_map<int, CrossBattleTile*> tiles_;
    std::set<int> loaded_;
    std::set<int> pending_;
    std::set<int> requested_;
    std::set<int> pendingPoints_;
    std::set<int> requestedPoints_;
    std::set<int> pendingCamps_;
    std::set<int> requestedCamps_;
    std::deque<MemCrossGridInfo> grids_;
    std::deque<MemCrossMapStrongPointInfo> points_;
    std::deque<MemPvpCampInfo> camps_;
    std::unordered_map<int, int> bigCities_;
    std::map<int, MemCrossGridInfo> sea_;

    std::unordered_map<int, engine::BitmapTextNode*> names_;
    std::unordered_map<int, std::vector<CrossBattleAdgeItem*>> edges_;
    std::set<int> edgeBlocks_;

    routes::MapMoved onMoved_;
    engine::Vec2 lastPosition_;
    float lastScale_ = 0;
    engine::Vec2 culledAt_{INFINITY, INFINITY};
    float culledScale_ = 0;
    bool entered_ = false;
    bool showLocation_ = false;
    bool locationsDirty_ = false;
    bool namesDirty_ = false;
    bool touching_ = false;
};
