#pragma once

#include <string_view>

#include "data/Kinds.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class BaseBuilding;
struct MemBuilding;
struct MemBuildingState;
namespace engine {
class AtlasTextNode;
class SkeletonNode;
class Sprite;
}  // namespace engine

/// The little badge above a building's roof that tells, without opening the building, that something goes on or
/// waits there. It polls the building's record and the city's building states, and hides while the building is
/// worked on or while the player has switched badges off.
class BuildingQueueState : public engine::Node {
public:
    /// Below the other badges, for the two kinds whose badge would cover a neighbour's label.
    static constexpr int kLowZ = 2;
    static constexpr float kRefreshSeconds = 0.2f;

    /// The badge of a kind, or null for a kind without one.
    static BuildingQueueState* createFor(BuildingKind kind);

    /// `normalIcon` is the frame that the normal look shows, where the badge has one.
    explicit BuildingQueueState(std::string_view normalIcon = {});
    ~BuildingQueueState() override;

    virtual void refresh() {}
    virtual void show();
    virtual void hide();
    /// The idle look: the dozing clip in place of the badge, where there is one.
    virtual void showFree();
    virtual void hideFree();
    virtual void setTarget(BaseBuilding* building);
    /// Shows the normal icon.
    virtual void toNormalState();
    virtual void toProgressState() {}
    virtual void setSettingClose(bool closed) { settingClosed_ = closed; }

    /// Null once the building is gone.
    BaseBuilding* target() const { return targetWatch_.alive() ? target_ : nullptr; }
    engine::Sprite* back() const { return back_; }
    engine::Sprite* icon() const { return icon_; }
    engine::Node* container() const { return container_; }
    engine::AtlasTextNode* countLabel() const { return count_; }
    engine::SkeletonNode* idleAnimation() const { return idle_; }
    engine::SkeletonNode* busyAnimation() const { return busy_; }
    /// Whether the badge and its parts are shown, as a player would see it.
    bool isShowing() const { return isVisible(); }
    bool isFree() const;

    void update(float dt) override;

protected:
    bool init() override;
    void setIcon(std::string_view frame);
    void addCountLabel();
    void addIdleAnimation();
    /// The clip that plays over the badge while the building works.
    void addBusyAnimation();
    void showCount(int count, int limit);
    void showNumber(int number);
    void showWhen(bool shown) { shown ? show() : hide(); }
    /// The target's record, or null.
    const MemBuilding* building() const;
    /// Null without a target or without the city's states.
    const MemBuildingState* states() const;

    engine::Ref<engine::Sprite> back_;
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Node> container_;
    engine::Ref<engine::AtlasTextNode> count_;
    engine::Ref<engine::SkeletonNode> idle_;
    engine::Ref<engine::SkeletonNode> busy_;
    BaseBuilding* target_ = nullptr;
    engine::Lifetime::Watch targetWatch_;
    bool settingClosed_ = false;

private:
    std::string_view normalIcon_;
};

/// Soldiers in training, with the count and the limit of the queue; dozes while the barracks is idle.
class BarrackQueueState : public BuildingQueueState {
public:
    void refresh() override;
    void toNormalState() override { showFree(); }
    void toProgressState() override;

protected:
    bool init() override;

private:
    int soldierType_ = 0;
};

/// A research under way; dozes while the college is idle.
class CollegeQueueState : public BuildingQueueState {
public:
    CollegeQueueState();

    void refresh() override;
    void toProgressState() override { toNormalState(); }

protected:
    bool init() override;
};

/// The city's own offers on the market, against the market's level.
class MarketQueueState : public BuildingQueueState {
public:
    MarketQueueState();

    void refresh() override;

protected:
    bool init() override;
};

/// Wounded soldiers waiting for care, or, when there are none, soldiers who fled; the healing clip while care goes on.
class SchoolQueueState : public BuildingQueueState {
public:
    void refresh() override;
    void toNormalState() override;

    bool isEscape() const { return escape_; }
    bool isHealing() const { return healing_; }
    engine::SkeletonNode* healAnimation() const { return heal_; }

protected:
    bool init() override;

private:
    engine::Ref<engine::SkeletonNode> heal_;
    bool escape_ = false;
    bool healing_ = false;
    int wounded_ = 0;
    int escaped_ = 0;
};

/// Allied troops staying in the city, against the embassy's level.
class EmbassyQueueState : public BuildingQueueState {
public:
    EmbassyQueueState();

    void refresh() override;

protected:
    bool init() override;
};

/// A captive hero in the recruit hall.
class OfficeQueueState : public BuildingQueueState {
public:
    OfficeQueueState();

    void refresh() override;

protected:
    bool init() override;
};

/// A star hero at the hotel, from level 5; asks the server for one when the last has gone.
class HotelQueueState : public BuildingQueueState {
public:
    static constexpr int kStarHeroLevel = 5;

    HotelQueueState();

    void refresh() override;

protected:
    bool init() override;
};

/// A horse in training, once the stable has reached level 5 and the player has horses at all.
class StableQueueState : public BuildingQueueState {
public:
    static constexpr int kHorseLevel = 5;

    void refresh() override;
    void toNormalState() override { showFree(); }
    void toProgressState() override;

protected:
    bool init() override;
};
