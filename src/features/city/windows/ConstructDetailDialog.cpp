/*
 * Lets the player order a building on an empty place, either through a queue or at once for gold.
 * The dialog hands the kind and its place to the panel, straight away or, for the wall, once the
 * server has answered. The panel's refresh then shows either the build buttons or the list of
 * conditions, and update keeps the buttons and the gold price in step with the needs. Both orders
 * send the stored place and kind, then close this page and the list of kinds beneath it.
 */
#include "features/city/windows/ConstructDetailDialog.h"

#include "data/stores/CityStore.h"
#include "features/city/ground/SlotRules.h"
#include "features/city/windows/WindowSupport.h"
#include "protocol/Building.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/City.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace buildingRules;
namespace Building = VTProtocol::Building;

namespace {

/// Flush with the page's top: our title bar is 104 high.
constexpr float kTitleY = 956;
constexpr auto kBuildButtons = "pnl_back/img_option_back/pnl_build_btns/";

// The lines that say which conditions are not met.
constexpr float kLineFontSize = 20;
constexpr float kLineHeight = 25;
constexpr float kListTop = 15;
constexpr Color3 kMetColor{0, 255, 0};
constexpr Color3 kUnmetColor{255, 0, 0};

// The label keeps a fixed width instead of fitting its text, because centring needs the full width
// of the list to work in.
Label* conditionLine(float width) {
    auto* label = engine::create<Label>("", kLineFontSize);
    label->setAutoSize(false);
    label->setSize({width, kLineHeight});
    label->setHorizontalAlignment(HorizontalAlignment::Center);
    label->setFontStyle(FontStyle::Bold);
    return label;
}

int cityId() {
    return cityStore().getCurrentCityId();
}

/// Once the order is given, the page goes with its animation and the list of kinds beneath it at once.
void closeConstruction() {
    ViewController& view = ViewController::getInstance();
    view.hideDialog(DialogType::ConstructDetailDialog);
    view.removeDialog(DialogType::ConstructDialog);
}

}  // namespace

// The base class binds first, since the code below already uses panels that it does not set up
// itself.
void ConstructDetailPanel::bind() {
    BuildingInfoPanel::bind();
    title_ = require<GeneralTitleBar>();
    title_->setPosition({0, kTitleY});
    title_->toggleInAppPurchaseBtn(false);
    title_->getButtonBack()->setTapListener(
        [] { ViewController::getInstance().hideDialog(DialogType::ConstructDetailDialog); });
    addChild(title_);

    const std::string buttons = kBuildButtons;
    build_ = child<Button>(buttons + "btn_build");
    buildNow_ = child<Button>(buttons + "btn_build_now");
    buildTime_ = child<Label>(buttons + "btn_build/lbl_build_time");
    buildNowPrice_ = child<Label>(buttons + "btn_build_now/img_build_now_back/img_build_now_number");
    conditionList_ = child<ListView>("pnl_back/img_option_back/pnl_build_condition/list_condition");
    onTap(buttons + "btn_build", [this] { build(); });
    onTap(buttons + "btn_build_now", [this] { buildAtOnce(); });
    setShown("pnl_back/img_intro_back/img_next_level_intro/btn_detail_info", false);
    setShown("pnl_back/img_changeType", false);
    // All three start disabled, so nothing can be ordered before a kind is known; for the wall
    // that is only after the server's reply.
    buildPanel_->setEnabled(false);
    buildingPanel_->setEnabled(false);
    upgradePanel_->setEnabled(false);
}

// A new building has no level before it, so the same record goes to refresh as current and as
// next. The state given to buildPanel_ here is provisional: refresh sets it again from the
// conditions.
void ConstructDetailPanel::prepareShow(const BuildingInfo& info, const MemBuildingPos& place) {
    info_ = info;
    place_ = place;
    title_->setText(info.name);
    buildPanel_->setEnabled(true);
    upgradePanel_->setEnabled(false);
    refresh(info, info);
    intro_->setText(windows::kindDescription(info.bid));
    buildTime_->setText(TimeUtil::getDurationStringSeconds(static_cast<std::int64_t>(info.upgradeTime)));
}

void ConstructDetailPanel::refresh(const BuildingInfo& current, const BuildingInfo&) {
    face_->refresh(current.bid, current.level);
    nextTitle_->setText(tr("common_building_level_up_title", current.name, current.level));
    nextTitle_->setVisible(true);
    setDescription(current.description);
    setText("pnl_back/img_option_back/pnl_upgrade_btns/btn_upgrade/lbl_updrade_time",
            TimeUtil::getDurationFullStringSeconds(static_cast<std::int64_t>(current.upgradeTime)));
    // Kept for update, which works out the price of finishing at once from it.
    nextSeconds_ = current.upgradeTime;

    NeedRows rows{.amounts = amountRows(current, cityStore().cityResource)};
    // A kind without conditions counts as all met, because all_of is true for an empty list, and
    // so it gets the build panel.
    const bool allMet = std::ranges::all_of(current.conditions, &UpgradeCondition::canUpgrade);
    if (allMet) {
        for (const UpgradeCondition& condition : current.conditions) rows.conditions.push_back(conditionRow(condition));
    } else {
        // Unmet conditions are listed in words, the met ones among them, and then stay out of the
        // need rows, which hold only the amounts.
        listConditions(current.conditions);
    }
    // These two panels exclude each other: exactly one of them is enabled after a refresh.
    conditionPanel_->setEnabled(!allMet);
    buildPanel_->setEnabled(allMet);
    needs_->refreshItems(rows.amounts, rows.conditions);
    windows::makeShadedRowsSolid(*needs_);
    needs_->showFirstUnmet();
    windows::endTutorialWhenStuck(needSummary(HardNeeds::AllConditions).allMet);
}

// Reuses the labels from the last refresh. Going from four lines to two drops the last two labels
// and rewrites the rest; going from two to four rewrites two and adds two.
void ConstructDetailPanel::listConditions(const std::vector<UpgradeCondition>& conditions) {
    const std::vector<ConditionLine> lines = conditionLines(conditions);
    while (conditionList_->itemCount() > static_cast<int>(lines.size())) conditionList_->removeLastItem();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The cast gives null where the list has no label at this index, and a new one is then
        // added at the end.
        auto* label = dynamic_cast<Label*>(conditionList_->itemAt(static_cast<int>(i)));
        if (!label) {
            label = conditionLine(conditionList_->size().width);
            conditionList_->pushBackItem(label);
        }
        label->setText(lines[i].text);
        label->setColor(lines[i].met ? kMetColor : kUnmetColor);
    }
    const float total = static_cast<float>(lines.size()) * kLineHeight;
    const float height = conditionList_->size().height;
    // A list that is not full is moved down by half of its free height, which centres its lines.
    // In a list 90 high, two lines take 50, so it stands at 15 - (90 - 50) / 2 = -5. Once the
    // lines fill the height it stays at 15.
    conditionList_->setPositionY(total < height ? kListTop - (height - total) / 2 : kListTop);
}

// The needs are summed up anew on each update, so both buttons and the price follow a change
// without another refresh.
void ConstructDetailPanel::update(float) {
    const NeedSummary needs = needSummary(HardNeeds::AllConditions);
    setReady(build_, needs.allMet);
    // Building at once asks less than building: missing resources and people may remain, as they
    // go into the price, but unmet conditions may not.
    setReady(buildNow_, needs.hardMet);
    // buildAtOnce sends this same value, so the order carries the price of the last update.
    goldPrice_ = finishNowGold(nextSeconds_, needs, /*sellsPaper=*/false);
    // The text is only rewritten when the price changes. shownPrice_ starts empty, which differs
    // from any number, so the first price is written even if it is 0.
    if (std::exchange(shownPrice_, goldPrice_) != goldPrice_)
        buildNowPrice_->setText(StringUtil::formatIntWithComma(goldPrice_));
}

// The guide gets its signal for the tap itself, even when the offer to speed up a queue then
// stands in for the order. In that case nothing is sent and the page stays open.
void ConstructDetailPanel::build() {
    if (!info_) return;
    guideSignal("touch_start_to_build_button");
    if (windows::offerQueueSpeedUp()) return;
    sendRequest(windows::requestAt<Building::UpgradeRequest>(cityId(), place_, info_->bid));
    closeConstruction();
}

void ConstructDetailPanel::buildAtOnce() {
    // Without a kind there is nothing to order, as while the wall's reply is still on its way.
    if (!info_) return;
    // What is built at once takes no queue.
    auto request = windows::requestAt<Building::UpgradeImmediatelyLackResRequest>(cityId(), place_, info_->bid);
    request.clientMoneyCost = goldPrice_;
    sendRequest(request);
    closeConstruction();
    guideSignal("touch_use_gold_to_build_button");
}

ConstructDetailDialog::ConstructDetailDialog()
    : BaseDialog(DialogType::ConstructDetailDialog, "KarthaneUI/city_construct_detail_page.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void ConstructDetailDialog::bind() {
    setPositionY(windows::kWindowY);
    panel_ = require<ConstructDetailPanel>();
    child("pnl_tab")->addChild(panel_);
}

void ConstructDetailDialog::prepareShow(const BuildingInfo& info, const MemBuildingPos& place) {
    panel_->prepareShow(info, place);
}

// The panel is filled only if the reply holds exactly one kind and that kind is the wall. Any
// other reply leaves the panel as it was. The place is captured by copy because the reply comes
// after this method has returned.
void ConstructDetailDialog::prepareShowWall(const MemBuildingPos& place) {
    request(Building::AllValidRequest{.inner = static_cast<int>(ConstructKind::Wall),
                                      .cityId = cityStore().getCurrentCityId()},
            [this, place](const Building::AllValidResponse& reply) {
                if (reply.buildings.size() == 1 && reply.buildings.front().bid == BuildingKind::Wall)
                    panel_->prepareShow(reply.buildings.front(), place);
            });
}

// For the wall the page may have finished sliding in before the first reply arrives; info() is
// then null and no signal goes out.
void ConstructDetailDialog::onShowDidEnd() {
    if (const BuildingInfo* info = panel_->info()) windows::signalInfoLoaded(info->bid);
}
