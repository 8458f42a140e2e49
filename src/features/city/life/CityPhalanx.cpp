/*
 * Walks soldiers along paths of points, lets them wait at chosen points and brings the whole group
 * back into step. `CityPhalanx` updates its paths; each path moves its soldier and sets its speed
 * and direction, from which the soldier picks a pose. Walk positions count in points, so a whole
 * number is a point itself and indexes the list of waits. When the chosen soldier reaches the sync
 * position, every path is set to its own agreed spot.
 */
#include "features/city/life/CityPhalanx.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "ui/GraphicsUtil.h"

using namespace engine;

namespace {

constexpr int kFrames = 10;
constexpr float kGroundDepth = 1300;
constexpr float kQuarterTurn = 90;
constexpr float kThreeQuarterTurn = 270;

constexpr FrameSeries kMaulerSouthWest{"civilian_soldier_mauler_southwest_{}.png", kFrames};
constexpr FrameSeries kMaulerNorthEast{"civilian_soldier_mauler_northeast_{}.png", kFrames};
constexpr FrameSeries kSpearmanSouthWest{"civilian_soldier_spearmen_southwest_{}.png", kFrames};
constexpr FrameSeries kSpearmanNorthEast{"civilian_soldier_spearmen_northeast_{}.png", kFrames};
constexpr std::string_view kSpearmanNorthEastStop = "civilian_soldier_spearmen_northeast_stop.png";
constexpr std::string_view kSpearmanSouthWestStop = "civilian_soldier_spearmen_southwest_stop.png";

SpriteFrame* frameNamed(std::string_view name) {
    return Director::get().spriteFrames().frame(name);
}

}  // namespace

CityPhalanxSoldier* CityPhalanxSoldier::createWithSoldierType(SoldierType type) {
    return create<CityPhalanxSoldier>(type);
}

bool CityPhalanxSoldier::init() {
    setFrame(
        frameNamed(type_ == SoldierType::Mauler ? kMaulerSouthWest.nameAt(0) : std::string(kSpearmanSouthWestStop)));
    const Size size = contentSize();
    // The anchor is a division by the size, which must not be zero.
    if (size.width > 0 && size.height > 0) setAnchorPoint({kFoot.x / size.width, kFoot.y / size.height});
    pose_ = Pose::WalkSouthWest;
    // Called directly, because `setDirection` does nothing when the pose stays the same.
    showPose();
    return true;
}

void CityPhalanxSoldier::setSpeed(float speed) {
    speed_ = speed;
    // Speed 0 selects the standing poses, so the direction is judged again with the new speed.
    setDirection(direction_);
}

void CityPhalanxSoldier::setDirection(Vec2 direction) {
    direction_ = direction;
    const float angle = GraphicsUtil::calculateAngle({}, direction);
    const bool southWest = angle > kQuarterTurn && angle <= kThreeQuarterTurn;
    const bool standing = speed_ == 0;
    const Pose pose = southWest ? (standing ? Pose::StandSouthWest : Pose::WalkSouthWest)
                                : (standing ? Pose::StandNorthEast : Pose::WalkNorthEast);
    if (pose == pose_) return;
    pose_ = pose;
    showPose();
}

void CityPhalanxSoldier::showPose() {
    stopAllActions();
    const auto walk = [this](const FrameSeries& frames) {
        runAction(repeatForever(animate(GraphicsUtil::createAnimation(frames, kFrameSeconds))));
    };
    if (type_ == SoldierType::Mauler) {
        walk(pose_ == Pose::WalkSouthWest ? kMaulerSouthWest : kMaulerNorthEast);
        return;
    }
    switch (pose_) {
        case Pose::WalkSouthWest: walk(kSpearmanSouthWest); break;
        case Pose::WalkNorthEast: walk(kSpearmanNorthEast); break;
        case Pose::StandNorthEast: setFrame(frameNamed(kSpearmanNorthEastStop)); break;
        case Pose::StandSouthWest: setFrame(frameNamed(kSpearmanSouthWestStop)); break;
    }
}

void PhalanxSoldierPath::addPoint(Vec2 point, float wait) {
    points_.add(point);
    waits_.push_back(wait);
}

void PhalanxSoldierPath::setSoldierPosition(float position) {
    walk_.position = position;
    if (!soldier_) return;
    const Vec2 at = points_.pointAt(position);
    soldier_->setPosition(at);
    // A smaller y gets a larger order: 300 gives 1000 and 500 gives 800, so the soldier further
    // down is drawn later.
    soldier_->setZOrder(static_cast<int>(kGroundDepth - at.y));
}

void PhalanxSoldierPath::setSoldierDirection(float position, WalkDirection direction) {
    walk_.direction = direction;
    if (soldier_ && points_.count() >= 2) soldier_->setDirection(points_.heading(position, direction));
}

void PhalanxSoldierPath::setSyncPosition(Vec2 point, float walkPosition) {
    syncPoint_ = point;
    syncWalkPosition_ = walkPosition;
}

void PhalanxSoldierPath::syncPosition() {
    waited_ = 0;
    // Forgotten so that the point last waited at can hold the soldier again.
    lastWaitedAt_ = -1;
    walk_.position = syncWalkPosition_;
    if (!soldier_) return;
    soldier_->setPosition(syncPoint_);
    soldier_->setZOrder(static_cast<int>(kGroundDepth - syncPoint_.y));
}

void PhalanxSoldierPath::update(float dt) {
    if (!soldier_) return;
    const float whole = std::floor(walk_.position);
    const int index = static_cast<int>(whole);
    if (whole == walk_.position && index < static_cast<int>(waits_.size())) {
        const float wait = waits_[static_cast<std::size_t>(index)];
        if (wait > 0) {
            // A wait of 1 second at steps of 0.25 takes four updates that return below; the fifth
            // finds 1.0, restores the speed and walks on at once. `lastWaitedAt_` then keeps this
            // point from holding the soldier again until another point's wait has ended or a sync
            // clears it.
            if (waited_ >= wait) {
                lastWaitedAt_ = index;
                waited_ = 0;
                soldier_->setSpeed(soldier_->getOriginalSpeed());
            } else if (index != lastWaitedAt_) {
                soldier_->setSpeed(0);
                waited_ += dt;
                return;
            }
        }
    }
    const WalkState before = walk_;
    const WalkState after = points_.step(before, soldier_->getSpeed() * dt);
    // The heading is renewed only where a new stretch begins or the walk turns round: 1.9 to 2.1
    // does it, 2.1 to 2.5 does not.
    if (after.direction != before.direction || static_cast<int>(after.position) != static_cast<int>(before.position))
        setSoldierDirection(after.position, after.direction);
    walk_ = after;
    setSoldierPosition(after.position);
}

PhalanxSoldierPath* CityPhalanx::addSoldierPath() {
    paths_.push_back(std::make_unique<PhalanxSoldierPath>());
    // The phalanx owns the path, and the pointer stays good while the list grows, since only the
    // owning pointers are moved.
    return paths_.back().get();
}

void CityPhalanx::setSyncConfig(CityPhalanxSoldier* soldier, float walkPosition) {
    syncSoldier_ = soldier;
    syncWalkPosition_ = walkPosition;
}

void CityPhalanx::update(float dt) {
    bool arrived = false;
    for (const auto& path : paths_) {
        path->update(dt);
        if (syncSoldier_ && path->getSoldier() == syncSoldier_ && path->getWalkPos() == syncWalkPosition_)
            arrived = true;
    }
    if (!arrived) {
        synced_ = false;
        return;
    }
    // Limits the sync to once per arrival: the soldier can stand there for many updates, and only
    // its leaving makes the next arrival count.
    if (synced_) return;
    for (const auto& path : paths_) path->syncPosition();
    synced_ = true;
}
