#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "app/GameNode.h"
#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "features/world/TileDecorations.h"
#include "features/world/WorldOverlays.h"
#include "features/world/WorldStreamer.h"
#include "routes/World.h"
#include "ui/ground/PanZoomGestures.h"

class CityLabel;
class CulledLayer;
class GroundBoss;
class GroundBossDoor;
class CurrentCityArrow;
class GroundMonster;
class GroundTileEffect;
class RomaMarker;
class GroundTile;
class WildLevelLabel;
class WorldSky;
class WorldTroopNode;
class WildStateLabel;
namespace engine {
class Sprite;
class TextNode;
}  // namespace engine
namespace VTProtocol::World {
struct GetMapRawBlockDataResponse;
struct GetMapGridCityInfoResponse;
}  // namespace VTProtocol::World

/// The world map: a window of 720 by 896 onto the 500 by 500 tiles, which it streams in blocks of 10 by 10 as the view
/// comes to rest, builds a few dozen tiles a frame, and asks for the cities on them in batches. One finger drags it,
/// two pinch it, a throw glides on, and the view centre stays on the world. A tap opens what stands on the tile.
/// It ties together its pieces: the `WorldStreamer` that decides what to ask for, build and drop, the
/// `TileDecorations` over the tiles in sight, the `WorldOverlays` over the map, and the `PanZoomGestures` that move it
/// within the world's limits.
class WorldGround : public GameNode<engine::Node>, public engine::MultiTouchReceiver {
public:
    static constexpr engine::Vec2 kPosition{360, 723};
    static constexpr int kMaxTilesPerFrame = WorldStreamer::kMaxTilesPerFrame;
    static constexpr int kCityIdBatch = WorldStreamer::kCityIdBatch;
    static constexpr float kCityIdWait = WorldStreamer::kCityIdWait;
    static constexpr float kStillBeforeBlocks = 0.2f;
    static constexpr int kTouchPriority = -128;

    WorldGround();
    bool init() override;

    /// Puts the tile's centre at the view centre; a tile off the world leaves the view where it is.
    void load(int tileId);
    void forceUpdate(int blockId);
    void forceUpdateAllBlocks();
    void forceUpdateFieldStates() { fieldStatesDirty_ = true; }
    void addMoveEventHandler(routes::MapMoved handler) { onMoved_ = std::move(handler); }

    GroundTile* getLoadedTile(int tileId) const;
    const std::unordered_map<int, GroundTile*>& tiles() const { return tiles_; }
    const WorldStreamer& streamer() const { return streamer_; }
    WildStateLabel* getLoadedStateLabel(int gridId) const { return decorations_->stateLabelOf(gridId); }
    CityLabel* cityLabelOf(int tileId) const { return decorations_->cityLabelOf(tileId); }
    GroundMonster* monsterAt(int tileId) const;
    /// The level badge over a field, a camp or a monster.
    WildLevelLabel* levelBadgeOf(int tileId) const { return decorations_->levelBadgeOf(tileId); }
    GroundTileEffect* effectOf(int tileId) const { return decorations_->effectOf(tileId); }
    /// The monster that the map knows of on a tile, shown or still waiting.
    bool isMonsterWid(int gridId) const { return streamer_.isMonsterWid(gridId); }
    const std::set<int>& loadedBlocks() const { return streamer_.loadedBlocks(); }
    std::size_t loadedTileCount() const { return tiles_.size(); }
    std::size_t pendingRecordCount() const { return streamer_.pendingRecordCount(); }
    std::size_t pendingCityIdCount() const { return streamer_.pendingCityIdCount(); }
    int outstandingRequests() const { return outstanding_; }
    bool isShowInfo() const { return decorations_->showsInfo(); }
    bool isShowLocation() const { return decorations_->showsLocations(); }

    engine::Node* content() const { return content_; }
    WorldTroopNode* troops() const { return overlays_->troops(); }
    CurrentCityArrow* arrow() const { return arrow_; }
    RomaMarker* romaMarker() const { return overlays_->roma(); }
    engine::Sprite* governRegion() const { return overlays_->governedSquare(); }
    bool isCidInRomaRegionCids(int tileId) const { return overlays_->coversCapital(tileId); }
    bool isCidInBossRegionCids(int tileId) const { return overlays_->coversBoss(tileId); }
    GroundBoss* boss() const { return overlays_->boss(); }
    GroundBossDoor* bossDoor() const { return overlays_->bossDoor(); }
    WorldSky* sky() const { return sky_; }
    float scale() const;
    TilePosition getViewCenterTilePos() const;
    /// The tile under a point of the screen.
    TilePosition tileAtScreenPoint(engine::Vec2 point) const;
    bool isTileCanBeSeen(const GroundTile& tile) const;
    /// Whether a picture of the map's layers reaches near enough to the view to be visited when the map is drawn.
    bool isNearView(const engine::Node& picture) const;
    /// A tile of a province or capital, whose picture spreads over its neighbours.
    bool judgeBigCity(const GroundTile& tile) const;

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(engine::Touches touches) override { gestures_->touchesBegan(touches); }
    void onTouchesEnded(engine::Touches touches) override { gestures_->touchesEnded(touches); }
    void onTouchesCancelled(engine::Touches touches) override { gestures_->touchesCancelled(touches); }

private:
    void createLayers();
    void createGestures();
    void listenToEvents();
    void markMoved();
    void tellMoved();
    /// The work of a frame in which the view rests: blocks, marches, badges and field states.
    void rest(float dt);

    // Streaming
    void refreshBlocks();
    void buildTiles();
    void buildTile(const MemWorldGridInfo& grid);
    void removeTile(int tileId);
    void sendCityIds(float dt, int built);
    void onBlock(const VTProtocol::World::GetMapRawBlockDataResponse& reply);
    void onCities(const VTProtocol::World::GetMapGridCityInfoResponse& reply);
    void onCity(GroundTile& tile, const MemWorldCityInfo& city);
    void addArrivedMonsters();
    void removeMonsterNode(int tileId);
    void updateTroops();
    void updateCurrentCityArrow();
    /// The view in the content layer's own space, for the sky.
    void updateSky(bool prepare);
    /// Narrows the pictured layers to what is near the view, which alone is visited when the map is drawn, once the
    /// view has moved enough.
    void cullTiles();
    engine::Rect nearViewArea() const;
    void requestSent();
    void responseReceived();
    template <class Request, class OnReply>
    void counted(const Request& message, OnReply onReply);

    void handleClick(engine::Vec2 point);
    void onClickTile(GroundTile& tile);

    engine::Node* content_ = nullptr;
    CulledLayer* tileLayer_ = nullptr;
    CulledLayer* monsterLayer_ = nullptr;
    CurrentCityArrow* arrow_ = nullptr;
    WorldSky* sky_ = nullptr;
    WorldStreamer streamer_;
    std::unique_ptr<TileDecorations> decorations_;
    std::unique_ptr<WorldOverlays> overlays_;
    std::unique_ptr<PanZoomGestures> gestures_;

    std::unordered_map<int, GroundTile*> tiles_;
    std::unordered_map<int, GroundMonster*> monsterNodes_;
    std::set<int> friendlyUnions_;
    int outstanding_ = 0;

    bool blocksDirty_ = false;
    bool infoDirty_ = false;
    bool locationsDirty_ = false;
    bool troopsDirty_ = false;
    bool fieldStatesDirty_ = false;
    float stillTime_ = 0;
    engine::Vec2 culledAt_{INFINITY, INFINITY};
    float culledScale_ = 0;
    routes::MapMoved onMoved_;
};
