#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/DataManager.h"
#include "features/city/windows/BarrackDialog.h"
#include "features/troops/DraftArmyDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;
using journeys::placeOfBuilding;
using journeys::tapPlace;

namespace {

class BarracksJourneyTest : public CityJourneyTest {
protected:
    BarrackDialog* window() { return ViewController::getInstance().getDialog<BarrackDialog>(); }

    int owned(int sid) {
        for (const MemBarrackArmy& army : window()->armies()) {
            if (army.sid == sid) return army.count;
        }
        return -1;
    }

    int waiting() {
        const auto& queues = window()->draftQueues();
        return static_cast<int>(
            std::count_if(queues.begin(), queues.end(), [](const MemBarrackQueue& queue) { return queue.state == 0; }));
    }

    /// The first soldier's draft dialog, from its detail, which stays open over the draft tab.
    DraftArmyDialog& openDraft() {
        if (!game.isShown("ArmyDetailDialog/btn_train")) {
            game.tap("BarrackDialog/btn_tab_2");
            game.tap(game.wait("DraftPanel/ArmyItem/img_check_lock"));
        }
        game.tap(game.wait("ArmyDetailDialog/btn_train"));
        game.wait("DraftArmyDialog/btn_build");
        game.sleep(0.6);
        return *ViewController::getInstance().getDialog<DraftArmyDialog>();
    }
};

TEST_F(BarracksJourneyTest, TrainWaitSpeedUpCancelAndFinishAtOnceAlsoByGold) {
    const MemBuilding* barracks = data().getFirstBuildingInCity(BuildingKind::Barrack);
    ASSERT_NE(barracks, nullptr);
    routes::loadGround(CitySceneType::InCity);
    game.sleep(1);
    tapPlace(game, placeOfBuilding(game, barracks->id));
    game.wait("BarrackDialog/DraftPanel/ArmyItem");

    // Train ten: the window turns to its queue, where the running queue counts down.
    const int queuesBefore = static_cast<int>(window()->draftQueues().size());
    DraftArmyDialog& draft = openDraft();
    EXPECT_EQ(draft.count(), 10);
    game.tap("DraftArmyDialog/btn_build");
    game.waitUntil("the new queue", [&] { return window()->draftQueues().size() == queuesBefore + 1u; });
    game.waitGone("DraftArmyDialog");
    EXPECT_EQ(window()->currentPanel(), BarrackDialog::Panel::Queue);
    const std::string before = game.text("QueuePanel/pnl_building_pos/QueueItem/lbl_time");
    game.sleep(2);
    EXPECT_NE(game.text("QueuePanel/pnl_building_pos/QueueItem/lbl_time"), before);

    // Speed it up: the queue's own speed-up dialog.
    game.tap("QueuePanel/pnl_building_pos/QueueItem/btn_boost");
    game.tap(game.wait("ProgressBoostDialog/btn_close"));
    game.waitGone("ProgressBoostDialog");

    // Cancel a waiting queue.
    const int waitingBefore = waiting();
    ASSERT_GT(waitingBefore, 0);
    game.tap("QueuePanel/list_back/QueueItem/btn_cancel");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitUntil("the cancelled queue", [&] { return waiting() == waitingBefore - 1; });

    // Train at once: the soldiers are there.
    const int sid = window()->armies().front().sid;
    const int ownedBefore = owned(sid);
    openDraft();
    game.tap("DraftArmyDialog/btn_build_now");
    game.waitUntil("the soldiers trained at once", [&] { return owned(sid) == ownedBefore + 10; });

    // Short of food, gold buys it: the question over 1,000 gold, ticked never to come again.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock.food = 0; });
    Subscriber sync;
    sync.request(VTProtocol::City::SynchCityResourceRequest{.cityId = data().getCurrentCityId()}, [] {});
    game.step(2);
    Settings::kNeverShowDraftWarning.set(false);
    DraftArmyDialog& dear = openDraft();
    for (int press = 0; press < 10; ++press) game.tap("DraftArmyDialog/btn_add");
    game.sleep(0.6);
    ASSERT_GE(dear.nowGold(), 1000);
    ASSERT_TRUE(dear.isLackRes());
    const int count = dear.count();
    const int moneyBefore = data().user.money;
    game.tap("DraftArmyDialog/btn_build_now");
    game.tap(game.wait("DraftGoldWarningDialog/chk_never_show"));
    game.tap("DraftGoldWarningDialog/btn_ok");
    game.waitUntil("the soldiers bought", [&] { return owned(sid) == ownedBefore + 10 + count; });
    EXPECT_LT(data().user.money, moneyBefore);
    game.waitGone("DraftGoldWarningDialog");
    EXPECT_TRUE(Settings::kNeverShowDraftWarning.get());
}

}  // namespace
