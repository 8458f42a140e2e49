/*
 * Passes the touches and frame ticks a node receives to the pan and zoom gestures of its parent,
 * and turns what those report into calls on the delegate. The gestures are made by the first touch
 * or frame that finds both a parent and a delegate; until then input moves nothing. Scale range,
 * view and double-tap setting are copied at that moment, so they have to be set earlier, while the
 * position clamp goes on reading this node's current frame.
 */
#include "ui/ground/MoveScaleNode.h"

#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "engine/scene/Director.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"

using namespace engine;

MoveScaleNode::MoveScaleNode() = default;
MoveScaleNode::~MoveScaleNode() = default;

void MoveScaleNode::setPositionRect(Vec2 viewCentre, Size groundSize, Size viewSize, Vec2 groundAnchor) {
    frame_ = {viewCentre, viewSize, groundSize, groundAnchor};
}

Vec2 MoveScaleNode::dealBorderPosition(Vec2 position, float scale) const {
    return dealMoveByTarget_ ? position : clampToView(position, scale, frame_);
}

PanZoomGestures* MoveScaleNode::gestures() {
    // Without a ground to move and a delegate to tell, the fingers do nothing.
    if (gestures_ || !parent() || !delegate_) return gestures_.get();
    // The late calls are timed on this node and not on the ground, because a move stops every
    // action of the ground and would cancel them too.
    PanZoomLimits limits{
        .viewCentre = frame_.viewCentre,
        .viewSize = frame_.viewSize,
        .maximumScale = range_.maximum,
        .restrain = [this](Vec2 proposed, Vec2, float scale) { return dealBorderPosition(proposed, scale); },
        .following = PanZoomFollowing{
            .range = range_,
            .doubleTapZooms = doubleTapEnabled_,
            .held = [] { return GuideManager::getInstance().isGuideState(); },
            .timer = this,
        }};
    // The callbacks read delegate_ when they fire, so it may be exchanged later but must not
    // become null.
    PanZoomListener listener{
        .glideEnded = [this] { delegate_->handleAutoMoveScaleEnded(); },
        .tapped = [this](Vec2 point) { delegate_->handleTouch(point); },
        .firstDown = [this](const Touch& touch) { delegate_->handleFirstTouchBegan(touch); },
        .lastUp = [this](const Touch& touch) { delegate_->handleLastTouchEnd(touch); },
        .pressed = [this](Vec2 point) { delegate_->handleTouchBegin(point); },
        .released = [this] { delegate_->handleTouchEnd(); },
        .twoFingerTapped = [] { trigger<LogicTriggerEvent::GroundTapped>(); },
    };
    // The gestures refer to the parent from here on, so the node has to stay on it.
    gestures_ = std::make_unique<PanZoomGestures>(*parent(), std::move(limits), std::move(listener));
    return gestures_.get();
}

void MoveScaleNode::onEnter() {
    Node::onEnter();
    Director::get().touches().addMulti(this, stageLifetime(), kTouchPriority);
    scheduleUpdate();
}

void MoveScaleNode::onTouchesBegan(Touches touches) {
    TaskGuideManager::getInstance().onTouchGround();
    if (PanZoomGestures* moves = gestures()) moves->touchesBegan(touches);
}

void MoveScaleNode::onTouchesMoved(Touches touches) {
    if (PanZoomGestures* moves = gestures()) moves->touchesMoved(touches);
}

void MoveScaleNode::onTouchesEnded(Touches touches) {
    if (PanZoomGestures* moves = gestures()) moves->touchesEnded(touches);
}

void MoveScaleNode::onTouchesCancelled(Touches touches) {
    if (PanZoomGestures* moves = gestures()) moves->touchesCancelled(touches);
}

void MoveScaleNode::update(float) {
    // Needed without fingers too: the spring back and the return into bounds happen in this step.
    if (PanZoomGestures* moves = gestures()) moves->step();
}
