#include <string>
#include <vector>

#include "app/Subscriber.h"
#include "data/DataManager.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "protocol/CrossBattle.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"
#include "ui/GameWidget.h"
#include "ui/ViewController.h"

namespace {

using Troop = sandbox::parts::crossBattle::Troop;

constexpr int kMarching = 0;
constexpr int kReturning = 1;
constexpr int kStationed = 4;

class CrossTroopsJourneyTest : public CityJourneyTest {
protected:
    /// The cross-server map's bottom bar holds the troops' rows; here they stand on the city, as the bar would hold
    /// them, before anything fills the store.
    void SetUp() override {
        CityJourneyTest::SetUp();
        GameWidget* panel = routes::createCrossTroopProgressPanel();
        ASSERT_TRUE(panel);
        panel->setPosition({60, 560});
        ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(panel, kOverTheCity);
    }

    std::vector<Troop> sandboxTroops() {
        std::vector<Troop> troops;
        game.sandbox().withPlayer([&](sandbox::Player& player) { troops = player.parts.crossBattle.troops; });
        return troops;
    }
    static bool rowSays(const std::string& text) {
        const Screen screen;
        return !screen.findAll("CrossBattleTroopProgressItem/text=" + text).empty();
    }
    void waitForState(std::size_t troop, int state) {
        game.waitUntil(
            "the troop's next leg", [&] { return sandboxTroops().at(troop).state == state; }, 120);
    }
    void stationNewTroop(int soldiers) {
        const DataManager& data = DataManager::getInstance();
        routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
        game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
        game.sleep(0.6);
        game.tap("CrossBattleStartTroopDialog/btn_start_troop");
        game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
        game.sleep(0.3);
        game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", std::to_string(soldiers));
        game.tap("CrossBattleStartTroopDialog/btn_start_troop");
        game.waitGone("CrossBattleStartTroopDialog");
    }

    static constexpr int kOverTheCity = 900;
};

TEST_F(CrossTroopsJourneyTest, ATroopIsStationedWithAHeroAndSoldiersOfTheCityAndItsRowCountsItToTheCamp) {
    const DataManager& data = DataManager::getInstance();
    routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    game.sleep(0.6);
    game.tap("CrossBattleStartTroopDialog/btn_change_city");
    game.tap("CrossBattleStartTroopChooseCityDialog/btn_choose");
    game.waitGone("CrossBattleStartTroopChooseCityDialog");
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    game.sleep(0.3);
    game.tap("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
    game.sleep(0.3);
    game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", "120");
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.waitGone("CrossBattleStartTroopDialog");

    const std::vector<Troop> troops = sandboxTroops();
    ASSERT_EQ(troops.size(), 2u) << "the developed start's troop and the new one";
    EXPECT_EQ(troops[1].state, kMarching);
    int sent = 0;
    for (const auto& [sid, count] : troops[1].soldiers) sent += count;
    EXPECT_EQ(sent, 120);

    game.waitUntil("two rows", [] {
        const Screen screen;
        return screen.findAll("CrossBattleTroopProgressItem/btn_view").size() == 2;
    });
    EXPECT_TRUE(rowSays("Marching"));
    waitForState(1, kStationed);
    game.waitUntil("the row of a troop at its camp", [] { return !rowSays("Marching"); });
}

TEST_F(CrossTroopsJourneyTest, AStrongPointsSlotIsTakenByTheTroopOfThePickerWhichFightsAndHoldsIt) {
    routes::showCrossStrongPoint({.name = "Ashen Keep", .cid = 12012, .type = 13, .troopCount = 4});
    game.wait("CrossBattleStrongPointInfoDialog/StrongPointTroopItem");
    game.sleep(0.6);
    game.tap("CrossBattleStrongPointInfoDialog/StrongPointTroopItem/btn_invade");
    game.wait("CrossServerStartTroopDialog/CrossServerStartTroopItemPanel");
    game.sleep(0.6);
    game.tap("CrossServerStartTroopDialog/btn_start_troop");
    game.waitGone("CrossServerStartTroopDialog");
    EXPECT_FALSE(game.isShown("CrossBattleStrongPointInfoDialog")) << "an accepted order closes every dialog";

    EXPECT_EQ(sandboxTroops().at(0).task, 4);
    EXPECT_EQ(sandboxTroops().at(0).targetcid, 12012);
    game.waitUntil("its row", [] { return rowSays("Marching"); });
    waitForState(0, 2);
    waitForState(0, kStationed);
    game.waitUntil("the row of a troop that holds the keep", [] { return rowSays("Stationed"); });

    routes::showCrossStrongPoint({.name = "Ashen Keep", .cid = 12012, .type = 13, .troopCount = 4});
    game.wait("CrossBattleStrongPointInfoDialog/StrongPointTroopItem/btn_check");
}

TEST_F(CrossTroopsJourneyTest, ATroopsRowShowsItsDetailTakesMoreSoldiersIsCalledBackAndSpedUp) {
    // As the cross-server map asks when it loads.
    sendRequest(VTProtocol::CrossBattle::GetAllTroopQueueRequest{});
    game.waitUntil("the row", [] { return rowSays("Stationed"); });
    game.tap("CrossBattleTroopProgressItem/btn_view");
    game.wait("CrossBattleTroopDetailDialog/CrossBattleTroopDetailArmyItem");
    game.sleep(0.6);
    auto& detail = game.find<CrossBattleTroopDetailDialog>("CrossBattleTroopDetailDialog");
    const auto shown = [&] {
        int total = 0;
        for (const auto& [kind, count] : detail.troop().soldiers) total += count;
        return total;
    };
    const int before = shown();

    game.tap("CrossBattleTroopDetailDialog/btn_add_soldier");
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
    game.sleep(0.6);
    EXPECT_FALSE(game.isShown("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem"));
    game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", "30");
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.waitGone("CrossBattleStartTroopDialog");
    int kept = 0;
    const std::vector<Troop> troops = sandboxTroops();
    for (const auto& [sid, count] : troops.at(0).soldiers) kept += count;
    EXPECT_EQ(kept, before + 30);
    EXPECT_EQ(shown(), before + 30) << "the detail adds what arrived";

    // Called back from the strong point it holds, the troop is on its way to its camp.
    game.sandbox().withPlayer([&](sandbox::Player& player) { player.parts.crossBattle.troops.at(0).cid = 12012; });
    game.tap("CrossBattleTroopDetailDialog/btn_back");
    game.waitGone("CrossBattleTroopDetailDialog");
    EXPECT_EQ(sandboxTroops().at(0).state, kReturning);
    game.waitUntil("the row of a returning troop", [] { return rowSays("Returning"); });
    const auto end = sandboxTroops().at(0).end;

    game.tap("CrossBattleTroopProgressItem/btn_speedup");
    game.wait("ProgressBoostDialog");
    game.sleep(0.6);
    game.tap("ProgressBoostDialog/btn_use");
    game.waitUntil("a speed-up", [&] { return sandboxTroops().at(0).end < end; });
}

}  // namespace
