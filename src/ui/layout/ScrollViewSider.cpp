/*
 * Draws a scroll view's position as a bar that fades in on movement and out after a pause. The
 * node is a child of the view it reports on, and each frame reads that view's offset and sizes,
 * decides whether to fade, and, while shown, has spanFor work out the bar's place. The tag given
 * on attaching is how the bar is found again to hide it.
 */
#include "ui/layout/ScrollViewSider.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"

using namespace engine;

namespace {

constexpr int kZOrderAndTag = 100;
constexpr float kWidth = 6;
constexpr float kShortContentMargin = 10;
constexpr float kLeastMovement = 0.01f;
constexpr float kLingerSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void ScrollViewSider::attachTo(ScrollView& view) {
    view.addNode(create<ScrollViewSider>(), kZOrderAndTag, kZOrderAndTag);
}

void ScrollViewSider::hideOn(ScrollView& view) {
    if (Node* sider = view.nodeByTag(kZOrderAndTag)) sider->setVisible(false);
}

ScrollViewSider::Span ScrollViewSider::spanFor(float viewHeight, float contentHeight, float offset) {
    // Returning here also keeps the range below above zero, since it is a divisor.
    if (contentHeight <= viewHeight) return {viewHeight / 2, viewHeight - kShortContentMargin};

    // Offsets run from -range at the top to 0 at the bottom. A 200 view on 400 of content gives
    // length 100, centred at 150 for offset -200 and at 50 for offset 0.
    const float range = contentHeight - viewHeight;
    const float pulled = std::max({offset, -range - offset, 0.f});
    // Pulled by a third of the view, it is a third as long; by half the view, it has gone.
    const float length = viewHeight * viewHeight / contentHeight * std::max(1 - 2 * pulled / viewHeight, 0.f);
    return {length / 2 + std::clamp(-offset / range, 0.f, 1.f) * (viewHeight - length), length};
}

ScrollViewSider::ScrollViewSider() : NineSlice("KarthaneUI/common_ui/common_ui_scrollview_sider.png") {
    setCapInsets({3, 3, 8, 34});
    setOpacity(0);
}

void ScrollViewSider::onEnter() {
    NineSlice::onEnter();
    scheduleUpdate();
}

void ScrollViewSider::update(float dt) {
    const auto& view = static_cast<const ScrollView&>(*parent());
    const Rect bounds = view.localBounds();
    if (bounds.empty()) return;

    // Measured from the top, so content that grows downward does not count as movement.
    const float scroll = view.innerOffset().y + view.innerSize().height - bounds.height;
    // The first frame has nothing to compare with, so it never counts as movement.
    const bool moved = lastScroll_ && std::abs(scroll - *lastScroll_) > kLeastMovement;
    lastScroll_ = scroll;
    idleSeconds_ = moved ? 0 : idleSeconds_ + dt;
    if (moved != shown_ && (moved || idleSeconds_ > kLingerSeconds)) fade(moved);
    if (!shown_) return;

    const Span span = spanFor(bounds.height, view.innerSize().height, view.innerOffset().y);
    // The bar never gets shorter than it is wide, even when the span shrinks to nothing.
    setContentSize({kWidth, std::max(span.length, kWidth)});
    setPosition({bounds.maxX() - kWidth / 2, bounds.y + span.centre});
}

void ScrollViewSider::fade(bool in) {
    shown_ = in;
    // A fade still running would go on changing the opacity against the new one.
    stopAllActions();
    runAction(in ? fadeTo(kFadeInSeconds, 255) : fadeTo(kFadeOutSeconds, 0));
}
