/*
 * Runs the information tab of a building's window from three inputs: the id that prepareShow
 * keeps, the level data that refresh receives, and the city store, which is read anew on every
 * update and every tap. refresh fills the need rows and keeps the times and the highest level;
 * update then derives the visible panel, the state of the buttons and the gold price from them.
 * Taps end in a dialog, a route or a request to the server, and the panel shows a changed building
 * once the store holds it. bind has to run first, since the other methods use its widget pointers
 * unchecked.
 */
#include "features/city/windows/BuildingInfoPanel.h"

#include <cmath>

#include "app/events/Queues.h"
#include "data/QueueProgress.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "features/city/windows/BuildingBoostDialog.h"
#include "features/city/windows/DestroyDialog.h"
#include "features/city/windows/WindowSupport.h"
#include "handlers/asks/City.h"
#include "protocol/Building.h"
#include "protocol/Union.h"
#include "routes/CityAdmin.h"
#include "routes/Goods.h"
#include "routes/Hud.h"
#include "ui/GoodsUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace buildingRules;
namespace Building = VTProtocol::Building;

namespace {

constexpr auto kLayout = "KarthaneUI/city_construct_detail_dlg.json";
constexpr int kChangeTypeGoods = 131;
constexpr int kGrandChangeTypeGoods = 132;
// A field at level 9 still shows the first goods icon; from level 10 on it shows the grand one.
constexpr int kGrandFieldLevel = 9;
/// Upgrading the government past this level ends a newcomer's protection.
constexpr int kProtectedGovernmentLevel = 4;

}  // namespace

BuildingInfoPanel::BuildingInfoPanel() : BuildingInfoPanel(kLayout) {}

// For subclasses with a layout of their own, which has to keep the widget paths that bind looks up
// unless they override bind.
BuildingInfoPanel::BuildingInfoPanel(std::string layoutFile) : BuildingTabPanel(std::move(layoutFile)) {}

void BuildingInfoPanel::bind() {
    constexpr auto kIntro = "pnl_back/img_intro_back/";
    constexpr auto kNext = "pnl_back/img_intro_back/img_next_level_intro/";
    constexpr auto kOptions = "pnl_back/img_option_back/";
    const std::string intro = kIntro, next = kNext, options = kOptions;

    face_ = child<BuildingFace>(intro + "pnl_face");
    intro_ = child<Label>(intro + "lbl_building_intro");
    nextTitle_ = child<Label>(next + "lbl_next_level_title");
    scroll_ = child<ScrollView>(next + "scr_des");
    nextIntro_ = child<Label>(next + "scr_des/lbl_next_level_intro");
    hammer_ = child(next + "img_hammer");
    upgradePanel_ = child(options + "pnl_upgrade_btns");
    buildingPanel_ = child(options + "pnl_building_btns");
    buildPanel_ = child(options + "pnl_build_btns");
    conditionPanel_ = child(options + "pnl_build_condition");
    upgradeButton_ = child<Button>(options + "pnl_upgrade_btns/btn_upgrade");
    upgradeTime_ = child<Label>(options + "pnl_upgrade_btns/btn_upgrade/lbl_updrade_time");
    destroyButton_ = child<Button>(options + "pnl_upgrade_btns/btn_destroy");
    upgradeNowButton_ = child<Button>(options + "pnl_upgrade_btns/btn_upgrade_now");
    upgradeNowPrice_ =
        child<Label>(options + "pnl_upgrade_btns/btn_upgrade_now/img_upgrade_now_back/img_upgrade_now_number");
    boostButton_ = child<Button>(options + "pnl_building_btns/btn_building_boost");
    boostLabel_ = child<Label>(options + "pnl_building_btns/btn_building_boost/lbl_building_boost_lbl");
    bar_ = child<LoadingBar>(options + "pnl_building_btns/img_building_bar_back/bar_building_bar");
    timeLeft_ = child<Label>(options + "pnl_building_btns/img_building_bar_back/lbl_time");
    changeType_ = child("pnl_back/img_changeType");
    introBack_ = child("pnl_back/img_intro_back");
    needPlace_ = child("pnl_back/pnl_need");
    detailButton_ = child(next + "btn_detail_info");
    // Taken before anything moves. centreUpgradeButtons adds its shift to these stored values, so
    // showing one building after another does not push the buttons further each time.
    upgradeX_ = upgradeButton_->position().x;
    upgradeNowX_ = upgradeNowButton_->position().x;

    // The table is made in code and takes the height of its placeholder; moveTabOffset later
    // relies on the two heights being equal.
    needs_ = require<KTNeedPanel>();
    needs_->setHight(needPlace_->size().height);
    needPlace_->addChild(needs_);

    // Wraps a tap so that the building is looked up when the tap comes, by the id valid then. If
    // the store no longer has it, the tap does nothing.
    const auto withBuilding = [this](auto action) {
        return [this, action] {
            if (const MemBuilding* building = cityStore().getBuilding(buildingId_)) action(*building);
        };
    };
    // These two need no wrapper, because upgrade does the same lookup itself.
    onTap(options + "pnl_upgrade_btns/btn_upgrade", [this] { upgrade(false); });
    onTap(options + "pnl_upgrade_btns/btn_upgrade_now", [this] { upgrade(true); });
    onTap(options + "pnl_upgrade_btns/btn_destroy", withBuilding([this](const MemBuilding& building) {
              openDialog<DestroyDialog>(building, windows::kindName(building.bid), halfCurrentSeconds_);
          }));
    onTap(options + "pnl_building_btns/btn_building_cancel",
          withBuilding([this](const MemBuilding& building) { cancel(building); }));
    onTap(options + "pnl_building_btns/btn_building_boost",
          withBuilding([this](const MemBuilding& building) { boost(building); }));
    onTap(next + "btn_detail_info", withBuilding([this](const MemBuilding& building) { showLevelDetail(building); }));
    onTap("pnl_back/img_changeType", withBuilding([](const MemBuilding& building) {
              routes::showChangeResourceBuilding(building.id, building.bid, building.level);
          }));

    // The queue id of a help request is the building's id, as boost sends it, so events for other
    // buildings are dropped here. This event gives back the button that boost switched off;
    // clearing helpAsked_ lets showWork manage it again.
    listen<LogicTriggerEvent::UnionHelpAsked>([this](UnionHelpType, int queueId, int) {
        if (queueId != buildingId_) return;
        boostButton_->setTouchEnabled(true);
        boostButton_->setBright(true);
        helpAsked_ = false;
        dealHelpBtn();
    });

    nextTitle_->setVisible(false);
    hammer_->setVisible(false);
    // Both start dimmed and untouchable together, because setReady judges by brightness alone.
    // update lights them once the rows allow it.
    for (Button* button : {upgradeButton_, upgradeNowButton_}) {
        button->setTouchEnabled(false);
        button->setBright(false);
    }
    changeType_->setTouchEnabled(true);
    // Stays off until prepareShow meets a resource field.
    changeType_->setEnabled(false);
    buildPanel_->setEnabled(false);
    upgradePanel_->setEnabled(false);
    conditionPanel_->setEnabled(false);
    buildingPanel_->setEnabled(false);
    // Comes last, since update uses the widgets gathered above.
    scheduleUpdate();
}

// The id is kept even when the store has no such building; update and the taps then find nothing
// and leave the building's panels alone.
void BuildingInfoPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    const MemBuilding* building = cityStore().getBuilding(buildingId);
    if (!building) return;
    // Has to be set before centreUpgradeButtons, which reads it to decide whether the demolish
    // button leaves a gap.
    demolishable_ = building->bid != BuildingKind::Government;
    destroyButton_->setEnabled(demolishable_);
    centreUpgradeButtons();
    // Works only while the resource fields stand next to each other in BuildingKind, from Farmland
    // to IronMine. maxLevel relies on the same order.
    if (building->bid >= BuildingKind::Farmland && building->bid <= BuildingKind::IronMine) {
        changeType_->setEnabled(true);
        if (auto* icon = dynamic_cast<ImageView*>(changeType_)) {
            GoodsUtil::loadGoodsIcon(
                icon, building->level > kGrandFieldLevel ? kGrandChangeTypeGoods : kChangeTypeGoods, false);
        }
    }
    intro_->setText(windows::kindDescription(building->bid));
}

// Without the demolish button the row ends at the upgrade button, so both upgrade buttons move by
// half the freed width. With the demolish button's right edge at 600 and the upgrade button's at
// 400, the shift is (600 - 400) / 2 = 100. The edges are reckoned from positions that mark the
// middle of a button.
void BuildingInfoPanel::centreUpgradeButtons() {
    const auto rightEdge = [](const Widget& button) { return button.position().x + button.size().width / 2; };
    const float shift =
        demolishable_ ? 0 : (rightEdge(*destroyButton_) - (upgradeX_ + upgradeButton_->size().width / 2)) / 2;
    upgradeButton_->setPositionX(upgradeX_ + shift);
    upgradeNowButton_->setPositionX(upgradeNowX_ + shift);
}

// Moves things relative to where they stand now, so a second call would lower them by another
// bar's height. Call it once for each window, after bind.
void BuildingInfoPanel::moveTabOffset() {
    introBack_->setPositionY(introBack_->position().y - kTabBarHeight);
    // The table stays below the picture and shows whole rows only, so that it does not end in half a row.
    const float top = needPlace_->position().y + needPlace_->size().height - kTabBarHeight;
    // For instance, with a title of 40 and rows of 60, a table 530 high leaves 530 - 100 - 40 =
    // 390, which is 6.5 rows. Six are kept, and the table becomes 40 + 360 = 400 high.
    const float room = needs_->size().height - kTabBarHeight - KTNeedPanel::kTitleHeight;
    const float rows = std::floor(room / KTNeedPanel::kRowHeight);
    needs_->setHight(KTNeedPanel::kTitleHeight + rows * KTNeedPanel::kRowHeight);
    needPlace_->setHeight(needs_->size().height);
    // The position counts from the lower edge, so a shorter table has to be raised for its upper
    // edge to stay at top. That is why top is worked out before the heights change.
    needPlace_->setPositionY(top - needs_->size().height);
}

// The text is set first, because the label's height follows from it. The inner area is never lower
// than the visible one: a label 80 high in a view of 200 gets an inner height of 200 and hangs
// from its top instead of lying at the bottom.
void BuildingInfoPanel::setDescription(const std::string& text) {
    nextIntro_->setText(shownDescription(text));
    const float height = std::max(nextIntro_->size().height, scroll_->size().height);
    scroll_->setInnerSize({scroll_->size().width, height});
    nextIntro_->setAnchorPoint({0, 1});
    nextIntro_->setPosition({0, height});
    // Otherwise a new text could open at the place to which the previous one was scrolled.
    scroll_->jumpToTop();
}

// Takes the data of the building's level and of the one after it, and may be called again whenever
// either changes. The times kept here are used later: half the current level's time by the
// demolish dialog, the next level's time by the price in update.
void BuildingInfoPanel::refresh(const BuildingInfo& current, const BuildingInfo& next) {
    halfCurrentSeconds_ = current.upgradeTime / 2;
    face_->refresh(current.bid, current.level);
    nextTitle_->setText(tr("common_building_level_up_title", next.name, next.level));
    nextTitle_->setVisible(true);

    // Set before the description is chosen, and read again by showNormal on every frame.
    maxLevel_ = maxLevel(current.bid, static_cast<int>(cityStore().city.type));
    setDescription(current.level < maxLevel_ ? next.description : current.description);
    upgradeTime_->setText(TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(next.upgradeTime)));
    nextSeconds_ = next.upgradeTime;

    // The store's level goes before the one in the data, which may be older. A building the store
    // does not know counts with the data's level. At the highest level the rows are empty on
    // purpose.
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    const int level = building ? building->level : current.level;
    fillNeeds(level < maxLevel_ ? needRows(next, cityStore().cityResource) : NeedRows{}, current.bid);
}

// refreshItems has to come first: the calls after it, needSummary included, read the rows it
// makes.
void BuildingInfoPanel::fillNeeds(const NeedRows& rows, BuildingKind kind) {
    needs_->refreshItems(rows.amounts, rows.conditions);
    windows::makeShadedRowsSolid(*needs_);
    needs_->showFirstUnmet();
    // At the highest level nothing is needed, and an empty table would say nothing.
    needs_->setVisible(!rows.amounts.empty() || !rows.conditions.empty());
    windows::signalInfoLoaded(kind);
    // An empty table counts as not met here, because summarize starts from false when there are no
    // rows.
    windows::endTutorialWhenStuck(needSummary(HardNeeds::PaperBuyable).allMet);
}

// Reads the rows on screen, not the stock, so the answer is as fresh as the rows are. Copying them
// into plain values lets summarize work without widgets.
NeedSummary BuildingInfoPanel::needSummary(HardNeeds hard) const {
    std::vector<RowState> rows;
    for (const KTNeedItem* row : needs_->rows())
        rows.push_back({row->getNeedType(), row->isMet(), row->getLackNumber()});
    return summarize(rows, hard);
}

void BuildingInfoPanel::setReady(Widget* button, bool ready) {
    // Brightness stands for both settings, so whoever changes one of them elsewhere has to change
    // the other too, or this early return leaves the touch state wrong.
    if (button->isBright() == ready) return;
    button->setBright(ready);
    button->setTouchEnabled(ready);
}

// Picks the view by the building's state, then sets buttons and price from the need rows. If the
// building is gone from the store, the view stays as it was and only the second half runs.
void BuildingInfoPanel::update(float) {
    if (const MemBuilding* building = cityStore().getBuilding(buildingId_)) {
        const std::string name = windows::kindName(building->bid);
        switch (building->state) {
            case BuildingState::Upgrading:
                // Level 0 means that the building is being constructed for the first time. An
                // upgrade from level 3 names 3 and 4, a demolition from level 3 names 3 and 2.
                showWork(*building, tr(building->level > 0 ? "common_txt_upgrade" : "common_txt_construct", name,
                                       building->level, building->level + 1));
                break;
            case BuildingState::Demolishing:
                showWork(*building, tr("common_txt_destroy", name, building->level, building->level - 1));
                break;
            default: showNormal(*building, name);
        }
    }
    // Missing paper or resources block the plain upgrade, which needs allMet, but not the purchase
    // at once, which needs only hardMet and has them added to its price. An unmet building,
    // technology or nobility condition blocks both.
    const NeedSummary needs = needSummary(HardNeeds::PaperBuyable);
    setReady(upgradeButton_, needs.allMet);
    setReady(upgradeNowButton_, needs.hardMet);
    goldPrice_ = buildingRules::finishNowGold(nextSeconds_, needs, /*sellsPaper=*/true);
    // shownPrice_ starts empty rather than at 0, so the first price is written even if it is 0.
    // After that the label is touched only when the number changes.
    if (std::exchange(shownPrice_, goldPrice_) != goldPrice_)
        upgradeNowPrice_->setText(StringUtil::formatIntWithComma(goldPrice_));
}

void BuildingInfoPanel::showPanels(Widget* shown) {
    for (Widget* panel : {upgradePanel_, buildingPanel_, buildPanel_}) {
        // Runs every frame, so a panel that already stands right is left alone.
        if (panel->isEnabled() != (panel == shown)) panel->setEnabled(panel == shown);
    }
}

void BuildingInfoPanel::showNormal(const MemBuilding& building, const std::string& name) {
    scroll_->setVisible(true);
    hammer_->setVisible(false);
    showPanels(upgradePanel_);
    // maxLevel_ is 0 until the first refresh, so until then every building counts as finished and
    // neither upgrade button is on.
    const bool belowTop = building.level < maxLevel_;
    upgradeButton_->setEnabled(belowTop);
    upgradeNowButton_->setEnabled(belowTop);
    destroyButton_->setEnabled(demolishable_);
    nextTitle_->setText(belowTop ? tr("common_building_level_up_title", name, building.level + 1)
                                 : tr("common_building_maxlevel", building.level));
}

void BuildingInfoPanel::showWork(const MemBuilding& building, const std::string& title) {
    const bool demolishing = building.state == BuildingState::Demolishing;
    scroll_->setVisible(!demolishing);
    nextTitle_->setText(title);
    hammer_->setVisible(true);
    showPanels(buildingPanel_);
    if (demolishing) conditionPanel_->setEnabled(false);
    boostButton_->setEnabled(true);
    // This runs every frame. Without the check it would light the button again right after boost
    // switched it off, and the same help could be asked for twice.
    if (!helpAsked_) {
        boostButton_->setTouchEnabled(true);
        boostButton_->setBright(true);
    }
    // The order matters: checkHelpState works out helpAskable_, and dealHelpBtn draws the button
    // from it.
    checkHelpState(*cityStore().getBuilding(building.id));
    dealHelpBtn();
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    bar_->setPercent(barPercent(building.stateStarttime, building.originalEndtime, building.stateEndtime, now));
    // The seconds left, truncated: the last fraction of a second still reads 0.
    const auto left = static_cast<std::int64_t>(static_cast<double>(building.stateEndtime) - now);
    timeLeft_->setText(TimeUtil::getDurationFullStringSeconds(left));
}

// Decides whether the boost button asks for help or speeds up. The end time comes from the queue
// if it has an entry, else from the building; the help id is read from the building in both cases,
// and only after the queue's id was handed on, so that this can count in the same frame.
void BuildingInfoPanel::checkHelpState(const MemBuilding& building) {
    // The queue holds the help asked since the window's copy of the building was made.
    const MemBuilding* queue = queueStore().getBuildingQueue(building.id);
    if (queue) asks::takeBuildingHelp(building.id, queue->helpId);
    helpAskable_ = offersUnionHelp((queue ? queue : &building)->stateEndtime, serverSeconds(),
                                   playerStore().user.unionId, building.helpId);
}

// Label and colour follow the flag by which boost chooses its action, so the button does what it
// says.
void BuildingInfoPanel::dealHelpBtn() {
    boostLabel_->setText(tr(helpAskable_ ? "progress_btn_help" : "college_txt_speedup"));
    boostButton_->loadTextureNormal(helpAskable_ ? "KarthaneUI/common_ui/common_ui_button_mid_purple.png"
                                                 : "KarthaneUI/common_ui/common_ui_button_mid_green.png");
}

// Returns true when the warning is up and the caller has to stop; the upgrade then goes on from
// the confirmation, if at all. It asks only for an idle government at exactly level 4 whose owner
// is still protected: at level 3 or 5 it returns false.
bool BuildingInfoPanel::asksBeforeUpgrade(const MemBuilding& building, bool atOnce) {
    if (building.bid != BuildingKind::Government || building.level != kProtectedGovernmentLevel ||
        building.state != BuildingState::Idle || playerStore().user.state != UserState::NewcomerProtection) {
        return false;
    }
    // The id is kept instead of the reference, because the building may change or vanish while the
    // dialog is open. It is looked up again on confirmation and has to be idle still.
    const int id = building.id;
    showWarning(*this, {.title = tr("warning_goverment_updrade_break_protection_title"),
                        .content = tr("warning_goverment_updrade_break_protection_content"),
                        .plainText = true,
                        .onConfirm = [this, id, atOnce] {
                            const MemBuilding* confirmed = cityStore().getBuilding(id);
                            if (!confirmed || confirmed->state != BuildingState::Idle) return;
                            // Goes straight to the sending methods; going through upgrade would
                            // raise the same warning again.
                            atOnce ? sendUpgradeAtOnce(*confirmed) : sendUpgrade(*confirmed);
                        }});
    return true;
}

// Only the plain upgrade is held up by the queue check; if that makes its offer, the window closes
// and nothing is sent. The warning comes next, and a building already at work gets neither warning
// nor request.
void BuildingInfoPanel::upgrade(bool atOnce) {
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building) return;
    if (!atOnce && windows::offerQueueSpeedUp()) {
        if (BaseDialog* window = windows::dialogOf(*this)) window->hideDialog();
        return;
    }
    if (asksBeforeUpgrade(*building, atOnce) || building->state != BuildingState::Idle) return;
    atOnce ? sendUpgradeAtOnce(*building) : sendUpgrade(*building);
}

// Closes the window without waiting for the answer, unlike the purchase at once, which leaves it
// open.
void BuildingInfoPanel::sendUpgrade(const MemBuilding& building) {
    sendRequest(windows::requestFor<Building::UpgradeRequest>(building));
    if (BaseDialog* window = windows::dialogOf(*this)) window->hideDialog();
}

void BuildingInfoPanel::sendUpgradeAtOnce(const MemBuilding& building) {
    auto request = windows::requestFor<Building::UpgradeImmediatelyLackResRequest>(building);
    // The price last worked out by update, and so the one on the button. The call below needs
    // this-> because the local request hides the method of that name.
    request.clientMoneyCost = goldPrice_;
    this->request(request, [] {}, {.hold = &buying_});
}

// The state at the tap chooses only the wording. What is sent depends on the state at
// confirmation, so if the work has ended by then, nothing is stopped.
void BuildingInfoPanel::cancel(const MemBuilding& building) {
    // A local flag, despite the trailing underscore that members carry.
    const bool building_ = building.state == BuildingState::Upgrading;
    const int id = building.id;
    showWarning(*this,
                {.title = tr(building_ ? "building_queue_construct_title" : "building_queue_destroy_title"),
                 .content = tr(building_ ? "building_queue_construct_content" : "building_queue_destroy_content"),
                 .plainText = true,
                 .onConfirm = [this, id] {
                     const MemBuilding* confirmed = cityStore().getBuilding(id);
                     if (!confirmed) return;
                     if (confirmed->state == BuildingState::Upgrading) {
                         sendRequest(windows::requestFor<Building::StopUpgradeRequest>(*confirmed));
                         // At level 0 the first construction was stopped, so the window closes. A
                         // building that already has a level keeps its window.
                         if (confirmed->level != 0) return;
                         if (BaseDialog* window = windows::dialogOf(*this)) window->hideDialog();
                     } else if (confirmed->state == BuildingState::Demolishing) {
                         sendRequest(windows::requestFor<Building::StopDestroyRequest>(*confirmed));
                     }
                 }});
}

// Without help to ask for, it opens the speed-up view. Otherwise it sends the request and holds
// the button until UnionHelpAsked arrives for this building.
void BuildingInfoPanel::boost(const MemBuilding& building) {
    if (!helpAskable_) return routes::showBuildingSpeedUp(building);
    sendRequest(VTProtocol::Union::AskUnionHelpRequest{
        .helpType = building.state == BuildingState::Upgrading ? UnionHelpType::Building : UnionHelpType::Demolition,
        .queueId = building.id,
        .cityId = cityStore().getCurrentCityId()});
    boostButton_->setTouchEnabled(false);
    boostButton_->setBright(false);
    // Keeps showWork from lighting the button again on the next frame.
    helpAsked_ = true;
}

// Passes the middle of the detail button in world space, since its position within the panel means
// nothing to a view outside it.
void BuildingInfoPanel::showLevelDetail(const MemBuilding& building) {
    routes::showLevelDetail(building.bid, building.level,
                            detailButton_->convertToWorldSpace(detailButton_->size().center()));
}

// Prices the time alone, without the needs and the paper that goldPrice() includes. Fractions are
// cut off: 59.9 seconds count as 59.
int BuildingInfoPanel::convertTimeToGold(double seconds) {
    return TimeUtil::timeToFinishNowGold(static_cast<std::int64_t>(seconds));
}
