#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "app/GameNode.h"
#include "data/TilePosition.h"
#include "data/records/World.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "routes/World.h"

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
class WorldGround : public GameNode<engine::Node>, public engine::MultiTouchReceiver {
public:
    static constexpr engine::Vec2 kPosition{360, 723};
    static constexpr int kMaxTilesPerFrame = 33;
    static constexpr int kCityIdBatch = 25;
    static constexpr float kCityIdWait = 0.25f;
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
    WildStateLabel* getLoadedStateLabel(int gridId) const;
    CityLabel* cityLabelOf(int tileId) const;
    GroundMonster* monsterAt(int tileId) const;
    /// The level badge over a field, a camp or a monster.
    WildLevelLabel* levelBadgeOf(int tileId) const;
    GroundTileEffect* effectOf(int tileId) const;
    /// The monster that the map knows of on a tile, shown or still waiting.
    bool isMonsterWid(int gridId) const;
    const std::set<int>& loadedBlocks() const { return loadedBlocks_; }
    std::size_t loadedTileCount() const { return tiles_.size(); }
    std::size_t pendingRecordCount() const { return pendingGrids_.size(); }
    std::size_t pendingCityIdCount() const { return pendingCityIds_.size(); }
    int outstandingRequests() const { return outstanding_; }
    bool isShowInfo() const { return showInfo_; }
    bool isShowLocation() const { return showLocation_; }

    engine::Node* content() const { return content_; }
    WorldTroopNode* troops() const { return layers_.troops; }
    CurrentCityArrow* arrow() const { return arrow_; }
    RomaMarker* romaMarker() const { return roma_; }
    engine::Sprite* governRegion() const { return governMask_; }
    bool isCidInRomaRegionCids(int tileId) const;
    bool isCidInBossRegionCids(int tileId) const { return bossRegion_.contains(tileId); }
    GroundBoss* boss() const { return boss_; }
    GroundBossDoor* bossDoor() const { return bossDoor_; }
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

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;

private:
    struct Layers {
        CulledLayer* tiles = nullptr;
        CulledLayer* monsters = nullptr;
        engine::Node* effects = nullptr;
        engine::Node* cityLabels = nullptr;
        CulledLayer* wildLabels = nullptr;
        CulledLayer* monsterLabels = nullptr;
        CulledLayer* fieldBadges = nullptr;
        engine::Node* locations = nullptr;
        WorldTroopNode* troops = nullptr;
    };
    void createLayers();
    void listenToEvents();
    void markMoved();
    void tellMoved();

    // Streaming
    void refreshBlocks();
    void buildTiles();
    void buildTile(const MemWorldGridInfo& grid);
    void addTile(GroundTile* tile);
    void removeTile(int tileId);
    void countCityId(int cityId);
    void uncountCityId(int cityId);
    void sendCityIds(float dt, int built);
    void onBlock(const VTProtocol::World::GetMapRawBlockDataResponse& reply);
    void onCities(const VTProtocol::World::GetMapGridCityInfoResponse& reply);
    void onCity(GroundTile& tile, const MemWorldCityInfo& city);
    void onFieldStates(const std::vector<MemFieldState>& states);
    void addPendingMonsters();
    void updateTroops();
    void showTileEffect(const GroundTile& tile);
    void removeTileEffect(int tileId);
    void updateTileEffects();
    void showRomaCity(const GroundTile& tile);
    void showCityGovernRegion(int tileId, CityType cityType);
    void hideCityGovernRegion();
    void updateCurrentCityArrow();
    /// The view in the content layer's own space, for the sky.
    void updateSky(bool prepare);
    /// Narrows the pictured layers to what is near the view, which alone is visited when the map is drawn, once the
    /// view has moved enough.
    void cullTiles();
    engine::Rect nearViewArea() const;
    void removeMonster(int tileId);
    /// The boss while it lives, else the gate where it stood.
    void showBoss(int gridId, const GroundTile& tile);
    void hideBoss();
    void refreshBossRegionCids(int tileId);
    void refreshMonsters();
    void requestSent();
    void responseReceived();
    template <class Request, class OnReply>
    void counted(const Request& message, OnReply onReply);

    // Labels
    void refreshInfoLabels();
    void showInfoComingIntoView();
    void refreshLocationLabels();
    void showTileInfo(GroundTile& tile);
    void removeTileInfo(int tileId);
    void showTileLocation(const GroundTile& tile);
    void removeTileLocation(int tileId);
    void toggleShowInfo();
    void toggleShowLocation();

    // Touches
    void pinch();
    void drag();
    void relax();
    void throwAfterDrag();
    void slidingEnd();
    bool isInView(engine::Vec2 point) const;
    void noteTapMove(const engine::Touch& touch);
    void handleClick(engine::Vec2 point);
    void onClickTile(GroundTile& tile);
    void rescaleTo(float scale);

    engine::Node* content_ = nullptr;
    Layers layers_;
    CurrentCityArrow* arrow_ = nullptr;
    WorldSky* sky_ = nullptr;
    RomaMarker* roma_ = nullptr;
    engine::Node* governLayer_ = nullptr;
    engine::Sprite* governMask_ = nullptr;
    GroundBoss* boss_ = nullptr;
    GroundBossDoor* bossDoor_ = nullptr;
    std::set<int> bossRegion_;
    int bossTile_ = 0;
    std::set<int> romaRegion_;
    int romaCid_ = 0;

    std::unordered_map<int, GroundTile*> tiles_;
    std::map<int, MemWorldGridInfo> pendingGrids_;
    std::set<int> loadedBlocks_;
    int forcedBlock_ = -1;
    std::unordered_map<int, int> pendingCityIds_;
    std::unordered_map<int, int> bigCityTiles_;
    std::set<int> friendlyUnions_;
    std::unordered_map<int, CityLabel*> cityLabels_;
    std::unordered_map<int, engine::Node*> wildLabels_;
    std::unordered_map<int, engine::TextNode*> locations_;
    std::unordered_map<int, WildStateLabel*> fieldBadges_;
    std::unordered_map<int, GroundTileEffect*> effects_;
    std::unordered_map<int, MemWorldGridMonsters> monsterData_;
    std::unordered_map<int, GroundMonster*> monsterNodes_;
    std::vector<MemWorldGridMonsters> pendingMonsters_;
    int outstanding_ = 0;
    bool showInfo_ = true;
    bool showLocation_ = false;

    bool blocksDirty_ = false;
    bool infoDirty_ = false;
    bool locationsDirty_ = false;
    bool troopsDirty_ = false;
    bool fieldStatesDirty_ = false;
    float stillTime_ = 0;
    engine::Vec2 culledAt_{INFINITY, INFINITY};
    float culledScale_ = 0;
    engine::Vec2 infoLookAt_{INFINITY, INFINITY};
    float infoLookScale_ = 0;
    float cityIdWait_ = 0;
    routes::MapMoved onMoved_;

    // Touches
    enum class Mode { Idle, Drag, Pinch };
    Mode mode_ = Mode::Idle;
    const engine::Touch* first_ = nullptr;
    const engine::Touch* second_ = nullptr;
    float pinchStartDistance_ = 1;
    float pinchStartScale_ = 0.9f;
    const engine::Touch* tapTouch_ = nullptr;
    engine::Vec2 tapStart_;
    bool tapCandidate_ = false;
    engine::Vec2 lastDragPoint_;
    std::deque<float> xHistory_;
    std::deque<float> yHistory_;
};
