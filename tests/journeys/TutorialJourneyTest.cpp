// A new player names a lord and is led through the first city by the tutorial, with real touches on what its arrows
// point at. Each touch must fall inside the rectangle that the overlay lets through.

#include <functional>
#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/windows/ConstructDialog.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/NewLord.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideLayer.h"
#include "ui/guide/GuideManager.h"

using namespace engine;
using namespace journeys;

namespace {

/// The kinds that the construction list names in the signals of its rows.
constexpr std::pair<std::string_view, BuildingKind> kBuildItemSignals[] = {
    {"touch_build_item_house", BuildingKind::House},       {"touch_build_item_farm", BuildingKind::Farmland},
    {"touch_build_item_lumber", BuildingKind::LumberMill}, {"touch_build_item_quarry", BuildingKind::Quarry},
    {"touch_build_item_mine", BuildingKind::IronMine},     {"touch_build_item_hotel", BuildingKind::Hotel},
    {"touch_build_item_office", BuildingKind::Office},
};

/// Sub-steps that wait for the work to finish and ask for no touch.
constexpr std::string_view kWaits[] = {"build_farm_complete", "build_lumber_complete", "build_quarry_complete",
                                       "build_mine_complete"};

constexpr std::string_view kBuiltAtOnce[] = {"start_to_build_hotel", "start_to_build_office",
                                             "start_to_upgrade_government"};

/// What the steps of the tavern and the hall of heroes point at, by the signal that its touch sends.
constexpr std::pair<std::string_view, std::string_view> kHeroTargets[] = {
    {"switch_to_hotel_recruit_tab_page", "HotelDialog/btn_tab_2"},
    {"touch_hero_item", "RecruitHeroItem"},
    {"recruit_a_hero", "RecruitHeroDetailDialog/btn_recruit"},
    {"touch_close_hotel_button", "HotelDialog/pnl_title/btn_back_Clone"},
    {"switch_to_office_manage_tab_page", "RecruitHallDialog/btn_tab_2"},
    {"open_assign_dialog_complete", "RecruitHallDialog/btn_assign_chief"},
    {"assign_an_officer", "AppointHeroItem/btn_assign"},
    {"touch_close_office_button", "RecruitHallDialog/pnl_title/btn_back_Clone"},
};

/// The appointment lies over the hall, with its way back where the hall's is: the same touch closes one, then the
/// other.
constexpr std::string_view kAppointBack = "AppointHeroDialog/pnl_title/btn_back_Clone";

/// One of the buttons that the top bar brings out during the tutorial.
constexpr std::string_view kTaskButton = "CityTopBar/btn_task";

/// The queue panel's row of a building at work.
constexpr std::string_view kQueueItem = "MainBuildingProgressItem";

GuideManager& guide() {
    return GuideManager::getInstance();
}

class TutorialJourneyTest : public JourneyTest {
protected:
    TutorialJourneyTest() : JourneyTest(sandbox::Start::New) {}

    void createRole() {
        game.launchAndLogIn();
        journeys::fillTheLordsForm(game);
        game.tap(journeys::kConfirmLord);
        waitForTheGuide();
    }

    void waitForTheGuide() {
        game.waitUntil("the city", [] { return ViewController::getInstance().isInScene(SubSceneType::City); });
        game.waitUntil("the tutorial", [] { return guide().isGuideState(); });
    }

    /// Where the sub-step shown now asks the player to touch; "step 3.2" in messages.
    std::string where() const {
        return fmt::format("step {}.{}", guide().getCurrentStep(), guide().getCurrentSubStep().id);
    }

    /// Checks that a point lies where the overlay lets touches through.
    void expectInRectangle(Vec2 point, std::string_view what) {
        const Rect rect = guide().getCurrentSubStep().touchRect();
        EXPECT_TRUE(rect.contains(point))
            << where() << ": " << what << " at (" << point.x << ", " << point.y << ") lies outside the rectangle ("
            << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ")";
    }

    /// Checks that the whole of a button lies where the overlay lets touches through, so that no edge of it is dead.
    void expectCovered(const Rect& area, std::string_view what) {
        const Rect rect = guide().getCurrentSubStep().touchRect();
        EXPECT_TRUE(rect.contains(area.origin()) && rect.contains({area.maxX(), area.maxY()}))
            << where() << ": " << what << " at (" << area.x << ", " << area.y << ", " << area.width << ", "
            << area.height << ") is not covered by the rectangle (" << rect.x << ", " << rect.y << ", " << rect.width
            << ", " << rect.height << ")";
    }

    /// Checks that the arrow's tip, which stands in the middle of one side of the rectangle, touches what the player
    /// is asked to touch, and not something beside it.
    void expectArrowOn(const Rect& target, std::string_view what) {
        constexpr float kReach = 24;
        const MemGuideSubStep& sub = guide().getCurrentSubStep();
        const Rect rect = sub.touchRect();
        const Vec2 tip = arrowTip(rect, sub.arrowRotation);
        const Rect near{target.origin() - Vec2{kReach, kReach},
                        {target.width + 2 * kReach, target.height + 2 * kReach}};
        EXPECT_TRUE(near.contains(tip)) << where() << ": the arrow's tip at (" << tip.x << ", " << tip.y << ") misses "
                                        << what << " at (" << target.x << ", " << target.y << ", " << target.width
                                        << ", " << target.height << ")";
    }

    static Vec2 arrowTip(const Rect& rect, int rotation) {
        switch (rotation) {
            case 90: return {rect.maxX(), rect.center().y};
            case 180: return {rect.center().x, rect.y};
            case 270: return {rect.x, rect.center().y};
            default: return {rect.center().x, rect.maxY()};
        }
    }

    /// Finds what the arrow points at and checks it against the rectangle.
    void expectPointedAt(std::string_view query) {
        game.wait(query);
        game.sleep(1);  // the overlay waits a moment before it lets touches through, and buttons grow into place
        const Screen screen;
        const auto found = screen.findAll(query);
        ASSERT_FALSE(found.empty()) << query;
        expectCovered(found.front()->visibleArea, query);
        expectArrowOn(found.front()->visibleArea, query);
    }

    /// Finds the button that the arrow points at, checks it against the rectangle and taps it.
    void tapTarget(std::string_view query) {
        expectPointedAt(query);
        game.tap(query);
    }

    /// The top bar holds back the buttons of the city's features until the tutorial brings them out.
    void expectTopButtonsShown() {
        game.wait(kTaskButton);
        game.sleep(1);  // they grow into place
        const Rect screen{{0, 0}, Director::get().designSize()};
        const Screen shown;
        const Rect area = shown.findAll(kTaskButton).front()->visibleArea;
        EXPECT_TRUE(area.width > 0 && screen.contains(area.origin()) && screen.contains({area.maxX(), area.maxY()}))
            << where() << ": the task button lies at (" << area.x << ", " << area.y << ", " << area.width << ", "
            << area.height << ")";
    }

    /// Takes the outer city's way back into the walls: the walled town itself, which answers on its outline.
    void tapGate() {
        game.sleep(1.5);  // the ground glides to the town
        const auto& outer = dynamic_cast<OutCityGround&>(cityGround(game));
        const Rect rect = guide().getCurrentSubStep().touchRect();
        const Vec2 point = rect.center();
        const Vec2 tip = arrowTip(rect, guide().getCurrentSubStep().arrowRotation);
        EXPECT_TRUE(outer.isGateTouched(tip))
            << where() << ": the arrow's tip at (" << tip.x << ", " << tip.y << ") is not on the way in";
        if (!outer.isGateTouched(point) || Screen().widgetAt(point)) {
            const Rect gate = outer.gate()->toWorld().bounds(outer.gate()->localBounds());
            game.fail(
                fmt::format("{}: the middle of the rectangle ({}, {}, {}, {}) misses the way in, which shows "
                            "within ({}, {}, {}, {}), or something covers it",
                            where(), rect.x, rect.y, rect.width, rect.height, gate.x, gate.y, gate.width, gate.height));
        }
        game.tap(point);
    }

    /// Checks that the arrow over the construction list leaves the window's title and its way back readable.
    void expectTitleBarClear(const Screen& screen) {
        const auto arrow = screen.findAll("GuideLayer/img_arrow");
        const auto title = screen.findAll("ConstructDialog/pnl_title/txt_title");
        const auto back = screen.findAll("ConstructDialog/pnl_title/btn_back_Clone");
        ASSERT_TRUE(!arrow.empty() && !title.empty() && !back.empty()) << where();
        const auto& label = dynamic_cast<const Label&>(*title.front()->node);
        const Size text = label.textSize();
        const Rect words{title.front()->area.center() - Vec2{text.width / 2, text.height / 2}, text};
        EXPECT_FALSE(arrow.front()->area.intersects(words)) << where() << ": the arrow covers the title";
        EXPECT_FALSE(arrow.front()->area.intersects(back.front()->area))
            << where() << ": the arrow covers the way back";
    }

    /// Taps the name of the building in its row, which takes the touch as the picture does: the row that the arrow
    /// points at, whichever place the list gives it.
    void tapBuildItem(BuildingKind kind) {
        tapBuildItemWhere([kind](BuildingKind shown) { return shown == kind; }, true);
    }

    /// The same, for the first row whose kind `wanted` picks; unless `led`, it need not be the one pointed at.
    void tapBuildItemWhere(const std::function<bool(BuildingKind)>& wanted, bool led) {
        game.wait("ConstructDialog/BuildItem");
        game.sleep(1);
        const Screen screen;
        expectTitleBarClear(screen);
        for (const Screen::Item* item : screen.findAll("ConstructDialog/BuildItem")) {
            const auto* row = dynamic_cast<const BuildItem*>(item->node.get());
            if (!row || !wanted(row->info().bid)) continue;
            const auto* name = dynamic_cast<const Label*>(row->childByName("text_building_name"));
            ASSERT_NE(name, nullptr);
            const Rect box = name->toWorld().bounds(name->localBounds());
            const Vec2 point{box.x + name->textSize().width / 2, box.center().y};
            if (led) {
                expectInRectangle(point, "the name of the building");
                expectArrowOn(row->toWorld().bounds(row->localBounds()), "the row of the building");
            }
            return game.tap(point);
        }
        game.fail(where() + ": the construction list has no row for the building");
    }

    /// Where the first row of the construction list whose kind `wanted` picks stands now.
    Rect buildItemRow(const std::function<bool(BuildingKind)>& wanted) {
        game.wait("ConstructDialog/BuildItem");
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("ConstructDialog/BuildItem")) {
            const auto* row = dynamic_cast<const BuildItem*>(item->node.get());
            if (row && wanted(row->info().bid)) return row->toWorld().bounds(row->localBounds());
        }
        game.fail(where() + ": the construction list has no such row");
        return {};
    }

    void tapPlaceShown(int key) {
        game.sleep(1.5);  // the ground glides to the place
        const Vec2 point = faceOf(game, key);
        expectInRectangle(point, "the place " + std::to_string(key));
        const BuildSlot& slot = *cityGround(game).slotAt(key);
        const BaseBuilding* building = slot.getBaseBuilding();
        const Node& face = building ? *building->buildingImage() : *slot.marker();
        expectArrowOn(face.toWorld().bounds(face.localBounds()), "the place " + std::to_string(key));
        game.tap(point);
    }

    /// The tavern and the hall of heroes are built at once for gold, since the next step needs them standing; the
    /// house and the fields take their time, which the tutorial waits for.
    std::string buildButton(const MemGuideConfig& step) const {
        const bool atOnce = std::ranges::find(kBuiltAtOnce, step.endTrigger) != std::end(kBuiltAtOnce);
        // A building's window, of whichever form: the town hall's has the government's tabs.
        if (!game.isShown("ConstructDetailDialog")) return "pnl_upgrade_btns/btn_upgrade_now";
        return atOnce ? "ConstructDetailDialog/btn_build_now" : "ConstructDetailDialog/btn_build";
    }

    /// Takes the sub-step shown now, and waits until the tutorial has moved on.
    void follow() {
        const int stepId = guide().getCurrentStep();
        const MemGuideSubStep sub = guide().getCurrentSubStep();
        const MemGuideConfig step = guide().getCurrentStepConfig();
        const std::string& trigger = sub.endTrigger;
        const auto item =
            std::ranges::find(kBuildItemSignals, trigger, &std::pair<std::string_view, BuildingKind>::first);
        const auto hero =
            std::ranges::find(kHeroTargets, trigger, &std::pair<std::string_view, std::string_view>::first);

        if (trigger == "guide_layer_press_next") {
            if (sub.extraOption == GuideExtraOption::ShowTopButtons) expectTopButtonsShown();
            game.tap("GuideLayer/btn_next");
        } else if (trigger == "build_house_complete") {
            expectPointedAt(kQueueItem);  // the first house's work, which finishes by itself
        } else if (std::ranges::find(kWaits, trigger) != std::end(kWaits)) {
            // Nothing to touch: the work finishes by itself.
        } else if (trigger == "touch_empey_slot" || trigger == "touch_building_slot") {
            tapPlaceShown(sub.moveGroundInfo.yx);
        } else if (item != std::end(kBuildItemSignals)) {
            tapBuildItem(item->second);
        } else if (hero != std::end(kHeroTargets)) {
            if (trigger == "touch_close_office_button" && game.isShown(kAppointBack)) {
                tapTarget(kAppointBack);
                game.waitGone("AppointHeroDialog");
            }
            tapTarget(hero->second);
        } else if (trigger == "touch_use_gold_to_build_button") {
            tapTarget(buildButton(step));
        } else if (trigger.empty() && step.endTrigger == "start_to_upgrade_house") {
            tapTarget("BuildingFunctionDialog/btn_upgrade");
        } else if (trigger == "touch_use_good_button" || (trigger.empty() && step.endTrigger == "use_good")) {
            tapTarget("ProgressBoostDialog/btn_use");
        } else if (trigger == "touch_top_task_button") {
            tapTarget(kTaskButton);
        } else if (trigger == "touch_get_reward_button") {
            tapTarget("TaskItemRecommend/img_back/btn_reward");
        } else if (trigger == "touch_close_task_button") {
            tapTarget("TaskDialog/btn_back_Clone");
        } else if (trigger == "touch_boost_button") {
            tapTarget(std::string(kQueueItem) + "/btn_speedup");
        } else if (step.endTrigger == "switch_to_out") {
            tapTarget("MainBottomBar/btn_switch_scene");
        } else if (step.endTrigger == "switch_to_inner_from_out") {
            tapGate();
        } else {
            game.fail(where() + " asks for a touch that this journey does not know: " + trigger);
        }
        game.waitUntil(
            where() + " to pass",
            [&] {
                return !guide().isGuideState() || guide().getCurrentStep() != stepId ||
                       guide().getCurrentSubStep().id != sub.id;
            },
            600);
    }
};

/// The first step that comes after the four fields.
constexpr int kTavernStep = 10;
/// The last step that every newcomer takes; those after it wait until the tasks call for them.
constexpr int kLastCommonStep = 16;
/// The later steps that touch something: a second house and three more fields, the way out to them (which is the
/// bottom bar's), and the town hall.
constexpr int kLaterSteps[] = {17, 19, 20, 22, 24, 26, 28};
/// The steps that, once a later step's building stands, lead to its task's reward, with the task: the second house's,
/// which the sandbox's tasks call for (the fields' tasks are not among them).
constexpr std::pair<int, int> kRewardSteps[] = {{18, 399}};

class NewcomerJourneyTest : public TutorialJourneyTest {
protected:
    /// Follows the script while `going` says so, and notes each step that it shows.
    void followWhile(const std::function<bool()>& going) {
        while (guide().isGuideState() && going()) {
            if (steps_.empty() || steps_.back() != guide().getCurrentStep()) steps_.push_back(guide().getCurrentStep());
            follow();
        }
    }

    /// Where `step` leads to a task's reward: waits until the building's work ends and the task waits for its
    /// reward, then follows the step, which must take the player to the task list and collect it there.
    void collectTheRewardOf(int step) {
        const auto reward = std::ranges::find(kRewardSteps, step, &std::pair<int, int>::first);
        if (reward == std::end(kRewardSteps)) return;
        SCOPED_TRACE(step);
        const int tid = reward->second;
        game.waitUntil(
            "the task's reward", [step] { return guide().checkStepValid(step); }, 600);
        guide().showGuideType(GuideType::Newcomer, step);
        ASSERT_EQ(guide().getCurrentStep(), step);
        followWhile([step] { return guide().getCurrentStep() == step; });
        guide().forceHideNewerGuide();
        game.waitUntil("the reward taken", [&] {
            bool taken = false;
            game.sandbox().withPlayer([&](sandbox::Player& player) {
                taken = std::ranges::find(player.rewardedTasks, tid) != player.rewardedTasks.end();
            });
            return taken;
        });
        game.waitGone("TaskDialog");
    }

    void report() { std::cout << "Steps taken: " << fmt::format("{}", fmt::join(steps_, " ")) << std::endl; }

    std::vector<int> steps_;
};

TEST_F(NewcomerJourneyTest, ANewLordIsLedThroughTheFirstCityAndTakenUpAgainAfterAQuit) {
    createRole();
    EXPECT_EQ(guide().getCurrentStep(), 1);
    EXPECT_FALSE(game.isShown(kTaskButton)) << "the top bar shows its buttons before the tutorial brings them out";

    // Half-way the player quits, and the next launch goes on with the step that was not done.
    followWhile([] { return guide().getCurrentStep() < kTavernStep; });
    ASSERT_TRUE(guide().isGuideState()) << "the script ended before the tavern";
    const int halfWay = guide().getCurrentStep();
    game.launchAndLogIn();
    waitForTheGuide();
    EXPECT_EQ(guide().getCurrentStep(), halfWay);

    followWhile([] { return true; });
    report();
    EXPECT_EQ(guide().getSavedStep(), kLastCommonStep);
    EXPECT_TRUE(Settings::kTutorialFinished.get());
    EXPECT_FALSE(game.isShown("GuideLayer"));
    game.tap(kTaskButton);  // out and free: a touch reaches it now that the overlay is gone
    for (const BuildingKind kind :
         {BuildingKind::House, BuildingKind::Farmland, BuildingKind::LumberMill, BuildingKind::Quarry,
          BuildingKind::IronMine, BuildingKind::Hotel, BuildingKind::Office}) {
        EXPECT_NE(writableCity().getFirstBuildingInCity(kind), nullptr) << static_cast<int>(kind);
    }
}

TEST_F(NewcomerJourneyTest, AQuitAtEveryStepComesBackToAStepThatCanGoOn) {
    // Long enough for the work under way to finish while the game is closed.
    constexpr auto kAway = std::chrono::minutes(10);
    createRole();
    std::vector<int> quitAt;
    while (guide().isGuideState()) {
        const int step = guide().getCurrentStep();
        if (std::ranges::find(quitAt, step) == quitAt.end()) {
            quitAt.push_back(step);
            game.shutDown();
            game.sandbox().advanceClock(kAway);
            game.launchAndLogIn();
            game.waitUntil("the city", [] { return ViewController::getInstance().isInScene(SubSceneType::City); });
            game.sleep(2);
            if (!guide().isGuideState()) break;
        }
        followWhile([step] { return guide().getCurrentStep() == step; });
    }
    report();
    std::cout << "Quit at steps: " << fmt::format("{}", fmt::join(quitAt, " ")) << std::endl;
    EXPECT_EQ(guide().getSavedStep(), kLastCommonStep);
    EXPECT_FALSE(game.isShown("GuideLayer"));
    game.tap(kTaskButton);
}

TEST_F(NewcomerJourneyTest, TheConstructionListOpensOnlyTheKindThatTheStepAsksFor) {
    createRole();
    followWhile([] { return guide().getCurrentSubStep().endTrigger != "touch_build_item_house"; });
    ASSERT_EQ(where(), "step 1.3");

    // The rectangle takes the house's row alone. Were it to lie on another kind's row, that row would not open
    // either: built on the house's place, it would leave the tutorial nothing to lead to, and the next launch would
    // end it unfinished.
    const auto house = [](BuildingKind kind) { return kind == BuildingKind::House; };
    const auto another = [](BuildingKind kind) { return kind != BuildingKind::House; };
    const std::string trigger = guide().getCurrentSubStep().endTrigger;
    game.sleep(1);
    guide().fitTouchRectToRow(trigger, buildItemRow(another));
    tapBuildItemWhere(another, false);
    game.sleep(1);
    EXPECT_FALSE(game.isShown("ConstructDetailDialog"));
    EXPECT_EQ(where(), "step 1.3");
    guide().fitTouchRectToRow(trigger, buildItemRow(house));

    follow();
    EXPECT_EQ(where(), "step 1.4");
    EXPECT_TRUE(game.isShown("ConstructDetailDialog"));
}

TEST_F(NewcomerJourneyTest, TheStepsThatTasksCallForLaterPointAtWhatTheyAskFor) {
    createRole();
    // The free first naming that follows the script has a journey of its own.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.parts.player.renamed = true; });
    followWhile([] { return true; });
    for (const int later : kLaterSteps) {
        SCOPED_TRACE(later);
        game.sleep(3);
        guide().showGuideType(GuideType::Newcomer, later);
        ASSERT_EQ(guide().getCurrentStep(), later);
        followWhile([later] { return guide().getCurrentStep() == later; });
        guide().forceHideNewerGuide();
        collectTheRewardOf(later + 1);
    }
    report();
    for (const BuildingKind kind : {BuildingKind::House, BuildingKind::Farmland, BuildingKind::LumberMill,
                                    BuildingKind::Quarry, BuildingKind::IronMine}) {
        EXPECT_EQ(std::ranges::count(writableCity().buildings, kind, &MemBuilding::bid), 2) << static_cast<int>(kind);
    }
    EXPECT_EQ(writableCity().getFirstBuildingInCity(BuildingKind::Government)->level, 2);
}

}  // namespace
