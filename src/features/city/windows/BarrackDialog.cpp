#include "features/city/windows/BarrackDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "data/DataManager.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Army.h"
#include "routes/Troops.h"
#include "ui/dialog/types/City.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Army = VTProtocol::Army;

namespace {

constexpr Vec2 kBadgePosition{667, 942};
constexpr float kBadgeFontSize = 16;
// Below the tabs, in the strip above the bottom bar.
constexpr Vec2 kSwitchBarPosition{260, -82};
/// The tabs of the next barracks come in from that side.
constexpr float kSlideWidth = 720;
constexpr float kSlideSeconds = 0.3f;
constexpr auto kSwitchBar = "KarthaneUI/barrack_dlg_switch_pnl.json";

/// The barracks of the current city, in the order that the state lists them.
std::vector<int> cityBarracks() {
    std::vector<int> ids;
    const DataManager& data = DataManager::getInstance();
    for (const MemBuilding& building : data.buildings) {
        if (building.bid == BuildingKind::Barrack && building.cid == data.getCurrentCityId())
            ids.push_back(building.id);
    }
    return ids;
}

template <class Record>
std::vector<Record> readList(const Json::Value& list, std::string_view what) {
    std::vector<Record> records;
    for (const Json::Value& element : json::elements(list)) {
        if (auto record = json::tryRead<Record>(element, what)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

BarrackDialog::BarrackDialog() : BuildingFunctionDialog(DialogType::BarrackDialog) {}

void BarrackDialog::bind() {
    BuildingFunctionDialog::bind();
    TabGroup* tabs = addTabs<General3TabGroup>(
        {tr("common_building_tab_info"), tr("barrack_tab_btn_draft"), tr("barrack_tab_btn_queue")});

    auto* badge = require<ImageView>("KarthaneUI/common_ui/common_badge_back.png");
    badgeCount_ = require<Label>("", kBadgeFontSize);
    badgeCount_->setColor(kWhite);
    badgeCount_->setPosition({0, 0});
    badge->addChild(badgeCount_);
    badge->setPosition(kBadgePosition);
    badge->setEnabled(false);
    badge_ = badge;
    addChild(badge, tabs->zOrder() + 1);

    auto* bar = require<GameWidget>(kSwitchBar);
    bar->setPosition(kSwitchBarPosition);
    switchCount_ = bar->child<Label>("lbl_count");
    bar->onTap("btn_pre", [this] { goPreBarrack(); });
    bar->onTap("btn_next", [this] { goNextBarrack(); });
    switchBar_ = bar;
    addChild(bar, tabs->zOrder() + 1);

    tabOrigin_ = tabPlace()->position();

    listen<BarrackQueueCompleted>([this] { requestInfo(); });
    // Goods hasten any barracks' queue; only this one's counts here.
    listen<BarrackQueueSpedUp>([this](const MemBarrackQueue& queue) {
        const bool ours = std::any_of(queues_.begin(), queues_.end(),
                                      [&](const MemBarrackQueue& own) { return own.qid == queue.qid; });
        if (ours && queue.state == kQueueRunning) secondsLeft_ = static_cast<float>(queue.timeLeft);
    });
}

void BarrackDialog::prepareShow(int buildingId, bool showInformationTab) {
    BuildingFunctionDialog::prepareShow(buildingId, showInformationTab);
    refreshSwitchCount();
}

void BarrackDialog::switchToPanel(Panel panel) {
    const bool current = panel == Panel::Information ? infoPanel() != nullptr : panel_ == panel && draftingPanel_;
    if (!current) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        draftingPanel_ = nullptr;
        if (panel == Panel::Information) addInfoPanel();
    }
    panel_ = panel;
    if (!current && panel != Panel::Information) {
        draftingPanel_ = panel == Panel::Draft ? routes::createBarrackDraftPanel(buildingId())
                                               : routes::createBarrackQueuePanel(buildingId());
        if (draftingPanel_) tabPlace()->addChild(draftingPanel_);
    }
    if (current) refreshPanel();
    tabGroup()->selectButton(static_cast<int>(panel) - 1);
}

void BarrackDialog::toBuildPanel() {
    if (panel_ != Panel::Draft || !draftingPanel_) switchToPanel(Panel::Draft);
}

void BarrackDialog::switchToBarrack(int buildingId, Panel panel) {
    // The window's tabs are made anew for the other barracks.
    tabPlace()->removeAllChildren();
    forgetInfoPanel();
    draftingPanel_ = nullptr;
    armies_.clear();
    queues_.clear();
    prepareShow(buildingId, true);
    switchToPanel(panel);
}

void BarrackDialog::stepBarrack(int step) {
    const auto at = std::find(barracks_.begin(), barracks_.end(), buildingId());
    if (at == barracks_.end() || barracks_.size() < 2) return;
    const auto count = static_cast<int>(barracks_.size());
    const int index = (static_cast<int>(at - barracks_.begin()) + step + count) % count;
    switchToBarrack(barracks_[index], panel_ == Panel::Queue ? Panel::Draft : panel_);
    Node* tab = tabPlace();
    tab->stopAllActions();
    tab->setPositionX(tabOrigin_.x + (step < 0 ? -kSlideWidth : kSlideWidth));
    tab->runAction(easeExponentialOut(moveTo(kSlideSeconds, tabOrigin_)));
}

void BarrackDialog::refreshSwitchCount() {
    barracks_ = cityBarracks();
    switchBar_->setEnabled(barracks_.size() >= 2);
    const auto at = std::find(barracks_.begin(), barracks_.end(), buildingId());
    const auto index = at == barracks_.end() ? 0 : at - barracks_.begin();
    switchCount_->setText(fmt::format("{}/{}", index + 1, barracks_.size()));
}

void BarrackDialog::refreshLists(const Json::Value& reply, bool withQueues) {
    armies_ = readList<MemBarrackArmy>(json::member(reply, "armys"), "a soldier of the barracks");
    if (withQueues) {
        chief_.reset();
        if (json::has(reply, "chiefHero"))
            chief_ = json::tryRead<MemChiefHero>(json::member(reply, "chiefHero"), "the barracks' chief");
        queues_.clear();
        const MemBuilding* building = DataManager::getInstance().getBuilding(buildingId());
        const int code = building ? draftQueueCode(*building) : -1;
        for (MemBarrackQueue& queue : readList<MemBarrackQueue>(json::member(reply, "queues"), "a barracks' queue")) {
            if (queue.xy != code) continue;
            if (queue.state == kQueueRunning) secondsLeft_ = static_cast<float>(queue.timeLeft);
            queues_.push_back(std::move(queue));
        }
        badgeCount_->setText(std::to_string(queues_.size()));
        badge_->setEnabled(!queues_.empty());
    }
    refreshPanel();
}

void BarrackDialog::refreshPanel() {
    if (auto* tab = dynamic_cast<DraftingTab*>(draftingPanel_)) tab->refill();
}

void BarrackDialog::applyOrder(std::string_view action, const Json::Value& reply) {
    const bool atOnce = action == Army::DraftQueueImmediatelyRespons::kAction ||
                        action == Army::DraftQueueImmediatelyByGoldWhenLackResRespons::kAction;
    refreshLists(reply, !atOnce);
    const bool started =
        action == Army::StartDraftQueueRespons::kAction || action == Army::StartDraftQueueBatchRespons::kAction;
    if (started && panel_ != Panel::Queue) switchToPanel(Panel::Queue);
    // Dissolving closes an open soldier detail with a fresh draft tab.
    if (action == Army::DissolveSoldierRespons::kAction && panel_ == Panel::Draft) {
        draftingPanel_ = nullptr;
        switchToPanel(Panel::Draft);
    }
}

void BarrackDialog::update(float dt) {
    BuildingFunctionDialog::update(dt);
    secondsLeft_ = secondsLeft_ > 0 ? std::max(0.0f, secondsLeft_ - dt) : 0;
}
