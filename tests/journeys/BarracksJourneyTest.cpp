/*
 * Plays the barracks window, and at the end the wall's, by touch, and checks each order in the
 * client's own lists. Every test begins with tapBarracks, because window(), owned() and waiting()
 * read through the open BarrackDialog. An order is a tap followed by a wait until those lists show
 * the change, so the counts that a check compares with are read before the tap. Where a test needs
 * a shortage, it changes the sandbox's player directly and then asks for the city's resources
 * again.
 */
#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/city/windows/BarrackDialog.h"
#include "features/city/windows/WallDialog.h"
#include "features/troops/DraftArmyDialog.h"
#include "features/troops/VipDraftDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/City.h"
#include "routes/City.h"
#include "sandbox/game/Economy.h"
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

    // Looks the soldier up among the window's rows. -1 means that there is no row for that sid,
    // which keeps it apart from a row whose count has fallen to 0.
    int owned(int sid) {
        for (const MemBarrackArmy& army : window()->armies()) {
            if (army.sid == sid) return army.count;
        }
        return -1;
    }

    // Counts the queues in state 0, so the running one does not enter the count and a cancelled
    // order shows as exactly one less.
    int waiting() {
        const auto& queues = window()->draftQueues();
        return static_cast<int>(
            std::count_if(queues.begin(), queues.end(), [](const MemBarrackQueue& queue) { return queue.state == 0; }));
    }

    /// Taps the first barracks in the city, whose window opens on its soldiers.
    const MemBuilding* tapBarracks() {
        const MemBuilding* barracks = writableCity().getFirstBuildingInCity(BuildingKind::Barrack);
        // The null goes back to the caller, which asserts on it: gtest's ASSERT macros need a
        // function that returns void, and this one returns the building.
        if (!barracks) return nullptr;
        routes::loadGround(CitySceneType::InCity);
        game.sleep(1);
        tapPlace(game, placeOfBuilding(game, barracks->id));
        game.wait("BarrackDialog/DraftPanel/ArmyItem");
        return barracks;
    }

    /// The first soldier's draft dialog, from its detail, which stays open over the draft tab.
    DraftArmyDialog& openDraft() {
        // The detail may still be open from an earlier draft, and then its button serves again.
        // Otherwise the draft tab is tapped first, since a finished order can have left the window
        // on its queue tab.
        if (!game.isShown("ArmyDetailDialog/btn_train")) {
            game.tap("BarrackDialog/btn_tab_2");
            game.tap(game.wait("DraftPanel/ArmyItem/img_check_lock"));
        }
        game.tap(game.wait("ArmyDetailDialog/btn_train"));
        game.wait("DraftArmyDialogWithAdd/btn_build");
        game.sleep(0.6);
        // This refers to the open dialog itself, so read what you need from it before the tap that
        // sends the order and closes it.
        return *ViewController::getInstance().getDialog<DraftArmyDialog>();
    }
};

TEST_F(BarracksJourneyTest, TrainWaitSpeedUpCancelAndFinishAtOnceAlsoByGold) {
    const MemBuilding* barracks = tapBarracks();
    ASSERT_NE(barracks, nullptr);

    // Train ten: the window turns to its queue, where the running queue counts down.
    const int queuesBefore = static_cast<int>(window()->draftQueues().size());
    DraftArmyDialog& draft = openDraft();
    EXPECT_EQ(draft.count(), 10);
    game.tap("DraftArmyDialogWithAdd/btn_build");
    // The lambda asks for the window's queues on every poll. The 1u makes the sum unsigned, like
    // size(), so no signed value is compared with an unsigned one.
    game.waitUntil("the new queue", [&] { return window()->draftQueues().size() == queuesBefore + 1u; });
    game.waitGone("DraftArmyDialogWithAdd");
    EXPECT_EQ(window()->currentPanel(), BarrackDialog::Panel::Queue);
    // The label is read twice, two seconds apart. The check asks only that the text has changed,
    // not by how much.
    const std::string before = game.text("QueuePanel/pnl_building_pos/QueueItem/lbl_time");
    game.sleep(2);
    EXPECT_NE(game.text("QueuePanel/pnl_building_pos/QueueItem/lbl_time"), before);

    // Speed it up: the queue's own speed-up dialog.
    game.tap("QueuePanel/pnl_building_pos/QueueItem/btn_boost");
    game.tap(game.wait("ProgressBoostDialog/btn_close"));
    game.waitGone("ProgressBoostDialog");

    // Cancel a waiting queue.
    const int waitingBefore = waiting();
    // Without a waiting queue there would be no row to cancel, so the test stops here instead of
    // failing on the tap. The running queue stands under pnl_building_pos, the waiting ones under
    // list_back.
    ASSERT_GT(waitingBefore, 0);
    game.tap("QueuePanel/list_back/QueueItem/btn_cancel");
    game.tap("CommonWarningDialog/btn_ok");
    game.waitUntil("the cancelled queue", [&] { return waiting() == waitingBefore - 1; });

    // Train at once: the soldiers are there.
    const int sid = window()->armies().front().sid;
    // The baseline for both purchases below. With 40 soldiers owned, the first order must bring
    // 50, and a second one of 110 must bring 160.
    const int ownedBefore = owned(sid);
    openDraft();
    game.tap("DraftArmyDialogWithAdd/btn_build_now");
    game.waitUntil("the soldiers trained at once", [&] { return owned(sid) == ownedBefore + 10; });

    // Short of food, gold buys it: the question over 1,000 gold, ticked never to come again.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.city.stock.food = 0; });
    // The food was emptied in the sandbox, which the client has not heard of. This request fetches
    // the city's resources before the draft opens, and its callback is empty because the test
    // needs nothing but the refreshed store.
    Subscriber sync;
    sync.request(VTProtocol::City::SynchCityResourceRequest{.cityId = writableCity().getCurrentCityId()}, [] {});
    game.step(2);
    // The setting is put back first, since a ticked box from before would keep the question away.
    // The last line of the test checks that the tick has set it again.
    Settings::kNeverShowDraftWarning.set(false);
    DraftArmyDialog& dear = openDraft();
    for (int press = 0; press < 10; ++press) game.tap("DraftArmyDialogWithAdd/btn_add");
    game.sleep(0.6);
    // Both conditions are asserted before the tap: a cheaper order or a full store would not lead
    // to the question, and the test would wait for a box that does not come.
    ASSERT_GE(dear.nowGold(), 1000);
    ASSERT_TRUE(dear.isLackRes());
    // Copied while the draft is open, because the wait below still needs the number after the
    // dialog has gone. It is read from the dialog, not worked out from the ten presses.
    const int count = dear.count();
    const int moneyBefore = writablePlayer().user.money;
    game.tap("DraftArmyDialogWithAdd/btn_build_now");
    game.tap(game.wait("BarrackDraftGoldWarningDialog/chk_never_show"));
    game.tap("BarrackDraftGoldWarningDialog/btn_ok");
    game.waitUntil("the soldiers bought", [&] { return owned(sid) == ownedBefore + 10 + count; });
    EXPECT_LT(writablePlayer().user.money, moneyBefore);
    game.waitGone("BarrackDraftGoldWarningDialog");
    EXPECT_TRUE(Settings::kNeverShowDraftWarning.get());
}

TEST_F(BarracksJourneyTest, AddPeopleDissolveTrainInAllBarracksRaiseDefencesAndStepOn) {
    const MemBuilding* barracks = tapBarracks();
    ASSERT_NE(barracks, nullptr);

    // Short of people: a good brings them, and the draft can go ahead.
    // Five idle people, fewer than ten soldiers need.
    game.sandbox().withPlayer(
        [](sandbox::Player& player) { player.city.people -= sandbox::idlePeople(player.city) - 5; });
    // If 30 people were idle, 25 have just been taken away and 5 remain. The client learns of it
    // through this request, so it has to come before the draft is opened.
    Subscriber sync;
    sync.request(VTProtocol::City::SynchCityResourceRequest{.cityId = writableCity().getCurrentCityId()}, [] {});
    game.step(2);
    openDraft();
    // The two buttons mirror each other: short of people, the one that adds them is bright and the
    // one that trains is dull.
    EXPECT_TRUE(game.find<Widget>("DraftArmyDialogWithAdd/btn_add_idle").isBright());
    EXPECT_FALSE(game.find<Widget>("DraftArmyDialogWithAdd/btn_build").isBright());
    // Read after the refresh, so the rise awaited below comes from the good and not from the
    // change made in the sandbox.
    const int peopleBefore = writableCity().cityResource.people;
    game.tap("DraftArmyDialogWithAdd/btn_add_idle");
    game.tap(game.wait("AddDraftPopulationGoodItem/btn_use"));
    game.waitGone("AddDraftPopulationDialog");
    game.waitUntil("the new people", [&] { return writableCity().cityResource.people > peopleBefore; });
    game.sleep(1);
    EXPECT_TRUE(game.find<Widget>("DraftArmyDialogWithAdd/btn_build").isBright());
    // Only the draft is closed. The soldier's detail beneath it stays, and its dissolve button is
    // tapped next.
    game.tap("DraftArmyDialogWithAdd/btn_close");
    game.waitGone("DraftArmyDialogWithAdd");

    // Dismiss them all: the detail closes with the fresh tab.
    const int sid = window()->armies().front().sid;
    const int ownedBefore = owned(sid);
    game.tap("ArmyDetailDialog/btn_dissolve");
    game.tap(game.wait("DissolveArmyDialog/btn_add"));
    game.tap("DissolveArmyDialog/btn_dissolve");
    game.tap(game.wait("CommonWarningDialog/btn_ok"));
    // Waits for 0, not for -1: the soldier's row has to stay in the list with nothing left in it.
    game.waitUntil("the soldiers gone", [&] { return owned(sid) == 0; });
    // Had there been no soldiers to begin with, the wait above would have been met without any
    // dismissal.
    EXPECT_GT(ownedBefore, 0);
    game.waitGone("ArmyDetailDialog");

    // With the VIP right, one order trains in every barracks that can.
    const auto queuesInAll = [&] {
        // Adds up the used queues of all the barracks listed in the first soldier's row. Barracks
        // using 2, 1 and 0 queues give 3, and a batch over three of them must bring at least 6.
        int used = 0;
        for (const MemBarrackArmyBuildingInfo& one : window()->armies().front().armyBuildings) used += one.usedQueue;
        return used;
    };
    const int queuesBefore = queuesInAll();
    game.tap(game.wait("DraftPanel/ArmyItem/img_check_lock"));
    game.tap(game.wait("ArmyDetailDialog/btn_train_vip"));
    game.wait("VipDraftDialog/btn_build");
    game.sleep(0.6);
    const auto& batch = *ViewController::getInstance().getDialog<VipDraftDialog>();
    // The plan is read before the order is sent, and its minimum of three is the same three that
    // the wait below adds to the queues.
    EXPECT_GE(batch.plan().size(), 3u) << "spread over three barracks or more";
    game.tap("VipDraftDialog/btn_build");
    game.waitUntil("the queues of the batch", [&] { return queuesInAll() >= queuesBefore + 3; });

    // Step on to the next barracks: its draft tab, and its own count.
    game.tap("BarrackDialog/btn_next");
    game.waitUntil("the next barracks", [&] { return window()->buildingId() != barracks->id; });
    EXPECT_EQ(window()->currentPanel(), BarrackDialog::Panel::Build);
    // Only the position before the slash is compared, so the test does not depend on how many
    // barracks the city has.
    EXPECT_EQ(game.text("BarrackDialog/lbl_count").substr(0, 2), "2/");
    game.tap("BarrackDialog/btn_pre");
    game.waitUntil("the first barracks again", [&] { return window()->buildingId() == barracks->id; });

    // The wall raises defences from the same tabs, and its queue tab shows the new order.
    game.back();
    game.waitGone("BarrackDialog");
    const MemBuilding* wall = writableCity().getFirstBuildingInCity(BuildingKind::Wall);
    ASSERT_NE(wall, nullptr);
    // The wall is opened by its route, without a touch on the ground. From here on the draft's
    // path is DraftArmyDialog, where the barracks had DraftArmyDialogWithAdd.
    routes::showBuildingWindow(wall->id);
    game.tap(game.wait("WallDialog/DraftPanel/ArmyItem/img_check_lock"));
    game.tap(game.wait("ArmyDetailDialog/btn_train"));
    game.wait("DraftArmyDialog/btn_build");
    game.sleep(0.6);
    auto* walls = ViewController::getInstance().getDialog<WallDialog>();
    // Counted while the draft is still open over the wall's window, so that the new order is the
    // one queue more.
    const std::size_t defenceQueues = walls->draftQueues().size();
    game.tap("DraftArmyDialog/btn_build");
    game.waitUntil("the defences' queue", [&] { return walls->draftQueues().size() == defenceQueues + 1; });
    EXPECT_EQ(walls->currentPanel(), WallDialog::Panel::Queue);
    game.wait("WallDialog/QueuePanel/QueueItem");
}

}  // namespace
