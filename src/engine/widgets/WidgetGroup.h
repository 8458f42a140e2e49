#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// The root under which widgets get their touches. It gives a finger to the frontmost touchable widget below it and
/// swallows it; a finger that meets none goes on to whatever is behind.
class WidgetGroup : public Node, public TouchReceiver {
public:
    /// As large as the design area.
    WidgetGroup();

    /// Lower numbers are asked first; groups of the same number front to back.
    int touchPriority() const { return priority_; }
    void setTouchPriority(int priority);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// The widget that a finger at this world point would get, or null.
    Widget* widgetAt(Vec2 world) const;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { follow(TouchEvent::Moved, touch); }
    void onTouchEnded(const Touch& touch) override { follow(TouchEvent::Ended, touch); }
    void onTouchCancelled(const Touch& touch) override { follow(TouchEvent::Cancelled, touch); }

private:
    void listen();
    void follow(TouchEvent event, const Touch& touch);

    const Touch* finger_ = nullptr;
    /// The pressed widget and then its ancestors, as they were when the finger came down.
    std::vector<Ref<Widget>> pressed_;
    int priority_ = 0;
    bool touchEnabled_ = true;
};

}  // namespace engine
