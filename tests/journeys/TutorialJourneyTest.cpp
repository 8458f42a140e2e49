// A new player names a lord and is led through the first city by the tutorial, with real touches on what its arrows
// point at. Each touch must fall inside the rectangle that the overlay lets through.

#include <functional>
#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/settings/Settings.h"
#include "data/DataManager.h"
#include "features/city/windows/ConstructDialog.h"
#include "journeys/CityTouches.h"
#include "routes/City.h"
#include "routes/Hud.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideLayer.h"
#include "ui/guide/GuideManager.h"

using namespace engine;
using namespace journeys;

namespace {

/// The kinds that the construction list names in the signals of its rows.
constexpr std::pair<std::string_view, BuildingKind> kBuildItemSignals[] = {
    {"touch_build_item_house", BuildingKind::House},        {"touch_build_item_farm", BuildingKind::Farmland},
    {"touch_build_item_lumber", BuildingKind::LumberMill},  {"touch_build_item_quarry", BuildingKind::Quarry},
    {"touch_build_item_mine", BuildingKind::IronMine},      {"touch_build_item_hotel", BuildingKind::Hotel},
    {"touch_build_item_office", BuildingKind::RecruitHall},
};

/// Sub-steps that wait for the work to finish and ask for no touch.
constexpr std::string_view kWaits[] = {"build_house_complete", "build_farm_complete", "build_lumber_complete",
                                       "build_quarry_complete", "build_mine_complete"};

constexpr std::string_view kBuiltAtOnce[] = {"start_to_build_hotel", "start_to_build_office",
                                             "start_to_upgrade_government"};

GuideManager& guide() {
    return GuideManager::getInstance();
}

DataManager& data() {
    return DataManager::getInstance();
}

class TutorialJourneyTest : public JourneyTest {
protected:
    TutorialJourneyTest() : JourneyTest(sandbox::Start::New) {}

    void createRole() {
        game.launchAndLogIn();
        game.fill("SceneCreateRole/TextFieldPlayerName", "Aldric");
        game.fill("SceneCreateRole/TextFieldFlagName", "AL");
        game.fill("SceneCreateRole/TextFieldCityName", "Highmoor");
        game.tap("SceneCreateRole/TextButtonConfirm");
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

    /// Finds a widget that the arrow points at, checks it against the rectangle and taps it.
    void tapTarget(std::string_view query) {
        game.wait(query);
        game.sleep(1);  // the overlay waits a moment before it lets touches through
        const auto found = Screen().findAll(query);
        ASSERT_FALSE(found.empty()) << query;
        expectInRectangle(found.front()->visibleArea.center(), query);
        game.tap(query);
    }

    void tapBuildItem(BuildingKind kind) {
        game.wait("ConstructDialog/BuildItem");
        game.sleep(1);
        for (const Screen::Item* item : Screen().findAll("ConstructDialog/BuildItem")) {
            const auto* row = dynamic_cast<const BuildItem*>(item->node.get());
            if (!row || row->info().bid != kind) continue;
            expectInRectangle(item->visibleArea.center(), "the row of the building");
            return game.tap(*row);
        }
        game.fail(where() + ": the construction list has no row for the building");
    }

    void tapPlaceShown(int key) {
        game.sleep(1.5);  // the ground glides to the place
        const Vec2 point = faceOf(game, key);
        expectInRectangle(point, "the place " + std::to_string(key));
        game.tap(point);
    }

    /// Does what the bars, which are still to come, will do for a sub-step that points at them.
    void standInForTheBars(const MemGuideConfig& step) {
        barSteps_.push_back(guide().getCurrentStep());
        if (step.endTrigger == "switch_to_out") return routes::loadGround(GroundType::OutCity);
        if (step.endTrigger == "switch_to_inner_from_out") {
            routes::loadGround(GroundType::InCity);
            return guideSignal("switch_to_inner_from_out");
        }
        // The queue panel's speed-up button on the house's upgrade.
        ASSERT_FALSE(data().buildingQueues.empty()) << where();
        guideSignal("touch_boost_button");
        routes::showBuildingSpeedUp(*data().buildingQueues.begin());
    }

    /// The tavern and the hall of heroes are built at once for gold, since the next step needs them standing; the
    /// house and the fields take their time, which the tutorial waits for.
    std::string buildButton(const MemGuideConfig& step) const {
        const bool atOnce = std::ranges::find(kBuiltAtOnce, step.endTrigger) != std::end(kBuiltAtOnce);
        if (!game.isShown("ConstructDetailDialog")) return "BuildingFunctionDialog/btn_upgrade_now";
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

        if (trigger == "guide_layer_press_next") {
            game.tap("GuideLayer/btn_next");
        } else if (std::ranges::find(kWaits, trigger) != std::end(kWaits)) {
            // Nothing to touch: the work finishes by itself.
        } else if (trigger == "touch_empey_slot" || trigger == "touch_building_slot") {
            tapPlaceShown(sub.moveGroundInfo.yx);
        } else if (item != std::end(kBuildItemSignals)) {
            tapBuildItem(item->second);
        } else if (trigger == "touch_use_gold_to_build_button") {
            tapTarget(buildButton(step));
        } else if (trigger.empty() && step.endTrigger == "start_to_upgrade_house") {
            tapTarget("BuildingFunctionDialog/btn_upgrade");
        } else if (trigger == "touch_use_good_button" || (trigger.empty() && step.endTrigger == "use_good")) {
            tapTarget("ProgressBoostDialog/btn_use");
        } else if (trigger == "touch_boost_button" || step.endTrigger == "switch_to_out" ||
                   step.endTrigger == "switch_to_inner_from_out") {
            standInForTheBars(step);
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

    std::vector<int> barSteps_;
};

/// The first step that comes after the four fields.
constexpr int kTavernStep = 10;
/// The last step that every newcomer takes; those after it wait until the tasks call for them.
constexpr int kLastCommonStep = 16;
/// The later steps that touch something: a second house and three more fields, the way out to them (which is the
/// bottom bar's), and the town hall.
constexpr int kLaterSteps[] = {17, 19, 20, 22, 24, 26, 28};

class NewcomerJourneyTest : public TutorialJourneyTest {
protected:
    /// Follows the script while `going` says so, and notes each step that it shows.
    void followWhile(const std::function<bool()>& going) {
        while (guide().isGuideState() && going()) {
            if (steps_.empty() || steps_.back() != guide().getCurrentStep()) steps_.push_back(guide().getCurrentStep());
            follow();
        }
    }

    void report() {
        std::cout << "Steps taken: " << fmt::format("{}", fmt::join(steps_, " "))
                  << "; the bars were stood in for at: " << fmt::format("{}", fmt::join(barSteps_, " ")) << std::endl;
    }

    std::vector<int> steps_;
};

TEST_F(NewcomerJourneyTest, ANewLordIsLedThroughTheFirstCityAndTakenUpAgainAfterAQuit) {
    createRole();
    EXPECT_EQ(guide().getCurrentStep(), 1);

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
    for (const BuildingKind kind :
         {BuildingKind::House, BuildingKind::Farmland, BuildingKind::LumberMill, BuildingKind::Quarry,
          BuildingKind::IronMine, BuildingKind::Hotel, BuildingKind::RecruitHall}) {
        EXPECT_NE(data().getFirstBuildingInCity(kind), nullptr) << static_cast<int>(kind);
    }
}

TEST_F(NewcomerJourneyTest, TheStepsThatTasksCallForLaterPointAtWhatTheyAskFor) {
    createRole();
    followWhile([] { return true; });
    for (const int later : kLaterSteps) {
        SCOPED_TRACE(later);
        game.sleep(3);
        guide().showGuideType(GuideType::Newcomer, later);
        ASSERT_EQ(guide().getCurrentStep(), later);
        followWhile([later] { return guide().getCurrentStep() == later; });
        guide().forceHideNewerGuide();
    }
    report();
    for (const BuildingKind kind : {BuildingKind::House, BuildingKind::Farmland, BuildingKind::LumberMill,
                                    BuildingKind::Quarry, BuildingKind::IronMine}) {
        EXPECT_EQ(std::ranges::count(data().buildings, kind, &MemBuilding::bid), 2) << static_cast<int>(kind);
    }
    EXPECT_EQ(data().getFirstBuildingInCity(BuildingKind::Government)->level, 2);
}

}  // namespace
