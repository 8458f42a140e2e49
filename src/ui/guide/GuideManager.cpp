/*
 * Runs the scripted tutorials: loads a script's steps, chooses where to begin and moves on as
 * named signals arrive. `showGuideType` puts the overlay on the stage, `initLayerWithStepId`
 * enters a step, `switchToSubStep` shows one part of it, and `triggerSignal` compares signals with
 * the triggers of the current step and sub-step. The newcomer's script also saves its progress and
 * passes over steps that no longer apply. Calls into the game's screens can end the script midway,
 * so `isGuideState` is asked again after them.
 */
#include "ui/guide/GuideManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/GameController.h"
#include "app/TaskUtil.h"
#include "app/settings/Settings.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/scene/Director.h"
#include "platform/AppsFlyerPlatform.h"
#include "platform/CountlyPlatform.h"
#include "protocol/City.h"
#include "protocol/Task.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Hud.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/guide/GuideLayer.h"
#include "ui/guide/NewcomerRules.h"
#include "ui/guide/ScoreLayer.h"
#include "util/json/TryRead.h"

namespace {

constexpr int kLastReportedStep = 16;
// The tasks whose rewards are claimed on the player's behalf while the newcomer's script runs.
constexpr std::array kNewcomerTasks{301, 2, 315, 316, 317, 318, 82, 83, 84};
constexpr int kCityBattleButtonY = 856;
constexpr int kWorldBattleButtonY = 900;
/// Servers from this version on place new cities themselves, and have no use for the newcomer's script.
constexpr int kLastVersionWithTutorial = 1100;
/// From this step on the top bar shows all of its buttons.
constexpr int kStepOfAllButtons = 14;

bool hasWorldPosition() {
    return TilePosition::fromTileId(cityStore().getCurrentCityId()).isInWorld();
}

void askForWorldPosition() {
    sendRequest(VTProtocol::City::DummyChangePositionRequest{.userId = playerStore().user.uid});
}

bool isTaskDialogInTheWay() {
    const DialogStack* dialogs = ViewController::getInstance().dialogs();
    const auto isTasks = [](const BaseDialog* dialog) {
        return dialog && dialog->getDialogType() == DialogType::TaskDialog;
    };
    // `isTasks` accepts null, so a place without a dialog simply counts as no.
    return dialogs && (isTasks(dialogs->top()) || isTasks(dialogs->at(0)));
}

std::string_view scriptOf(GuideType type) {
    switch (type) {
        case GuideType::Newcomer: return "Guide/guideconfig.json";
        case GuideType::SecondCity: return "Guide/guidesecondcity.json";
        // Chosen when the script is loaded; a dialog opened or closed later does not change it.
        case GuideType::Battle: return isTaskDialogInTheWay() ? "Guide/guidebattle.json" : "Guide/guidebattle_1.json";
        case GuideType::LostOneCity: return "Guide/guidelostonecity.json";
        case GuideType::LostAllCities: return "Guide/guidelostallcity.json";
        default: return {};
    }
}

void showGroundOf(CityRegion region) {
    if (region != CityRegion::Inner && region != CityRegion::Outer) return;
    const CitySceneType wanted = region == CityRegion::Inner ? CitySceneType::InCity : CitySceneType::OutCity;
    // While no ground is known, the wanted one counts as present and nothing is loaded.
    if (routes::currentGround().value_or(wanted) == wanted) return;
    ViewController::getInstance().removeAllDialogs();
    routes::loadGround(wanted);
}

}  // namespace

void guideSignal(std::string_view signal) {
    // Senders need not ask whether a tutorial is running, because `triggerSignal` drops signals
    // when none is.
    GuideManager::getInstance().triggerSignal(signal);
}

void GuideManager::initGuideType(GuideType type) {
    type_ = type;
    const std::string_view file = scriptOf(type);
    // A type without a script of its own has no steps, and no file to look for.
    const Json::Value script =
        file.empty() ? Json::Value() : engine::Director::get().files().readJson(file).value_or(Json::Value());
    // A script that is missing or can't be read leaves an empty list; `initLayerWithStepId` then
    // finds no step and takes the overlay away.
    steps_ = json::tryRead<std::vector<MemGuideConfig>>(json::member(script, "guideList"), "a tutorial")
                 .value_or(decltype(steps_){});
}

void GuideManager::showGuideType(GuideType type, int firstStep) {
    if (type == GuideType::Battle && Settings::kBattleGuideShown.get()) return;
    auto& view = ViewController::getInstance();
    auto* overlay = view.isInScene(SubSceneType::City) ? engine::create<GuideLayer>() : nullptr;
    // Outside the city scene nothing changes: a running script goes on, and the guide is not
    // marked as shown.
    if (!overlay) return;

    // Has to come before `layer_` is replaced, since it removes the old overlay through `layer()`.
    endScript();
    if (type != type_) initGuideType(type);
    layer_ = overlay;
    onStage_ = overlay->stageLifetime().watch();
    view.getCurrentSubScene()->getUILayer()->addChild(overlay);

    // Marked only once the overlay has been added, so a call that came to nothing leaves the guide
    // still to be shown.
    if (type == GuideType::Battle) Settings::kBattleGuideShown.set(true);
    if (type == GuideType::SecondCity) Settings::kSecondCityGuideShown.set(true);
    removeScoreLayers();
    initLayerWithStepId(firstStep);
}

int GuideManager::getCurrentStep() const {
    return isGuideState() ? step_.id : 0;
}

// The pointer leads into `steps_` and lasts only until `initGuideType` loads another script.
const MemGuideConfig* GuideManager::getConfigById(int id) const {
    const auto found = std::ranges::find(steps_, id, &MemGuideConfig::id);
    return found == steps_.end() ? nullptr : &*found;
}

// Only the newcomer's steps are tested. An id without a step counts as not valid, so gaps in the
// numbering are passed over like pointless steps.
bool GuideManager::checkStepValid(int id) const {
    if (type_ != GuideType::Newcomer) return true;
    const MemGuideConfig* step = getConfigById(id);
    return step && isNewcomerStepValid(id, step->relatedYX);
}

// If steps 5 and 6 are not valid, a call with 5 enters step 7. If none is valid up to `maxStep()`,
// the id runs one past it, no step is found and the script ends.
void GuideManager::triggerStepId(int id) {
    if (!isGuideState()) return;
    while (id > 0 && id <= maxStep() && !checkStepValid(id)) ++id;
    initLayerWithStepId(id);
}

void GuideManager::initLayerWithStepId(int id) {
    // An overlay without a step would block the screen for good.
    const MemGuideConfig* step = getConfigById(id);
    if (!step) return endScript();

    // Closing dialogs and changing the ground send signals, which are not meant for either step.
    const MemGuideConfig next = *step;
    // Only the id is filled in: `getCurrentStep` already tells the new step, while the empty
    // triggers match no signal, as `triggerSignal` drops empty ones.
    step_ = {.id = id};
    subStep_ = {};
    showGroundOf(next.initGroundType);
    if (!isGuideState()) return;
    step_ = next;
    // The orientation comes before the first sub-step, whose `show` depends on it.
    layer()->setLandscape(step_.layerDirection == 1);
    switchToSubStep(1);
}

void GuideManager::switchToSubStep(int id) {
    const auto found = std::ranges::find(step_.optionList, id, &MemGuideSubStep::id);
    // A missing id is the end of the step, so sub-steps have to be numbered from 1 without gaps.
    if (found == step_.optionList.end()) return endStep();
    // Its overlay would wait for good, and take every touch but those on what is no longer there.
    if (!canSignalStillCome(found->endTrigger)) return switchToSubStep(id + 1);

    // A copy, because the extra option and `fitTouchRectToRow` change its rectangle while the
    // script's own values stay as loaded.
    subStep_ = *found;
    // Runs before `show`, which has to see the rectangle that the battle button's option sets.
    manageExtraOption(subStep_);
    if (!isGuideState()) return;
    layer()->show(subStep_);
    const MemGuideGroundMoveInfo& move = subStep_.moveGroundInfo;
    if (subStep_.moveGround && move.scale > 0) routes::guideToSlot(move.yx, move.position(), move.scale);
}

void GuideManager::triggerSignal(std::string_view signal) {
    // An empty signal would otherwise match any trigger left empty in the script.
    if (!isGuideState() || signal.empty()) return;
    if (type_ == GuideType::Newcomer) getNewerTaskReward();

    // The step's trigger is compared first: where a sub-step has the same one, the whole step ends
    // and its remaining sub-steps are passed over.
    if (signal == step_.endTrigger) {
        endStep();
    } else if (signal == subStep_.endTrigger) {
        // Saves the step before its end, so a later start goes on with the step after it.
        if (subStep_.saveStep) saveStep(step_.id);
        switchToSubStep(subStep_.id + 1);
    } else if (signal == subStep_.arrowHideTrigger) {
        layer()->hideArrow();
    }
}

void GuideManager::fitTouchRectToRow(std::string_view signal, const engine::Rect& row) {
    // Only a row that sends the signal the current sub-step waits for may move the rectangle.
    if (!isGuideState() || signal.empty() || subStep_.endTrigger != signal) return;
    const engine::Vec2 bottom = layer()->convertToNodeSpace(row.origin());
    const engine::Vec2 top = layer()->convertToNodeSpace({row.x, row.maxY()});
    // Only the vertical extent follows the row; x and width stay as scripted. Corners that convert
    // to y = 300 and 380 give a start of 300 and a height of 80, whichever of them is the lower.
    subStep_.touchRectY = static_cast<int>(std::lround(std::min(bottom.y, top.y)));
    subStep_.touchRectH = static_cast<int>(std::lround(std::abs(top.y - bottom.y)));
    layer()->moveTouchRect(subStep_);
}

void GuideManager::endStep() {
    // Saved before the next step is looked for, so the progress holds even if there is none and
    // the script ends.
    if (type_ == GuideType::Newcomer) saveStep(step_.id);
    triggerStepId(step_.nextId);
}

void GuideManager::endScript() {
    if (isGuideState()) layer()->removeFromParent();
}

void GuideManager::manageExtraOption(MemGuideSubStep& subStep) {
    switch (subStep.extraOption) {
        case GuideExtraOption::ShowTopButtons: return routes::showGuideButtons();
        case GuideExtraOption::SwitchCityEffect: return routes::showSwitchCityGuideEffect();
        case GuideExtraOption::ScrollBottomBar: return routes::scrollBottomBarToStart();
        case GuideExtraOption::OpenBuildingQueues: return routes::openBuildingQueues();
        case GuideExtraOption::BattleButton:
            // Changes the caller's sub-step through the reference: y becomes 900 on the world map
            // and 856 elsewhere, also when no ground is known.
            subStep.touchRectY =
                routes::currentGround() == CitySceneType::World ? kWorldBattleButtonY : kCityBattleButtonY;
            return routes::fireBattleGuide();
        default: return;
    }
}

void GuideManager::getNewerTaskReward() {
    const int tid = TaskUtil::getFirstTaskCompleteTid();
    // Each signal leads here, and a task may stay first in line until its reward has arrived;
    // remembering the last id keeps the request from being sent again meanwhile.
    if (tid == claimedTaskId_ || std::ranges::find(kNewcomerTasks, tid) == kNewcomerTasks.end()) return;
    claimedTaskId_ = tid;
    sendRequest(VTProtocol::Task::GetRewardRequest{.tid = tid});
}

int GuideManager::getSavedStep() const {
    return Settings::kGuideStep.get();
}

void GuideManager::saveStep(int step) {
    const int saved = getSavedStep();
    // Progress does not go back: saving 5 when 7 is saved keeps 7. Zero is let through and starts
    // the count afresh.
    if (step != 0) step = std::max(step, saved);
    if (step != saved) {
        CountlyPlatform::sendEventGuideStep(step);
        Settings::kGuideStep.set(step);
    }
    // The stored flag keeps the event to a single report, though the same step may be saved
    // repeatedly.
    if (step == kLastReportedStep && !Settings::kTutorialFinished.get()) {
        AppsFlyerPlatform::sendAppsFlyerEvent("Tutorial_Finish");
        Settings::kTutorialFinished.set(true);
    }
}

void GuideManager::endNewerGuide() {
    if (type_ != GuideType::Newcomer) return;
    // With the last step saved, `startNewerGuide` will not begin the script again.
    saveStep(maxStep());
    endScript();
}

void GuideManager::forceHideNewerGuide() {
    if (type_ != GuideType::Newcomer) return;
    endNewerGuide();
    if (!hasWorldPosition()) askForWorldPosition();
}

bool GuideManager::startNewerGuide() {
    if (isGuideState()) return false;
    if (type_ != GuideType::Newcomer) initGuideType(GuideType::Newcomer);
    int step = getSavedStep();
    // On such a server the script is dropped only if the city already has its place in the world;
    // otherwise the checks below still decide.
    if (GameController::getInstance().getRemoteVersion() > kLastVersionWithTutorial && hasWorldPosition()) {
        saveStep(maxStep());
        return false;
    }
    if (step >= maxStep()) {
        // The script is over but the city has no place yet, so each start asks for one again.
        if (!hasWorldPosition()) askForWorldPosition();
        return false;
    }
    const bool noHouse = !cityStore().getFirstBuildingInCity(BuildingKind::House);
    // Two cases close the script for good: nothing is saved and the first step does not apply, or
    // progress is saved but the city has no house.
    if ((step == 0 && !checkStepValid(1)) || (step >= 1 && noHouse)) {
        saveStep(maxStep());
        routes::showGuideButtons();
        return false;
    }
    // Steps that the player has made pointless count as passed.
    while (step >= 0 && step < maxStep() && !checkStepValid(step + 1)) saveStep(++step);
    // With 3 saved, step 4 pointless and step 5 valid, the loop has saved 4 and the script begins
    // at 5.
    if (step < maxStep()) {
        showGuideType(GuideType::Newcomer, step + 1);
        // `showGuideType` may return without an overlay, so the answer comes from the state and
        // not from the attempt.
        return isGuideState();
    }
    if (step >= kStepOfAllButtons) routes::showGuideButtons();
    return false;
}

bool GuideManager::checkDoSecondGuide() const {
    if (Settings::kSecondCityGuideShown.get()) return false;
    switch (playerStore().cityList.size()) {
        case 1:
            // The only city is remembered once, as the one to compare with when a second appears.
            if (Settings::kLastLoginCityId.get() == 0) Settings::kLastLoginCityId.set(cityStore().getCurrentCityId());
            return false;
        // Due only while the player is in the city that is not the remembered one.
        case 2: return Settings::kLastLoginCityId.get() != cityStore().getCurrentCityId();
        // With no city or more than two the guide is marked as shown, and later calls stop at the
        // first check.
        default: Settings::kSecondCityGuideShown.set(true); return false;
    }
}
