#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/GameController.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "features/troops/march/MarchExtras.h"
#include "features/troops/march/StartTroopDialog.h"
#include "net/NetMessageController.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/ServerClock.h"

using namespace engine;
using marchRules::MarchError;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// (120, 105), some 87 tiles from the city at (34, 120).
constexpr int kTarget = 105'120;
constexpr int kMilitia = 1;
constexpr int kScout = 3;

class StartTroopDialogTest : public HandlerTest {
protected:
    StartTroopDialogTest() {
        writableKinds().cfgSoldiers.put({.carry = 20, .foodUse = 6, .name = "Militia", .sid = kMilitia, .speed = 200});
        writableKinds().cfgSoldiers.put({.carry = 5, .foodUse = 3, .name = "Scout", .sid = kScout, .speed = 600});
        Settings::kHideStartTroopTips.set(false);
    }

    StartTroopDialog* open(StartTroopOrder order) {
        routes::startTroop(kCityId, order, kTarget);
        advance(0.6f);
        return view().getDialog<StartTroopDialog>();
    }

    static std::string info(std::string_view buffs = "[]", int food = 100'000, int school = 1,
                            std::int64_t brand = 12) {
        return fmt::format(R"({{"soldierList": [{{"sid": 1, "count": 500}}, {{"sid": 3, "count": 40}}],
            "heroList": [{{"hid": 11, "name": "Edda", "level": 3, "state": 0}},
                         {{"hid": {}, "name": "Brand", "level": 9, "state": 0}},
                         {{"hid": 13, "name": "Oswin", "level": 20, "state": 2}}],
            "goodsList": [], "technics": [], "bufferList": {},
            "cityRes": {{"cid": {}, "food": {}, "wood": 999.7, "gold": 5000}},
            "groundBuildLevel": {}, "dakBuildLevel": 0}})",
                           brand, buffs, kCityId, food, school);
    }

    /// Lets the dialog recompute its figures.
    void settle() { advance(0.4f); }

    static ChooseSoldierItem* soldierRow(StartTroopDialog& dialog, int index) {
        return dynamic_cast<ChooseSoldierItem*>(dialog.soldierPanel()->list()->getCreatedWidgetAt(index));
    }
};

TEST_F(StartTroopDialogTest, AMonsterOnTheTargetTurnsTheOrderBeforeThePanelsAreFilled) {
    auto* dialog = open(StartTroopOrder::Plunder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Ground/getStartTroopInfo", "Ground/getStartTroopInfoByXY"));
    const float height = dialog->soldierPanel()->contentSize().height;
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 3, "hasMonster": true})");
    EXPECT_EQ(dialog->order(), StartTroopOrder::Monster);
    EXPECT_FLOAT_EQ(dialog->find<Widget>("pml_resource")->scale(), 0);
    EXPECT_FLOAT_EQ(dialog->soldierPanel()->contentSize().height, height + 180);
    // The hunt needs a hero, so the highest idle one is chosen; the one away is not offered.
    ASSERT_NE(dialog->heroPanel()->getSelectHero(), nullptr);
    EXPECT_EQ(dialog->heroPanel()->getSelectHero()->hid, 12);
    EXPECT_EQ(dialog->heroPanel()->heroes().size(), 2u);

    settle();
    soldierRow(*dialog, 0)->choice().type("50");
    settle();
    EXPECT_THAT(dialog->errors(), IsEmpty());
    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("Ground/startAttackMonster"));
    EXPECT_EQ(lastRequest["task"].asInt(), 100);
    EXPECT_EQ(lastRequest["hid"].asInt(), 12);
    EXPECT_EQ(lastRequest["takeSoldiers"].asString(), "1,1,50");
}

TEST_F(StartTroopDialogTest, AHeroIdBeyond32BitsMarchesOutWhole) {
    constexpr std::int64_t kWide = 8'589'934'604;  // 2^33 + 12
    auto* dialog = open(StartTroopOrder::Plunder);
    ASSERT_NE(dialog, nullptr);
    receive("Ground/getStartTroopInfo", info("[]", 100'000, 1, kWide));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 3})");
    ASSERT_NE(dialog->heroPanel()->getSelectHero(), nullptr);
    EXPECT_EQ(dialog->heroPanel()->getSelectHero()->hid, kWide);
    settle();
    soldierRow(*dialog, 0)->choice().type("50");
    settle();
    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(lastRequest["hid"].asInt64(), kWide);
}

TEST_F(StartTroopDialogTest, AScoutListsOnlyScoutsAndTypedCountsStopAtWhatTheCityHas) {
    auto* dialog = open(StartTroopOrder::Scout);
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1, "hasMonster": false})");
    receive("Ground/getStartTroopInfo", info());
    settle();
    ASSERT_EQ(dialog->soldierPanel()->soldiers().size(), 1u);
    EXPECT_EQ(dialog->soldierPanel()->soldiers().front().sid, kScout);
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::ScoutWithoutScouts, MarchError::NoSoldiers));
    forget();
    tapOn(dialog, "btn_start_troop");
    EXPECT_THAT(requests, IsEmpty());
    advance(0.6f);
    EXPECT_TRUE(dialog->errorPanel()->isEnabled());
    EXPECT_EQ(dialog->errorPanel()->find<Label>("img_back/lbl_msg")->text(), "Scouting needs at least one scout.");
    advance(2);
    EXPECT_FALSE(dialog->errorPanel()->isEnabled());
    // A hundred nines are the 40 scouts there are, not an overflow.
    soldierRow(*dialog, 0)->choice().type(std::string(100, '9'));
    settle();
    EXPECT_EQ(dialog->soldierPanel()->getChoseSoldierCountBySid(kScout), 40);
    EXPECT_THAT(dialog->errors(), IsEmpty());
    EXPECT_EQ(dialog->resourcePanel()->row(ResourceType::Wood)->choice().maximum(), 999);
}

TEST_F(StartTroopDialogTest, ARefusalOrASilenceGivesTheStartBackAndAGoneMonsterLeavesTheMap) {
    record<LogicTriggerEvent::MonsterKilled>();
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    ASSERT_THAT(dialog->errors(), IsEmpty());
    auto* start = dialog->find<Widget>("btn_start_troop");

    tapOn(dialog, "btn_start_troop");
    EXPECT_FALSE(start->isTouchEnabled());
    receive("Ground/startTroop", R"({"ret": 1047})");
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_THAT(events, Are<LogicTriggerEvent::MonsterKilled>());

    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("Ground/startTroop"));
    EXPECT_EQ(lastRequest["takeResouces"].asString(), "0,0,0,0,0");
    EXPECT_EQ(lastRequest["takeSoldiers"].asString(), "1,1,500");
    EXPECT_FALSE(start->isTouchEnabled());
    // What a time-out does to the waits, without twenty seconds of the wall clock.
    GameController::getInstance().messages().clearResponseEventListener();
    EXPECT_TRUE(start->isTouchEnabled()) << "after the time-out";
}

TEST_F(StartTroopDialogTest, AnExpiredTroopBuffNeitherRaisesTheLimitNorHidesTheWayToBuyOne) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive(
        "Ground/getStartTroopInfo",
        info(fmt::format(R"([{{"buftype": 24, "endtime": {}}}, {{"buftype": 5, "endtime": {}}}])", now - 10, now + 600),
             100'000, 0));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    EXPECT_EQ(dialog->buffs().capacity, 0);
    EXPECT_EQ(dialog->buffs().attack, 10);
    EXPECT_EQ(dialog->troopLimit(), 0) << "a school of level 0";
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::OverLimit));
    EXPECT_TRUE(dialog->find<Widget>("img_data_back/btn_add_ppl")->isTouchEnabled());
}

TEST_F(StartTroopDialogTest, AFoodPackEndsTheShortageAtOnceAndTheTipsTickHidesTheInfoButton) {
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo", info("[]", 10));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    ASSERT_THAT(dialog->errors(), ElementsAre(MarchError::ShortOfFood));

    // The march eats 8,730; a pack of 10 brings 10,000.
    EXPECT_EQ(dialog->marchFood(), 8730);
    tapOn(dialog, "img_data_back/btn_add_food");
    advance(0.6f);
    auto* food = view().getDialog<StartTroopAddFoodDialog>();
    ASSERT_NE(food, nullptr);
    receive("Goods/getResourcePackList",
            R"({"goodsList": [{"gid": 201, "subType": 2002, "count": 1, "value": 10, "name": "Sack"},
                              {"gid": 202, "subType": 2003, "count": 4}], "shopList": []})");
    ASSERT_EQ(food->packs().size(), 1u);
    forget();
    tapOn(food->list()->getCreatedWidgetAt(0), "btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    receive("Goods/useGoods", R"({"goods": {"gid": 201, "value": 10}})");
    EXPECT_FLOAT_EQ(food->food(), 10'010);
    EXPECT_THAT(dialog->errors(), IsEmpty()) << "without waiting for the next recomputation";

    food->hideDialog();
    advance(0.6f);
    tapOn(dialog, "btn_info");
    advance(0.6f);
    auto* tips = view().getDialog<StartTroopsTipsDialog>();
    ASSERT_NE(tips, nullptr);
    tips->find<CheckBox>("img_back/chk_not_show")->setSelected(true);
    tapOn(tips, "img_back/btn_close");
    EXPECT_FALSE(dialog->find<Widget>("btn_info")->isTouchEnabled());
    EXPECT_TRUE(Settings::kHideStartTroopTips.get());
}

}  // namespace

namespace {

TEST_F(StartTroopDialogTest, ABuffWithoutGoodsStillListsAndAUsedGoodRaisesTheLimitOfTheMarch) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo",
            info(R"([{"buftype": 24, "gid": 534, "endtime": 0}, {"buftype": 77, "gid": 999, "endtime": 0}])"));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    const int limit = dialog->troopLimit();

    auto* buffs = openChildDialog<StartTroopAddBufferPanel>(
        dialog, *dialog,
        std::vector<MemBuffer>{{.buftype = 24, .endtime = 0, .gid = 534}, {.buftype = 77, .endtime = 0, .gid = 999}},
        std::vector<MemGood>{{.gid = 534, .count = 2, .subType = 24}}, CityType::Player);
    advance(0.6f);
    EXPECT_EQ(buffs->info()->lineCount(), 0);
    buffs->showDetail(buffs->buffers().front());
    advance(0.6f);
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 534, "gid": 534, "oriPrice": 80}]})");
    forget();
    tapOn(buffs->detail()->list()->getCreatedWidgetAt(0), "btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    receive("Goods/useGoods", fmt::format(R"({{"goods": {{"gid": 534, "endtime": {}}}}})", now + 3600));
    EXPECT_EQ(buffs->buffers().front().endtime, now + 3600);
    EXPECT_EQ(buffs->info()->lineCount(), 1);
    settle();
    EXPECT_EQ(dialog->buffs().capacity, 20);
    EXPECT_EQ(dialog->troopLimit(), limit + limit / 5);
}

}  // namespace

namespace {

TEST_F(StartTroopDialogTest, ANewcomerIsWarnedBeforeAStrongFieldAndCancellingSendsNothing) {
    writablePlayer().user.state = UserState::NewcomerProtection;
    auto* dialog = open(StartTroopOrder::Plunder);
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 7})");
    settle();
    soldierRow(*dialog, 0)->choice().type("10");  // 10 militia are no match for a field of level 7
    settle();
    ASSERT_THAT(dialog->errors(), IsEmpty());

    forget();
    tapOn(dialog, "btn_start_troop");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty());

    tapOn(dialog, "btn_start_troop");
    advance(0.6f);
    tapOn(view().getDialog<CommonWarningDialog>(), "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Ground/startTroop"));
}

}  // namespace

namespace {

TEST_F(StartTroopDialogTest, AStartInTheMomentAfterAChangeChecksTheChangeFirst) {
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    forget();
    tapOn(dialog, "btn_start_troop");  // before the figures were first worked out
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::NoSoldiers));
}

}  // namespace
