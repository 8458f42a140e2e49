/*
 * Checks the tutorial scripts in two ways: as data read straight from their JSON files, and as
 * played by the guide manager over a city sub-scene. The data tests follow step numbers, links,
 * triggers and arrow rectangles, so that a script cannot stall halfway. The playing tests start a
 * script, send the signals that the game would send, and read the words on the newest overlay
 * along with the current and saved step. Those two numbers move separately: one is where the
 * player stands, the other what is kept as progress. Buildings have to be put into the city before
 * the signal that ends a step, as the next step is chosen by what stands there.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "support/game/UiTest.h"
#include "ui/guide/GuideLayer.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace testing;

namespace {

/// Every signal that some part of the game sends to the tutorial.
const std::set<std::string, std::less<>> kSignals = {"guide_layer_press_next",
                                                     "build_farm_complete",
                                                     "build_lumber_complete",
                                                     "build_quarry_complete",
                                                     "build_mine_complete",
                                                     "build_house_complete",
                                                     "start_to_build_farm",
                                                     "start_to_build_lumber",
                                                     "start_to_build_quarry",
                                                     "start_to_build_mine",
                                                     "start_to_build_house",
                                                     "start_to_upgrade_house",
                                                     "start_to_upgrade_government",
                                                     "start_to_build_hotel",
                                                     "start_to_build_office",
                                                     "recruit_a_hero",
                                                     "assign_an_officer",
                                                     "get_reward",
                                                     "touch_building_slot",
                                                     "touch_empey_slot",
                                                     "load_construction_list_complete",
                                                     "touch_build_item_farm",
                                                     "touch_build_item_lumber",
                                                     "touch_build_item_quarry",
                                                     "touch_build_item_mine",
                                                     "touch_build_item_house",
                                                     "touch_build_item_hotel",
                                                     "touch_build_item_office",
                                                     "touch_start_to_build_button",
                                                     "touch_use_gold_to_build_button",
                                                     "load_farm_info_complete",
                                                     "load_lumber_info_complete",
                                                     "load_quarry_info_complete",
                                                     "load_mine_info_complete",
                                                     "load_house_info_complete",
                                                     "load_government_info_complete",
                                                     "load_hotel_info_complete",
                                                     "load_office_info_complete",
                                                     "open_hotel_dialog_complete",
                                                     "close_hotel",
                                                     "touch_close_hotel_button",
                                                     "touch_hotel_recruit_tab",
                                                     "switch_to_hotel_recruit_tab_page",
                                                     "touch_hero_item",
                                                     "close_office",
                                                     "touch_close_office_button",
                                                     "touch_office_recruit_tab",
                                                     "switch_to_office_manage_tab_page",
                                                     "touch_out_assign_button",
                                                     "open_assign_dialog_complete",
                                                     "touch_assign_button",
                                                     "switch_to_out",
                                                     "touch_out_city",
                                                     "switch_to_inner_from_out",
                                                     "touch_top_resource_button",
                                                     "touch_top_task_button",
                                                     "touch_switch_city_button",
                                                     "touch_task_summary_panel",
                                                     "touch_battle_button",
                                                     "touch_top_city_sumamry_button",
                                                     "touch_btm_good_button",
                                                     "touch_btm_mail_button",
                                                     "touch_boost_button",
                                                     "touch_use_good_button",
                                                     "open_boost_dialog",
                                                     "use_good",
                                                     "open_good_dialog",
                                                     "close_good_dialog",
                                                     "open_task_dialog",
                                                     "close_task_dialog",
                                                     "touch_close_task_button",
                                                     "touch_get_reward_button",
                                                     "open_battle_dialog",
                                                     "open_soldier_1_panel",
                                                     "open_soldier_2_panel",
                                                     "touch_target",
                                                     "select_soldier_1_target",
                                                     "select_soldier_2_target",
                                                     "touch_action",
                                                     "select_soldier_1_action",
                                                     "select_soldier_2_action",
                                                     "touch_end_round_button",
                                                     "battle_result_dialog_show",
                                                     "close_battle_dialog"};

// The types that must load through the manager. The type without a script, None, is left out and
// has its own test below.
constexpr GuideType kScripts[] = {GuideType::Newcomer, GuideType::SecondCity, GuideType::Battle, GuideType::LostOneCity,
                                  GuideType::LostAllCities};
// One guide type with two files: the data test reads both, while the manager is asked for
// GuideType::Battle alone.
constexpr const char* kBattleScripts[] = {"Guide/guidebattle.json", "Guide/guidebattle_1.json"};

// Reads a script past the manager, so that the tests see the steps as they are written in the
// file. A file that cannot be read and a list that cannot be parsed both come back as an empty
// vector, so callers have to check for emptiness or count what they found.
std::vector<MemGuideConfig> readScript(const char* path) {
    const auto file = engine::Director::get().files().readJson(path);
    // Without a file a null value goes into the same reading path, so there is one way to fail and
    // `path` is passed on in both cases.
    return json::tryRead<std::vector<MemGuideConfig>>(file ? (*file)["guideList"] : Json::Value(), path)
        .value_or(std::vector<MemGuideConfig>{});
}

// Puts the player into the city sub-scene with the guide freshly set up. The sub-scene has to be
// entered first, since `overlays()` looks into the UI layer of the current one.
class GuideTest : public UiTest {
protected:
    GuideTest() {
        view().getRunningScene()->enterSubScene(engine::create<BaseSubScene>(SubSceneType::City));
        step();
        writableCity().city.cid = 1'000'000 + 7;  // a new player's city, which has no place on the map yet
        // Comes after the city has its id, so the guide is set up with the new player's city in
        // place.
        guide().init();
    }

    static GuideManager& guide() { return GuideManager::getInstance(); }
    // Collects the guide layers among the direct children of the UI layer, in child order; one
    // nested deeper would not be found. The pointers own nothing, so the tests ask again after
    // each change and do not keep the list.
    static std::vector<GuideLayer*> overlays() {
        std::vector<GuideLayer*> found;
        for (const auto& node : view().getCurrentSubScene()->getUILayer()->children()) {
            if (auto* layer = dynamic_cast<GuideLayer*>(node.get())) found.push_back(layer);
        }
        return found;
    }
    // The words that the player can read now. No overlay, no label and a hidden label all give an
    // empty string, so a comparison with an expected text fails instead of crashing.
    static std::string words() {
        // With two overlays present the later child counts, which is the one added last.
        auto* label = overlays().empty() ? nullptr : overlays().back()->find<engine::Label>("img_word_back/lbl_word");
        return label && label->isShown() ? label->text() : "";
    }
    // Sends one signal and lets the game run a step, so the lines after it see the overlay as it
    // is once the signal has been dealt with.
    void signal(std::string_view name) {
        guideSignal(name);
        step();
    }
};

// Checks what holds for a sub-step on its own; the links between steps are checked by the caller.
// It uses expectations that do not stop the test, so one run reports all the bad sub-steps of a
// script.
void expectSound(const MemGuideConfig& step, const char* script) {
    for (const MemGuideSubStep& option : step.optionList) {
        // Names the place in a failure, as in "Guide/guidebattle.json step 3.2" for the second
        // sub-step of step 3.
        const std::string where = fmt::format("{} step {}.{}", script, step.id, option.id);
        // `content` is a text key, so it is the translated text that is looked at. A sub-step
        // without words has no key and is passed over.
        if (!option.content.empty()) EXPECT_THAT(tr(option.content), Not(HasSubstr("???"))) << where;
        // Either trigger may be empty, but a name that is given has to match an entry of
        // `kSignals` letter for letter. A name that nothing sends would never arrive, and the
        // script would wait for it forever. A new signal in the game therefore needs its entry in
        // the set before a script can use it.
        for (const std::string& trigger : {option.endTrigger, option.arrowHideTrigger}) {
            EXPECT_TRUE(trigger.empty() || kSignals.contains(trigger)) << where << ": " << trigger;
        }
        // A step of the sideways battle screens measures its rectangle across the turned screen.
        const engine::Rect rect = option.touchRect();
        // Turning swaps the limits: a rectangle from x 1000 to 1200 fits a sideways step, which is
        // 1280 wide, and fails an upright one, which is 720 wide.
        const bool sideways = step.layerDirection == 1;
        const float width = sideways ? 1280 : 720, height = sideways ? 720 : 1280;
        // The rectangle matters just where an arrow is shown. It may touch the border, so x 620
        // with width 100 ends at 720 and passes, but an empty one fails, as there would be nothing
        // to touch.
        EXPECT_TRUE(!option.showArrow || (rect.x >= 0 && rect.y >= 0 && rect.maxX() <= width && rect.maxY() <= height &&
                                          rect.width > 0 && rect.height > 0))
            << where;
        // Holds for sub-steps without an arrow too, so their rotation must also be one of the
        // quarter turns.
        EXPECT_THAT(option.arrowRotation, AnyOf(0, 90, 180, 270)) << where;
        // Words, an arrow or a ground move: a sub-step that shows nothing would leave the player stuck.
        EXPECT_TRUE(option.showWords || option.showArrow) << where;
    }
}

// First loads the scripts by type through the manager, then reads the files themselves, where
// faults can be named by script and step.
TEST_F(GuideTest, EveryScriptLoadsWithStepsThatLeadSomewhere) {
    for (const GuideType type : kScripts) {
        guide().initGuideType(type);
        // A highest step above 0 shows that the type was matched to a script and that the script
        // had steps.
        EXPECT_GT(guide().maxStep(), 0) << static_cast<int>(type);
    }
    // Six files for five types, as the battle has two.
    for (const char* script : {"Guide/guideconfig.json", "Guide/guidesecondcity.json", kBattleScripts[0],
                               kBattleScripts[1], "Guide/guidelostonecity.json", "Guide/guidelostallcity.json"}) {
        const std::vector<MemGuideConfig> steps = readScript(script);
        // Has to stop the test, because `steps.back()` after the loop needs at least one step.
        ASSERT_FALSE(steps.empty()) << script;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const MemGuideConfig& step = steps[i];
            // Ids start at 1 and follow the order of the file: the step at index 4 has id 5.
            EXPECT_EQ(step.id, static_cast<int>(i) + 1) << script << ": steps are numbered without gaps";
            // 0 ends the script; any other link has to lead forward to a step that exists. In a
            // script of 16 steps, step 5 may name 6 to 16. As links cannot go back, following them
            // cannot run in a circle.
            EXPECT_TRUE(step.nextId == 0 || (step.nextId > step.id && step.nextId <= static_cast<int>(steps.size())))
                << script << " step " << step.id;
            EXPECT_TRUE(step.endTrigger.empty() || kSignals.contains(step.endTrigger)) << script << " " << step.id;
            // Stops the test as well, since `optionList.back()` is taken below.
            ASSERT_FALSE(step.optionList.empty()) << script << " step " << step.id;
            for (std::size_t n = 0; n < step.optionList.size(); ++n) {
                // Sub-steps are counted from 1 again within their step.
                EXPECT_EQ(step.optionList[n].id, static_cast<int>(n) + 1) << script << " step " << step.id;
            }
            // The last sub-step ends the step by its own trigger, or waits for the step's.
            const MemGuideSubStep& last = step.optionList.back();
            EXPECT_FALSE(last.endTrigger.empty() && step.endTrigger.empty()) << script << " step " << step.id;
            expectSound(step, script);
        }
        // The last step has nothing after it, so its link must be the end mark.
        EXPECT_EQ(steps.back().nextId, 0) << script;
    }
}

TEST_F(GuideTest, EveryStepThatSaysToCollectARewardLeadsToTheTaskListItsCollectAndBack) {
    // The player is told to collect in the task list: the step opens it, collects and closes it, touch by touch.
    const std::vector<std::string> touches{"touch_top_task_button", "touch_get_reward_button",
                                           "touch_close_task_button"};
    // Counted so that the test cannot pass by finding nothing, for example when the script fails
    // to load and the loop has no steps to go through.
    int rewardSteps = 0;
    for (const MemGuideConfig& step : readScript("Guide/guideconfig.json")) {
        // The search is in the text keys, not in the translated words, so it does not depend on
        // the language. One sub-step with "reward" in its key is enough to hold the whole step to
        // the three touches.
        const bool asksToCollect = std::ranges::any_of(step.optionList, [](const MemGuideSubStep& option) {
            return option.content.find("reward") != std::string::npos;
        });
        if (!asksToCollect) continue;
        ++rewardSteps;
        std::vector<std::string> triggers;
        for (const MemGuideSubStep& option : step.optionList) {
            triggers.push_back(option.endTrigger);
            EXPECT_TRUE(option.showArrow) << "step " << step.id << "." << option.id << " points at nothing";
        }
        // Compares the whole list, so an extra sub-step, a missing one or another order fails.
        EXPECT_EQ(triggers, touches) << "step " << step.id;
    }
    // One and one and four make the six. A reward step added to the script changes this number.
    EXPECT_EQ(rewardSteps, 6) << "the first reward, the second house's and the four fields'";
}

// This file has another shape than the scripts, so it is read as plain JSON. A missing key gives a
// null value of size 0, which the checks for a size above 0 catch.
TEST_F(GuideTest, TheTaskGuideNamesTasksAndFreeSlotsOfBothGrounds) {
    const auto file = engine::Director::get().files().readJson("Guide/guidefreetask.json");
    ASSERT_TRUE(file);
    EXPECT_GT((*file)["guideList"].size(), 0u);
    // A task guide has to name a real task, with an id above 0, and one of the two grounds.
    for (const Json::Value& config : (*file)["guideList"]) {
        EXPECT_GT(config["relatedTid"].asInt(), 0);
        EXPECT_THAT(config["groundType"].asInt(), AnyOf(0, 1));
    }
    EXPECT_GT((*file)["innerGoundInfo"].size(), 0u);
    EXPECT_GT((*file)["outerGoundInfo"].size(), 0u);
}

// Follows the saved step through a lower number, a reset and a repeat, and reads from the shell's
// recorded calls what was reported outside.
TEST_F(GuideTest, ProgressOnlyGoesForwardAndTheFinishIsToldOnce) {
    guide().saveStep(7);
    // Drops the calls made for step 7, so that the empty list below speaks for `saveStep(5)`
    // alone.
    shell.takeCalls();
    guide().saveStep(5);
    EXPECT_EQ(guide().getSavedStep(), 7);
    EXPECT_THAT(shell.takeCalls(), IsEmpty());
    // 0 is the exception to going forward: it is taken although it is lower than 7, and starts the
    // progress afresh.
    guide().saveStep(0);
    EXPECT_EQ(guide().getSavedStep(), 0);
    shell.takeCalls();
    guide().saveStep(16);
    guide().saveStep(16);
    // The first call reports the step and the finish. The second finds 16 saved already and adds
    // nothing, so there are two entries and not four.
    EXPECT_THAT(shell.takeCalls(), ElementsAre("recordEvent(TUTORIAL_STEP_16)", "sendAppFlyerEvent(Tutorial_Finish)"));
}

// Plays the beginning of the newcomer's script: words that wait for the right signal, steps that
// are skipped, and a second start after the overlay is gone.
TEST_F(GuideTest, ANewPlayerIsLedOnAndTakenUpAgainAfterLeaving) {
    ASSERT_TRUE(guide().startNewerGuide());
    EXPECT_EQ(guide().getCurrentStep(), 1);
    EXPECT_EQ(words(), tr("guide_house_1"));
    signal("touch_building_slot");  // not what the step waits for
    EXPECT_EQ(words(), tr("guide_house_1"));
    signal("guide_layer_press_next");
    EXPECT_EQ(words(), tr("guide_house_2"));
    // The second words stay until this touch; the choice of the house and the start of its
    // building then finish step 1.
    signal("touch_empey_slot");
    signal("touch_build_item_house");

    // The house is begun; the steps that need the inner city on screen are passed over, up to the farm.
    writableCity().addBuilding({.bid = BuildingKind::House,
                                .id = 40,
                                .level = 0,
                                .state = BuildingState::Upgrading,
                                .inner = 1,
                                .x = 1,
                                .y = 0});
    signal("start_to_build_house");
    // Step 1 is done and saved, while the player already stands at 5. The skipped steps 2 to 4 are
    // not yet counted as progress here; after the restart below the saved step is 4, the one
    // before the current.
    EXPECT_EQ(guide().getSavedStep(), 1);
    EXPECT_EQ(guide().getCurrentStep(), 5);
    EXPECT_EQ(words(), tr("guide_farm_1"));

    // The player leaves half-way; next time the script goes on where it was.
    overlays().front()->removeFromParent();
    step();
    ASSERT_FALSE(guide().isGuideState());
    ASSERT_TRUE(guide().startNewerGuide());
    EXPECT_EQ(guide().getCurrentStep(), 5);
    EXPECT_EQ(guide().getSavedStep(), 4);

    // Fields that stand already are passed over.
    writableCity().addBuilding({.bid = BuildingKind::Farmland, .id = 41, .inner = 0, .x = 1, .y = 1});
    // The farm answers step 5, which is current. With the lumber mill standing too, the signal
    // leads past step 6 to step 7.
    writableCity().addBuilding({.bid = BuildingKind::LumberMill, .id = 42, .inner = 0, .x = 2, .y = 1});
    signal("start_to_build_farm");
    EXPECT_EQ(guide().getCurrentStep(), 7);
}

// A house of level 3 is further than the script would take the player. The start is refused and
// the saved step is set to the highest one, so the script counts as finished.
TEST_F(GuideTest, APlayerWhoHasGoneBeyondTheScriptIsNotLed) {
    writableCity().addBuilding({.bid = BuildingKind::House, .id = 40, .level = 3, .inner = 1, .x = 1, .y = 0});
    EXPECT_FALSE(guide().startNewerGuide());
    EXPECT_FALSE(guide().isGuideState());
    EXPECT_EQ(guide().getSavedStep(), guide().maxStep());
}

// Plays a short script from its first words to the end, where both the guide state and the overlay
// have to go.
TEST_F(GuideTest, AScriptEndsAfterItsLastStepAndFreesTheScreen) {
    guide().showGuideType(GuideType::SecondCity);
    ASSERT_TRUE(guide().isGuideState());
    // The mark is set on showing, before any words have been answered, and does not wait for the
    // script's end.
    EXPECT_TRUE(Settings::kSecondCityGuideShown.get());
    for (const char* key : {"guide_second_city_1", "guide_second_city_2", "guide_second_city_3"}) {
        EXPECT_EQ(words(), tr(key));
        signal("guide_layer_press_next");
    }
    EXPECT_FALSE(guide().isGuideState());
    EXPECT_THAT(overlays(), IsEmpty());
}

// Starting a type that has no steps must not leave an empty layer over the city.
TEST_F(GuideTest, AScriptWithoutStepsLeavesNoOverlayBehind) {
    guide().showGuideType(GuideType::None);
    step();
    EXPECT_FALSE(guide().isGuideState());
    EXPECT_THAT(overlays(), IsEmpty());
}

// The second script starts without a step in between, while the first is still on its opening
// words. One overlay has to remain, and the signal at the end shows that it is the new script that
// answers.
TEST_F(GuideTest, AScriptStartedOverAnotherTakesItsPlace) {
    guide().showGuideType(GuideType::SecondCity);
    guide().showGuideType(GuideType::LostOneCity);
    step();
    EXPECT_EQ(guide().getGuideType(), GuideType::LostOneCity);
    EXPECT_EQ(overlays().size(), 1u);
    EXPECT_EQ(words(), tr("guide_lost_one_city_1"));
    signal("guide_layer_press_next");
    EXPECT_EQ(words(), tr("guide_lost_one_city_2"));
}

// Once the overlay of the first showing is gone, asking for the battle script again starts
// nothing.
TEST_F(GuideTest, TheBattleScriptIsShownOnce) {
    guide().showGuideType(GuideType::Battle);
    ASSERT_TRUE(guide().isGuideState());
    guide().forceHideNewerGuide();  // only ends the newcomer's script
    EXPECT_TRUE(guide().isGuideState());
    overlays().front()->removeFromParent();
    step();
    guide().showGuideType(GuideType::Battle);
    EXPECT_FALSE(guide().isGuideState());
}

}  // namespace
