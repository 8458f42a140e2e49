#pragma once

// A finger on the chat's rows.

#include "support/game/GameDriver.h"
#include "support/game/Screen.h"

namespace journeys {

/// The option button of the newest row of the chat that has one, lowest on the screen.
inline const engine::Node& newestChatOption(GameDriver& game) {
    const engine::Node* newest = nullptr;
    game.waitUntil("a row's option button", [&] {
        const Screen screen;
        float lowest = 0;
        for (const Screen::Item* item : screen.findAll("MainChatDialog/ChatMessagePanel/btn_option")) {
            if (!newest || item->area.minY() < lowest) {
                newest = item->node.get();
                lowest = item->area.minY();
            }
        }
        return newest != nullptr;
    });
    return *newest;
}

}  // namespace journeys
