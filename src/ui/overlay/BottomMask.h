#pragma once

#include "engine/scene/Director.h"
#include "engine/widgets/Layout.h"

/// An invisible sheet over the whole screen that swallows every touch.
class BottomMask : public engine::Layout {
public:
    BottomMask() {
        setName("touch_mask");
        setSize(engine::Director::get().designSize());
        setTouchEnabled(true);
    }
};
