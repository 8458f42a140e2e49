#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <optional>

#include "engine/widgets/Layout.h"

namespace engine {

enum class ScrollDirection { None = 0, Vertical = 1, Horizontal = 2, Both = 3 };

enum class ScrollEvent {
    ScrollToTop = 0,  ///< An edge of the content has been reached; once for each drag or timed scroll.
    ScrollToBottom,
    ScrollToLeft,
    ScrollToRight,
    Scrolling,  ///< The content has moved.
    BounceTop,  ///< The content starts to spring back from beyond an edge.
    BounceBottom,
    BounceLeft,
    BounceRight,
    SwipeRight,  ///< A finger has left a vertical view after moving sideways.
    SwipeLeft,
};

/// A window on a larger inner container, which a finger drags and flings. Children and look-ups go to that container;
/// nodes attached with `addNode` stay on the view.
class ScrollView : public Layout {
public:
    struct Physics {
        float overshoot = 1.f / 3;  ///< how far past an edge a drag may pull, as a part of the view
        float maxFlingSpeed = 4000;
        float deceleration = 2600;
        float bounceSeconds = 0.3f;
    };

    ScrollView();

    ScrollDirection direction() const { return settings_.direction; }
    virtual void setDirection(ScrollDirection direction) { settings_.direction = direction; }
    /// Both are on at first.
    void setBounceEnabled(bool enabled) { settings_.bounces = enabled; }
    void setInertiaEnabled(bool enabled) { settings_.inertia = enabled; }
    void setPhysics(const Physics& physics) { settings_.physics = physics; }
    void setScrollListener(std::function<void(ScrollEvent)> listener) { listener_ = std::move(listener); }

    // Content

    Layout* innerContainer() const { return inner_; }
    Size innerSize() const { return inner_->size(); }
    /// Never below the view's size. The content's top left corner stays still where it can. Fires no event.
    void setInnerSize(Size size);
    /// The inner container's position. Its y runs from view height minus inner height (the top is shown) to 0.
    Vec2 innerOffset() const { return inner_->position(); }
    /// Unlimited, and fires no event. A fling or timed scroll goes on from there.
    void setInnerOffset(Vec2 offset) { inner_->setPosition(offset); }
    /// The offsets at which the content may rest.
    Rect scrollRange() const;

    // Scrolling from code. With 0 seconds it happens at once; `attenuated` slows down towards the end.

    void scrollTo(Vec2 offset, float seconds, bool attenuated = true);
    /// 0 is the top and 100 the bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated = true);
    /// 0 is the left and 100 the right.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated = true);
    void scrollToTop(float seconds, bool attenuated = true) { scrollToPercentVertical(0, seconds, attenuated); }
    void scrollToBottom(float seconds, bool attenuated = true) { scrollToPercentVertical(100, seconds, attenuated); }
    void scrollToLeft(float seconds, bool attenuated = true) { scrollToPercentHorizontal(0, seconds, attenuated); }
    void scrollToRight(float seconds, bool attenuated = true) { scrollToPercentHorizontal(100, seconds, attenuated); }
    void jumpToPercentVertical(float percent) { scrollToPercentVertical(percent, 0); }
    void jumpToPercentHorizontal(float percent) { scrollToPercentHorizontal(percent, 0); }
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToLeft() { jumpToPercentHorizontal(0); }
    void jumpToRight() { jumpToPercentHorizontal(100); }
    void stopAutoScroll();

    /// Whether a finger is on the view or on one of its children.
    bool isPressed() const { return grip_ != Grip::None; }
    /// Whether a fling, a bounce or a timed scroll is under way.
    bool isAutoScrolling() const { return glide_.has_value(); }

    const Widget& container() const override { return *inner_; }
    void addChild(Node* child, std::optional<int> z = {}, std::optional<int> tag = {}) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override { inner_->removeAllChildren(cleanup); }
    Node* childByTag(int tag) const override { return inner_->childByTag(tag); }
    void checkChildInfo(TouchEvent event, Widget* sender, const Touch& touch) override;
    void cleanup() override;

protected:
    /// Calls the listener. A subclass overrides it to follow its own scrolling.
    virtual void fireScrollEvent(ScrollEvent event);
    /// The offsets that a drag or a fling may reach: the scroll range and the overshoot around it.
    virtual Rect dragRange() const;
    /// The finger has let go, at this many points a second. The base flings or bounces.
    virtual void onReleased(Vec2 velocity);

    void layoutRenderers() override;
    void copyFrom(const Node& source) override;

private:
    /// What the finger that is down is doing.
    enum class Grip { None, Pressing, Dragging, LeftToOuterView };

    struct Settings {
        ScrollDirection direction = ScrollDirection::Vertical;
        bool bounces = true;
        bool inertia = true;
        Physics physics;
        Size wantedInnerSize;
    };

    struct Glide {
        Vec2 from;
        Vec2 to;
        float seconds = 0;
        bool attenuated = true;
        bool isFling = false;
        float elapsed = 0;
        Vec2 lastOffset;
    };

    struct Sample {
        double time = 0;
        Vec2 point;
    };

    Vec2 alongAxes(Vec2 vector) const;
    void fitInner();
    void moveTo(Vec2 offset);

    void press(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch, bool cancelled);
    bool wantsDrag(Vec2 travel) const;
    void sample(Vec2 point);
    void reportSwipe(Vec2 travel);

    void glideTo(Vec2 offset, float seconds, bool attenuated, bool isFling = false);
    void advanceGlide(float dt);
    bool bounceBack();

    Layout* const inner_ = addRenderer(create<Layout>(), "inner");
    Settings settings_;
    std::function<void(ScrollEvent)> listener_;
    Rect fittedBounds_;
    Grip grip_ = Grip::None;
    Vec2 draggedTo_;
    std::deque<Sample> samples_;
    std::optional<Glide> glide_;
    std::bitset<4> edgesReported_;
    Timers glideTimer_;
};

}  // namespace engine
