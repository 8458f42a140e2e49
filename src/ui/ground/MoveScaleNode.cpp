#include "ui/ground/MoveScaleNode.h"

#include <cmath>
#include <cstdlib>

#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"

using namespace engine;

namespace {

/// A second touch-down sooner than this after the first, and near it, is a double tap.
constexpr std::int64_t kDoubleTapMillis = 300;
constexpr int kDoubleTapReach = 49;
/// Moves this soon after a finger lifted are the tail of the last gesture.
constexpr std::int64_t kSettleMillis = 150;
/// A finger that goes further than this from where it came down no longer taps.
constexpr float kTapReach = 15;
/// A two-finger gesture this short is a two-finger tap, if the fingers stayed near where they came down.
constexpr std::int64_t kTwoFingerTapMillis = 199;
constexpr int kTwoFingerTapReach = 19;
constexpr float kZoomSeconds = 0.1f;

bool guideHoldsTheScreen() {
    return GuideManager::getInstance().isGuideState();
}

bool isNear(Vec2 a, Vec2 b, int reach) {
    const Vec2 d = a - b;
    return std::abs(static_cast<int>(d.x)) <= reach && std::abs(static_cast<int>(d.y)) <= reach;
}

Action* delayedCall(std::function<void()> callback) {
    return sequence(delay(MoveScaleNode::kDelaySeconds), call(std::move(callback)));
}

}  // namespace

MoveScaleNode::MoveScaleNode()
    : press_(delayedCall([this] { onPress(); })),
      tap_(delayedCall([this] { onTap(); })),
      release_(delayedCall([this] { onRelease(); })) {}

void MoveScaleNode::setPositionRect(Vec2 viewCentre, Size groundSize, Size viewSize, Vec2 groundAnchor) {
    frame_ = {viewCentre, viewSize, groundSize, groundAnchor};
}

Vec2 MoveScaleNode::dealBorderPosition(Vec2 position, float scale) const {
    return dealMoveByTarget_ ? position : clampToView(position, scale, frame_);
}

void MoveScaleNode::onEnter() {
    Node::onEnter();
    Director::get().touches().addMulti(this, stageLifetime(), kTouchPriority);
    scheduleUpdate();
}

bool MoveScaleNode::isInView(Vec2 point) const {
    const Vec2 corner = frame_.viewCentre - Vec2{frame_.viewSize.width, frame_.viewSize.height} / 2;
    return Rect{corner.x, corner.y, frame_.viewSize.width, frame_.viewSize.height}.contains(point);
}

Vec2 MoveScaleNode::toParentSpace(Vec2 point) const {
    const Node* ground = parent();
    return ground && ground->parent() ? ground->parent()->convertToNodeSpace(point) : point;
}

Vec2 MoveScaleNode::toGroundSpace(Vec2 point) const {
    return parent() ? parent()->convertToNodeSpace(point) : point;
}

// Fingers down

void MoveScaleNode::onTouchesBegan(Touches touches) {
    TaskGuideManager::getInstance().onTouchGround();
    movedWithTwoFingers_ = twoFingerTapReported_ = secondTwoFingerTapReported_ = secondFingerSeen_ = false;
    if (gestureStartMillis_ == 0) gestureStartMillis_ = wallClockMillis();

    const Touch* firstNew = nullptr;
    for (const Touch* touch : touches) {
        if (!isInView(touch->location) || (first_ && second_)) continue;
        if (!firstNew) firstNew = touch;
        assignFinger(*touch);
    }
    if (firstNew) noteTouchDown(*firstNew);
    if (second_) secondFingerSeen_ = true;
}

void MoveScaleNode::assignFinger(const Touch& touch) {
    if (!first_ && !second_) {
        beginGesture(touch);
        first_ = &touch;
        lastSeen_[0] = touch.location;
    } else if (first_) {
        second_ = &touch;
        lastSeen_[1] = touch.location;
    } else {
        first_ = &touch;
        lastSeen_[0] = touch.location;
        doubleTapArmed_ = false;
    }
}

void MoveScaleNode::beginGesture(const Touch& touch) {
    pendingTap_ = PendingTap{&touch, touch.location, ++gestures_};
    runAction(press_.get());
    if (delegate_) delegate_->handleFirstTouchBegan(touch);
}

void MoveScaleNode::noteTouchDown(const Touch& touch) {
    const std::int64_t now = wallClockMillis();
    const bool doubleTap = now - lastBeginMillis_ < kDoubleTapMillis &&
                           isNear(touch.location, previousBegin_, kDoubleTapReach) && !(first_ && second_);
    if (doubleTap) {
        doubleTapArmed_ = doubleTapEnabled_;
        lastBeginMillis_ = 0;
        pendingTap_.reset();
        armedTap_.reset();
    } else {
        doubleTapArmed_ = false;
        lastBeginMillis_ = now;
    }
    previousBegin_ = touch.location;
}

// Moves

void MoveScaleNode::onTouchesMoved(Touches touches) {
    if (guideHoldsTheScreen() || wallClockMillis() - lastEndMillis_ <= kSettleMillis) return;
    for (const Touch* touch : touches) {
        if (touch == first_ || touch == second_) return updateMove(*touch);
    }
}

void MoveScaleNode::updateMove(const Touch& moved) {
    Node* ground = parent();
    if (!ground || !delegate_) return;
    ground->stopAllActions();
    Vec2 position = ground->position();
    float scale = ground->scale();
    if (first_ && second_) {
        if (!moveTwoFingers(position, scale)) return;
    } else {
        moveOneFinger(moved, position);
    }
    if (!range_.allowsPinchTo(scale)) return;
    ground->setScale(scale);
    ground->setPosition(dealBorderPosition(position, scale));
}

bool MoveScaleNode::moveTwoFingers(Vec2& position, float& scale) {
    const Touch* fingers[2] = {first_, second_};
    for (int i = 0; i < 2; ++i) {
        if (!pinchStart_[i]) pinchStart_[i] = fingers[i]->location;
    }
    movedWithTwoFingers_ = true;
    if (pendingTap_) pendingTap_->pending = false;
    pinchCentre_ = toGroundSpace(midpoint(first_->location, second_->location));

    const Pinch pinch{{toParentSpace(lastSeen_[0]), toParentSpace(lastSeen_[1])},
                      {toParentSpace(first_->location), toParentSpace(second_->location)}};
    lastSeen_[0] = first_->location;
    lastSeen_[1] = second_->location;
    const auto zoom = pinchStep(position, scale, pinch);
    if (!zoom) return false;
    std::tie(scale, position) = std::pair{zoom->scale, zoom->position};
    return true;
}

void MoveScaleNode::moveOneFinger(const Touch& finger, Vec2& position) {
    movedWithOneFinger_ = true;
    Vec2& seen = lastSeen_[&finger == first_ ? 0 : 1];
    lastDragStep_ = finger.location - seen;
    seen = finger.location;
    position += lastDragStep_;
    if (pendingTap_ && distance(finger.location, pendingTap_->start) > kTapReach) {
        pendingTap_->pending = false;
        delegate_->handleTouchEnd();
    }
}

// Fingers up

void MoveScaleNode::onTouchesEnded(Touches touches) {
    if (doubleTapArmed_ && doubleTapEnabled_) zoomOnDoubleTap(*touches.front());

    for (const Touch* touch : touches) {
        pinchEnd_[0] = first_ ? first_->location : pinchEnd_[0];
        pinchEnd_[1] = second_ ? second_->location : pinchEnd_[1];
        releaseFinger(*touch);
    }
    if (!fingersDown() && secondFingerSeen_ && wallClockMillis() - gestureStartMillis_ <= kTwoFingerTapMillis) {
        reportTwoFingerTap();
    }
    for (const Touch* touch : touches) {
        const bool tapping = pendingTap_ && pendingTap_->touch == touch && pendingTap_->pending;
        if (tapping && !doubleTapArmed_ && !twoFingerTapReported_ && !secondFingerSeen_) {
            armedTap_ = pendingTap_;
            runAction(tap_.get());
        }
    }
    glide();
    lastEndMillis_ = wallClockMillis();
}

void MoveScaleNode::releaseFinger(const Touch& ended) {
    if (&ended != first_ && &ended != second_) return;
    (&ended == first_ ? first_ : second_) = nullptr;
    if (fingersDown()) return;
    if (!doubleTapArmed_) runAction(release_.get());
    if (delegate_) delegate_->handleLastTouchEnd(ended);
}

void MoveScaleNode::zoomOnDoubleTap(const Touch& ended) {
    Node* ground = parent();
    if (!ground || guideHoldsTheScreen()) return;
    const float scale = ground->scale();
    const Zoom zoom = doubleTapZoom(ground->position(), scale, toGroundSpace(ended.location), range_);
    ground->stopAllActions();
    ground->runAction(
        spawn(scaleTo(kZoomSeconds, zoom.scale), moveTo(kZoomSeconds, dealBorderPosition(zoom.position, zoom.scale))));
}

void MoveScaleNode::reportTwoFingerTap() {
    quickTwoFingerGesture_ = true;
    if (!movedWithTwoFingers_) {
        twoFingerTapReported_ = true;
        trigger<LogicTriggerEvent::GroundTapped>();
    } else if (pinchStart_[0] && pinchStart_[1] && isNear(pinchEnd_[0], *pinchStart_[0], kTwoFingerTapReach) &&
               isNear(pinchEnd_[1], *pinchStart_[1], kTwoFingerTapReach)) {
        secondTwoFingerTapReported_ = true;
        trigger<LogicTriggerEvent::GroundTapped>();
    }
    pinchStart_[0] = pinchStart_[1] = std::nullopt;
    pinchEnd_[0] = pinchEnd_[1] = {};
}

void MoveScaleNode::glide() {
    const bool dragged = std::exchange(movedWithOneFinger_, false);
    Node* ground = parent();
    if (!dragged || !ground || wallClockMillis() - lastEndMillis_ <= kSettleMillis) return;
    // Also after a double tap has zoomed out, it is the ground that glides, at its own scale.
    const Glide glide = glideAfterDrag(ground->position(), lastDragStep_);
    ground->runAction(sequence(
        easeExponentialOut(moveTo(glide.seconds, dealBorderPosition(glide.target, ground->scale()))), call([this] {
            if (delegate_) delegate_->handleAutoMoveScaleEnded();
        })));
}

void MoveScaleNode::onTouchesCancelled(Touches touches) {
    for (const Touch* touch : touches) {
        if (touch == first_) first_ = nullptr;
        if (touch == second_) second_ = nullptr;
    }
}

// Per frame

void MoveScaleNode::update(float) {
    Node* ground = parent();
    if (fingersDown() || !ground) return;
    if (ground->scale() > range_.maximum) updateScale();
    ground->setPosition(dealBorderPosition(ground->position(), ground->scale()));
}

void MoveScaleNode::updateScale() {
    Node* ground = parent();
    const float before = ground->scale();
    const float after = springBack(before, range_.maximum);
    ground->setScale(after);
    ground->setPosition(dealBorderPosition(zoomAbout(ground->position(), before, after, pinchCentre_), after));
}

// The delayed calls

void MoveScaleNode::onPress() {
    if (doubleTapArmed_ || twoFingerTapReported_ || !pendingTap_ || !pendingTap_->pending) return;
    if (delegate_) delegate_->handleTouchBegin(pendingTap_->start);
}

void MoveScaleNode::onTap() {
    if (!armedTap_) return;
    const PendingTap tap = *std::exchange(armedTap_, std::nullopt);
    const bool sameGesture = pendingTap_ && pendingTap_->gesture == tap.gesture;
    if (sameGesture) pendingTap_.reset();
    // A gesture that has begun since then has its own flags.
    if (sameGesture && (doubleTapArmed_ || twoFingerTapReported_ || secondFingerSeen_)) return;
    if (delegate_) delegate_->handleTouch(tap.start);
}

void MoveScaleNode::onRelease() {
    if (doubleTapArmed_) return;
    if (!(quickTwoFingerGesture_ && twoFingerTapReported_) && delegate_) delegate_->handleTouchEnd();
    gestureStartMillis_ = 0;
    quickTwoFingerGesture_ = false;
}
