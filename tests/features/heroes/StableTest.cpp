/*
 * Exercises the stable's horse screens in two layers. The first tests call the horseRules
 * functions directly with tables of cases. The later ones put a panel or dialog on screen, look at
 * the recorded request names, feed a JSON answer through receive, move time with advance, and read
 * back texts, visibility, sizes and touch states. Those steps depend on their order, since the
 * cells and slots are filled from the answer and forget clears the request log between checks.
 * Shared state lives in the player and city stores, HorseDataManager, the server clock and the
 * saved settings.
 */
#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "app/settings/Settings.h"
#include "data/EquipmentUtil.h"
#include "data/HorseDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/stable/HorseChoice.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/heroes/stable/HorseList.h"
#include "features/heroes/stable/HorseRules.h"
#include "features/heroes/stable/HorseTraining.h"
#include "features/heroes/stable/StableDialog.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The id of the building inside the city, which the routes and panels take. The kind is given
// separately as BuildingKind::Stable, so the bid of 16 in the answers is a different field with
// the same number.
constexpr int kStable = 16;

// Builds a horse from the four fields the rule cases vary. The aid, name and hid keep their
// defaults, so a test that needs an identity, a label or a rider must set them itself.
MemUserArmorInfo horse(int colour, int quality, int growth, int state = 0) {
    return {.type = colour, .quality = quality, .growthValue = growth, .state = state};
}

// The cap is 10, or 11 at quality 3. Evolving takes a horse at its cap and a colour below 5, so
// colour 3 at growth 10 evolves with quality 2 but not with quality 3. Breaking down starts at
// colour 3 and is refused to a horse in training.
TEST(HorseRulesTest, GrowthEvolvingAndBreakingDownFollowColourQualityAndState) {
    struct Case {
        MemUserArmorInfo horse;
        int cap;
        bool evolves;
        bool breaks;
        bool quality;
    };
    const Case kCases[] = {
        {horse(2, 2, 10), 10, true, false, true},     // at its cap; green is too plain to break down
        {horse(3, 3, 10), 11, false, true, true},     // the best quality grows one step further
        {horse(5, 3, 11), 11, false, true, true},     // orange evolves no further
        {horse(3, 1, 4, 1), 10, false, false, true},  // in training
        {horse(1, 0, 10), 10, true, false, false},    // white shows no quality
        {horse(4, 7, 2), 10, false, true, false},     // a quality the client does not know
    };
    // The checks use EXPECT, so a wrong row does not hide the rows after it.
    for (const Case& each : kCases) {
        EXPECT_EQ(horseRules::growthCap(each.horse), each.cap);
        EXPECT_EQ(horseRules::canEvolve(each.horse), each.evolves);
        EXPECT_EQ(horseRules::canBreakDown(each.horse), each.breaks);
        EXPECT_EQ(horseRules::showsQuality(each.horse), each.quality);
    }
}

// Both grids take the full rows of four plus two more, with a least of five rows for the list and
// three for the choice. For 16 horses that is 16 / 4 + 2 = 6 rows, or 24 cells, while 15 horses
// give 3 + 2 = 5 rows, or 20.
TEST(HorseRulesTest, GridsKeepWholeRowsAboveTheirLeast) {
    constexpr std::tuple<int, int> kList[] = {{0, 20}, {15, 20}, {16, 24}, {19, 24}, {20, 28}};
    for (const auto& [horses, cells] : kList) EXPECT_EQ(horseRules::listCells(horses), cells) << horses;
    constexpr std::tuple<int, int> kChoice[] = {{0, 12}, {7, 12}, {8, 16}, {11, 16}, {12, 20}};
    for (const auto& [horses, cells] : kChoice) EXPECT_EQ(horseRules::choiceCells(horses), cells) << horses;
    // A cell is 162 high: 20 cells are 5 rows, 5 * 162 = 810, which exceeds the visible 626.
    EXPECT_EQ(horseRules::gridHeight(20, 626), 810);
    EXPECT_EQ(horseRules::gridHeight(12, 480), 486);
    // Index 5 is column 1 of row 1. Heights are measured from the bottom, so y is the grid height
    // less two rows: 810 - 2 * 162 = 486.
    EXPECT_EQ(horseRules::cellPosition(5, 810), Vec2(162, 486));
}

// The text is a run of slot and aid pairs, each number followed by a comma, and -1 stands for an
// empty slot, which is left out when writing.
TEST(HorseRulesTest, RememberedSlotsReadBackAndIgnoreWhatNamesNoSlot) {
    EXPECT_EQ(horseRules::encodeSlots({123, 456}), "0,123,1,456,");
    EXPECT_EQ(horseRules::encodeSlots({-1, 456}), "1,456,");
    EXPECT_EQ(horseRules::encodeSlots({-1, -1}), "");
    EXPECT_EQ(horseRules::decodeSlots("0,123,1,456,"), (horseRules::SlotAids{123, 456}));
    // Read as pairs, 2 and 9 name a slot beyond the two there are, x and 4 name no number, and 1
    // and 77 fill the second slot. A bad pair is skipped without shifting the ones after it.
    EXPECT_EQ(horseRules::decodeSlots("2,9,x,4,1,77,"), (horseRules::SlotAids{-1, 77}));
    EXPECT_EQ(horseRules::decodeSlots(""), (horseRules::SlotAids{-1, -1}));
}

// The arguments are start, end and now. An end at or before the start gives 100 whatever the time,
// which also avoids dividing by zero, and a time before the start gives 0 instead of a negative
// share.
TEST(HorseRulesTest, ATrainingWithoutLengthIsDoneAndLongTimesDoNotOverflow) {
    EXPECT_EQ(horseRules::progressPercent(100, 100, 50), 100);
    EXPECT_EQ(horseRules::progressPercent(100, 90, 95), 100);
    EXPECT_EQ(horseRules::progressPercent(0, 200, 50), 25);
    // These times do not fit a signed 32-bit integer, and multiplying by 100 before the division
    // makes the numbers larger still, so the sum has to be done in 64 bits.
    EXPECT_EQ(horseRules::progressPercent(0, 4'000'000'000, 3'000'000'000), 75);
    EXPECT_EQ(horseRules::progressPercent(100, 200, 50), 0);
}

// Gives each test a player with the horse features switched on and a city that owns one stable,
// plus helpers that write server answers.
class StableTest : public HandlerTest {
protected:
    StableTest() {
        // With this flag at 0 the training tab stays locked and the detail falls back to its plain
        // form. Tests that need those cases clear it themselves.
        writablePlayer().horseUI = 1;
        // Level 7 lies below 10, where the second training slot opens, so that slot starts out
        // closed.
        writableCity().addBuilding(
            {.bid = BuildingKind::Stable, .cid = kCityId, .id = kStable, .level = 7, .inner = 1, .x = 6});
    }

    // A locked tab still takes taps and answers with a toast, so its touch state would not reveal
    // the lock. The press effect does.
    static bool locked(StableDialog& stable, int tab) {
        return !stable.tabGroup()->getButtonAt(tab)->isPressEffectEnabled();
    }

    // Mind the order of the defaults: the rider's hid comes before the state, so a lone fourth
    // argument of 9 puts a hero on the horse. The cfgId follows the colour, 126 for colour 2 and
    // 136 for colour 3. Quality is fixed at 1, hence a cap of 10. The name goes in unescaped, so
    // it must not contain quotes or backslashes.
    static std::string horseJson(int aid, int colour, int growth, std::int64_t hid = 0, int state = 0,
                                 std::string_view name = "Bay") {
        return fmt::format(R"({{"aid": {}, "cfgId": {}, "name": "{}", "part": 6, "type": {}, "quality": 1,
                               "growthValue": {}, "hid": {}, "state": {}, "attribute": "9,12",
                               "soldiers": "1,2,3,4,5,6,7,8,9,10,11,12"}})",
                           aid, 100 + colour * 10 + 6, name, colour, growth, hid, state);
    }

    // An empty vector yields an empty armorList, which is how the cases with no horses are sent.
    static std::string list(const std::vector<std::string>& horses) {
        return fmt::format(R"({{"armorList": [{}]}})", fmt::join(horses, ","));
    }
};

TEST_F(StableTest, TheHorseListFillsItsGridAndMarksOnlyTheNewHorsesAfterAnEvolve) {
    auto* panel = addWidget<StableHorseInfoPanel>();
    panel->prepareShow(kStable);
    EXPECT_THAT(requests, ElementsAre("Armor/getUserHorseList"));
    std::vector<std::string> horses;
    // Growth is aid % 11, so horse 3 has 3 and horse 10 has 10, its cap. The 9 given to the first
    // horse is its hid, not a state.
    for (int aid = 1; aid <= 16; ++aid) horses.push_back(horseJson(aid, 2, aid % 11, aid == 1 ? 9 : 0));
    receive("Armor/getUserHorseList", list(horses));
    ASSERT_EQ(panel->cells().size(), 24u) << "sixteen horses take their four rows and two more";
    EXPECT_TRUE(shown(*panel->cells()[0], "img_equip")) << "a hero rides the first";
    EXPECT_FALSE(shown(*panel->cells()[1], "img_equip"));
    EXPECT_TRUE(shown(*panel->cells()[9], "img_upgrade")) << "grown to its cap";
    EXPECT_EQ(text(*panel->cells()[2], "lbl_growth"), "3/10");
    // The answer also fills the shared manager, where other screens can look a horse up by aid. An
    // unknown aid gives a null pointer.
    EXPECT_NE(HorseDataManager::getInstance().getHorseDataByAid(16), nullptr);
    EXPECT_EQ(HorseDataManager::getInstance().getHorseDataByAid(99), nullptr);

    forget();
    // Horse 11 evolves and uses up horse 12. The result keeps aid 11 and changes colour and cfgId,
    // so the later list names a horse that was already in the earlier one and still has to be
    // marked as new.
    const MemUserArmorInfo evolved{.aid = 11, .cfgId = 126, .type = 2};
    const MemUserArmorInfo material{.aid = 12, .cfgId = 126, .type = 2};
    trigger<LogicTriggerEvent::HorseEvolved>(evolved, material, MemUserArmorInfo{.aid = 11, .cfgId = 136, .type = 3});
    advance(3.6f);
    EXPECT_THAT(requests, ElementsAre("Armor/getUserHorseList")) << "the list reloads once the flourish is over";
    receive("Armor/getUserHorseList", list({horseJson(1, 2, 3), horseJson(11, 3, 0)}));
    // Two horses alone would need 20 cells, so 24 shows that the grid does not shrink.
    EXPECT_EQ(panel->cells().size(), 24u) << "cells of the longer list are kept, and emptied";
    EXPECT_FALSE(shown(*panel->cells()[0], "img_new"));
    EXPECT_TRUE(shown(*panel->cells()[1], "img_new"));
    EXPECT_FALSE(panel->cells()[2]->hasClickCallback()) << "an emptied cell opens nothing";
    EXPECT_FALSE(shown(*panel->cells()[23], "img_icon"));
}

// Opens the stable three times, changing the level and the server flag in between, because the tab
// locks depend on both.
TEST_F(StableTest, TheStableOpensItsTabsByLevelAndKeepsTrainingLockedWhileTheServerHasItClosed) {
    writableCity().getBuilding(kStable)->level = 3;
    routes::showBuildingWindow(kStable);
    advance(0.6f);
    auto* stable = view().getDialog<StableDialog>();
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(stable->currentTab(), StableDialog::Information);
    EXPECT_FALSE(locked(*stable, StableDialog::Horses));
    EXPECT_FALSE(locked(*stable, StableDialog::Training));
    stable->hideDialog();
    advance(0.6f);

    // Both conditions are taken away here. Level 0 is what the lock on the horse tab is checked
    // against.
    writablePlayer().horseUI = 0;
    writableCity().getBuilding(kStable)->level = 0;
    routes::showBuildingWindow(kStable);
    advance(0.6f);
    stable = view().getDialog<StableDialog>();
    ASSERT_NE(stable, nullptr);
    EXPECT_TRUE(locked(*stable, StableDialog::Horses));
    receive("Building/getBuildingInfo", fmt::format(R"({{"building": {{"id": {}, "bid": 16, "level": 0, "cid": {}}},
                            "currBuilding": {{"bid": 16, "level": 0}}, "nextBuilding": {{"bid": 16, "level": 1}}}})",
                                                    kStable, kCityId));
    forget();
    // Tapping the locked tab must leave the current tab alone and explain itself in a toast.
    tapOn(stable->tabGroup()->getButtonAt(StableDialog::Horses));
    EXPECT_THAT(toasts(), ElementsAre("Raise the building first to open this."));
    EXPECT_EQ(stable->currentTab(), StableDialog::Information);

    stable->hideDialog();
    advance(0.6f);
    // The flag is still 0 from the step before. Training was open at level 3 with the flag set, so
    // at level 12 the flag alone accounts for the lock.
    writableCity().getBuilding(kStable)->level = 12;
    routes::showBuildingWindow(kStable);
    advance(0.6f);
    stable = view().getDialog<StableDialog>();
    ASSERT_NE(stable, nullptr);
    EXPECT_TRUE(locked(*stable, StableDialog::Training)) << "closed by the server at any level";
}

// Walks one slot through a horse that can train, a horse at its cap, and a removal, checking the
// buttons and the saved slots along the way.
TEST_F(StableTest, TrainingCostsForIdleHorsesBelowTheirCapAndRemembersTheSlots) {
    // The manager is shared through getInstance, so it is emptied first to keep horses from
    // elsewhere out of this test.
    HorseDataManager::getInstance().setHorseList({});
    auto* panel = addWidget<StableDialogTrainPanel>();
    panel->prepareShow(kStable);
    EXPECT_THAT(requests, ElementsAre("Armor/getHorseTrainInfo"));
    StableDialogTrainSelectItem& first = *panel->slots()[0];
    StableDialogTrainSelectItem& second = *panel->slots()[1];
    EXPECT_TRUE(shown(second, "pnl_disable")) << "the second slot opens at level 10";
    EXPECT_THAT(text(second, "pnl_disable/lbl_description"), HasSubstr("10"));
    // Three of three trainings are used, which blocks the ordinary button while the immediate one
    // stays available at a cost.
    receive("Armor/getHorseTrainInfo", R"({"trainTimes": 3, "maxTrainTimes": 3, "queueList": []})");

    MemUserArmorInfo young{.aid = 41, .name = "Bay", .type = 2, .growthValue = 4};
    first.onHorseSelected(young);
    EXPECT_THAT(panel->trainable(), ElementsAre(41));
    EXPECT_EQ(text(*panel, "img_back/img_bottom_back/btn_train_immediately/lbl_count"), "250");
    EXPECT_TRUE(panel->find<Widget>("img_back/img_bottom_back/btn_train_immediately")->isTouchEnabled());
    EXPECT_FALSE(panel->find<Widget>("img_back/img_bottom_back/btn_train")->isTouchEnabled())
        << "every training of the day is spent";
    // The slots are saved under a key that ends in the city id, so each city has its own. The
    // value has the encodeSlots form: slot 0 holds horse 41 and the empty second slot is left out.
    std::string key = fmt::format("{}{}", Settings::kLastTrainHorsePrefix, kCityId);
    EXPECT_EQ(Setting<std::string>{key}.get(), "0,41,");

    // Growth 10 is the cap, so the horse may sit in the slot but does not count as trainable. With
    // nobody to train, the immediate button goes off too.
    MemUserArmorInfo grown{.aid = 42, .name = "Grey", .type = 2, .growthValue = 10};
    first.onHorseSelected(grown);
    EXPECT_EQ(text(first, "pnl_train/pnl_detail/lbl_warning"), "Max");
    EXPECT_TRUE(panel->trainable().empty());
    EXPECT_FALSE(panel->find<Widget>("img_back/img_bottom_back/btn_train_immediately")->isTouchEnabled());

    tapOn(&first, "pnl_train/btn_select_remove");
    EXPECT_EQ(Setting<std::string>{key}.get(), "") << "a removal is remembered at once";
}

// Horse 77 reaches the client only inside the running queue, so the panel has to add it to the
// manager before the slot can show it.
TEST_F(StableTest, ARunningTrainingShowsItsHorsesEvenOnesTheListNeverHeldAndAsksOnceWhenItEnds) {
    HorseDataManager::getInstance().setHorseList({});
    auto* panel = addWidget<StableDialogTrainPanel>();
    panel->prepareShow(kStable);
    // The training ends one second from now, so the 2.5 seconds below pass its end and leave time
    // for further ticks, which must not send a second request.
    const std::int64_t now = serverSeconds();
    receive("Armor/getHorseTrainInfo",
            fmt::format(R"({{"trainTimes": 1, "maxTrainTimes": 3, "queueList": [{{"id": 5, "starttime": {},
                            "endtime": {}, "horseList": [{}]}}]}})",
                        now - 10, now + 1, horseJson(77, 3, 5, 0, 1, "<b>Storm</b>")));
    ASSERT_NE(HorseDataManager::getInstance().getHorseDataByAid(77), nullptr) << "put in, though never listed";
    EXPECT_EQ(panel->slots()[0]->horse().aid, 77);
    // This label shows the name literally, tags included, so nothing is escaped here, unlike in
    // the break-down warning.
    EXPECT_EQ(text(*panel->slots()[0], "pnl_train/pnl_detail/lbl_name"), "<b>Storm</b>");
    forget();
    advance(2.5f);
    EXPECT_THAT(requests, ElementsAre("Armor/getHorseTrainInfo")) << "the training ended";
    // An answer that still names the ended training asks again only after a pause.
    receive("Armor/getHorseTrainInfo",
            fmt::format(R"({{"trainTimes": 1, "maxTrainTimes": 3, "queueList": [{{"id": 5, "starttime": {},
                            "endtime": {}, "horseList": []}}]}})",
                        now - 10, now + 1));
    forget();
    advance(1.0f);
    EXPECT_TRUE(requests.empty());
}

// Tells two ways of counting apart by placing the clock at a known fraction of a second.
TEST_F(StableTest, ATrainingFirstCountsFromTheWholeSecondThenFromTheExactTime) {
    constexpr std::int64_t kNow = 1'000'000;
    // Pins the server clock to kNow. With the 0.75 seconds added next, the exact time left would
    // be 89.25 seconds of a training that lasts 100.
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    advance(0.75f);
    auto* panel = addWidget<StableDialogTrainPanel>();
    panel->prepareShow(kStable);
    receive("Armor/getHorseTrainInfo",
            fmt::format(R"({{"trainTimes": 1, "maxTrainTimes": 3, "queueList": [{{"id": 5, "starttime": {},
                            "endtime": {}, "horseList": [{}]}}]}})",
                        kNow - 10, kNow + 90, horseJson(77, 3, 5, 0, 1)));
    const auto percent = [panel] { return panel->find<LoadingBar>("img_back/progress_bar")->percent(); };
    const std::string training = tr("stable_dialog_training") + "    ";
    // 90 and not 89, because the first display takes the time as the whole second kNow. Ten of the
    // 100 seconds have then passed, hence 10 percent.
    EXPECT_EQ(text(*panel, "img_back/lbl_train_count"), training + TimeUtil::formatTimeSecondsToHMS(90));
    EXPECT_FLOAT_EQ(percent(), 10);
    // Confirms the premise that the clock is still within the first second, without which the
    // values above would prove nothing.
    ASSERT_LT(ServerClock::getInstance().getCurrentTimeSeconds() - static_cast<double>(kNow), 1.0);

    // A tick half a second on, at 1.3 seconds past: 88.7 seconds are left, of which the whole ones count.
    advance(0.55f);
    EXPECT_EQ(text(*panel, "img_back/lbl_train_count"), training + TimeUtil::formatTimeSecondsToHMS(88));
    // The bar agrees with the label: 88 of 100 seconds left makes 12, where the exact 11.3 seconds
    // passed would round down to 11.
    EXPECT_FLOAT_EQ(percent(), 12);
}

TEST_F(StableTest, TheDetailOffersWhatTheHorseAllowsAndBreaksDownWithTheNameEscaped) {
    // Colour 3 would allow breaking down, so the hidden button comes from the rider in hid.
    const MemUserArmorInfo ridden{.aid = 5, .cfgId = 136, .name = "Bay", .type = 3, .hid = 9, .growthValue = 10};
    auto* detail = openDialog<StableHorseDetailDialog>(ridden, false, true);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(shown(*detail, "pnl_takeoff/btn_takeoff"));
    EXPECT_FALSE(shown(*detail, "pnl_takeoff/btn_broken_down")) << "a hero rides it";
    EXPECT_FALSE(shown(*detail, "pnl_normal/btn_share"));
    detail->instantHideDialog();

    // No rider this time, and growth 4 of 10: breaking down is open while evolving waits for the
    // cap. The tags in the name serve the check on the warning text.
    const MemUserArmorInfo free{.aid = 6, .cfgId = 136, .name = "<i>Ash</i>", .type = 3, .growthValue = 4};
    detail = openDialog<StableHorseDetailDialog>(free, true, true);
    advance(0.6f);
    EXPECT_FALSE(shown(*detail, "pnl_takeoff/btn_takeoff"));
    EXPECT_TRUE(detail->find<Widget>("pnl_takeoff/btn_broken_down")->isTouchEnabled());
    EXPECT_FALSE(detail->find<Widget>("pnl_takeoff/btn_evolve")->isTouchEnabled()) << "not grown to its cap";
    tapOn(detail, "pnl_takeoff/btn_broken_down");
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    // The angle brackets must arrive as entities so that a player's chosen name shows as text and
    // is not taken for markup.
    EXPECT_THAT(text(*warning, "img_back/txt_context"), HasSubstr("&lt;i&gt;Ash&lt;/i&gt; (Green)"));
}

// Of the four horses sent, 1 is the one evolving and 3 has another colour. That leaves 4 and 2,
// with the higher aid first although the answer lists 2 before 4.
TEST_F(StableTest, TheMaterialChoiceListsOnlyOtherHorsesOfTheColourNewestFirst) {
    auto* choice = openDialog<StableSelectHorseDialog>();
    ASSERT_NE(choice, nullptr);
    std::vector<int> chosen;
    // Collecting the picks in a vector makes a second call show up as well as a wrong horse.
    choice->setHorseSelectedCallback([&](const MemUserArmorInfo& picked) { chosen.push_back(picked.aid); });
    choice->prepareShowEvolveStuff(1, 2);
    receive("Armor/getUserFreeHorseList",
            list({horseJson(1, 2, 10), horseJson(2, 2, 1), horseJson(3, 3, 1), horseJson(4, 2, 5)}));
    ASSERT_EQ(choice->cells().size(), 12u);
    EXPECT_EQ(choice->cells()[0]->getHorseInfo().aid, 4);
    EXPECT_EQ(choice->cells()[1]->getHorseInfo().aid, 2);
    EXPECT_FALSE(choice->cells()[2]->hasClickCallback()) << "the rest are empty cells";
    advance(0.6f);
    EXPECT_FALSE(choice->find<Widget>("btn_select")->isTouchEnabled());
    tapOn(choice->cells()[1]);
    tapOn(choice, "btn_select");
    EXPECT_THAT(chosen, ElementsAre(2));
}

// Repeats the counts of the rule test through the real panel, so that the cells built, the scroll
// area and the positions are seen to follow the rules.
TEST_F(StableTest, TheHorseListKeepsTwoEmptyRowsBeyondWholeRowsAndPlacesCellsFromTheTop) {
    struct Case {
        int horses, cells;
    };
    constexpr Case kCases[] = {{0, 20}, {15, 20}, {16, 24}, {19, 24}, {20, 28}};
    for (const Case& sample : kCases) {
        auto* panel = addWidget<StableHorseInfoPanel>();
        ASSERT_NE(panel, nullptr);
        // Clears the request sent for the previous case, since ElementsAre expects exactly one.
        forget();
        panel->prepareShow(kStable);
        EXPECT_THAT(requests, ElementsAre("Armor/getUserHorseList"));
        // The mask covers the screen while the list is on its way.
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        std::vector<std::string> horses;
        for (int aid = 1; aid <= sample.horses; ++aid) horses.push_back(horseJson(aid, 3, aid % 10));
        receive("Armor/getUserHorseList", list(horses));
        ASSERT_EQ(panel->cells().size(), static_cast<std::size_t>(sample.cells)) << sample.horses;
        // 20 cells make 810, 24 make 972 and 28 make 1134, so cell 5 lies at y 486, 648 and 810.
        const float height = std::max(626.0f, static_cast<float>(sample.cells / 4) * 162);
        const auto* grid = panel->find<ScrollView>("pnl_item");
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->innerSize(), (Size{648, height})) << sample.horses;
        EXPECT_EQ(panel->cells()[5]->position(), (Vec2{162, height - 2 * 162})) << sample.horses;
        // Without this the earlier panel would still be on the scene when the next answer arrives.
        panel->removeFromParent();
    }
}

// One item is refilled three times, so each prepareShow must also undo what the one before hid or
// showed. Colour 3 at growth 10 has a step left at quality 3 (10/11) but is at its cap at quality
// 2, where the mark replaces the text.
TEST_F(StableTest, AHorseShowsItsGrowthAgainstItsCapUntilItCanEvolve) {
    auto* item = addWidget<StableHorseItem>();
    ASSERT_NE(item, nullptr);
    item->prepareShow(horse(3, 3, 10), true);
    EXPECT_EQ(text(*item, "lbl_growth"), "10/11");
    EXPECT_FALSE(shown(*item, "img_upgrade"));
    item->prepareShow(horse(3, 2, 10), true);
    EXPECT_FALSE(shown(*item, "lbl_growth"));
    EXPECT_TRUE(shown(*item, "img_upgrade"));
    item->prepareShow(horse(5, 2, 10), true);
    EXPECT_EQ(text(*item, "lbl_growth"), "10/10") << "the top colour never evolves";
    EXPECT_FALSE(shown(*item, "img_upgrade"));
}

TEST_F(StableTest, TheChoiceHasThreeRowsAtLeastAndNamesTheEvolvedHorse) {
    struct Case {
        int horses, cells;
    };
    constexpr Case kCases[] = {{0, 12}, {7, 12}, {8, 16}, {11, 16}, {12, 20}};
    for (const Case& sample : kCases) {
        // The empty set leaves no horse out, and opening the dialog is enough to send the request.
        auto* choice = openDialog<StableSelectHorseDialog>(std::set<int>{}, false);
        ASSERT_NE(choice, nullptr);
        EXPECT_THAT(requests, ElementsAre("Armor/getUserFreeHorseList"));
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
        std::vector<std::string> horses;
        for (int aid = 1; aid <= sample.horses; ++aid) horses.push_back(horseJson(aid, 3, 1));
        receive("Armor/getUserFreeHorseList", list(horses));
        ASSERT_EQ(choice->cells().size(), static_cast<std::size_t>(sample.cells)) << sample.horses;
        // Three rows are 486, just above the 480 minimum. Cell 4 begins the second row, so it has
        // x 0 and y 486 - 324 = 162.
        const float height = std::max(480.0f, static_cast<float>(sample.cells / 4) * 162);
        EXPECT_EQ(choice->find<ScrollView>("img_normal_back/pnl_horse_list")->innerSize(), (Size{648, height}));
        EXPECT_EQ(choice->cells()[4]->position(), (Vec2{0, height - 2 * 162})) << sample.horses;
        // The dialog is cleared away and the request log emptied so that the next case starts with
        // one dialog and one request.
        view().removeAllDialogs();
        advance(0.6f);
        forget();
    }
}

TEST_F(StableTest, TheEvolveNamesTheResultInTheNextColourWithAQuestionMarkForAWhiteHorse) {
    // Colour 1 shows no quality, so its own name comes without one even though quality 2 is set,
    // and the result carries a question mark in that place.
    MemUserArmorInfo white = horse(1, 2, 10);
    white.name = "Bay";
    auto* evolve = openDialog<StableEvolveHorseDialog>(white);
    ASSERT_NE(evolve, nullptr);
    EXPECT_EQ(text(*evolve, "pnl_content/img_name_back/lbl_name"), EquipmentUtil::getArmorNameByColorType("Bay", 1));
    EXPECT_EQ(text(*evolve, "pnl_content/img_name_back_2/lbl_name"),
              EquipmentUtil::getArmorNameByColorType("Bay", 2) + " (?)");
    // The horse is at its cap, but no material has been picked yet.
    EXPECT_FALSE(usable(*evolve, "pnl_content/btn_evolve"));

    // Colour 5 has no colour above it, so the result reads as dashes, while the horse's own name
    // gains its quality.
    MemUserArmorInfo orange = horse(5, 1, 10);
    orange.name = "Bay";
    evolve->prepareShow(orange);
    EXPECT_EQ(text(*evolve, "pnl_content/img_name_back/lbl_name"),
              EquipmentUtil::getArmorNameByColorType("Bay", 5) + EquipmentUtil::getHorseQualityString(1));
    EXPECT_EQ(text(*evolve, "pnl_content/img_name_back_2/lbl_name"), "---");
}

// Height is built from parts: 480 at least, 300 more for horse lines and 160 more for the owner's
// panel, so both together give 940.
TEST_F(StableTest, TheDetailsSizeFollowsTheOwnersPanelAndTheHorsesOwnLines) {
    // Seen from elsewhere and on no hero: the compact size, no owner's panel.
    MemUserArmorInfo free = json::read<MemUserArmorInfo>(*json::parse(horseJson(3, 3, 4)));
    auto* detail = openDialog<StableHorseDetailDialog>(free, false, false);
    ASSERT_NE(detail, nullptr);
    // Whether this horse has lines depends on the loaded data, so the test asks the same helper
    // and accepts either layout.
    const bool lines = !EquipmentUtil::getHorseAttrData(free).empty();
    EXPECT_EQ(detail->contentSize(), (Size{660, lines ? 780.0f : 480.0f}));
    EXPECT_FLOAT_EQ(detail->position().y, lines ? 357 : 557);
    // The normal panel hangs from the top edge, 400 below it: y is 380 at height 780 and 80 at
    // height 480.
    EXPECT_FLOAT_EQ(detail->find<Widget>("pnl_normal")->position().y, (lines ? 780 : 480) - 400);

    // The player's own horse on a hero: the owner's panel makes it taller.
    MemUserArmorInfo ridden = json::read<MemUserArmorInfo>(*json::parse(horseJson(4, 3, 4, 9)));
    detail->prepareShow(ridden, true, true);
    EXPECT_EQ(detail->contentSize(), (Size{660, lines ? 940.0f : 640.0f}));
    EXPECT_FLOAT_EQ(detail->position().y, lines ? 257 : 457);
    view().removeAllDialogs();
    advance(0.6f);

    // The plain form has no horse lines: a free horse gets the compact size.
    writablePlayer().horseUI = 0;
    detail = openDialog<StableHorseDetailDialog>(free, true, true);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->contentSize(), (Size{660, 480}));
    EXPECT_FLOAT_EQ(detail->position().y, 557);
    EXPECT_FLOAT_EQ(detail->find<Widget>("pnl_normal")->position().y, 80);
    EXPECT_FALSE(detail->find<Widget>("pnl_takeoff")->isEnabled());
}

// The attribute text holds pairs of type and value. Type 2 has a base growth of 1.5, which times
// the multiple of 2.5 gives the 3.75 in green. Type 3 has no growth entry, so its line stays bare.
TEST_F(StableTest, TheDetailWritesEachAttributeWithItsGrowthAndTheGrowthAgainstTheCap) {
    const auto ridden = json::read<MemUserArmorInfo>(*json::parse(R"({"aid": 5, "cfgId": 146, "name": "Bay",
        "part": 6, "type": 4, "quality": 1, "growthValue": 7, "hid": 0, "attribute": "2,12,3,-5",
        "attriBaseGrowth": "2,1.5", "growthMultiple": 2.5})"));
    auto* detail = openDialog<StableHorseDetailDialog>(ridden, true, true);
    ASSERT_NE(detail, nullptr);
    std::string lines;
    // Names and values come from the same helper the game uses, so what is pinned here is the
    // layout: colon, two spaces, growth in brackets, and a line break after each line, the last
    // included.
    for (const MemEquipmentAttrDataItem& line : EquipmentUtil::getEquipmentAttrData(ridden)) {
        lines += line.description + ":  " + line.getValueString();
        if (line.type == EquipmentAttribute::Affairs) lines += " <font color='#00FF00'>( +3.75 )</font>";
        lines += "\n";
    }
    EXPECT_EQ(text(*detail, "pnl_normal/lbl_buf_detail"), lines);
    EXPECT_EQ(text(*detail, "pnl_normal/lbl_description"), tr("stable_dialog_horse_detail_growth") + "  7/10");
    EXPECT_EQ(text(*detail, "pnl_normal/lbl_quality"), tr("stable_dialog_horse_detail_quality"));
    EXPECT_TRUE(shown(*detail, "pnl_normal/img_quality"));

    // horseJson gives this horse quality 1, so it is the colour that swaps the picture for dashes.
    const MemUserArmorInfo white = json::read<MemUserArmorInfo>(*json::parse(horseJson(6, 1, 2)));
    detail->prepareShow(white, true, true);
    EXPECT_EQ(text(*detail, "pnl_normal/lbl_quality"), tr("stable_dialog_horse_detail_quality") + "  --");
    EXPECT_FALSE(shown(*detail, "pnl_normal/img_quality"));
}

// Eight horses were sent and seven are shown. Counting seven would give 12 cells, so 16 proves
// that the left-out horse still counts.
TEST_F(StableTest, HorsesLeftOutOfTheChoiceCloseTheirGapButStillCountForTheCellsAndTheMarkCentresOnThePick) {
    auto* choice = openDialog<StableSelectHorseDialog>(std::set<int>{2}, false);
    ASSERT_NE(choice, nullptr);
    std::vector<std::string> horses;
    for (int aid = 1; aid <= 8; ++aid) horses.push_back(horseJson(aid, 3, 1));
    receive("Armor/getUserFreeHorseList", list(horses));
    ASSERT_EQ(choice->cells().size(), 16u) << "eight horses, one of them left out";
    // Horse 3 moves up into the gap left by 2. The order of the answer is kept here, unlike in the
    // choice of material, so cell 6 holds horse 8 and cell 7 is empty.
    EXPECT_EQ(choice->cells()[1]->getHorseInfo().aid, 3);
    EXPECT_FALSE(choice->cells()[7]->hasClickCallback());
    advance(0.6f);
    tapOn(choice->cells()[5]);
    const Widget& mark = *choice->find<Widget>("img_normal_back/pnl_horse_list/img_select");
    const Widget& picked = *choice->cells()[5];
    EXPECT_TRUE(mark.isEnabled());
    // Centres are compared instead of positions, so the mark may differ in size from the cell.
    EXPECT_EQ(mark.boundingBox().center(), picked.boundingBox().center());
    EXPECT_TRUE(usable(*choice, "btn_select"));
}

}  // namespace
