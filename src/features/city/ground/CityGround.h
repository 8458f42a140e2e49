#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "app/GameNode.h"
#include "app/events/City.h"
#include "engine/scene/Node.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/life/CivilianWalkPath.h"
#include "ui/ground/MoveScaleNode.h"
#include "ui/guide/TaskGuideTargetDelegate.h"

class BaseBuilding;
class BuildSlot;
class CityGroundOtherNode;
class IsometryNode;
struct MemBuilding;
struct MemBuildingPos;
namespace engine {
class BatchNode;
class Sprite;
}  // namespace engine

/// What the inner and the outer city share: the build slots of one region, keyed by place, with the city's buildings
/// in them; the building events of the bus; the taps and presses of the pan and zoom node, handed to the right slot;
/// the water, the walkers, and the task guide's arrow. The subclasses lay the slots out and decorate the map.
class CityGround : public GameNode<engine::Node>, public MoveScaleNodeProtocol, public TaskGuideTargetDelegate {
public:
    static constexpr int kIsometryZ = 100;
    static constexpr int kLabelZ = 101;
    static constexpr int kArrowZ = 102;
    /// The screen between the bottom bar and the top bar's resource strip, seen through the translucent news strip:
    /// the ground shows there and takes touches there, and its map covers it at every scale.
    static constexpr engine::Rect kShownArea{0, 124, 720, 972};

    CityGround();

    /// Puts the city's buildings of this region into their slots. The city scene calls it once the ground is on its
    /// layer.
    virtual bool reload();
    virtual int getRegion() const = 0;
    virtual bool isInRegion(int region) const { return region == getRegion(); }

    /// The slot of a place of this ground; the region is not looked at.
    BuildSlot* getBuildSlot(const MemBuildingPos& place) const;
    /// By slot key: row × 10 + column.
    BuildSlot* slotAt(int key) const;
    const std::map<int, BuildSlot*>& slots() const { return slots_; }

    /// Brings a slot to a point of the screen at a scale, as the guides ask.
    void guideMoveSlot(int key, engine::Vec2 position, float scale);
    /// Only while the tutorial runs.
    void lightUpYx(int key);
    void lightOffYx(int key);

    void setShowLevel(bool show);
    bool isShowLevel() const { return showLevel_; }
    void setSettingShowName(bool show);

    /// The map, in the ground's own space; the sky comes and goes a little beyond it.
    engine::Rect getVisibleRect() const;
    engine::Rect getOuterRect() const;

    IsometryNode* isometryNode() const { return isometry_; }
    CityGroundOtherNode* labelNode() const { return labels_; }
    MoveScaleNode* panZoom() const { return panZoom_; }
    engine::Node* arrowHolder() const { return arrowHolder_; }

    // MoveScaleNodeProtocol
    void handleTouchBegin(engine::Vec2 point) override;
    void handleTouch(engine::Vec2 point) override;
    void handleTouchEnd() override;
    void handleFirstTouchBegan(const engine::Touch& touch) override;
    void handleLastTouchEnd(const engine::Touch& touch) override;

    // TaskGuideTargetDelegate
    void showArrow(const MemTaskGuideConfig& config) override;
    void hideArrow() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

protected:
    bool init() override;

    /// The picture of the map, made to cover the map's 1300 points a side.
    void setMap(std::string_view frame, std::string_view festiveFrame);
    /// The pan and zoom node for this ground, and the ground's first scale.
    void setUpPanZoom();
    void addSlot(int key, BuildSlot* slot, int z);
    /// Makes the empty slot of a table's place in this ground's region, and adds it.
    BuildSlot* addSlotAt(const ground_table::Slot& place, bool outside);
    /// Makes the building of a record, when its slot exists, and puts it there.
    BaseBuilding* placeBuilding(const MemBuilding& building);

    virtual void onBuildingStart(BuildingOperation operation, const MemBuilding& building);
    virtual void onBuildingComplete(BuildingOperation operation, const MemBuilding& building);
    virtual void onBuildingCancel(BuildingOperation operation, const MemBuilding& building);
    virtual void onBuildingTypeSwitch(const MemBuilding& building);

    // Water: one batch for every animation of it.
    void initWater();
    virtual bool initWaterFalls() { return true; }
    virtual void initWaterFlows() {}
    void addWaterFlow(int type, engine::Vec2 position, float rotation, float scaleX, float scaleY);
    void addWaterFlows(const std::vector<ground_table::Flow>& flows);
    /// The flows from pictures drawn turned and at the size that the first zoom shows them, the frames of the n-th flow
    /// named `{stem}_{n}_{frame}.png`: each is shown upright, a pixel of it for each of the screen's.
    void addShownWaterFlows(std::string_view stem, const std::vector<ground_table::Flow>& flows);
    /// The seconds per frame of a type of flow.
    virtual float flowFrameSeconds(int type) const;
    /// A sprite that runs an endless frame animation.
    static engine::Sprite* animatedSprite(std::string_view pattern, int count, int first, float seconds);
    engine::Node* waterBatch() const { return water_; }

    engine::Sprite* mapSprite() const { return map_; }
    /// Walkers of a kind on the paths of the table: a few on a short path, more on a long one.
    template <class Walker>
    void addWalkers(const std::vector<ground_table::WalkPath>& paths) {
        for (const ground_table::WalkPath& path : paths) {
            CivilianWalkPath& walk = addWalkPath(path);
            for (int count = walkersOn(walk); count > 0; --count) putWalker(walk, Walker::create());
        }
    }
    const std::vector<CivilianWalkPath>& walkPaths() const { return walkPaths_; }
    /// The guide's move to show the way from the outer city to the inner one.
    virtual bool showWayToInnerCity(const MemTaskGuideConfig& config);
    void pointArrowAt(engine::Vec2 position);

private:
    void bind();
    CivilianWalkPath& addWalkPath(const ground_table::WalkPath& path);
    static int walkersOn(const CivilianWalkPath& path);
    void putWalker(CivilianWalkPath& path, CityCivilian* walker);
    /// The slot of a building event, when it is this ground's.
    BuildSlot* slotOfEvent(const MemBuilding& building) const;
    void initArrow();

    std::map<int, BuildSlot*> slots_;
    std::vector<CivilianWalkPath> walkPaths_;
    IsometryNode* isometry_ = nullptr;
    CityGroundOtherNode* labels_ = nullptr;
    MoveScaleNode* panZoom_ = nullptr;
    engine::Sprite* map_ = nullptr;
    engine::Node* water_ = nullptr;
    engine::Node* arrowHolder_ = nullptr;
    engine::Node* arrow_ = nullptr;
    bool showLevel_ = true;
    bool showName_ = true;
};
