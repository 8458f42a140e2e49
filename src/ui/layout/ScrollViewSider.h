#pragma once

#include <optional>

#include "engine/render/NineSlice.h"

namespace engine {
class ScrollView;
}

/// The indicator at a scroll view's right edge, which shows while the content moves and then fades.
class ScrollViewSider : public engine::NineSlice {
public:
    struct Span {
        float centre = 0;
        float length = 0;
    };

    static void attachTo(engine::ScrollView& view);
    /// For a view that shows no indicator: the one that its layout gave it stays hidden.
    static void hideOn(engine::ScrollView& view);
    /// Where the indicator stands for a scroll offset. It shrinks while the content is pulled past an end.
    static Span spanFor(float viewHeight, float contentHeight, float offset);

    ScrollViewSider();
    void onEnter() override;
    void update(float dt) override;

private:
    void fade(bool in);

    /// How far the content was scrolled from its top on the last frame.
    std::optional<float> lastScroll_;
    float idleSeconds_ = 0;
    bool shown_ = false;
};
