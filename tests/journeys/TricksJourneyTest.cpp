// Stratagems and buffs with real touches against the sandbox: a stratagem on the own city by a chosen hero, paper
// bought when it runs short, one on a march of the player's and one on a raider's march; buff goods used, bought and
// used at once, and those that must wait for a cool-down or for another buff to end.

#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/troops/buffs/BufferDialog.h"
#include "features/troops/enemy/EnemyInfoDialog.h"
#include "features/troops/tricks/TrickDialog.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
using journeys::toastTexts;

namespace {

constexpr int kPaper = 13;
constexpr int kFullGranaries = 3;
// The ids by which the march's detail tells what a stratagem does to a march.
constexpr int kTurnBack = 10;
constexpr int kCaltrops = 11;
constexpr int kSwiftFeet = 13;
constexpr int kPeace = 12;
constexpr int kSilverMedal = 117;
constexpr int kStarMedal = 124;

class TricksJourneyTest : public CityJourneyTest {
protected:
    sandbox::Player player() {
        sandbox::Player found;
        game.sandbox().withPlayer([&found](sandbox::Player& each) { found = each; });
        return found;
    }
    int owned(int gid) {
        const auto goods = player().goods;
        const auto found = goods.find(gid);
        return found == goods.end() ? 0 : found->second;
    }
    bool toasted(const std::string& text) {
        const auto texts = toastTexts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& each) { return each.find(text) != std::string::npos; });
    }

    /// The stratagem dialog once its grid and its hero are there.
    TrickDialog& tricks() {
        game.wait("TrickDialog/TrickItem");
        auto* dialog = ViewController::getInstance().getDialog<TrickDialog>();
        if (!dialog) game.fail("No stratagem dialog");
        game.waitUntil("the hero who gives the order", [&] { return dialog->hero().has_value(); });
        game.sleep(0.6);
        return *dialog;
    }
    std::vector<int> trickIds(const TrickDialog& dialog) {
        std::vector<int> ids;
        for (const MemTrickInfo& trick : dialog.tricks()) ids.push_back(trick.id);
        return ids;
    }
    void tapUse(TrickDialog& dialog, int trickId) {
        for (TrickItem* item : dialog.items()) {
            if (item->trick().id == trickId) return game.tap(*item->find<Widget>("img_back/btn_use"));
        }
        game.fail("No stratagem " + std::to_string(trickId) + " in the grid");
    }

    void openBuffs() {
        game.tap("btn_trick");
        game.wait("BufferDialog/BufferPanel/BufferItem");
        game.sleep(0.8);
    }
    BufferPanel& buffs() { return game.find<BufferPanel>("BufferDialog/BufferPanel"); }

    /// Drags the list of kinds until the row of the goods' kind shows, and opens it.
    void openKindOf(int gid) {
        BufferPanel& panel = buffs();
        std::optional<std::size_t> group;
        for (std::size_t each = 0; each < panel.groups().size() && !group; ++each) {
            for (const std::size_t index : panel.groups()[each]) {
                if (panel.goods()[index].gid == gid) group = each;
            }
        }
        if (!group) game.fail("No kind of buff holds goods " + std::to_string(gid));
        for (int drag = 0; drag < 10; ++drag) {
            const Screen screen;
            for (const Screen::Item* item : screen.findAll("BufferPanel/BufferItem")) {
                const auto* row = dynamic_cast<const BufferItem*>(&*item->node);
                if (row && row->group() == *group && item->visibleArea.contains(item->area.center())) {
                    game.tap(*row);
                    game.waitUntil("the kind's goods",
                                   [&] { return panel.detail() && panel.detail()->group() == *group; });
                    game.wait("BufferDetailPanel/BufferGoodItem");
                    game.sleep(1);
                    return;
                }
            }
            game.drag({360, 700}, {360, 450});
            game.sleep(0.8);
        }
        game.fail("The kind of goods " + std::to_string(gid) + " never came into view");
    }
    /// A button of one goods' row on the open kind's page, once the row knows its offer.
    Widget& goodsButton(int gid, const char* button) {
        game.waitUntil("the goods' row", [&] {
            const Screen screen;
            for (const Screen::Item* item : screen.findAll("BufferDetailPanel/BufferGoodItem")) {
                const auto* row = dynamic_cast<const BufferGoodItem*>(&*item->node);
                if (row && row->offer().gid == gid && row->offer().id > 0) return true;
            }
            return false;
        });
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("BufferDetailPanel/BufferGoodItem")) {
            auto* row = dynamic_cast<BufferGoodItem*>(&*item->node);
            if (row && row->offer().gid == gid) return *row->find<Widget>(button);
        }
        game.fail("No row for goods " + std::to_string(gid));
    }
};

TEST_F(TricksJourneyTest, OnTheOwnCityByAChosenHeroWithPaperBoughtOnAMarchAndOnARaider) {
    game.sandbox().withPlayer([](sandbox::Player& each) { each.goods[kPaper] = 1; });

    // The own city's stratagems, from the buffs' second tab.
    openBuffs();
    game.tap("BufferDialog/text=" + tr("buffer_tab_tricks"));
    game.tap(game.wait("BufferTrickPanel/btn_add_trick"));
    TrickDialog& city = tricks();
    EXPECT_EQ(trickIds(city), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(city.paper(), 1);
    ASSERT_GE(city.eligible().size(), 2u);
    EXPECT_EQ(city.hero()->hid, city.eligible().front().hid) << "the wisest first";
    game.tap("TrickDialog/pnl_hero_back/btn_change_hero");
    game.wait("TrickChooseHeroDialog/TrickChooseHeroItem");
    game.sleep(0.6);
    const Screen chooser;
    const auto heroes = chooser.findAll("TrickChooseHeroDialog/TrickChooseHeroItem");
    ASSERT_GE(heroes.size(), 2u);
    game.tap(*heroes[1]->node);
    game.waitGone("TrickChooseHeroDialog");
    EXPECT_EQ(city.hero()->hid, city.eligible()[1].hid);

    // Short of paper: the order is refused, and paper bought from the dialog pays for it.
    tapUse(city, kFullGranaries);
    game.sleep(1);
    EXPECT_TRUE(game.isShown("TrickDialog"));
    EXPECT_EQ(owned(kPaper), 1);
    game.tap("TrickDialog/pnl_hero_back/btn_add_paper");
    game.fill("BuyMultiGoodsDialog/EditText", "6");
    game.tap("BuyMultiGoodsDialog/btn_buy");
    game.waitUntil("the paper bought", [&] { return city.paper() == 7; });
    EXPECT_EQ(game.text("TrickDialog/pnl_hero_back/lbl_paper_count"), "7");
    game.waitGone("BuyMultiGoodsDialog");
    tapUse(city, kFullGranaries);
    game.waitGone("TrickDialog");
    EXPECT_TRUE(toasted(tr("toast_message_use_trick_success")));
    const sandbox::Player afterCity = player();
    EXPECT_GT(afterCity.parts.troops.cityTricks.at(afterCity.city.cid).at(kFullGranaries), afterCity.now);
    EXPECT_EQ(owned(kPaper), 5);
    game.back();
    game.waitGone("BufferDialog");

    // A march of the player's, whose own hero gives the order: it arrives sooner.
    const auto marchEnd = [&] { return player().marches.front().work.end; };
    const std::int64_t before = marchEnd();
    game.tap("btn_troop");
    game.tap(game.wait("TroopInfoAttacksItem/btn_view"));
    game.tap(game.wait("TroopDetailPanel/panel_tricks/btn_strategy"));
    TrickDialog& troop = tricks();
    EXPECT_EQ(trickIds(troop), (std::vector<int>{kTurnBack, kSwiftFeet}));
    EXPECT_EQ(troop.hero()->hid, player().marches.front().hid);
    tapUse(troop, kSwiftFeet);
    game.waitGone("TrickDialog");
    EXPECT_LT(marchEnd(), before);
    EXPECT_EQ(owned(kPaper), 3);
    // The detail that stays open lists the stratagem, as "faster by" its strength, and shows the new arrival.
    game.waitUntil("the stratagem in the march's detail", [] {
        const Screen screen;
        return !screen.findAll("TroopDetailPanel/TroopTrickItem").empty();
    });
    EXPECT_EQ(game.text("TroopDetailPanel/panel_top/text_complete_time"),
              tr("main_troop_detail_txt_finishtime", TimeUtil::formatTimeSecondsToDataTime(marchEnd())));
    game.tap("TroopDetailPanel/TroopTrickItem");
    game.wait("TroopTrickDetailDialog/text_cooldown");
    EXPECT_EQ(game.text("TroopTrickDetailDialog/text_cooldown"), tr("troop_trick_txt_troop_speedup", "30"));
    game.tap("TroopTrickDetailDialog/btn_close");
    game.waitGone("TroopTrickDetailDialog");
    game.back();
    game.waitGone("TroopDetailDialog");
    game.back();
    game.waitGone("TroopInfoDialog");

    // A raider: the bots plunder the city now, and a stratagem slows the march and its alarm.
    game.sandbox().setSwitches({.botRaidSeconds = 60});
    const std::size_t hostiles = player().parts.troops.hostiles.size();
    game.sleep(65);
    game.waitUntil("a raid", [&] { return player().parts.troops.hostiles.size() > hostiles; });
    game.sandbox().setSwitches({});
    const sandbox::parts::troops::Hostile raid = player().parts.troops.hostiles.back();
    game.waitUntil("its alarm", [&] {
        const auto& alarms = writablePlayer().attackTroopList;
        return std::any_of(alarms.begin(), alarms.end(), [&](const auto& alarm) { return alarm.troopId == raid.id; });
    });
    game.tap("CityTopBar/btn_enemy");
    game.wait("MainEnemyInfoDialog/EnemyInfoTroopItem");
    game.sleep(0.6);
    const Screen list;
    const Widget* check = nullptr;
    for (const Screen::Item* item : list.findAll("EnemyInfoTroopItem")) {
        if (auto* row = dynamic_cast<EnemyInfoTroopItem*>(&*item->node)) {
            if (row->getData().enemyTroop.id == raid.id) check = row->find<Widget>("btn_check");
        }
    }
    ASSERT_NE(check, nullptr);
    game.tap(*check);
    game.tap(game.wait("EnemyInfoTroopsPanelDetailPage/img_back/btn_strategy"));
    TrickDialog& enemy = tricks();
    EXPECT_EQ(trickIds(enemy), (std::vector<int>{kCaltrops}));
    tapUse(enemy, kCaltrops);
    game.waitGone("TrickDialog");
    EXPECT_GT(player().parts.troops.hostiles.back().end, raid.end);
    EXPECT_EQ(owned(kPaper), 0);
    game.waitUntil("the alarm retimed", [&] {
        for (const auto& alarm : writablePlayer().attackTroopList) {
            if (alarm.troopId == raid.id) return alarm.endtime > raid.end;
        }
        return false;
    });
}

TEST_F(TricksJourneyTest, BuffsUsedOrBoughtAndUsedAndThoseThatMustWait) {
    game.sandbox().withPlayer([](sandbox::Player& each) {
        each.goods[kPeace] = 0;
        each.goods[kStarMedal] = 0;
        each.goods[kSilverMedal] = 2;
    });
    openBuffs();

    // The silver medal, owned, is used; the star medal must wait until its buff ends.
    openKindOf(kSilverMedal);
    game.tap(goodsButton(kSilverMedal, "btn_use"));
    game.waitUntil("the medal's buff", [&] { return player().parts.shop.medal == kSilverMedal; });
    EXPECT_EQ(owned(kSilverMedal), 1);
    game.waitUntil("its time left", [&] { return game.isShown("BufferDetailPanel/img_bar_back/lbl_bar_time"); });
    const int gems = player().user.money;
    game.tap(goodsButton(kStarMedal, "btn_buy"));
    game.waitUntil("the refusal", [&] { return toasted(tr("toast_cannot_use_medal_one")); });
    EXPECT_EQ(owned(kStarMedal), 0);
    EXPECT_EQ(player().parts.shop.medal, kSilverMedal);
    EXPECT_EQ(player().user.money, gems);
    game.tap("BufferDetailPanel/pnl_back/btn_back");
    game.sleep(1);

    // The peace, none owned, is bought and used at once; the next waits out its cool-down.
    openKindOf(kPeace);
    game.tap(goodsButton(kPeace, "btn_buy"));
    game.waitUntil("the shield", [&] { return player().user.state == 2; });
    EXPECT_LT(player().user.money, gems);
    EXPECT_EQ(owned(kPeace), 0);
    game.waitUntil("its time left", [&] { return game.isShown("BufferDetailPanel/img_bar_back/lbl_bar_time"); });
    const int afterPeace = player().user.money;
    game.back();
    game.waitGone("BufferDialog");
    openBuffs();
    openKindOf(kPeace);
    game.tap(goodsButton(kPeace, "btn_buy"));
    game.waitUntil("the cool-down", [&] { return toasted(tr("toast_item_cd_time")); });
    EXPECT_EQ(player().user.money, afterPeace);
}

}  // namespace
