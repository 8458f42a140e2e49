#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/WidgetGroup.h"
#include "support/EngineTest.h"

/// A widget group on stage.
class WidgetFixture : public EngineTest {
protected:
    /// A widget that covers `box` of its parent's space; by default the parent is the group.
    template <class T = engine::Layout>
    T* put(const engine::Rect& box, engine::Node* parent = nullptr) {
        T* widget = engine::create<T>();
        widget->setSize(box.size());
        widget->setPosition(box.origin() - widget->localBounds().origin());
        (parent ? parent : group)->addChild(widget);
        return widget;
    }

    /// Each tap on the widget adds the letter to `taps`.
    template <class T>
    T* noting(char letter, T* widget) {
        widget->setTapListener([this, letter] { taps += letter; });
        return widget;
    }

    engine::WidgetGroup* group = add<engine::WidgetGroup>();
    std::string taps;
};
