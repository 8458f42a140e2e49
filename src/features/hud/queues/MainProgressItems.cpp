/*
 * Fills the rows of the queue panel, each of which keeps its own copy of a queue record and
 * redraws itself from that copy. prepareShow() stores the record and writes the texts, update()
 * moves the countdown, and a listener from bind() replaces the copy when a change event carries
 * the same id. Small trait structs tie a record type to its event and kind, so that one template
 * serves several rows. Building and research rows switch their button between alliance help and
 * speed-up, soldier rows offer a paid finish, and marches are redrawn by troop state.
 */
#include "features/hud/queues/MainProgressItems.h"

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "data/ConfigManager.h"
#include "data/QueueProgress.h"
#include "data/TilePosition.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "protocol/School.h"
#include "protocol/Union.h"
#include "routes/Hud.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace LogicTriggerEvent;

namespace {

constexpr const char* kHelpPicture = "KarthaneUI/common_ui/common_ui_button_scale9_purple.png";
constexpr const char* kSpeedUpPicture = "KarthaneUI/common_ui/common_ui_button_scale9_green.png";
constexpr const char* kGatherBar = "KarthaneUI/main_ui/main_ui_bottom_progress_bar.png";
constexpr const char* kMarchBar = "KarthaneUI/main_ui/main_ui_bottom_progress_bar2.png";

constexpr int kFullBar = 100;
/// As the layout makes the buttons at the end of a row.
constexpr float kSingleButtonHeight = 72;
/// As long as any other request is waited for.
constexpr float kHelpWaitSeconds = 20;

std::string levelStep(int from, int to) {
    return fmt::format("(Lv.{}->Lv.{})", from, to);
}

// The state alone is not enough, since a troop on guard may simply be standing there; the isGather
// flag tells the two apart.
bool isGathering(const MemReportTroop& troop) {
    return troop.state == TroopState::Guard && troop.isGather != 0;
}

}  // namespace

// ---- Building and research

void MainHelpProgressItem::bind() {
    MainProgressItem::bind();
    speedup_->setEnabled(true);
    // The choice is made at the tap, not when the button was last dressed, so the action follows
    // the queue as it is at that moment.
    speedup_->setTapListener([this] { checkHelpState() ? askUnionHelp(helpType()) : speedUp(); });
}

// Changes only the label and the picture. What a tap does is decided separately by the listener in
// bind(), from the same checkHelpState().
void MainHelpProgressItem::dressButton(bool help) {
    setText("btn_speedup/lbl_speedup", tr(help ? "progress_btn_help" : "progress_btn_speedup"));
    speedup_->loadTextureNormal(help ? kHelpPicture : kSpeedUpPicture);
}

void MainHelpProgressItem::askUnionHelp(UnionHelpType type) {
    // The disabled touch is also the mark that an answer is awaited: update() leaves the button's
    // look alone until onHelpAnswered() enables it again.
    speedup_->setTouchEnabled(false);
    speedup_->setBright(false);
    // The alliance's answer comes as an event. Should it be refused, or not come at all, the button must not stay dead;
    // a silent server is not worth ending every other wait for.
    request(
        VTProtocol::Union::AskUnionHelpRequest{
            .helpType = type, .queueId = getId(), .cityId = cityStore().getCurrentCityId()},
        [] {}, {.busy = false, .onFailure = [this] { onHelpAnswered(); }});
    // Scheduled under a name so that onHelpAnswered() can cancel it when the answer or the failure
    // comes before the 20 seconds are up.
    scheduleOnce("help", kHelpWaitSeconds, [this](float) { onHelpAnswered(); });
}

// The one way out of waiting, shared by the event, the failed request and the timeout. The timer
// goes first, so that one left over from this call cannot end the wait of a later one. The look is
// worked out afresh, because the queue may have changed meanwhile.
void MainHelpProgressItem::onHelpAnswered() {
    unschedule("help");
    speedup_->setTouchEnabled(true);
    speedup_->setBright(true);
    dressButton(checkHelpState());
}

namespace {

// Left without a general definition, so a record type that has no row of its own below fails to
// compile instead of getting a wrong kind.
template <class Queue>
struct HelpRow;

template <>
struct HelpRow<MemBuilding> {
    using Changed = BuildingQueueChanged;
    static constexpr ProgressType kKind = ProgressType::Building;
};

template <>
struct HelpRow<MemTechnicQueue> {
    using Changed = TechnicQueueChanged;
    static constexpr ProgressType kKind = ProgressType::Technic;
};

}  // namespace

template <class Queue>
ProgressType MainHelpQueueItem<Queue>::getProgressType() const {
    return HelpRow<Queue>::kKind;
}

template <class Queue>
void MainHelpQueueItem<Queue>::bind() {
    MainHelpProgressItem::bind();
    listen<typename HelpRow<Queue>::Changed>([this](const Queue& queue) {
        // The event reaches the rows of this record type alike, so a row has to pick out its own
        // queue by id.
        if (queue.id != queue_.id) return;
        // Read before the assignment overwrites it. A row holding help id 7 that receives a change
        // with 0 stays at 7, so its call for help is not forgotten.
        const int helpId = queue_.helpId;
        queue_ = queue;
        if (helpId > 0) queue_.helpId = helpId;
    });
    listen<UnionHelpAsked>([this](UnionHelpType type, int queueId, int helpId) {
        if (!answersHelp(type) || queueId != queue_.id) return;
        // Must be stored before onHelpAnswered(), which dresses the button through
        // checkHelpState(), and that reads this id.
        queue_.helpId = helpId;
        onHelpAnswered();
    });
}

template <class Queue>
void MainHelpQueueItem<Queue>::showQueue(const Queue& queue) {
    // The copy has to be in place before dressButton(), since checkHelpState() reads its end time
    // and help id. The bar stands at zero until the first update() moves it.
    queue_ = queue;
    setProgressBarPercent(0);
    dressButton(checkHelpState());
    scheduleUpdate();
}

template <class Queue>
bool MainHelpQueueItem<Queue>::checkHelpState() const {
    // Reads the clock and the player's alliance on each call, so the result can change without a
    // queue event; the fraction of the current second is cut off.
    return offersUnionHelp(queue_.stateEndtime, static_cast<std::int64_t>(nowSeconds()), playerStore().user.unionId,
                           queue_.helpId);
}

template <class Queue>
void MainHelpQueueItem<Queue>::update(float /*dt*/) {
    // Dressed again on each update because the offer of help depends on the time left. While an
    // answer is awaited the touch is off and the look stays as it was.
    if (speedup_->isTouchEnabled()) dressButton(checkHelpState());
    advanceTowards(timesOf(queue_));
}

// The template's methods are defined in this source file, so they are instantiated here for other
// files to link against. A further record type needs its own line as well as a HelpRow.
template class MainHelpQueueItem<MemBuilding>;
template class MainHelpQueueItem<MemTechnicQueue>;

void MainBuildingProgressItem::prepareShow(const MemBuilding& building) {
    const CfgBuilding* config = ConfigManager::getInstance().getCfgBuilding(building.bid);
    // A building without a configuration entry still gets a name, from its id.
    const std::string name = config ? config->name : StringUtil::getBuildingNameString(building.bid);
    const int level = building.level;
    if (building.state == BuildingState::Upgrading) {
        name_->setText(tr(level > 0 ? "progress_building_in_upgrade" : "progress_building_in_construct"));
        // The record holds the level before the work: 3 reads "(Lv.3->Lv.4)", while 0 means a new
        // building and reads "(Lv.1)" with no step.
        extra_->setText(level > 0 ? name + " " + levelStep(level, level + 1)
                                  : fmt::format("{} (Lv.{})", name, level + 1));
    } else if (building.state == BuildingState::Demolishing) {
        name_->setText(tr("progress_building_in_destroy"));
        // Tearing down goes one level at a time, so 5 reads "(Lv.5->Lv.4)". At level 1 there is no
        // lower level to show and the text is just "(Lv.1)".
        extra_->setText(level == 1 ? fmt::format("{} (Lv.{})", name, level) : name + " " + levelStep(level, level - 1));
    } else {
        extra_->setText("");
    }
    // Comes after the texts but before the row is used: getId(), helpType() and speedUp() read the
    // copy that is stored here.
    showQueue(building);
}

UnionHelpType MainBuildingProgressItem::helpType() const {
    // Whatever is not an upgrade is asked for as a demolition, so a new building state that may
    // ask for help needs its own case here.
    return queue_.state == BuildingState::Upgrading ? UnionHelpType::Building : UnionHelpType::Demolition;
}

bool MainBuildingProgressItem::answersHelp(UnionHelpType type) const {
    // Accepts the building help types as a group, not just the one this row would ask for now; the
    // queue id then settles which row is meant.
    return isBuildingHelp(type);
}

void MainBuildingProgressItem::speedUp() {
    guideSignal("touch_boost_button");
    routes::showBuildingSpeedUp(queue_);
}

void MainTechnicProgressItem::bind() {
    MainHelpQueueItem::bind();
    name_->setText(tr("progress_in_reseach"));
}

void MainTechnicProgressItem::prepareShow(const MemTechnicQueue& queue) {
    // Here the record holds the level being researched, unlike a building's: 5 reads
    // "(Lv.4->Lv.5)".
    extra_->setText(queue.name + levelStep(queue.level - 1, queue.level));
    showQueue(queue);
}

UnionHelpType MainTechnicProgressItem::helpType() const {
    return UnionHelpType::Research;
}

bool MainTechnicProgressItem::answersHelp(UnionHelpType type) const {
    return type == UnionHelpType::Research;
}

void MainTechnicProgressItem::speedUp() {
    routes::showResearchSpeedUp(queue_);
}

// ---- Training, defences, healing and recall

namespace {

// The records offer different members: training kinds have unitName() and speedUp(), healing and
// recall have the Finish request. The row templates below use only what their own kinds provide.
template <class Queue>
struct QidRow;

template <>
struct QidRow<MemBarrackQueue> {
    using Changed = BarrackQueueChanged;
    static constexpr ProgressType kKind = ProgressType::Barrack;
    static constexpr const char* kName = "progress_barrack_in_train";
    static const std::string& unitName(const MemBarrackQueue& queue) { return queue.sname; }
    static void speedUp(ProgressBoostDialog& dialog, const MemBarrackQueue& queue) {
        const QueueTimes times = timesOf(queue);
        dialog.prepareShowBarrack(times.start, times.end, times.plannedEnd, queue.qid);
    }
};

template <>
struct QidRow<MemDefenceQueue> {
    using Changed = DefenceQueueChanged;
    static constexpr ProgressType kKind = ProgressType::Defence;
    static constexpr const char* kName = "progress_defence_in_train";
    static const std::string& unitName(const MemDefenceQueue& queue) { return queue.dname; }
    static void speedUp(ProgressBoostDialog& dialog, const MemDefenceQueue& queue) {
        const QueueTimes times = timesOf(queue);
        dialog.prepareShowDefence(times.start, times.end, times.plannedEnd, queue.qid);
    }
};

template <>
struct QidRow<MemWoundedQueue> {
    using Changed = WoundedQueueChanged;
    using Finish = VTProtocol::School::CureWoundedSoldierImmediatelyRequest;
    static constexpr ProgressType kKind = ProgressType::Wounded;
    static constexpr const char* kName = "progress_wounded_soldier_in_cure";
};

template <>
struct QidRow<MemEscapeQueue> {
    using Changed = EscapeQueueChanged;
    using Finish = VTProtocol::School::CallBackEscapeSoldierImmediatelyRequest;
    static constexpr ProgressType kKind = ProgressType::Escape;
    static constexpr const char* kName = "progress_escape_soldier_in_recall";
};

}  // namespace

template <class Queue>
ProgressType MainQidProgressItem<Queue>::getProgressType() const {
    return QidRow<Queue>::kKind;
}

template <class Queue>
void MainQidProgressItem<Queue>::bind() {
    MainProgressItem::bind();
    name_->setText(tr(QidRow<Queue>::kName));
    listen<typename QidRow<Queue>::Changed>([this](const Queue& queue) {
        // The whole record is replaced, so the next update() counts towards the new times without
        // the row being built again.
        if (queue.qid == queue_.qid) queue_ = queue;
    });
    scheduleUpdate();
}

template <class Queue>
void MainQidProgressItem<Queue>::showQueue(const Queue& queue) {
    // Unlike the help rows, which start their updates at this point, these have already started
    // theirs in bind(); here only the record and the bar are set.
    queue_ = queue;
    setProgressBarPercent(0);
}

template class MainQidProgressItem<MemBarrackQueue>;
template class MainQidProgressItem<MemDefenceQueue>;
template class MainQidProgressItem<MemWoundedQueue>;
template class MainQidProgressItem<MemEscapeQueue>;

template <class Queue>
void MainTrainingProgressItem<Queue>::bind() {
    MainQidProgressItem<Queue>::bind();
    this->speedup_->setTapListener([this] {
        // The queue is read at the tap, so the dialog gets the times after the latest change.
        // Nothing is done if the dialog could not be opened.
        if (auto* dialog = openDialog<ProgressBoostDialog>()) QidRow<Queue>::speedUp(*dialog, this->queue_);
    });
}

template <class Queue>
void MainTrainingProgressItem<Queue>::prepareShow(const Queue& queue) {
    this->extra_->setText(
        fmt::format("{}({})", QidRow<Queue>::unitName(queue), StringUtil::formatIntWithComma(queue.count)));
    this->showQueue(queue);
}

template <class Queue>
void MainTrainingProgressItem<Queue>::update(float /*dt*/) {
    this->advanceTowards(timesOf(this->queue_));
}

template class MainTrainingProgressItem<MemBarrackQueue>;
template class MainTrainingProgressItem<MemDefenceQueue>;

template <class Queue>
void MainSoldierProgressItem<Queue>::bind() {
    MainQidProgressItem<Queue>::bind();
    // These rows swap the speed-up button for the one that finishes the queue for gold.
    this->speedup_->setEnabled(false);
    this->finish_->setEnabled(true);
    this->finish_->setTapListener([this] { finishNow(); });
}

template <class Queue>
void MainSoldierProgressItem<Queue>::prepareShow(const Queue& queue) {
    this->extra_->setText(StringUtil::formatIntWithComma(soldierCount(queue.soldiers)));
    this->showQueue(queue);
}

template <class Queue>
void MainSoldierProgressItem<Queue>::update(float /*dt*/) {
    // The price follows the time left, so it is worked out again on each update from the same
    // value that drives the countdown.
    const double remaining = this->advanceTowards(timesOf(this->queue_));
    this->setText("btn_wounded_boost/lbl_cost",
                  StringUtil::formatIntWithComma(soldierFinishPrice(saturatedInt64(remaining))));
}

template <class Queue>
void MainSoldierProgressItem<Queue>::finishNow() {
    const Queue& queue = this->queue_;
    // Worked out again at the tap instead of being read from the label, so the request carries the
    // price for this moment and not for the last redraw.
    const auto remaining = saturatedInt64(static_cast<double>(queue.stateEndTime) - nowSeconds());
    sendRequest(typename QidRow<Queue>::Finish{.qid = queue.qid, .money = soldierFinishPrice(remaining)});
}

template class MainSoldierProgressItem<MemWoundedQueue>;
template class MainSoldierProgressItem<MemEscapeQueue>;

// ---- Marches

void MainTroopProgressItem::bind() {
    MainProgressItem::bind();
    view_->setEnabled(true);
    // Off until refreshView() finds the troop marching or returning, the states in which it is
    // switched on.
    speedup_->setEnabled(false);
    view_->setTapListener([this] { view(); });
    speedup_->setTapListener([this] {
        if (auto* dialog = openDialog<ProgressBoostDialog>()) {
            const QueueTimes times = timesOf(troop_);
            dialog->prepareShowTroop(times.start, times.end, times.plannedEnd, troop_.id);
        }
    });
    listen<TroopQueueChanged>([this](const MemReportTroop& troop) {
        if (troop.id != troop_.id) return;
        // The old record is kept so that refreshView() can tell whether the state or the gathering
        // flag changed and the bar needs its other picture.
        previous_ = troop_;
        hasPrevious_ = true;
        troop_ = troop;
    });
    scheduleUpdate();
}

void MainTroopProgressItem::prepareShow(const MemReportTroop& troop) {
    troop_ = troop;
    // Clearing the flag forces the first refreshView() to load the bar's picture whatever an
    // earlier record held. Setting previous_ afterwards lets the following updates skip it.
    hasPrevious_ = false;
    refreshView();
    previous_ = troop_;
    hasPrevious_ = true;
}

void MainTroopProgressItem::update(float /*dt*/) {
    refreshView();
}

bool MainTroopProgressItem::isCommandable() const {
    // Decides both the button's title and where view() leads, so the two agree.
    return troop_.state == TroopState::InBattle && troop_.battleOperation;
}

std::string MainTroopProgressItem::targetText() const {
    std::string name = troop_.targetcity.empty() ? tr("common_text_city") : troop_.targetcity;
    // The order of these lines matters: for a boss or a monster the task's name replaces the city
    // name, even when the record carries one.
    if (troop_.task == StartTroopOrder::Boss) name = tr("world_queue_info_name_attack_boss");
    if (troop_.task == StartTroopOrder::Monster) name = tr("world_queue_info_name_attack_monster");
    const TilePosition target = TilePosition::fromTileId(troop_.targetcid);
    return name + fmt::format(" ({}, {})", target.x, target.y);
}

void MainTroopProgressItem::refreshView() {
    if (!hasPrevious_ || previous_.state != troop_.state || previous_.isGather != troop_.isGather) {
        bar_->loadTexture(isGathering(troop_) ? kGatherBar : kMarchBar);
    }
    const double now = nowSeconds();
    const double remaining = static_cast<double>(troop_.endtime) - now;
    // The span runs to the original end, the time left to the present one. A march from 0 to 100
    // shortened to 60 has 30 left at second 30, measured against 100 and not 60. A span of zero or
    // less shows a full bar and never reaches progressPercent().
    const double span = difference(troop_.originalEndtime, troop_.starttime);
    setProgressBarPercent(span <= 0 ? kFullBar : saturatedInt(progressPercent(remaining, span)));
    view_->setTitleText(tr(isCommandable() ? "progress_btn_command" : "progress_btn_view"));

    const std::string stateWord = StringUtil::getTroopStateString(troop_.state);
    const std::string taskLine = StringUtil::getTroopTaskString(troop_.task) + " " + targetText();
    // One row lives through a troop's change of state, so the cases below set the speed-up button
    // explicitly instead of relying on what the last state left.
    switch (troop_.state) {
        case TroopState::March:
            name_->setText(stateWord);
            speedup_->setEnabled(true);
            // Orders without a description keep the time and the extra text they had; only the
            // state word and the button are set.
            if (!isDescribedOrder(troop_.task)) break;
            setTimeLeft(remaining);
            extra_->setText(taskLine);
            break;
        case TroopState::Back:
            name_->setText(stateWord);
            setTimeLeft(remaining);
            extra_->setText(taskLine);
            speedup_->setEnabled(true);
            break;
        case TroopState::WaitBattle:
            name_->setText(stateWord);
            extra_->setText(tr("progress_text_waiting_battle"));
            speedup_->setEnabled(false);
            break;
        case TroopState::InBattle:
            name_->setText(stateWord);
            extra_->setText(targetText());
            speedup_->setEnabled(false);
            break;
        case TroopState::Guard:
            speedup_->setEnabled(false);
            extra_->setText(targetText());
            if (troop_.isGather != 0) {
                // Gathering counts up from its start instead of down to an end, and its percentage
                // replaces the one set from the march times above.
                const auto elapsed = saturatedInt64(now - static_cast<double>(troop_.gatherStartTime));
                name_->setText(tr("progress_troop_in_gather"));
                time_->setText(TimeUtil::getDurationStringSeconds(elapsed));
                setProgressBarPercent(gatherPercent(elapsed));
            } else {
                name_->setText(stateWord);
                time_->setText(" ");
                setProgressBarPercent(kFullBar);
            }
            break;
    }
    // Has to follow the switch, because the layout depends on whether the speed-up button was left
    // enabled.
    stackButtons();
}

void MainTroopProgressItem::stackButtons() {
    // The two share the row's end: with a speed-up beside it, the view goes above and the speed-up below.
    constexpr float kStacked = 50;
    constexpr float kGap = 2;
    const bool both = speedup_->isEnabled();
    const float height = both ? kStacked : kSingleButtonHeight;
    const float middle = size().height / 2;
    for (engine::Button* button : {view_, speedup_}) button->setContentSize({button->size().width, height});
    // Stacked, the centres lie 26 above and 26 below the middle: 52 apart with buttons 50 high,
    // which leaves the gap of 2.
    view_->setPositionY(both ? middle + (kStacked + kGap) / 2 : middle);
    speedup_->setPositionY(both ? middle - (kStacked + kGap) / 2 : middle);
}

void MainTroopProgressItem::view() {
    if (isCommandable()) return routes::showBattleControl(troop_.battleid);
    routes::showTroopDetail(troop_);
}
