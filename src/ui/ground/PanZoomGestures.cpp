#include "ui/ground/PanZoomGestures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"

using namespace engine;

PanZoomGestures::PanZoomGestures(Node& ground, PanZoomLimits limits, PanZoomListener listener)
    : ground_(ground), limits_(std::move(limits)), listener_(std::move(listener)) {}

PanZoomGestures::Frame PanZoomGestures::step() {
    if (mode_ == Mode::Pinch) {
        pinch();
        return Frame::Moving;
    }
    if (mode_ == Mode::Drag) {
        if (!first_) return Frame::Settling;
        drag();
        return Frame::Moving;
    }
    if (limits_.relaxStep(ground_.scale())) {
        relax();
        return Frame::Settling;
    }
    return Frame::Resting;
}

void PanZoomGestures::stopGlide() {
    ground_.stopActionByTag(kGlideTag);
}

bool PanZoomGestures::isInView(Vec2 point) const {
    const Vec2 offset = point - limits_.viewCentre;
    return std::abs(offset.x) <= limits_.viewSize.width / 2 && std::abs(offset.y) <= limits_.viewSize.height / 2;
}

void PanZoomGestures::touchesBegan(Touches touches) {
    for (const Touch* touch : touches) {
        if (!isInView(touch->location)) continue;
        // A finger that comes down stops the glide of the last throw.
        stopGlide();
        if (!first_ && !second_ && !tapTouch_) {
            tapTouch_ = touch;
            tapStart_ = touch->location;
            tapCandidate_ = true;
        }
        if (!first_) {
            first_ = touch;
            lastDragPoint_ = touch->location;
            if (second_) {
                pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
                pinchStartScale_ = ground_.scale();
                mode_ = Mode::Pinch;
            } else {
                mode_ = Mode::Drag;
            }
        } else if (!second_) {
            second_ = touch;
            pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
            pinchStartScale_ = ground_.scale();
            mode_ = Mode::Pinch;
        }
    }
}

void PanZoomGestures::noteTapMove(const Touch& touch) {
    if (&touch == tapTouch_ && distance(touch.location, tapStart_) > kTapReach) tapCandidate_ = false;
}

void PanZoomGestures::rescaleTo(float target) {
    ground_.setPosition(ground_.position() * (target / ground_.scale()));
    ground_.setScale(target);
}

void PanZoomGestures::pinch() {
    if (!first_ || !second_) return;
    const float wanted = distance(first_->location, second_->location) * pinchStartScale_ / pinchStartDistance_;
    rescaleTo(limits_.pinchScale(wanted));
    if (tapTouch_) noteTapMove(*tapTouch_);
    listener_.moved();
}

void PanZoomGestures::drag() {
    const Vec2 finger = first_->location;
    const Vec2 proposed = ground_.position() + (finger - lastDragPoint_);
    ground_.setPosition(limits_.restrain(proposed, lastDragPoint_ - finger, ground_.scale()));
    xHistory_.push_front(finger.x);
    yHistory_.push_front(finger.y);
    lastDragPoint_ = finger;
    noteTapMove(*first_);
    listener_.moved();
}

void PanZoomGestures::relax() {
    const bool above = ground_.scale() > limits_.maximumScale;
    rescaleTo(*limits_.relaxStep(ground_.scale()));
    if (above) listener_.zoomReturned();
}

void PanZoomGestures::throwAfterDrag() {
    stopGlide();
    const Vec2 velocity = limits_.throwVelocity(xHistory_, yHistory_);
    const Vec2 target = limits_.restrain(ground_.position() + velocity, velocity, ground_.scale());
    ground_.runAction(
        sequence(easeExponentialOut(moveTo(limits_.throwSeconds, target)), call([this] { glideEnded(); })), kGlideTag);
}

void PanZoomGestures::glideEnded() {
    listener_.glideEnded();
    tapCandidate_ = false;
}

void PanZoomGestures::clearHistory() {
    xHistory_.clear();
    yHistory_.clear();
}

void PanZoomGestures::touchesEnded(Touches touches) {
    // A pinch that began and ended within one frame, as the desktop's wheel makes it, still zooms.
    if (mode_ == Mode::Pinch) pinch();
    if (mode_ == Mode::Drag && !tapCandidate_) throwAfterDrag();
    for (const Touch* touch : touches) {
        const bool tap = touch == tapTouch_ && tapCandidate_ && mode_ != Mode::Pinch;
        if (touch == first_ || touch == second_) mode_ = Mode::Idle;
        if (touch == first_) first_ = nullptr;
        if (touch == second_) second_ = nullptr;
        if (touch == tapTouch_) {
            tapTouch_ = nullptr;
            tapCandidate_ = false;
            if (tap) listener_.tapped(touch->location);
        }
    }
    clearHistory();
}

void PanZoomGestures::touchesCancelled(Touches touches) {
    if (mode_ == Mode::Pinch) pinch();
    for (const Touch* touch : touches) {
        if (touch == first_) first_ = nullptr;
        if (touch == second_) second_ = nullptr;
        if (touch == tapTouch_) tapTouch_ = nullptr;
    }
    tapCandidate_ = false;
    mode_ = Mode::Idle;
    clearHistory();
}
