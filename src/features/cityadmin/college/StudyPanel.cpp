/*
 * Fills the college's research list and keeps it in step with the server. Replies and events
 * change techs_, and showList then deals the rows again and carries the open detail along. A row
 * holds its own copy of its technology, so a change in techs_ reaches it through showList; between
 * lists its half-second tick renews the countdown, the lock and the button. Orders and refreshes
 * go out through the tab, and the techList in their reply replaces the whole list.
 */
#include "features/cityadmin/college/StudyPanel.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "app/events/Queues.h"
#include "data/CollegeUtil.h"
#include "data/QueueProgress.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "features/cityadmin/college/CollegeRules.h"
#include "features/cityadmin/college/StudyInfoDialog.h"
#include "handlers/asks/City.h"
#include "protocol/Building.h"
#include "protocol/Technic.h"
#include "protocol/Union.h"
#include "routes/Hud.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Technic = VTProtocol::Technic;

namespace {

/// How long a help button waits for the alliance's answer before it comes back by itself.
constexpr float kHelpWaitSeconds = 20;
constexpr float kRowUpdateSeconds = 0.5f;
// The time that scrollUp allows for the way back: it divides the distance by this to get a speed.
constexpr float kScrollSeconds = 0.3f;
/// The list is asked for at most this often while a research elsewhere is past its end.
constexpr double kRefreshSeconds = 3;
constexpr auto kHelpPicture = "KarthaneUI/common_ui/common_ui_button_scale9_purple.png";
constexpr auto kSpeedUpPicture = "KarthaneUI/common_ui/common_ui_button_scale9_green.png";

bool inCurrentCity(const MemCollegeTech& tech) {
    return tech.cid == cityStore().getCurrentCityId();
}

}  // namespace

// ---- The help-or-speed-up button

bool researchOffersHelp(const MemTechnicQueue& queue) {
    return offersUnionHelp(queue.stateEndtime, serverSeconds(), playerStore().user.unionId, queue.helpId);
}

// The listener captures this object by address, so it must stay where it is for as long as the
// owner listens. The rows keep it as a plain member for that reason.
void ResearchBoostButton::attach(GameWidget& owner, Button* button, Label* title) {
    owner_ = &owner;
    button_ = button;
    title_ = title;
    owner.listen<UnionHelpAsked>([this](UnionHelpType type, int queueId, int helpId) {
        // Answers for another kind of help or another queue pass by, and so does one that arrives
        // after the wait has already ended.
        if (type != UnionHelpType::Research || !waiting_ || queueId != queueId_) return;
        // The help id is handed on before comeBack, which looks the queue up again to choose
        // between help and speed-up. An answer without an id still ends the wait.
        if (helpId > 0) asks::takeResearchHelp(queueId, helpId);
        comeBack();
    });
}

// Without a queue the button shows speed-up. While it waits, the periodic ticks that call this
// leave its look alone.
void ResearchBoostButton::dress(const MemTechnicQueue* queue) {
    if (waiting_ || !button_) return;
    const bool help = queue && researchOffersHelp(*queue);
    title_->setText(tr(help ? "progress_btn_help" : "college_txt_speedup"));
    button_->loadTextureNormal(help ? kHelpPicture : kSpeedUpPicture);
}

void ResearchBoostButton::touch(const MemTechnicQueue* queue) {
    if (!queue || waiting_) return;
    if (!researchOffersHelp(*queue)) return routes::showResearchSpeedUp(*queue);
    // The queue's id is kept rather than the pointer, because the wait can last many seconds and
    // comeBack looks the queue up afresh.
    waiting_ = true;
    queueId_ = queue->id;
    button_->setTouchEnabled(false);
    button_->setBright(false);
    // The answer comes as an event; a refusal or silence must not leave the button dead.
    owner_->request(
        VTProtocol::Union::AskUnionHelpRequest{
            .helpType = UnionHelpType::Research, .queueId = queue->id, .cityId = cityStore().getCurrentCityId()},
        [](const auto&) {}, {.busy = false, .onFailure = [this] { comeBack(); }});
    owner_->scheduleOnce("help", kHelpWaitSeconds, [this](float) { comeBack(); });
}

// The alliance's event, a failed request and the timer all end here. The first one to come ends
// the wait, and the others find waiting_ false and do nothing.
void ResearchBoostButton::comeBack() {
    if (!waiting_) return;
    waiting_ = false;
    // A timer left running would cut a later wait short: after a refusal at 2 seconds and a new
    // tap at 5, it would still fire at 20, only 15 seconds into the second wait.
    owner_->unschedule("help");
    button_->setTouchEnabled(true);
    button_->setBright(true);
    // This works only because waiting_ is already false, as dress returns early during a wait.
    dress(queueStore().getTechnicQueue(queueId_));
}

// ---- A row

void StudyItem::bind() {
    // The inner button takes no touches itself; the row's own tap listener opens the detail.
    child("btn_check")->setTouchEnabled(false);
    boost_.attach(*this, child<Button>("pnl_study_state/btn_boost"),
                  child<Label>("pnl_study_state/btn_boost/lbl_boost"));
    // The queue is looked up at the tap, so the row keeps no pointer into the store between taps.
    onTap("pnl_study_state/btn_boost", [this] { boost_.touch(queueStore().getTechnicQueueByTid(tech_.tid)); });
    onTap("pnl_study_state/btn_cancel", [this] { confirmStop(); });
    setTouchEnabled(true);
    setTapListener([this] {
        playEffect("music/click_item.ogg");
        if (panel_) panel_->showDetail(tech_);
    });
    schedule("tick", kRowUpdateSeconds, [this](float) { tick(); });
}

void StudyItem::prepareShow(StudyPanel& panel, const MemCollegeTech& tech) {
    panel_ = &panel;
    tech_ = tech;
    dealAvatarDisplay();
    dealLevelDisplay();
    dealOptionDisplay();
    // Fills the countdown and the lock at once, instead of leaving the last technology's values
    // for up to half a second.
    tick();
}

bool StudyItem::checkHelpState() const {
    const MemTechnicQueue* queue = queueStore().getTechnicQueueByTid(tech_.tid);
    return queue && researchOffersHelp(*queue);
}

void StudyItem::dealAvatarDisplay() {
    setImage("img_avatar", CollegeUtil::getTechIcon(tech_.tid));
    // A running research is locked only when it runs in another city and names a college level;
    // one that is not running is locked until its conditions are met.
    const bool locked =
        tech_.state == 1 ? !inCurrentCity(tech_) && tech_.needCollegeLevel : !college::conditionsMet(tech_);
    setShown("img_avatar/img_lock", locked);
    setShown("img_avatar/pnl_avatar_mask", locked);
}

void StudyItem::dealLevelDisplay() {
    const std::string level = tech_.level < 1 ? tr("college_txt_effect_level_0", tech_.level)
                                              : tr("college_txt_effect_level", tech_.level, tech_.sharelevel);
    setText("lbl_name", CollegeUtil::getTechName(tech_.tid) + " " + level);
}

void StudyItem::dealOptionDisplay() {
    const bool studying = tech_.state == 1;
    setShown("pnl_normal_state", !studying);
    setShown("pnl_study_state", studying);
    if (studying) {
        // Stop and help orders carry the current city's id, so their buttons show only for a
        // research that runs here. One that runs elsewhere shows its city's name instead.
        const bool here = inCurrentCity(tech_);
        setShown("pnl_study_state/img_back_city", !here);
        setText("pnl_study_state/img_back_city/lbl_city_name", tech_.cityName);
        setShown("pnl_study_state/btn_boost", here);
        setShown("pnl_study_state/btn_cancel", here);
        return;
    }
    setShown("pnl_normal_state/txt_condition", !tech_.canUpgrade && tech_.level <= tech_.sharelevel);
    setText("pnl_normal_state/txt_condition", " ");
    setText("pnl_normal_state/txt_intro", tech_.description);
}

void StudyItem::tick() {
    // Without a running research there is no countdown, but the lock is judged again at each tick
    // by the same test as in dealAvatarDisplay.
    if (tech_.state != 1) {
        const bool locked = !college::conditionsMet(tech_);
        setShown("img_avatar/img_lock", locked);
        setShown("img_avatar/pnl_avatar_mask", locked);
        return;
    }
    const double remaining =
        college::researchLeft(tech_.stateEndtime, ServerClock::getInstance().getCurrentTimeSeconds());
    setText("pnl_study_state/img_time_back/lbl_time", TimeUtil::getDurationStringSeconds(saturatedInt64(remaining)));
    child<LoadingBar>("pnl_study_state/img_time_back/bar_time")
        ->setPercent(static_cast<float>(college::studyPercent(remaining, tech_.upgradeTime)));
    // A research in another city that has run out makes the tab ask for the list again. Each such
    // row asks at every tick, and forceRefresh holds the requests back.
    if (!inCurrentCity(tech_) && remaining < 1 && panel_) panel_->forceRefresh();
    boost_.dress(queueStore().getTechnicQueueByTid(tech_.tid));
}

// The confirmation captures the panel and the tid, not the row, since the row may be filled with
// another technology while the warning is open.
void StudyItem::confirmStop() {
    showWarning(*this, {.title = tr("worning_cancel_study"),
                        .content = tr("worning_cancel_study_content", tech_.tname),
                        .plainText = true,
                        .onConfirm = [panel = panel_, tid = tech_.tid] {
                            if (panel) panel->stop(tid);
                        }});
}

// ---- The tab

void StudyPanel::bind() {
    list_ = child<DynamicAnimateVListView>("pnl_list_pos/list");
    // A completed research needs the server's new list, while a speed-up brings its queue along
    // and is written into the list without a request.
    listen<TechnicQueueCompleted>([this] { requestInfo(); });
    listen<TechnicQueueSpedUp>([this](const MemTechnicQueue& queue) { boostQueue(queue); });
    listen<PanelsRefreshed>([this] { scrollUp(); });
    listen<TechnicFinishedAtOnce>([this](int tid) {
        for (MemCollegeTech& tech : techs_)
            if (tech.tid == tid) tech.stateTimeleft = 0;
        showList();
    });
}

void StudyPanel::onBuildingInfo(Json::Value& reply) {
    info_ = &reply;
    // The time is noted before showList, because rows tick as they are filled and could otherwise
    // ask for the list again straight away.
    lastRefresh_ = ServerClock::getInstance().getCurrentTimeSeconds();
    techs_ = json::get<std::vector<MemCollegeTech>>(reply, "techList");
    showList();
}

void StudyPanel::applyTechList(const Json::Value& reply) {
    // A reply without a list leaves the rows and the open detail as they are.
    if (!reply.isMember("techList")) return;
    // onBuildingInfo reads this same key, so filling the tab from the window's reply again gives
    // the newer list.
    if (info_) (*info_)["techList"] = reply["techList"];
    techs_ = json::get<std::vector<MemCollegeTech>>(reply, "techList");
    showList();
}

void StudyPanel::showList() {
    // Rows read techs_ by index when they are shown, so any change to its size must be followed by
    // showList, which gives the list its new count.
    list_->setRows<StudyItem>(techs_.size(), [this](StudyItem& row, int index) {
        row.prepareShow(*this, techs_[index]);
        noteRowShown(index, row.contentSize().height);
    });
    if (!detail_) return;
    // The detail follows its technology into the new list, and closes when the list no longer has it.
    const int tid = detail_->tech().tid;
    const auto found = std::ranges::find(techs_, tid, &MemCollegeTech::tid);
    if (found == techs_.end()) return detail_->onHide();
    detail_->prepareShow(*this, *found);
}

void StudyPanel::noteRowShown(int index, float rowHeight) {
    rowHeight_ = rowHeight;
    if (index >= furthestShown_) {
        furthestShown_ = index;
        return;
    }
    // A row shown above the furthest one: the list was scrolled back up, and its rows in view reach this far down.
    int created = 0;
    for (int i = 0; i < list_->getItemCount(); ++i)
        if (list_->getCreatedWidgetAt(i)) ++created;
    // With row 4 shown and 7 rows created, the view reaches row 4 + 7 - 1 = 10; in a list of 9
    // technologies this is held to the last index, 8.
    furthestShown_ = std::min(index + created - 1, static_cast<int>(techs_.size()) - 1);
}

// The speed is the distance below the first screen over the scroll time: furthest row 10, rows 100
// high and a view of 400 give (1000 - 400) / 0.3 = 2000. A furthest row of 3 gives a negative
// distance, which becomes 0.
void StudyPanel::scrollUp() {
    // A list that has not been seen beyond its first screen goes up at once.
    list_->scrollToTop(std::max(0.f, (furthestShown_ * rowHeight_ - list_->contentSize().height) / kScrollSeconds));
}

// The pointer leads into techs_ and holds only until the next list replaces it.
const MemCollegeTech* StudyPanel::currentStudy() const {
    const auto found =
        std::ranges::find_if(techs_, [](const MemCollegeTech& tech) { return tech.state == 1 && inCurrentCity(tech); });
    return found == techs_.end() ? nullptr : &*found;
}

// One detail is open at a time. The tech is read after the old detail is removed, so it must not
// be a reference into that detail.
void StudyPanel::showDetail(const MemCollegeTech& tech) {
    if (detail_) detail_->removeFromParent();
    detail_ = engine::create<StudyInfoDialog>();
    if (!detail_) return;
    addChild(detail_, 100);
    detail_->prepareShow(*this, tech);
    detail_->onShow();
}

// Works on the current city, whichever city the technology was listed for.
void StudyPanel::stop(int tid) {
    order(Technic::StopUpgradeTechnicRequest{.cityId = cityStore().getCurrentCityId(), .tid = tid});
}

void StudyPanel::boostQueue(const MemTechnicQueue& queue) {
    for (MemCollegeTech& tech : techs_) {
        if (tech.tid != queue.tid) continue;
        tech.stateStartTime = static_cast<int>(queue.stateStarttime);
        tech.stateEndtime = static_cast<int>(queue.stateEndtime);
        tech.originalEndTime = static_cast<int>(queue.originalEndtime);
    }
    showList();
}

void StudyPanel::forceRefresh() {
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    // The first call goes through. After a refresh at 100.0, a call at 103.0 is still held back
    // and one at 103.5 is sent.
    if (lastRefresh_ && now - *lastRefresh_ <= kRefreshSeconds) return;
    // Noted before the reply, so the ticks of other rows send no second request meanwhile; the
    // reply then starts the wait anew.
    lastRefresh_ = now;
    requestInfo();
}

void StudyPanel::requestInfo() {
    const MemBuilding* college = cityStore().getBuilding(buildingId_);
    if (!college) return;
    request(VTProtocol::Building::GetBuildingInfoRequest{.cityId = college->cid, .uniqueId = college->id},
            [this](const auto& reply) {
                lastRefresh_ = ServerClock::getInstance().getCurrentTimeSeconds();
                applyTechList(reply.data);
            });
}
