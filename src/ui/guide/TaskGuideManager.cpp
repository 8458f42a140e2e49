/*
 * Leads the player through the recommended task as a state machine. A timer looks at that task and
 * takes up a new one or announces its reward, while touches reported by the screen move the state
 * on in between. enter() translates the state into arrows on the three targets, each of which is
 * used only while its lifetime lasts. The timer's work pauses while a tutorial script runs.
 */
#include "ui/guide/TaskGuideManager.h"

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/scene/Director.h"
#include "routes/City.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/NewcomerRules.h"
#include "util/json/TryRead.h"

namespace {

// Serves both as the polling interval and as the pause after a new ground registers.
constexpr float kPollSeconds = 0.2f;

struct TaskGuideFile {
    std::vector<MemTaskGuideConfig> guideList;
    std::vector<MemGuideGroundMoveInfo> innerGoundInfo;
    std::vector<MemGuideGroundMoveInfo> outerGoundInfo;
    VT_FIELDS(guideList, innerGoundInfo, outerGoundInfo);
};

bool isTaskDialogOpen() {
    const auto& view = ViewController::getInstance();
    return view.getDialog(DialogType::TaskDialog) || view.getDialog(DialogType::TaskDetailDialog);
}

bool isGovernmentIdle() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    return government && government->state == BuildingState::Idle;
}

}  // namespace

void TaskGuideManager::Target::point(const MemTaskGuideConfig* config) const {
    // The watch is asked before the raw pointer is followed, so a target that has left the screen
    // is skipped.
    if (watch.alive()) config ? delegate->showArrow(*config) : delegate->hideArrow();
}

void TaskGuideManager::init() {
    const auto text = engine::Director::get().files().readJson("Guide/guidefreetask.json");
    // A file that is missing or cannot be read becomes an empty one; update() then finds no config
    // and no task is taken up.
    const auto file =
        json::tryRead<TaskGuideFile>(text.value_or(Json::Value()), "the task guide").value_or(TaskGuideFile{});
    // emplace keeps the first entry where two share a task id.
    for (const auto& config : file.guideList) configs_.emplace(config.relatedTid, config);
    candidateSlots_ = {{CityRegion::Inner, file.innerGoundInfo}, {CityRegion::Outer, file.outerGoundInfo}};
    timers_.schedule("update", kPollSeconds, [this] { update(); });
}

void TaskGuideManager::refresh() {
    takenUp_.clear();
    slotShown_.clear();
    current_ = {};
    state_ = State::Idle;
    rewardPrompted_ = false;
}

void TaskGuideManager::setGround(TaskGuideTargetDelegate& ground, const engine::Lifetime& lifetime) {
    ground_ = {&ground, lifetime.watch()};
    timers_.scheduleOnce("ground", kPollSeconds, [this] { onGroundSettled(); });
}

void TaskGuideManager::onGroundSettled() {
    const auto ground = routes::currentGround();
    // Only arrival on the awaited ground counts; on the other one the guide goes on waiting.
    if ((state_ == State::AwaitingInnerCity && ground == CitySceneType::InCity) ||
        (state_ == State::AwaitingOuterCity && ground == CitySceneType::OutCity)) {
        enter(State::AtSlot);
    }
}

void TaskGuideManager::update() {
    const bool allThere = topBar_.watch.alive() && bottomBar_.watch.alive() && ground_.watch.alive();
    if (!allThere || GuideManager::getInstance().isGuideState()) return;
    const MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    const auto config = configs_.find(task.tid);
    if (config == configs_.end()) return;

    if (task.tid != current_.relatedTid) {
        // Idle is tested first so that a task is not marked as taken up while another is still
        // being guided. It is then tried again at a later poll.
        if (state_ == State::Idle && takenUp_.insert(task.tid).second) takeUp(config->second);
    } else if (task.state == MemTaskItemInfo::kStateFinished && !std::exchange(rewardPrompted_, true)) {
        // The exchange lets this happen once for each task taken up. With a task dialog already
        // open, no arrow is needed to lead there.
        enter(isTaskDialogOpen() ? State::Idle : State::AtReward);
    }
}

void TaskGuideManager::takeUp(const MemTaskGuideConfig& config) {
    current_ = config;
    rewardPrompted_ = false;
    if (current_.relatedTid == kGovernmentTask ? isGovernmentIdle() : findSlot()) {
        enter(State::AtSummary);
    } else {
        // No slot is free or the government is busy, so the slot's arrow is ruled out for this
        // task. The task stays current, which still lets update() point at its reward later.
        slotShown_.insert(current_.relatedTid);
    }
}

// Takes the first free candidate in the file's order and overwrites the config's move info with
// it.
bool TaskGuideManager::findSlot() {
    if (current_.relatedTid == kGovernmentTask) return true;
    for (const auto& slot : candidateSlots_[current_.groundType]) {
        if (!isSlotFree(current_.groundType, slot.yx)) continue;
        current_.moveGroundInfo = slot;
        return true;
    }
    return false;
}

void TaskGuideManager::onTouchTaskSummary(int tid) {
    if (!needHandleTouchSummary(tid)) return;
    const bool wantsInner = current_.groundType == CityRegion::Inner;
    if (wantsInner == (routes::currentGround() == CitySceneType::InCity)) return enter(State::AtSlot);
    // The way in is shown on the ground, the way out on the bottom bar.
    enter(wantsInner ? State::AtWayIn : State::AtWayOut);
}

void TaskGuideManager::advance(State from, State to) {
    // In another state the current one is entered again, which sets the arrows anew. In AtSlot
    // that hides the arrow, as its slot has been shown by then.
    enter(state_ == from ? to : state_);
}

void TaskGuideManager::enter(State state) {
    state_ = state;
    // The insertion stands last so that a task uses up its single showing only when the ground is
    // there and a slot was found.
    const bool atSlot =
        state == State::AtSlot && ground_.watch.alive() && findSlot() && slotShown_.insert(current_.relatedTid).second;
    // Each entry sets all three targets, so an arrow left from the previous state goes out.
    ground_.point(atSlot || state == State::AtWayIn ? &current_ : nullptr);
    topBar_.point(state == State::AtSummary || state == State::AtReward ? &current_ : nullptr);
    bottomBar_.point(state == State::AtWayOut ? &current_ : nullptr);
}
