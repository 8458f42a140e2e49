#pragma once

// A player's marches on the world map as a finger makes them: a lord's city found by its coordinates and tapped, a
// troop sent from the march dialog, a stationed troop set to gather, and the newest report opened from the mail
// window.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "features/mail/MainMailDialog.h"
#include "features/troops/march/StartTroopDialog.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "features/world/GroundMonster.h"
#include "features/world/WorldGround.h"
#include "features/world/tiles/FindMonsterDialog.h"
#include "platform/WebView.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"
#include "support/game/WorldJourney.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace journeys {

inline constexpr const char* kCityCommands = "CityTileInfoDialog/pnl_commands/";

/// What `read` gives of the player in the sandbox.
template <class Read>
auto sandboxed(GameDriver& game, Read read) {
    decltype(read(std::declval<sandbox::Player&>())) value{};
    game.sandbox().withPlayer([&](sandbox::Player& player) { value = read(player); });
    return value;
}

inline std::vector<sandbox::March> marches(GameDriver& game) {
    return sandboxed(game, [](sandbox::Player& player) { return player.marches; });
}

/// The city at `cid`, found by its coordinates on the map and tapped, with its commands shown.
inline void tapCityAt(GameDriver& game, int cid) {
    const TilePosition tile{cid % 1000, cid / 1000};
    WorldGround& world = worldJourney::enterWorld(game);
    game.tap("WorldTopBar/imageview_background/btn_search");
    game.wait("WorldSearchDialog/btn_search");
    game.sleep(0.6);
    game.fill("WorldSearchDialog/edit_x", std::to_string(tile.x));
    game.fill("WorldSearchDialog/edit_y", std::to_string(tile.y));
    game.tap("WorldSearchDialog/btn_search");
    game.waitGone("WorldSearchDialog");
    game.waitUntil("the city in view", [&] { return world.getViewCenterTilePos() == tile; });
    worldJourney::waitForBlocks(game, world);
    std::optional<engine::Vec2> point;
    for (float y = 400; y <= 900 && !point; y += 8) {
        for (float x = 200; x <= 520 && !point; x += 8) {
            if (world.tileAtScreenPoint({x, y}) == tile) point = engine::Vec2{x + 4, y + 4};
        }
    }
    if (!point) game.fail("The city's tile is not on the screen");
    game.tap(*point);
    game.wait(std::string(kCityCommands) + "btn_scout");
    game.sleep(0.6);
}

/// Searches the map for the monster of the level that the search dialog offers once `levelReady` holds, taps it and
/// its attack button, once the monster's dialog allows the attack: the march dialog opens. Gives the monster's tile.
inline int attackTheMonsterFound(GameDriver& game, WorldGround& world,
                                 const std::function<bool(int level)>& levelReady) {
    game.tap("WorldTopBar/imageview_background/btn_search_monster");
    auto& search = game.find<FindMonsterDialog>("FindMonsterDialog");
    game.waitUntil("the level searched for", [&] { return levelReady(search.monsterLevel()); });
    game.sleep(0.6);
    game.tap("FindMonsterDialog/btn_search");
    game.waitGone("FindMonsterDialog");
    int tile = 0;
    game.waitUntil("the monster in view", [&] {
        tile = world.getViewCenterTilePos().tileId();
        return world.monsterAt(tile) != nullptr;
    });
    game.tap(*world.monsterAt(tile));
    game.wait("MonsterInfoDialog/btn_attack");
    game.waitUntil("the permission", [&] {
        return game.text("MonsterInfoDialog/lbl_toast") == tr("monster_info_ui_attack_success_toast");
    });
    game.sleep(0.6);
    game.tap("MonsterInfoDialog/btn_attack");
    return tile;
}

/// Sends every soldier of the open march dialog's first row, and gives the march that set out.
inline sandbox::March setOffWithTheFirstRow(GameDriver& game) {
    game.wait("StartTroopDialog/ChooseSoldierItem");
    game.sleep(0.6);
    game.tap("StartTroopDialog/ChooseSoldierItem/img_seek_bar_back/btn_count_max");
    game.sleep(0.5);
    if (!ViewController::getInstance().getDialog<StartTroopDialog>()->errors().empty())
        game.fail("The march dialog refuses the troop");
    const std::size_t before = marches(game).size();
    game.tap("StartTroopDialog/btn_start_troop");
    game.waitGone("StartTroopDialog");
    game.waitUntil("the march", [&] { return marches(game).size() == before + 1; });
    return marches(game).back();
}

/// Opens the stationed list from the march button, checks that it holds the one troop `marchId` alone, and taps
/// "gather all": gives once the sandbox has the troop gathering. The list stays open.
inline void gatherAllStationed(GameDriver& game, int marchId) {
    game.tap("btn_troop");
    game.wait("TroopInfoDialog");
    game.sleep(0.6);
    game.tap("TroopInfoDialog/img_back/panel_header/tabs/btn_guards");
    game.wait("TroopInfoGuardsItem");
    game.sleep(0.5);
    auto& overview = *ViewController::getInstance().getDialog<TroopInfoDialog>();
    ASSERT_EQ(overview.panel()->troops().size(), 1u);
    EXPECT_EQ(overview.panel()->troops().front().id, marchId);
    game.tap("TroopInfoGuardsPanel/btn_gather_all");
    game.waitUntil("the gathering", [&] {
        const auto all = marches(game);
        const auto found = std::ranges::find(all, marchId, &sandbox::March::id);
        return found != all.end() && found->isGather == 1;
    });
}

/// Opens the mail window at its newest reports.
inline MainMailDialog& openMail(GameDriver& game) {
    game.tap("MainBottomBar/btn_btm_mail");
    game.wait("MainMailDialog/BaseInfoItem");
    game.sleep(0.6);
    return game.find<MainMailDialog>("MainMailDialog");
}

/// Opens a report from its row of the mail window, and waits for its body.
inline void openReport(GameDriver& game, const engine::Node& row) {
    game.tap(row);
    game.wait("ReportDetailDialog");
    game.waitUntil("the report's body", [] { return WebView::isShown(); });
    game.sleep(1);
}

/// A picture of the screen, in the folder that VALTORRE_PICTURES names, when it names one.
inline void picture(GameDriver& game, const std::string& name) {
    if (const char* folder = std::getenv("VALTORRE_PICTURES"))
        game.shot(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace journeys
