#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "features/city/ground/IsometrySprite.h"
#include "features/city/life/PathWalk.h"

/// A soldier of the patrol that marches through the inner city: a mauler who leads, or a spearman of the ranks.
class CityPhalanxSoldier : public IsometrySprite {
public:
    enum class SoldierType { Mauler = 0, Spearman = 1 };
    /// What the soldier shows: walking or standing, towards the north-east or the south-west.
    enum class Pose { WalkNorthEast = 0, WalkSouthWest = 1, StandNorthEast = 2, StandSouthWest = 3 };

    static constexpr float kOriginalSpeed = 20;
    static constexpr float kFrameSeconds = 0.1f;
    /// The pixel of the frame that stands on the soldier's position.
    static constexpr engine::Vec2 kFoot{150, 131};

    explicit CityPhalanxSoldier(SoldierType type) : type_(type) {}
    static CityPhalanxSoldier* createWithSoldierType(SoldierType type);

    void setDirection(engine::Vec2 direction);
    /// Shows the standing or the walking picture to suit.
    void setSpeed(float speed);
    float getSpeed() const { return speed_; }
    float getOriginalSpeed() const { return kOriginalSpeed; }
    SoldierType soldierType() const { return type_; }
    Pose pose() const { return pose_; }

protected:
    bool init() override;

private:
    void showPose();

    SoldierType type_;
    engine::Vec2 direction_;
    float speed_ = 0;
    Pose pose_ = Pose::WalkSouthWest;
};

using CityPhalanxSoldierType = CityPhalanxSoldier::SoldierType;
using SoldierWalkDirection = WalkDirection;

/// The path of one soldier: points at which it may wait a while, and the place that it takes when the patrol
/// closes ranks.
class PhalanxSoldierPath {
public:
    void addPoint(engine::Vec2 point, float wait);
    void setSoldier(CityPhalanxSoldier* soldier) { soldier_ = soldier; }
    CityPhalanxSoldier* getSoldier() const { return soldier_; }
    float getWalkPos() const { return walk_.position; }
    WalkDirection direction() const { return walk_.direction; }

    void setSoldierPosition(float position);
    void setSoldierDirection(float position, WalkDirection direction);
    void setSyncPosition(engine::Vec2 point, float walkPosition);
    /// Puts the soldier back on its place in the ranks.
    void syncPosition();
    void update(float dt);

private:
    PathPoints points_;
    std::vector<float> waits_;
    engine::Ref<CityPhalanxSoldier> soldier_;
    WalkState walk_;
    float waited_ = 0;
    int lastWaitedAt_ = -1;
    engine::Vec2 syncPoint_;
    float syncWalkPosition_ = 0;
};

/// The patrol: every soldier walks its own path, and each time the leader reaches a chosen place all of them are put
/// back into formation.
class CityPhalanx {
public:
    /// A new empty path, kept by the patrol.
    PhalanxSoldierPath* addSoldierPath();
    void setSyncConfig(CityPhalanxSoldier* soldier, float walkPosition);
    void update(float dt);

    const std::vector<std::unique_ptr<PhalanxSoldierPath>>& paths() const { return paths_; }

private:
    std::vector<std::unique_ptr<PhalanxSoldierPath>> paths_;
    CityPhalanxSoldier* syncSoldier_ = nullptr;
    float syncWalkPosition_ = 0;
    bool synced_ = false;
};
