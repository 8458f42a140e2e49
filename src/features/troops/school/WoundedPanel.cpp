/*
 * Fills the school tab of wounded and fled soldiers, one page at a time, with rows to choose from,
 * prices that follow the choice and buttons that send it. A row reports its slider to the choosing
 * panel, which keeps the choice by kind; the page reads it there on a timer for the prices and at
 * the moment of sending for a request. Replies change the page's own list, and a refresh then
 * builds a new panel with everything chosen again. The fled page has a second state, in which a
 * running recall puts tiles and a countdown in the panel's place.
 */
#include "features/troops/school/WoundedPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Kinds.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/School.h"
#include "routes/Toast.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/dialog/DiscardCityWarningDialog.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "ui/widgets/troops/SchoolFliedArmyItem.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace School = VTProtocol::School;

namespace {

// The period of both pages' timers: a moved slider shows in the price within about half a second.
constexpr float kTickSeconds = 0.5f;
constexpr int kVipRecallBonus = 9;
// Compared with the kinds in a choice, which are plain numbers.
constexpr int kScout = static_cast<int>(SoldierType::Scout);
constexpr int kTileDecimals = 1;
constexpr auto kCallingBackPlate = "KarthaneUI/school_ui/school_ui_wound_pnl_call_back_number_back.png";
constexpr auto kHealingPlate = "KarthaneUI/school_ui/school_ui_wound_pnl_wound_number_back.png";
constexpr auto kTabOn = "theme/tab_selected.png";
constexpr auto kTabOff = "theme/tab.png";
// The recall items, four to a line from the top of their card.
constexpr float kRecallLeft = 32;
constexpr float kRecallStepX = 174;
constexpr float kRecallTop = 596;
constexpr float kRecallStepY = 160;
constexpr int kRecallPerLine = 4;

int cityId() {
    return cityStore().getCurrentCityId();
}

/// Takes what the server says it healed, called back or dismissed off the first record of each kind.
void takeOff(std::vector<MemWoundedSoldier>& list, const std::string& soldiers) {
    // A kind that the list lacks is passed over. A record is never erased, so 50 less 20 leaves
    // 30, and 50 less 50 leaves a record with a count of 0, which the choosing panel and the
    // pages' checks for soldiers disregard.
    for (const auto& [sid, count] : StringUtil::splitStringToHashmap<int, int>(soldiers)) {
        // `sid` is a structured binding, which a lambda cannot capture by name before C++20, hence
        // the copy in `kind`.
        const auto at =
            std::find_if(list.begin(), list.end(), [kind = sid](const auto& one) { return one.sid == kind; });
        if (at != list.end()) at->count -= count;
    }
}

// Without a panel this is the text of an empty choice.
std::string choiceText(const WoundedChooseSoldierPanel* panel) {
    return StringUtil::getConcatString(panel ? panel->chosen() : schoolRules::Choice{});
}

// The panel is centred across the page: on a page 700 wide, one 300 wide starts at 200. It starts
// disabled, and a refresh enables it when there is nobody to list.
EmptyListViewPanel* addEmptyPanel(GameWidget& page, const Widget& place, float y, const char* content) {
    auto* empty = GameWidget::require<EmptyListViewPanel>();
    empty->setStyle(EmptyListViewPanelStyle::Dark);
    empty->setContentOnly(tr(content));
    empty->setPosition({(page.size().width - empty->size().width) / 2, y});
    empty->setEnabled(false);
    page.addChild(empty, place.zOrder());
    return empty;
}

// The old panel is taken off the page, so the caller must store the result over its old pointer,
// even when that result is null. The size is set before the rows, so that the list is already as
// large as its place when it is filled.
WoundedChooseSoldierPanel* replaceChoosePanel(WoundedChooseSoldierPanel* old, Widget& place,
                                              std::vector<MemWoundedSoldier> list, bool wounded) {
    if (old) old->removeFromParent();
    auto* panel = engine::create<WoundedChooseSoldierPanel>();
    if (!panel) return nullptr;
    panel->setAnchorPoint({0, 0});
    panel->setPanelSize(place.size());
    place.addChild(panel, 100);
    panel->prepareShow(std::move(list), wounded);
    return panel;
}

// Both pages use the same three paths. The buttons of a running recall are not among them and stay
// as they are.
void setButtonsUsable(GameWidget& page, bool usable) {
    for (const char* path : {"pnl_btns/btn_cure", "pnl_btns/btn_cure_gold", "pnl_btns/btn_dismiss"})
        page.setUsable(path, usable);
}

}  // namespace

// The choosing rows.

void WoundedChooseSoldierItem::bind() {
    avatar_ = require<ArmyAvatar>();
    Widget* place = child("pnl_avatar");
    // Scales the avatar to the width of its place: a place 80 wide and an avatar 160 wide give
    // 0.5. A width below 1 counts as 1, which keeps the division from zero.
    avatar_->setScale(place->contentSize().width / std::max(1.0f, avatar_->contentSize().width));
    place->addChild(avatar_);
    child("lbl_soldier_name");
    child("lbl_count");
    choice_.bind(*this,
                 {.slider = "img_seek_bar_back/sld_choose_count",
                  .least = "img_seek_bar_back/btn_count_min",
                  .most = "img_seek_bar_back/btn_count_max",
                  .field = "img_current_back/pnl_input_size",
                  .fieldLength = kFieldLength},
                 [this](int chosen) {
                     // The kind is read when the slider moves, not when the row is bound, so a row
                     // that is filled again reports under its present kind. Until the first
                     // prepareShow there is no panel to tell.
                     if (panel_) panel_->setSelect(soldier_.sid, chosen);
                 });
}

void WoundedChooseSoldierItem::prepareShow(const MemWoundedSoldier& soldier, int chosen,
                                           WoundedChooseSoldierPanel* panel, bool wounded) {
    // Both are set before the choice is reset below, because the callback from bind reads them;
    // otherwise the new count could be reported under the former kind.
    soldier_ = soldier;
    panel_ = panel;
    const MemSoldierInfo* kind = kindStore().getSoldierInfo(soldier.sid);
    setText("lbl_soldier_name", kind ? kind->name : "");
    setText("lbl_count", tr(wounded ? "school_ui_lbl_wound_count" : "school_ui_lbl_runaway_count") + " " +
                             StringUtil::formatIntWithComma(soldier.count));
    avatar_->prepareShow(soldier.sid, false, false);
    // A negative count becomes 0, since std::clamp needs an upper bound no lower than the lower
    // one. With 30 soldiers, a choice of 45 becomes 30.
    const int all = std::max(0, soldier.count);
    choice_.reset(std::clamp(chosen, 0, all), all, true);
}

void WoundedChooseSoldierPanel::bind() {
    list_ = engine::create<DynamicAnimateVListView>(DynamicAnimateVListView::kImmediate);
    // The panel can exist without a list; the methods that use the list check for it.
    if (!list_) return;
    list_->setAnchorPoint({0, 0});
    addChild(list_);
}

void WoundedChooseSoldierPanel::setPanelSize(Size size) {
    setContentSize(size);
    if (list_) list_->setContentSize(size);
}

void WoundedChooseSoldierPanel::prepareShow(std::vector<MemWoundedSoldier> soldiers, bool wounded) {
    // Records that takeOff has brought down to 0 get no row.
    std::erase_if(soldiers, [](const MemWoundedSoldier& soldier) { return soldier.count <= 0; });
    soldiers_ = std::move(soldiers);
    wounded_ = wounded;
    // The choice is filled here from the records and not by the rows, so kinds whose rows have not
    // been made yet count in the price and the request as well. It comes before the check of the
    // list for the same reason.
    for (const MemWoundedSoldier& soldier : soldiers_) setSelect(soldier.sid, soldier.count);
    if (!list_) return;
    list_->setEnabled(!soldiers_.empty());
    list_->setRows<WoundedChooseSoldierItem>(soldiers_.size(), [this](WoundedChooseSoldierItem& row, int index) {
        // The filler reads `soldiers_` whenever the list calls it, so the index is checked against
        // the size at that moment.
        if (index >= static_cast<int>(soldiers_.size())) return;
        const MemWoundedSoldier& soldier = soldiers_[index];
        row.prepareShow(soldier, getChoseSoldierCountBySid(soldier.sid), this, wounded_);
    });
}

void WoundedChooseSoldierPanel::setSelect(int sid, int count) {
    setChosen(choice_, sid, count);
}

int WoundedChooseSoldierPanel::getChoseSoldierCountBySid(int sid) const {
    return chosenOf(choice_, sid);
}

schoolRules::Choice WoundedChooseSoldierPanel::chosen() const {
    schoolRules::Choice listed;
    // Goes by the listed records rather than by `choice_`, because prepareShow adds to the choice
    // without emptying it first. With kinds 1 and 2 listed and 10 and 0 chosen, the result holds
    // only kind 1 with 10.
    for (const MemWoundedSoldier& soldier : soldiers_) {
        if (const int count = getChoseSoldierCountBySid(soldier.sid); count > 0) listed[soldier.sid] = count;
    }
    return listed;
}

bool WoundedChooseSoldierPanel::isChooseOtherSoldier() const {
    // False for an empty choice as well as for one of scouts alone.
    return std::ranges::any_of(chosen(), [](const auto& entry) { return entry.first != kScout; });
}

std::vector<WoundedChooseSoldierItem*> WoundedChooseSoldierPanel::items() const {
    std::vector<WoundedChooseSoldierItem*> rows;
    // A missing list ends the loop at once. dynamic_cast turns a null pointer into null, so a row
    // not yet made is left out, and a place in the result need not match the index of a record.
    for (int index = 0; list_ && index < static_cast<int>(soldiers_.size()); ++index) {
        if (auto* row = dynamic_cast<WoundedChooseSoldierItem*>(list_->getCreatedWidgetAt(index))) rows.push_back(row);
    }
    return rows;
}

// Counts the choice kept in the panel, so rows scrolled out of sight are included.
std::int64_t WoundedChooseSoldierPanel::getWoundedSoldierSilver() const {
    return schoolRules::healingResources(soldiers_, chosen());
}

std::int64_t WoundedChooseSoldierPanel::getBackSoldierSecond(int technicLevel) const {
    // The VIP value is read at each call, so a change of it shows in the time and price at the
    // next tick.
    return schoolRules::recallSeconds(soldiers_, chosen(), technicLevel,
                                      playerStore().getVipValueByType(kVipRecallBonus));
}

// `amount` is the large number on the tile and `stateNumber` the one on the plate. A kind without
// a small icon keeps the image that the layout gives it.
void WoundedStateSoldierItem::prepareShow(int type, int amount, bool callingBack, int stateNumber) {
    setImage("img_avatar", ResourceUtil::getSoldierIconBig(type));
    setImage("img_state_back", callingBack ? kCallingBackPlate : kHealingPlate);
    setText("lbl_army_amount", StringUtil::intToFormatString(amount, kTileDecimals));
    setText("img_state_back/lbl_state_number", StringUtil::intToFormatString(stateNumber, kTileDecimals));
    if (const std::string icon = armySmallIcon(type); !icon.empty()) setImage("img_icon", icon);
}

// The wounded page.

void WoundedSoldierTabPage::bind() {
    // Must come before addEmptyPanel below, which takes its drawing order from this place.
    place_ = child("pnl_army_pos_0");
    onTap("pnl_btns/btn_cure", [this] {
        request(School::CureWoundedSoldierRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                [this](const School::CureWoundedSoldierRespons&) { prepareShow(); });
    });
    onTap("pnl_btns/btn_cure_gold", [this] {
        request(School::CureWoundedSoldierByGoldRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                [this](const School::CureWoundedSoldierByGoldRespons& reply) {
                    // The reply names what was healed, so the list is corrected here without
                    // loading it again.
                    takeOff(wounded_, reply.soldiers);
                    refresh();
                },
                {.hold = &buying_});
    });
    onTap("pnl_btns/btn_dismiss", [this] { dismiss(); });
    // The buttons come with the list.
    setShown("pnl_btns", false);
    setShown("pnl_queen", false);
    empty_ = addEmptyPanel(*this, *place_, 300, "army_wounded_none_content");
    setButtonsUsable(*this, false);
    // The timer runs from the start, also before the first list has come. Until then there is no
    // panel, the price is 0 and the buttons stay unusable.
    schedule("prices", kTickSeconds, [this](float) { updatePerSecond(); });
}

void WoundedSoldierTabPage::prepareShow() {
    // Serves both the first showing and the reload after healing with resources. The page keeps
    // its former content until the reply comes.
    request(School::GetWoundedSoldireRequest{.cityId = cityId()},
            [this](const School::GetWoundedSoldireResponse& reply) {
                wounded_ = reply.soldiers;
                refresh();
            });
}

void WoundedSoldierTabPage::refresh() {
    setShown("pnl_btns", true);
    setShown("pnl_queen", false);
    // Looks at the counts and not at the size of the list, since takeOff leaves records with a
    // count of 0 behind.
    empty_->setEnabled(std::none_of(wounded_.begin(), wounded_.end(), [](const auto& one) { return one.count > 0; }));
    // The panel gets a copy of the list and chooses all of it, so an earlier partial choice does
    // not outlast a refresh.
    choose_ = replaceChoosePanel(choose_, *place_, wounded_, true);
    // Brings the price into line with the new panel at once instead of at the next tick.
    updatePerSecond();
}

void WoundedSoldierTabPage::updatePerSecond() {
    const std::int64_t silver = choose_ ? choose_->getWoundedSoldierSilver() : 0;
    setText("pnl_btns/btn_cure/img_money_back/lbl_money", StringUtil::formatIntWithComma(silver));
    // The gold price is worked out from the resources that the same choice would cost, so both
    // labels always speak of one choice.
    gold_ = schoolRules::healingGoldPrice(silver);
    setText("pnl_btns/btn_cure_gold/img_money_back/lbl_money", std::to_string(gold_));
    // The gold price decides for all three buttons: at 0, healing with resources and dismissing
    // are off too.
    setButtonsUsable(*this, gold_ > 0);
}

void WoundedSoldierTabPage::dismiss() {
    showTypedWarning(
        *this, {.title = tr("warning_dissolve_wounded_soldier_title"),
                .content = tr("warning_dissolve_wounded_soldier_content"),
                .onConfirm = [this] {
                    // The choice is read on confirming, not when the warning opens, and nothing is
                    // sent unless the player confirms.
                    request(School::DismissWoundedSoldierRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                            [this](const School::DismissWoundedSoldierRespons& reply) {
                                takeOff(wounded_, reply.soldiers);
                                refresh();
                                showToast(ToastType::Success, tr("school_ui_dismiss_soldier_success"));
                            });
                }});
}

// The fled page.

void EscapedSoldierTabPage::bind() {
    place_ = child("pnl_army_pos_0");
    onTap("pnl_btns/btn_cure", [this] {
        request(School::CallbackEscapeSoldierRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                [this](const School::CallbackEscapeSoldierRespons& reply) {
                    // The reply brings the new queue, so the page turns to the recall at once.
                    // `escaped_` is left as it was, and the tiles take their large numbers from
                    // it.
                    queue_ = reply.escapeQueue;
                    refreshAfterCallBack();
                });
    });
    onTap("pnl_btns/btn_cure_gold", [this] {
        request(School::CallbackEscapeSoldierByGoldRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                [this](const School::CallbackEscapeSoldierByGoldRespons& reply) {
                    takeOff(escaped_, reply.soldiers);
                    refresh();
                },
                {.hold = &buying_});
    });
    onTap("pnl_btns/btn_dismiss", [this] { dismiss(); });
    onTap("pnl_queen/btn_stop", [this] { stop(); });
    onTap("pnl_queen/btn_cure_gold", [this] {
        // Sends the price that the last tick worked out for the time left. This button shares its
        // hold with the other gold button, so one purchase at a time covers both.
        request(School::CallBackEscapeSoldierImmediatelyRequest{.qid = queue_.qid, .money = gold_},
                [this](const School::CallBackEscapeSoldierImmediatelyRespons&) { requestList(); }, {.hold = &buying_});
    });
    empty_ = addEmptyPanel(*this, *place_, 358, "army_escaped_none_content");
    setButtonsUsable(*this, false);
    setShown("pnl_btns", false);
    setShown("pnl_queen", false);
    schedule("prices", kTickSeconds, [this](float) { updatePerSecond(); });
}

void EscapedSoldierTabPage::prepareShow() {
    requestList();
}

void EscapedSoldierTabPage::requestList() {
    // Set before the request and cleared by the reply as well as by an error. While it is set, the
    // timer of a finished recall does not ask again; after an error the next tick may.
    waiting_ = true;
    ReplyOptions options;
    options.onError = [this](const VTProtocol::ErrorResponse&) { waiting_ = false; };
    request(
        School::GetEscapeSoldierRequest{.cityId = cityId()},
        [this](const School::GetEscapeSoldierRespons& reply) {
            waiting_ = false;
            escaped_ = reply.soldiers;
            queue_ = {.qid = reply.escapeQueue.qid,
                      .soldiers = reply.escapeQueue.soldiers,
                      .timeLeft = reply.escapeQueue.timeLeft,
                      .stateStartTime = reply.escapeQueue.stateStartTime,
                      .stateEndTime = reply.escapeQueue.stateEndTime};
            // Stored before the refresh below, which works out the recall time from it.
            technicLevel_ = reply.technicLevel;
            // A queue id of 0 means that no recall is running, and the page goes to choosing.
            if (queue_.qid != 0) {
                refreshAfterCallBack();
            } else {
                refresh();
            }
        },
        std::move(options));
}

void EscapedSoldierTabPage::clearRecallItems() {
    // The tiles leave the page and the list together, so the list holds no tile that has been
    // taken off.
    for (WoundedStateSoldierItem* item : recallItems_) item->removeFromParent();
    recallItems_.clear();
}

void EscapedSoldierTabPage::refresh() {
    // Set first, because updatePerSecond at the end chooses its branch by it.
    recalling_ = false;
    setShown("pnl_btns", true);
    setShown("pnl_queen", false);
    clearRecallItems();
    empty_->setEnabled(std::none_of(escaped_.begin(), escaped_.end(), [](const auto& one) { return one.count > 0; }));
    choose_ = replaceChoosePanel(choose_, *place_, escaped_, false);
    updatePerSecond();
}

void EscapedSoldierTabPage::refreshAfterCallBack() {
    recalling_ = true;
    setShown("pnl_btns", false);
    setShown("pnl_queen", true);
    empty_->setEnabled(escaped_.empty());
    if (choose_) choose_->removeFromParent();
    // Cleared along with the removal, because choosePanel and the price code go by this pointer.
    // The next refresh makes a new panel.
    choose_ = nullptr;
    clearRecallItems();
    // Counts the tiles placed and not the entries read, so a skipped kind leaves no gap.
    int i = 0;
    for (const auto& [sid, count] : StringUtil::splitStringToHashmap<int, int>(queue_.soldiers)) {
        if (count == 0) continue;
        const auto at =
            std::find_if(escaped_.begin(), escaped_.end(), [kind = sid](const auto& one) { return one.sid == kind; });
        auto* item = engine::create<WoundedStateSoldierItem>();
        if (!item) continue;
        // A kind that the queue holds but the list lacks shows 0 as its amount.
        item->prepareShow(sid, at == escaped_.end() ? 0 : at->count, true, count);
        // Fills lines from the left and downwards. The sixth tile, with i = 5, is second on the
        // second line: x = 32 + 1 * 174 = 206 and y = 596 - 2 * 160 = 276.
        item->setPosition({kRecallLeft + static_cast<float>(i % kRecallPerLine) * kRecallStepX,
                           kRecallTop - static_cast<float>(i / kRecallPerLine + 1) * kRecallStepY});
        place_->addChild(item, 100);
        recallItems_.push_back(item);
        ++i;
    }
    updatePerSecond();
}

void EscapedSoldierTabPage::updatePerSecond() {
    if (recalling_) {
        const std::int64_t now = serverSeconds();
        // Never below 0, so a recall past its end shows no negative time.
        const std::int64_t left = std::max<std::int64_t>(0, queue_.stateEndTime - now);
        if (auto* bar = find<LoadingBar>("pnl_queen/img_bar_back/bar_bar"))
            bar->setPercent(
                static_cast<float>(schoolRules::queuePercent(queue_.stateStartTime, queue_.stateEndTime, now)));
        setText("pnl_queen/img_bar_back/lbl_bar_time",
                tr("school_ui_callback_soldier_ing") + "       " + TimeUtil::getDurationStringSeconds(left));
        // `gold_` holds the price of finishing the recall here and that of an immediate recall in
        // the branch below. The state decides which, and the buttons send or show accordingly.
        gold_ = TimeUtil::getGoldCostInSchoolField(left);
        setText("pnl_queen/btn_cure_gold/img_money_back/lbl_money", std::to_string(gold_));
        // With an end at 1000, the tick at 998 shows 2 seconds left and the first one at 1000 or
        // later loads the list again. `waiting_` keeps the ticks that follow from asking again
        // before the answer.
        if (queue_.stateEndTime - now <= 0 && !waiting_) requestList();
        return;
    }
    // The price follows from the time that the chosen recall would take, where the wounded page
    // starts from resources. Without a panel it is that of 0 seconds.
    const std::int64_t seconds = choose_ ? choose_->getBackSoldierSecond(technicLevel_) : 0;
    setText("pnl_btns/btn_cure/img_time_back/lbl_time", TimeUtil::getDurationStringSeconds(seconds));
    gold_ = TimeUtil::getGoldCostInSchoolField(seconds);
    setText("pnl_btns/btn_cure_gold/img_money_back/lbl_money", std::to_string(gold_));
    setButtonsUsable(*this, gold_ > 0);
}

void EscapedSoldierTabPage::dismiss() {
    showTypedWarning(
        *this, {.title = tr("warning_dissolve_escaped_soldier_title"),
                .content = tr("warning_dissolve_escaped_soldier_content"),
                .onConfirm = [this] {
                    // As on the wounded page, the choice is read on confirming, and the server's
                    // reply says how many to take off.
                    request(School::DismissEscapeSoldierRequest{.cityId = cityId(), .soldiers = choiceText(choose_)},
                            [this](const School::DismissEscapeSoldierRespons& reply) {
                                takeOff(escaped_, reply.soldiers);
                                refresh();
                                showToast(ToastType::Success, tr("school_ui_dismiss_soldier_success"));
                            });
                }});
}

void EscapedSoldierTabPage::stop() {
    showWarning(*this, {.title = tr("warning_cancel_cure_escape_title"),
                        .content = tr("warning_cancel_cure_escape_content"),
                        .onConfirm = [this] {
                            // Checked on confirming, because the recall may have ended while the
                            // warning was open and a reply may have replaced the queue.
                            if (queue_.qid <= 0) return;
                            request(School::CancelCallBackEscapeSoldierRequest{.qid = queue_.qid},
                                    [this](const School::CancelCallBackEscapeSoldierRespons&) {
                                        // The empty queue goes with the return to choosing, which
                                        // lists `escaped_` as it was last loaded or corrected.
                                        queue_ = {};
                                        refresh();
                                    });
                        }});
}

// The tab.

void WoundedPanel::bind() {
    place_ = child("pnl_page");
    onTap("btn_wounded", [this] { switchToPage(WoundedPanelPageIndex::Wounded); });
    onTap("btn_escaped", [this] { switchToPage(WoundedPanelPageIndex::Escaped); });
}

void WoundedPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    const MemBuildingState& state = cityStore().buildingStateInfo;
    // The fled page opens first only when there are fled soldiers and no wounded: 5 fled and 0
    // wounded open it, while 5 and 1, or none at all, open the wounded page.
    switchToPage(state.escapedNum > 0 && state.woundedNum < 1 ? WoundedPanelPageIndex::Escaped
                                                              : WoundedPanelPageIndex::Wounded);
}

void WoundedPanel::switchToPage(WoundedPanelPageIndex index) {
    const bool escaped = index == WoundedPanelPageIndex::Escaped;
    // `shown_` starts as Wounded before there is a page, so the index alone would keep the first
    // wounded page from being made. A page already shown is kept and not loaded again.
    if (!page_ || shown_ != index) {
        if (page_) page_->removeFromParent();
        // Cleared before the new page is made, so that if making it fails, no removed page is left
        // here and the next switch tries again.
        page_ = nullptr;
        shown_ = index;
        if (escaped) {
            if (auto* page = engine::create<EscapedSoldierTabPage>()) {
                place_->addChild(page);
                // Called on the page's own type before it is stored as a plain GameWidget.
                page->prepareShow();
                page_ = page;
            }
        } else if (auto* page = engine::create<WoundedSoldierTabPage>()) {
            place_->addChild(page);
            page->prepareShow();
            page_ = page;
        }
    }
    // Set on every call, also when the page stays, so the two buttons always match the index asked
    // for.
    if (auto* on = find<Button>(escaped ? "btn_escaped" : "btn_wounded")) on->loadTextureNormal(kTabOn);
    if (auto* off = find<Button>(escaped ? "btn_wounded" : "btn_escaped")) off->loadTextureNormal(kTabOff);
}
