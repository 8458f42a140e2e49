/*
 * Scrolls by moving an inner container that holds the children. Touches arrive in checkChildInfo
 * and become a press, drags and a release, which may start a glide that a timer advances. Drags,
 * glides and calls from code all move the content through moveTo, which limits the offset and
 * fires the events. The offset is lowest in y at the content's top and highest in x at its left
 * edge. Listeners run in the middle of these steps and may start a scroll of their own, so the
 * state is settled before they are called or checked again afterwards.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 5;
constexpr float kSwipeDistance = 50;
/// The part of the finger's travel that pulls the content further past an edge.
constexpr float kOvershootDrag = 0.5f;
/// A fling's speed is that of the finger over its last moments.
constexpr double kSampleSeconds = 0.12;
// Over a shorter time the measured speed would mean little, or be a division by zero.
constexpr double kShortestFlingSeconds = 0.016;
constexpr float kSlowestFling = 50;
/// The time in which a fling that has passed an edge comes to a halt.
constexpr float kBrakeSeconds = 0.08f;

Vec2 clampTo(Vec2 point, const Rect& range) {
    return {std::clamp(point.x, range.minX(), range.maxX()), std::clamp(point.y, range.minY(), range.maxY())};
}

/// For the top, bottom, left and right edge, which is the order of their events: the way that the offset moves
/// towards it.
constexpr std::array<Vec2, 4> kTowardsEdge{{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}};

/// How far an offset lies beyond an edge of the content; negative while it has not reached it.
float beyondEdge(size_t edge, Vec2 offset, const Rect& range) {
    const Vec2 way = kTowardsEdge[edge];
    // The top and the right edge lie at the low end of the range. With y from -200 to 0, an offset
    // of -210 is 10 beyond the top.
    const Vec2 limit = way.x + way.y > 0 ? Vec2(range.maxX(), range.maxY()) : range.origin();
    return dot(offset - limit, way);
}

ScrollEvent eventOfEdge(ScrollEvent ofTop, size_t edge) {
    // Relies on ScrollEvent listing the four edges of a kind in a row, in the order of
    // kTowardsEdge: the top's value plus 2 is the left's.
    return static_cast<ScrollEvent>(static_cast<size_t>(ofTop) + edge);
}

}  // namespace

ScrollView::ScrollView() {
    Widget::setTouchEnabled(true);
    setClipping(true);
}

// Content

void ScrollView::addChild(Node* child, std::optional<int> z, std::optional<int> tag) {
    inner_->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Only what hangs in the inner container is removed there; the rest, null included, is left to
    // the base class.
    if (child && child->parent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::setInnerSize(Size size) {
    // Kept apart from the fitted size, so that content stretched by a large view shrinks again
    // with it.
    settings_.wantedInnerSize = size;
    fitInner();
}

void ScrollView::layoutRenderers() {
    Layout::layoutRenderers();
    if (localBounds() != fittedBounds_) fitInner();
}

void ScrollView::fitInner() {
    const Rect view = localBounds();
    const Size wanted = settings_.wantedInnerSize;
    const Size size{std::max(wanted.width, view.width), std::max(wanted.height, view.height)};
    const Vec2 viewShift{view.x - fittedBounds_.x, view.maxY() - fittedBounds_.maxY()};
    // Holds the content's top left corner still in the view. If the content grows from 300 to 400,
    // the offset drops by 100, since y is counted from the bottom.
    const Vec2 offset = innerOffset() + viewShift + Vec2(0, innerSize().height - size.height);
    // Stored at once, so that a further fit in the same layout does not count the view's shift
    // again.
    fittedBounds_ = view;
    inner_->setSize(size);
    // In a drag or glide the content may be past an edge and must not snap back.
    setInnerOffset(clampTo(offset, isPressed() || glide_ ? dragRange() : scrollRange()));
}

Rect ScrollView::scrollRange() const {
    // Content 300 high in a view of 100 has a slack of 200: y runs from -200, which shows the top,
    // to 0, which shows the bottom.
    const Size slack{std::max(innerSize().width - size().width, 0.f),
                     std::max(innerSize().height - size().height, 0.f)};
    return {localBounds().origin() - Vec2(slack.width, slack.height), slack};
}

Rect ScrollView::dragRange() const {
    const Rect range = scrollRange();
    // With a single direction, content that fits the view can still be pulled past its edges; with
    // both, an axis without slack stays put.
    Vec2 margin = alongAxes({size().width, size().height}) * (settings_.bounces ? settings_.physics.overshoot : 0);
    if (direction() == ScrollDirection::Both)
        margin = {range.width > 0 ? margin.x : 0, range.height > 0 ? margin.y : 0};
    return {range.origin() - margin, range.size() + Size(margin.x, margin.y) * 2};
}

Vec2 ScrollView::alongAxes(Vec2 vector) const {
    const bool both = direction() == ScrollDirection::Both;
    return {both || direction() == ScrollDirection::Horizontal ? vector.x : 0,
            both || direction() == ScrollDirection::Vertical ? vector.y : 0};
}

void ScrollView::moveTo(Vec2 offset) {
    const Vec2 before = innerOffset();
    setInnerOffset(clampTo(offset, dragRange()));
    // Lets the glide tell its own moves from shifts made by others.
    if (glide_) glide_->lastOffset = innerOffset();
    const Rect range = scrollRange();
    if (innerOffset() != before) fireScrollEvent(ScrollEvent::Scrolling);
    for (size_t edge = 0; edge < kTowardsEdge.size(); ++edge) {
        // Tests the offset asked for, not the limited one, so pushing on against an edge counts
        // too. Each edge is reported once until the next press or scrollTo.
        const bool reached = dot(offset - before, kTowardsEdge[edge]) > 0 && beyondEdge(edge, offset, range) >= 0;
        if (!reached || edgesReported_[edge]) continue;
        edgesReported_[edge] = true;
        fireScrollEvent(eventOfEdge(ScrollEvent::ScrollToTop, edge));
    }
}

void ScrollView::fireScrollEvent(ScrollEvent event) {
    if (const auto listener = listener_) listener(event);
}

// Scrolling from code

void ScrollView::scrollTo(Vec2 offset, float seconds, bool attenuated) {
    stopAutoScroll();
    edgesReported_.reset();
    offset = clampTo(offset, scrollRange());
    if (seconds > 0) {
        glideTo(offset, seconds, attenuated);
    } else {
        moveTo(offset);
    }
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const Rect range = scrollRange();
    // Percentages count from the top: 25 in a range from -200 to 0 gives -150. Values above 100
    // are limited by scrollTo.
    scrollTo({innerOffset().x, range.y + range.height * (percent > 0 ? percent / 100 : 0)}, seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    const Rect range = scrollRange();
    scrollTo({range.maxX() - range.width * (percent > 0 ? percent / 100 : 0), innerOffset().y}, seconds, attenuated);
}

// The finger

void ScrollView::checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) {
    if (event == TouchEvent::Began) {
        if (isTouchEnabled()) press(touch);
    } else if (event == TouchEvent::Moved) {
        drag(touch);
    }
    // Checked before the release below, which clears the grip.
    if (grip_ == Grip::Dragging) sender->setFocused(false);
    if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) release(touch, event == TouchEvent::Cancelled);
    // The base class sees no moves during a drag, but it does get the end of the touch, as the
    // grip is cleared by then.
    if (grip_ != Grip::Dragging) Layout::checkChildInfo(event, sender, touch);
}

void ScrollView::press(const Touch& touch) {
    stopAutoScroll();
    edgesReported_.reset();
    grip_ = Grip::Pressing;
    draggedTo_ = convertToNodeSpace(touch.location);
    samples_.clear();
    sample(draggedTo_);
}

void ScrollView::drag(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.location);
    if (grip_ == Grip::Pressing && distance(touch.location, touch.startLocation) > kDragThreshold) {
        // Decided once per touch; a drag left to an outer view is not taken back. As draggedTo_ is
        // still the point of the press, the first step also covers the way to the threshold.
        grip_ = wantsDrag(point - draggedTo_) ? Grip::Dragging : Grip::LeftToOuterView;
    }
    if (grip_ != Grip::Dragging) return;
    Vec2 step = alongAxes(point - std::exchange(draggedTo_, point));
    const Vec2 overshoot = innerOffset() - clampTo(innerOffset(), scrollRange());
    // Only the way further out is slowed: beyond an edge, 10 outwards moves the content by 5, and
    // 10 back moves it by 10.
    if (overshoot.x * step.x > 0) step.x *= kOvershootDrag;
    if (overshoot.y * step.y > 0) step.y *= kOvershootDrag;
    sample(point);
    moveTo(innerOffset() + step);
}

/// A view inside another takes only the drags for which it has somewhere to go.
bool ScrollView::wantsDrag(Vec2 travel) const {
    const Vec2 room = alongAxes({scrollRange().width, scrollRange().height});
    // The longer side of the travel decides, so a vertical view has no room for a mostly sideways
    // drag.
    if ((std::abs(travel.x) > std::abs(travel.y) ? room.x : room.y) > 0) return true;
    // Without room, the drag is still taken unless a scroll view above is pressed as well.
    for (const Widget* above = parentWidget(); above; above = above->parentWidget()) {
        if (const auto* outer = dynamic_cast<const ScrollView*>(above); outer && outer->isPressed()) return false;
    }
    return true;
}

void ScrollView::sample(Vec2 point) {
    const double now = Director::get().time();
    // The newest sample has an age of 0, so the trimming below stops before the queue is empty.
    samples_.push_back({now, point});
    while (now - samples_.front().time > kSampleSeconds) samples_.pop_front();
}

void ScrollView::release(const Touch& touch, bool cancelled) {
    const Grip grip = std::exchange(grip_, Grip::None);
    if (grip == Grip::None) return;
    const Vec2 point = convertToNodeSpace(touch.location);
    // Also drops what is too old: a finger that rested before lifting leaves a single sample and
    // so no fling.
    sample(point);
    const double seconds = samples_.back().time - samples_.front().time;
    const bool flung = !cancelled && grip == Grip::Dragging && seconds > kShortestFlingSeconds;
    // A listener may have started a timed scroll during the drag.
    if (!glide_) onReleased(flung ? alongAxes(point - samples_.front().point) / static_cast<float>(seconds) : Vec2{});
    if (!cancelled) reportSwipe(point - convertToNodeSpace(touch.startLocation));
}

void ScrollView::onReleased(Vec2 velocity) {
    // Content past an edge returns first, whatever the speed.
    if (bounceBack() || !settings_.inertia || velocity.length() < kSlowestFling) return;
    const float speed = std::min(velocity.length(), settings_.physics.maxFlingSpeed);
    const float seconds = speed / settings_.physics.deceleration;
    // This is the way of an even braking: 1000 per second slowed by 2000 takes 0.5 seconds and 250
    // units. An attenuated glide starts at twice its mean speed, which is the finger's.
    glideTo(innerOffset() + velocity.normalized() * (speed * seconds / 2), seconds, true, true);
}

void ScrollView::reportSwipe(Vec2 travel) {
    // 80 sideways with 30 up or down is a swipe; with 45 it is not.
    const bool sideways = std::abs(travel.x) > kSwipeDistance && std::abs(travel.y) < std::abs(travel.x) / 2;
    if (sideways && direction() == ScrollDirection::Vertical) {
        fireScrollEvent(travel.x > 0 ? ScrollEvent::SwipeRight : ScrollEvent::SwipeLeft);
    }
}

// Gliding

void ScrollView::glideTo(Vec2 offset, float seconds, bool attenuated, bool isFling) {
    glide_ = Glide{innerOffset(), offset, seconds, attenuated, isFling, 0, innerOffset()};
    glideTimer_.schedule("glide", 0, [this](float dt) {
        // Outside a running scene the glide waits where it is.
        if (isRunning()) advanceGlide(dt);
    });
}

void ScrollView::stopAutoScroll() {
    glide_.reset();
    glideTimer_.unscheduleAll();
}

void ScrollView::advanceGlide(float dt) {
    // A listener may drop the last other reference to the view during this call.
    const Ref<ScrollView> self = this;
    // Recycling lists shift their content under a glide, which then goes on from there.
    const Vec2 shift = innerOffset() - glide_->lastOffset;
    glide_->from += shift;
    glide_->to += shift;
    glide_->elapsed += dt;
    // A copy, as the glide may be stopped or replaced below.
    const Glide glide = *glide_;
    const float left = std::max(1 - glide.elapsed / glide.seconds, 0.f);
    // Halfway through its time, an attenuated glide has a quarter of its way left, an even one
    // half.
    const Vec2 offset = glide.to - (glide.to - glide.from) * (glide.attenuated ? left * left : left);
    const bool hitsEdge = glide.isFling && offset != clampTo(offset, scrollRange());
    // Stopped before moving, so that a glide found afterwards is either still under way or newly
    // started by a listener.
    if (left == 0 || hitsEdge) stopAutoScroll();
    moveTo(offset);
    if (glide_ || isPressed()) return;
    if (hitsEdge && settings_.bounces && left > 0) {
        // The speed at this moment: a way of 250 in 0.5 seconds, with half the time left, still
        // runs at 500 per second. Braking then carries it up to 20 units on.
        const Vec2 velocity = (glide.to - glide.from) * (2 * left / glide.seconds);
        glideTo(clampTo(innerOffset() + velocity * (kBrakeSeconds / 2), dragRange()), kBrakeSeconds, true);
    } else {
        bounceBack();
    }
}

bool ScrollView::bounceBack() {
    const Rect range = scrollRange();
    const Vec2 offset = innerOffset();
    if (offset == clampTo(offset, range)) return false;
    // Started before the events, so that a listener's own scroll replaces it.
    glideTo(clampTo(offset, range), settings_.physics.bounceSeconds, true);
    for (size_t edge = 0; edge < kTowardsEdge.size(); ++edge) {
        if (beyondEdge(edge, offset, range) > 0) fireScrollEvent(eventOfEdge(ScrollEvent::BounceTop, edge));
    }
    return true;
}

void ScrollView::cleanup() {
    Layout::cleanup();
    stopAutoScroll();
    grip_ = Grip::None;
    // With the glide gone, nothing else would bring content back from beyond an edge.
    setInnerOffset(clampTo(innerOffset(), scrollRange()));
}

void ScrollView::copyFrom(const Node& source) {
    const auto& other = static_cast<const ScrollView&>(source);
    // Taken over before the base class copies, so the source's settings already hold for whatever
    // that sets off.
    settings_ = other.settings_;
    Layout::copyFrom(source);
    fittedBounds_ = other.fittedBounds_;
}

}  // namespace engine
