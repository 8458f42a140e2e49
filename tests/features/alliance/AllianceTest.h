#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Label.h"
#include "support/game/HandlerTest.h"

/// What the alliance's screen tests read off a widget tree.
class AllianceTest : public HandlerTest {
protected:
    static std::string text(engine::Widget& root, std::string_view path) {
        auto* label = root.find<engine::Label>(path);
        return label ? std::string(label->text()) : "(none)";
    }
    static bool shown(engine::Widget& root, std::string_view path) {
        auto* widget = root.find<engine::Widget>(path);
        return widget && widget->isEnabled();
    }
    static bool usable(engine::Widget& root, std::string_view path) {
        auto* widget = root.find<engine::Widget>(path);
        return widget && widget->isTouchEnabled() && widget->isBright();
    }
};
