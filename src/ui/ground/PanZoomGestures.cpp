/*
 * Turns touches into pans, pinches, zooms, glides and taps of one ground node, in one of two ways
 * chosen by whether the limits carry `following`. Without it, the touch calls mostly note which
 * fingers are down, and step(), run once a frame, reads their places and moves the ground. With
 * it, each move event shifts the ground at once, and step() only springs back and restrains while
 * no finger is down. The two ways keep separate finger state, the second in follow_. There,
 * presses, taps and releases are told by delayed actions that check follow_ again when they fire,
 * so that later touches can still cancel them.
 */
#include "ui/ground/PanZoomGestures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"

using namespace engine;

namespace {

/// A second touch-down sooner than this after the first, and near it, is a double tap.
constexpr std::int64_t kDoubleTapMillis = 300;
constexpr int kDoubleTapReach = 49;
/// Moves this soon after a finger lifted are the tail of the last gesture.
constexpr std::int64_t kSettleMillis = 150;
/// A two-finger gesture this short is a two-finger tap, if the fingers stayed near where they came down.
constexpr std::int64_t kTwoFingerTapMillis = 199;
constexpr int kTwoFingerTapReach = 19;
constexpr float kZoomSeconds = 0.1f;

// Compares each axis by itself after cutting off the fraction, so with a reach of 49 a difference
// of 49.9 is still near.
bool isNear(Vec2 a, Vec2 b, int reach) {
    const Vec2 d = a - b;
    return std::abs(static_cast<int>(d.x)) <= reach && std::abs(static_cast<int>(d.y)) <= reach;
}

// Each of these actions is built once and run again for every gesture. The callback therefore
// carries no touch and looks up the current state when it fires.
Action* lateCall(std::function<void()> callback) {
    return sequence(delay(PanZoomFollowing::kLateSeconds), call(std::move(callback)));
}

template <class Heard, class... Args>
void tell(const Heard& heard, const Args&... args) {
    // A following ground may leave callbacks unset. The other way calls moved, tapped,
    // zoomReturned and glideEnded without this test, so its listener has to supply them.
    if (heard) heard(args...);
}

}  // namespace

PanZoomGestures::PanZoomGestures(Node& ground, PanZoomLimits limits, PanZoomListener listener)
    : ground_(ground), limits_(std::move(limits)), listener_(std::move(listener)) {
    if (!limits_.following) return;
    follow_.press = lateCall([this] { onPress(); });
    follow_.tap = lateCall([this] { onTap(); });
    follow_.release = lateCall([this] { onRelease(); });
}

PanZoomGestures::Frame PanZoomGestures::step() {
    if (limits_.following) return followStep();
    if (mode_ == Mode::Pinch) {
        pinch();
        return Frame::Moving;
    }
    if (mode_ == Mode::Drag) {
        if (!first_) return Frame::Settling;
        drag();
        return Frame::Moving;
    }
    // An empty result means that the scale needs no correction; relax() relies on this test when
    // it dereferences the same call.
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
    if (limits_.following) return followBegan(touches);
    for (const Touch* touch : touches) {
        if (!isInView(touch->location)) continue;
        // A finger that comes down stops the glide of the last throw.
        stopGlide();
        // Only a finger that comes down while no other is held can become a tap.
        if (!first_ && !second_ && !tapTouch_) {
            tapTouch_ = touch;
            tapStart_ = touch->location;
            tapCandidate_ = true;
        }
        if (!first_) {
            first_ = touch;
            lastDragPoint_ = touch->location;
            // The first slot can be free while the second finger is still down, after the first
            // has lifted. The pinch then starts afresh from the present spread and scale.
            if (second_) {
                pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
                pinchStartScale_ = ground_.scale();
                mode_ = Mode::Pinch;
            } else {
                mode_ = Mode::Drag;
            }
        } else if (!second_) {
            second_ = touch;
            // At least 1, because pinch() divides by this distance.
            pinchStartDistance_ = std::max(distance(first_->location, second_->location), 1.0f);
            pinchStartScale_ = ground_.scale();
            mode_ = Mode::Pinch;
        }
    }
}

void PanZoomGestures::noteTapMove(const Touch& touch) {
    // Once lost, the tap does not come back when the finger returns to its start.
    if (&touch == tapTouch_ && distance(touch.location, tapStart_) > kTapReach) tapCandidate_ = false;
}

void PanZoomGestures::rescaleTo(float target) {
    // Keeps the ground point at the parent's origin in place: position 100 becomes 200 when the
    // scale goes from 1 to 2. The position has to be set first, since the ratio needs the old
    // scale.
    ground_.setPosition(ground_.position() * (target / ground_.scale()));
    ground_.setScale(target);
}

void PanZoomGestures::pinch() {
    if (!first_ || !second_) return;
    // Measured from the start of the pinch and not from the last frame, so corrections by
    // pinchScale do not add up. A spread that grows from 100 to 150 at a starting scale of 1 asks
    // for 1.5.
    const float wanted = distance(first_->location, second_->location) * pinchStartScale_ / pinchStartDistance_;
    rescaleTo(limits_.pinchScale(wanted));
    if (tapTouch_) noteTapMove(*tapTouch_);
    listener_.moved();
}

void PanZoomGestures::drag() {
    const Vec2 finger = first_->location;
    const Vec2 proposed = ground_.position() + (finger - lastDragPoint_);
    ground_.setPosition(limits_.restrain(proposed, lastDragPoint_ - finger, ground_.scale()));
    // One sample a frame, newest first, also while the finger rests, so a pause before lifting
    // shows in the history that throwVelocity gets.
    xHistory_.push_front(finger.x);
    yHistory_.push_front(finger.y);
    lastDragPoint_ = finger;
    noteTapMove(*first_);
    listener_.moved();
}

void PanZoomGestures::relax() {
    // Noted before the rescale, which may bring the scale down to the maximum. The listener hears
    // of every step made from above it, not just the last.
    const bool above = ground_.scale() > limits_.maximumScale;
    rescaleTo(*limits_.relaxStep(ground_.scale()));
    if (above) listener_.zoomReturned();
}

void PanZoomGestures::throwAfterDrag() {
    stopGlide();
    // The velocity serves as the whole distance of the throw, covered in throwSeconds.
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

void PanZoomGestures::touchesMoved(Touches touches) {
    // Without `following` there is nothing to do here, as step() reads the fingers' places itself.
    if (!limits_.following || isHeld() || wallClockMillis() - follow_.lastEndMillis <= kSettleMillis) return;
    for (const Touch* touch : touches) {
        // One call is enough for both fingers, because a two-finger move reads both places.
        if (touch == follow_.first || touch == follow_.second) return followMove(*touch);
    }
}

void PanZoomGestures::touchesEnded(Touches touches) {
    if (limits_.following) return followEnded(touches);
    // A pinch that began and ended within one frame, as the desktop's wheel makes it, still zooms.
    if (mode_ == Mode::Pinch) pinch();
    // Has to come before the loop and clearHistory(), which drop the mode and the samples that the
    // throw needs. A finger still within tap reach throws nothing.
    if (mode_ == Mode::Drag && !tapCandidate_) throwAfterDrag();
    for (const Touch* touch : touches) {
        // Decided before the lines below reset the mode and the candidate. When one finger of a
        // pinch lifts, the mode turns idle, and the other does not pan by itself.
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
    if (limits_.following) {
        for (const Touch* touch : touches) {
            if (touch == follow_.first) follow_.first = nullptr;
            if (touch == follow_.second) follow_.second = nullptr;
        }
        return;
    }
    // The last places of the fingers still count, but a cancelled gesture neither throws nor taps.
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

// A ground that follows each move

bool PanZoomGestures::isInFollowedView(Vec2 point) const {
    const Vec2 corner = limits_.viewCentre - Vec2{limits_.viewSize.width, limits_.viewSize.height} / 2;
    return Rect{corner.x, corner.y, limits_.viewSize.width, limits_.viewSize.height}.contains(point);
}

Vec2 PanZoomGestures::toParentSpace(Vec2 point) const {
    return ground_.parent() ? ground_.parent()->convertToNodeSpace(point) : point;
}

Vec2 PanZoomGestures::toGroundSpace(Vec2 point) const {
    return ground_.convertToNodeSpace(point);
}

PanZoomGestures::Frame PanZoomGestures::followStep() {
    // While a finger is down, springing back would work against a pinch that overshoots;
    // followMove() restrains the position itself.
    if (fingersDown()) return Frame::Moving;
    const bool above = ground_.scale() > rules().range.maximum;
    if (above) springBackAboutPinch();
    ground_.setPosition(limits_.restrain(ground_.position(), {}, ground_.scale()));
    return above ? Frame::Settling : Frame::Resting;
}

void PanZoomGestures::springBackAboutPinch() {
    const float before = ground_.scale();
    const float after = springBack(before, rules().range.maximum);
    ground_.setScale(after);
    // pinchCentre is in the ground's own space, so it stays the right pivot while position and
    // scale change from frame to frame.
    ground_.setPosition(limits_.restrain(zoomAbout(ground_.position(), before, after, follow_.pinchCentre), {}, after));
    if (listener_.zoomReturned) listener_.zoomReturned();
}

// Fingers down

void PanZoomGestures::followBegan(Touches touches) {
    Following& f = follow_;
    f.movedWithTwoFingers = f.twoFingerTapReported = f.secondFingerSeen = false;
    // Zero means that no gesture is being timed. onRelease() sets it back, so a touch that follows
    // before then keeps the earlier start.
    if (f.gestureStartMillis == 0) f.gestureStartMillis = wallClockMillis();

    const Touch* firstNew = nullptr;
    for (const Touch* touch : touches) {
        if (!isInFollowedView(touch->location) || (f.first && f.second)) continue;
        if (!firstNew) firstNew = touch;
        assignFinger(*touch);
    }
    if (firstNew) noteTouchDown(*firstNew);
    if (f.second) f.secondFingerSeen = true;
}

void PanZoomGestures::assignFinger(const Touch& touch) {
    Following& f = follow_;
    if (!f.first && !f.second) {
        beginGesture(touch);
        f.first = &touch;
        // Every finger starts with its own place as the last one seen; otherwise its first move
        // would make the ground jump.
        f.lastSeen[0] = touch.location;
    } else if (f.first) {
        f.second = &touch;
        f.lastSeen[1] = touch.location;
    } else {
        f.first = &touch;
        f.lastSeen[0] = touch.location;
        f.doubleTapArmed = false;
    }
}

void PanZoomGestures::beginGesture(const Touch& touch) {
    // The number lets onTap() tell this gesture from one that begins before the late tap fires.
    follow_.pendingTap = PendingTap{&touch, touch.location, ++follow_.gestures};
    if (rules().timer) rules().timer->runAction(follow_.press.get());
    tell(listener_.firstDown, touch);
}

void PanZoomGestures::noteTouchDown(const Touch& touch) {
    Following& f = follow_;
    const std::int64_t now = wallClockMillis();
    // Relies on assignFinger() having run, so that a second finger beside the first is not taken
    // for a double tap.
    const bool doubleTap = now - f.lastBeginMillis < kDoubleTapMillis &&
                           isNear(touch.location, f.previousBegin, kDoubleTapReach) && !(f.first && f.second);
    if (doubleTap) {
        f.doubleTapArmed = rules().doubleTapZooms;
        // Makes a third quick touch start a new pair. Dropping both taps below keeps the first,
        // which may still be waiting for its late call, from being delivered.
        f.lastBeginMillis = 0;
        f.pendingTap.reset();
        f.armedTap.reset();
    } else {
        f.doubleTapArmed = false;
        f.lastBeginMillis = now;
    }
    f.previousBegin = touch.location;
}

// Moves

void PanZoomGestures::followMove(const Touch& moved) {
    // The fingers take over from a running glide or double-tap zoom, which would otherwise keep
    // setting the position.
    ground_.stopAllActions();
    Vec2 position = ground_.position();
    float scale = ground_.scale();
    if (follow_.first && follow_.second) {
        if (!moveTwoFingers(position, scale)) return;
    } else {
        moveOneFinger(moved, position);
    }
    // Drops the shift along with the scale. With a range of 0.5 to 2, pinches pass up to 2.8.
    if (!rules().range.allowsPinchTo(scale)) return;
    ground_.setScale(scale);
    ground_.setPosition(limits_.restrain(position, {}, scale));
    if (listener_.moved) listener_.moved();
}

bool PanZoomGestures::moveTwoFingers(Vec2& position, float& scale) {
    Following& f = follow_;
    const Touch* fingers[2] = {f.first, f.second};
    for (int i = 0; i < 2; ++i) {
        if (!f.pinchStart[i]) f.pinchStart[i] = fingers[i]->location;
    }
    f.movedWithTwoFingers = true;
    if (f.pendingTap) f.pendingTap->pending = false;
    f.pinchCentre = toGroundSpace(midpoint(f.first->location, f.second->location));

    const Pinch pinch{{toParentSpace(f.lastSeen[0]), toParentSpace(f.lastSeen[1])},
                      {toParentSpace(f.first->location), toParentSpace(f.second->location)}};
    // Updated before the result is checked, so that after a skipped step the next one starts from
    // the present places.
    f.lastSeen[0] = f.first->location;
    f.lastSeen[1] = f.second->location;
    const auto zoom = pinchStep(position, scale, pinch);
    if (!zoom) return false;
    std::tie(scale, position) = std::pair{zoom->scale, zoom->position};
    return true;
}

void PanZoomGestures::moveOneFinger(const Touch& finger, Vec2& position) {
    Following& f = follow_;
    f.movedWithOneFinger = true;
    // The finger left over from a pinch may be in either slot, and each has its own last place.
    Vec2& seen = f.lastSeen[&finger == f.first ? 0 : 1];
    f.lastDragStep = finger.location - seen;
    seen = finger.location;
    position += f.lastDragStep;
    if (f.pendingTap && distance(finger.location, f.pendingTap->start) > kFollowingTapReach) {
        // Past the reach, neither the press nor the tap will be delivered any more.
        f.pendingTap->pending = false;
        tell(listener_.released);
    }
}

// Fingers up

void PanZoomGestures::followEnded(Touches touches) {
    Following& f = follow_;
    if (f.doubleTapArmed && rules().doubleTapZooms) zoomOnDoubleTap(*touches.front());

    for (const Touch* touch : touches) {
        // Stored before releaseFinger() clears the slots, for the comparison in
        // reportTwoFingerTap().
        f.pinchEnd[0] = f.first ? f.first->location : f.pinchEnd[0];
        f.pinchEnd[1] = f.second ? f.second->location : f.pinchEnd[1];
        releaseFinger(*touch);
    }
    if (!fingersDown() && f.secondFingerSeen && wallClockMillis() - f.gestureStartMillis <= kTwoFingerTapMillis) {
        reportTwoFingerTap();
    }
    for (const Touch* touch : touches) {
        const bool tapping = f.pendingTap && f.pendingTap->touch == touch && f.pendingTap->pending;
        if (tapping && !f.doubleTapArmed && !f.twoFingerTapReported && !f.secondFingerSeen) {
            // A copy, since a new gesture may replace pendingTap before the late call comes.
            f.armedTap = f.pendingTap;
            if (rules().timer) rules().timer->runAction(f.tap.get());
        }
    }
    // Has to run before lastEndMillis is renewed: it compares with the previous lift, and would
    // otherwise find every drag too recent to glide.
    glideAfterFollowedDrag();
    f.lastEndMillis = wallClockMillis();
}

void PanZoomGestures::releaseFinger(const Touch& ended) {
    Following& f = follow_;
    if (&ended != f.first && &ended != f.second) return;
    (&ended == f.first ? f.first : f.second) = nullptr;
    if (fingersDown()) return;
    if (!f.doubleTapArmed && rules().timer) rules().timer->runAction(f.release.get());
    tell(listener_.lastUp, ended);
}

void PanZoomGestures::zoomOnDoubleTap(const Touch& ended) {
    if (isHeld()) return;
    const float scale = ground_.scale();
    const Zoom zoom = doubleTapZoom(ground_.position(), scale, toGroundSpace(ended.location), rules().range);
    ground_.stopAllActions();
    // Scale and position run side by side for the same time, and the end position is restrained
    // for the end scale.
    ground_.runAction(spawn(scaleTo(kZoomSeconds, zoom.scale),
                            moveTo(kZoomSeconds, limits_.restrain(zoom.position, {}, zoom.scale))));
}

void PanZoomGestures::reportTwoFingerTap() {
    Following& f = follow_;
    f.quickTwoFingerGesture = true;
    if (!f.movedWithTwoFingers) {
        // Set only when the fingers never moved together; it also keeps onRelease() from telling a
        // release.
        f.twoFingerTapReported = true;
        tell(listener_.twoFingerTapped);
    } else if (f.pinchStart[0] && f.pinchStart[1] && isNear(f.pinchEnd[0], *f.pinchStart[0], kTwoFingerTapReach) &&
               isNear(f.pinchEnd[1], *f.pinchStart[1], kTwoFingerTapReach)) {
        tell(listener_.twoFingerTapped);
    }
    f.pinchStart[0] = f.pinchStart[1] = std::nullopt;
    f.pinchEnd[0] = f.pinchEnd[1] = {};
}

void PanZoomGestures::glideAfterFollowedDrag() {
    // Cleared even when no glide follows, so that an old drag cannot start one at a later lift.
    const bool dragged = std::exchange(follow_.movedWithOneFinger, false);
    if (!dragged || wallClockMillis() - follow_.lastEndMillis <= kSettleMillis) return;
    // Also after a double tap has zoomed out, it is the ground that glides, at its own scale.
    const Glide glide = glideAfterDrag(ground_.position(), follow_.lastDragStep);
    ground_.runAction(
        sequence(easeExponentialOut(moveTo(glide.seconds, limits_.restrain(glide.target, {}, ground_.scale()))),
                 call([this] { tell(listener_.glideEnded); })),
        kGlideTag);
}

// The late calls

void PanZoomGestures::onPress() {
    const Following& f = follow_;
    // A finger lifted after 0.1 s is still pending at 0.3 s, so a quick tap gets its press first
    // and its tap at 0.4 s.
    if (f.doubleTapArmed || f.twoFingerTapReported || !f.pendingTap || !f.pendingTap->pending) return;
    tell(listener_.pressed, f.pendingTap->start);
}

void PanZoomGestures::onTap() {
    Following& f = follow_;
    if (!f.armedTap) return;
    const PendingTap tap = *std::exchange(f.armedTap, std::nullopt);
    // If gesture 4 was tapped and gesture 5 has begun elsewhere, the tap of 4 is still told and
    // the pending tap of 5 is left alone.
    const bool sameGesture = f.pendingTap && f.pendingTap->gesture == tap.gesture;
    if (sameGesture) f.pendingTap.reset();
    // A gesture that has begun since then has its own flags.
    if (sameGesture && (f.doubleTapArmed || f.twoFingerTapReported || f.secondFingerSeen)) return;
    tell(listener_.tapped, tap.start);
}

void PanZoomGestures::onRelease() {
    Following& f = follow_;
    if (f.doubleTapArmed) return;
    if (!(f.quickTwoFingerGesture && f.twoFingerTapReported)) tell(listener_.released);
    f.gestureStartMillis = 0;
    f.quickTwoFingerGesture = false;
}
