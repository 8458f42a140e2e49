#pragma once

// A finger in the alliance window: opening it on its hall, tapping one of the hall's entries, and giving a member
// a new position from his card, as a player would.

#include <string>

#include "engine/widgets/Widget.h"
#include "support/game/GameDriver.h"
#include "ui/GameWidget.h"

namespace journeys {

inline constexpr const char* kAllianceButton = "MainBottomBar/btn_btm_league";

/// The alliance window, on its hall.
inline void openAllianceHall(GameDriver& game) {
    game.tap(kAllianceButton);
    game.wait("UnionDialog/UnionInfoPanel");
    game.sleep(1);
}

/// Taps the hall's entry of that title, scrolling the hall until it is in view.
inline void openHallEntry(GameDriver& game, const std::string& title) {
    constexpr float kScreenBottom = 240;
    constexpr float kScreenTop = 1000;
    const std::string path = "UnionInfoPanel/text=" + title;
    for (int tries = 0; tries < 4; ++tries) {
        const float y = game.wait(path).convertToWorldSpace({0, 0}).y;
        if (y > kScreenBottom && y < kScreenTop) break;
        game.drag({360, 500}, {360, y < kScreenBottom ? 700.f : 300.f});
        game.sleep(1);
    }
    auto* entry = dynamic_cast<GameWidget*>(game.wait(path).parent());
    if (!entry) game.fail("The hall's entry \"" + title + "\" stands in no row");
    game.tap(*entry->find<engine::Widget>("btn_change_leader"));
    game.sleep(1);
}

/// Opens the first ordinary member's card from the members' tab and gives him the officer's position (the card's
/// third button); the member's name as the card showed it.
inline std::string promoteFirstMemberToOfficer(GameDriver& game) {
    game.tap("UnionDialog/btn_tab_2");
    game.wait("UnionMemberPanel/UnionMemberLeaderPanel");
    game.tap("UnionMemberPanel/img_btn_back/btn_member");
    game.sleep(1);
    game.tap("UnionMemberNormalPanel/UnionMemberItem");
    game.wait("UnionMemberInfoDialog/img_back/lbl_user");
    game.sleep(1);
    const std::string name = game.text("UnionMemberInfoDialog/img_back/lbl_user");
    if (name.empty()) game.fail("The member's card shows no name");
    game.tap("UnionMemberInfoDialog/img_back/btn_change_2");
    game.sleep(1);
    game.waitGone("UnionMemberInfoDialog");
    return name;
}

}  // namespace journeys
