#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/troops/school/WoundedPanel.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

class SchoolJourneyTest : public CityJourneyTest {
protected:
    static WoundedPanel* tab() {
        auto* window = ViewController::getInstance().getDialog<FeatureTabsDialog>();
        return window ? dynamic_cast<WoundedPanel*>(window->featureTab()) : nullptr;
    }

    void openSchool() {
        const MemBuilding* school = writableCity().getFirstBuildingInCity(BuildingKind::SchoolField);
        ASSERT_NE(school, nullptr);
        // The developed start has soldiers to heal and to call back, so the school opens where they wait.
        routes::showBuildingWindow(school->id);
        game.wait("WoundedPanel/btn_wounded");
    }

    int held(bool wounded, int sid) {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            const auto& list = wounded ? player.parts.troops.wounded : player.parts.troops.escaped;
            const auto at = list.find(sid);
            count = at == list.end() ? 0 : at->second;
        });
        return count;
    }

    int soldiers(int sid) {
        int count = 0;
        game.sandbox().withPlayer([&](sandbox::Player& player) { count = player.city.soldiers[sid]; });
        return count;
    }

    /// The list makes its rows as it draws.
    void waitForAllRows(const WoundedChooseSoldierPanel& panel) {
        game.waitUntil("every row", [&] { return panel.items().size() == panel.records().size(); });
    }
};

TEST_F(SchoolJourneyTest, HealForResourcesAndForGoldThenDismissByTypingTheWord) {
    openSchool();
    game.wait("WoundedSoldierTabPage/WoundedChooseSoldierPanel/WoundedChooseSoldierItem");
    auto* page = dynamic_cast<WoundedSoldierTabPage*>(tab()->page());
    ASSERT_NE(page, nullptr);

    // Only the first kind: the others' bars to nothing.
    // The rows go with the reload that the healing brings: keep what is needed of them.
    waitForAllRows(*page->choosePanel());
    const auto items = page->choosePanel()->items();
    ASSERT_GE(items.size(), 3u);
    const std::size_t kinds = items.size();
    const int first = items[0]->soldier().sid;
    const int all = held(true, first);
    for (std::size_t i = 1; i < kinds; ++i) items[i]->choosePercent(0);
    game.tap("WoundedSoldierTabPage/pnl_btns/btn_cure");
    game.waitUntil("the healing queue", [&] { return held(true, first) == 0; });
    game.waitUntil("the page reloaded", [&] {
        auto* now = dynamic_cast<WoundedSoldierTabPage*>(tab()->page());
        return now && now->choosePanel() && now->choosePanel()->items().size() == kinds - 1;
    });
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        EXPECT_TRUE(std::any_of(player.city.orders.begin(), player.city.orders.end(), [&](const sandbox::Order& order) {
            return order.kind == sandbox::QueueKind::Healing && order.subject == first && order.count == all;
        }));
    });

    // Gold heals the next kind at once.
    page = dynamic_cast<WoundedSoldierTabPage*>(tab()->page());
    waitForAllRows(*page->choosePanel());
    const int second = page->choosePanel()->items()[0]->soldier().sid;
    const int before = soldiers(second);
    const int healed = held(true, second);
    for (std::size_t i = 1; i < page->choosePanel()->items().size(); ++i)
        page->choosePanel()->items()[i]->choosePercent(0);
    const int money = writablePlayer().user.money;
    game.tap("WoundedSoldierTabPage/pnl_btns/btn_cure_gold");
    game.waitUntil("the soldiers healed", [&] { return soldiers(second) == before + healed; });
    game.waitUntil("the gold spent", [&] { return writablePlayer().user.money < money; });

    // Dismissing the rest needs the word.
    waitForAllRows(*page->choosePanel());
    ASSERT_FALSE(page->choosePanel()->items().empty());
    const int third = page->choosePanel()->items().back()->soldier().sid;
    game.tap("WoundedSoldierTabPage/pnl_btns/btn_dismiss");
    game.wait("DiscardCityWarningDialog/img_back/btn_ok");
    game.tap("DiscardCityWarningDialog/img_back/btn_ok");
    game.sleep(1);
    EXPECT_GT(held(true, third), 0) << "nothing goes without the word";
    game.fill("DiscardCityWarningDialog/img_back/img_edit_back/pnl_edit/EditText", "delete");
    game.tap("DiscardCityWarningDialog/img_back/btn_ok");
    game.waitUntil("the wounded dismissed", [&] { return held(true, third) == 0; });
}

TEST_F(SchoolJourneyTest, CallBackTheFledStopAndFinishByGold) {
    openSchool();
    game.tap("WoundedPanel/btn_escaped");
    // The developed city is calling soldiers back already: stop it, and they are fled again.
    game.wait("EscapedSoldierTabPage/pnl_queen/btn_stop");
    const int fled = held(false, 2);
    game.tap("EscapedSoldierTabPage/pnl_queen/btn_stop");
    game.tap(game.wait("CommonWarningDialog/img_back/btn_ok"));
    game.wait("EscapedSoldierTabPage/pnl_btns/btn_cure");
    EXPECT_GT(held(false, 2), fled);

    // Call back the first kind, as the page still counts them, then finish it by gold: they are home.
    game.wait("EscapedSoldierTabPage/WoundedChooseSoldierPanel/WoundedChooseSoldierItem");
    auto* page = dynamic_cast<EscapedSoldierTabPage*>(tab()->page());
    ASSERT_NE(page, nullptr);
    waitForAllRows(*page->choosePanel());
    const auto items = page->choosePanel()->items();
    ASSERT_GE(items.size(), 2u);
    const int sid = items[0]->soldier().sid;
    const int chosen = items[0]->chosen();
    const int before = held(false, sid);
    const int home = soldiers(sid);
    for (std::size_t i = 1; i < items.size(); ++i) items[i]->choosePercent(0);
    game.tap("EscapedSoldierTabPage/pnl_btns/btn_cure");
    game.wait("EscapedSoldierTabPage/pnl_queen/btn_cure_gold");
    EXPECT_EQ(held(false, sid), before - chosen);
    const int money = writablePlayer().user.money;
    game.tap("EscapedSoldierTabPage/pnl_queen/btn_cure_gold");
    game.waitUntil("the recall finished", [&] { return soldiers(sid) == home + chosen; });
    game.wait("EscapedSoldierTabPage/pnl_btns/btn_cure");
    EXPECT_LT(writablePlayer().user.money, money);
}

TEST_F(SchoolJourneyTest, TheSchoolOpensOnItsWoundedAfterItsQueuesHaveEnded) {
    // The developed start's healing ends after 12 minutes and its recall after 18: in between, fled soldiers are on
    // their way and no wounded are being healed, yet wounded still wait.
    game.sleep(15 * 60);
    game.launchAndLogIn();
    openSchool();
    game.wait("WoundedSoldierTabPage/WoundedChooseSoldierPanel/WoundedChooseSoldierItem");
    EXPECT_NE(dynamic_cast<WoundedSoldierTabPage*>(tab()->page()), nullptr);
}

}  // namespace
