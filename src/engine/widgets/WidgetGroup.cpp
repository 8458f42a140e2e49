/*
 * Finds the widget under a finger and sends it the rest of that touch. `onTouchBegan` searches the
 * tree and stores the finger with the pressed widget and its widget ancestors; `follow` hands the
 * later steps to that widget, wherever the finger goes. One finger is followed at a time, and
 * `finger_` and `pressed_` are set and cleared together.
 */
#include "engine/widgets/WidgetGroup.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

Widget* hitBelow(const Node& node, Vec2 world);

Widget* hit(Node& node, Vec2 world) {
    auto* widget = dynamic_cast<Widget*>(&node);
    // A group within a group is asked for itself.
    const bool closed = widget ? !widget->isEnabled() : !node.isVisible() || dynamic_cast<WidgetGroup*>(&node);
    if (closed || (node.isClipping() && !node.containsWorldPoint(world))) return nullptr;
    // Children lie over their parent, so they are asked first; the parent's own area does not
    // limit them unless it clips.
    if (Widget* child = hitBelow(node, world)) return child;
    return widget && widget->isTouchEnabled() && widget->hitTest(world) ? widget : nullptr;
}

Widget* hitBelow(const Node& node, Vec2 world) {
    const auto& children = node.children();
    // Backwards, because what is drawn last lies on top.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* widget = hit(**child, world)) return widget;
    }
    return nullptr;
}

}  // namespace

WidgetGroup::WidgetGroup() {
    Node::setContentSize(Director::get().designSize());
}

void WidgetGroup::setTouchPriority(int priority) {
    priority_ = priority;
    // Off stage, `onEnter` registers with the new priority later.
    if (isRunning()) listen();
}

Widget* WidgetGroup::widgetAt(Vec2 world) const {
    if (!touchEnabled_) return nullptr;
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget ? !widget->isEnabled() : !node->isVisible()) return nullptr;
    }
    return hitBelow(*this, world);
}

void WidgetGroup::onEnter() {
    Node::onEnter();
    listen();
}

void WidgetGroup::onExit() {
    Node::onExit();
    // Otherwise `finger_` would stay set and later fingers would press nothing.
    if (finger_) follow(TouchEvent::Cancelled, *finger_);
}

void WidgetGroup::listen() {
    Director::get().touches().add(this, stageLifetime(), priority_);
}

bool WidgetGroup::onTouchBegan(const Touch& touch) {
    const Ref<Widget> widget = widgetAt(touch.location);
    if (!widget) return false;
    // A second finger presses nothing, but must not fall through to what the widget covers.
    if (finger_ && finger_ != &touch) return true;
    finger_ = &touch;
    pressed_.clear();
    for (Widget* each = widget; each; each = each->parentWidget()) pressed_.emplace_back(each);
    widget->onTouchBegan(touch);
    return true;
}

void WidgetGroup::follow(TouchEvent event, const Touch& touch) {
    if (finger_ != &touch) return;
    // The copy holds the widgets through the callbacks, and the members are cleared first, so that
    // a callback which takes the group off stage does not cancel the touch twice.
    const std::vector<Ref<Widget>> chain = pressed_;
    if (event != TouchEvent::Moved) {
        finger_ = nullptr;
        pressed_.clear();
    }
    Widget& widget = *chain.front();
    if (!widget.isRunning()) {
        // The row under the finger is gone, but the list that it was in must still hear how the touch goes on.
        widget.setFocused(false);
        // The chain runs from the pressed widget upwards, so this is the nearest ancestor still on
        // stage.
        const auto heir = std::find_if(chain.begin(), chain.end(), [](Widget* each) { return each->isRunning(); });
        (heir == chain.end() ? widget : **heir).checkChildInfo(event, &widget, touch);
    } else if (event == TouchEvent::Moved) {
        widget.onTouchMoved(touch);
    } else if (event == TouchEvent::Ended && widget.isShown() && widget.isTouchEnabled()) {
        // A widget disabled during the press gets a cancel instead of a tap.
        widget.onTouchEnded(touch);
    } else {
        widget.onTouchCancelled(touch);
    }
}

}  // namespace engine
