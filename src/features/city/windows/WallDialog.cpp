#include "features/city/windows/WallDialog.h"

#include "app/events/Queues.h"
#include "data/DataManager.h"
#include "engine/widgets/ImageView.h"
#include "routes/Troops.h"
#include "ui/dialog/types/City.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Wall = VTProtocol::Wall;

namespace {

constexpr Vec2 kBadgePosition{667, 942};
constexpr float kBadgeFontSize = 16;
constexpr int kRunningQueue = 1;

template <class Record>
std::vector<Record> readList(const Json::Value& list, std::string_view what) {
    std::vector<Record> records;
    for (const Json::Value& element : json::elements(list)) {
        if (auto record = json::tryRead<Record>(element, what)) records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace

WallDialog::WallDialog() : BuildingFunctionDialog(DialogType::WallDialog) {}

void WallDialog::bind() {
    BuildingFunctionDialog::bind();
    TabGroup* tabs =
        addTabs<General3TabGroup>({tr("common_building_tab_info"), tr("wall_tab_build"), tr("wall_tab_queue")});

    auto* badge = require<ImageView>("KarthaneUI/common_ui/common_badge_back.png");
    badgeCount_ = require<Label>("", kBadgeFontSize);
    badgeCount_->setColor(kWhite);
    badgeCount_->setPosition({0, 0});
    badge->addChild(badgeCount_);
    badge->setPosition(kBadgePosition);
    badge->setEnabled(false);
    badge_ = badge;
    addChild(badge, tabs->zOrder() + 1);

    listen<DefenceQueueCompleted>([this] { requestInfo(); });
    listen<DefenceQueueSpedUp>(
        [this](const MemDefenceQueue& queue) { secondsLeft_ = static_cast<float>(queue.timeLeft); });
}

void WallDialog::switchToPanel(Panel panel) {
    const bool current = panel == Panel::Information ? infoPanel() != nullptr : panel_ == panel && defencePanel_;
    if (!current) {
        tabPlace()->removeAllChildren();
        forgetInfoPanel();
        defencePanel_ = nullptr;
        if (panel == Panel::Information) addInfoPanel();
    }
    panel_ = panel;
    if (!current && panel != Panel::Information) {
        defencePanel_ = panel == Panel::Build ? routes::createWallDraftPanel(buildingId())
                                              : routes::createWallQueuePanel(buildingId());
        if (!defencePanel_) defencePanel_ = engine::create<GameWidget>("KarthaneUI/city_wall_later_pnl.json");
        if (defencePanel_) tabPlace()->addChild(defencePanel_);
    }
    tabGroup()->selectButton(static_cast<int>(panel) - 1);
}

void WallDialog::toBuildPanel() {
    if (panel_ != Panel::Build || !defencePanel_) switchToPanel(Panel::Build);
}

void WallDialog::extraBuildingInfo(const Json::Value& reply) {
    refreshLists(reply, true);
}

void WallDialog::refreshLists(const Json::Value& reply, bool withQueues) {
    defences_.clear();
    for (const MemWallArmy& defence : readList<MemWallArmy>(json::member(reply, "defences"), "a defence of the wall")) {
        MemBarrackArmy army;
        army.refreshByMemWallArmy(defence);
        defences_.push_back(std::move(army));
    }
    if (withQueues) {
        chief_.reset();
        if (json::has(reply, "chiefHero"))
            chief_ = json::tryRead<MemChiefHero>(json::member(reply, "chiefHero"), "the wall's chief");
        queues_ = readList<MemBarrackQueue>(json::member(reply, "queues"), "a queue of the wall");
        for (const MemBarrackQueue& queue : queues_) {
            if (queue.state == kRunningQueue) secondsLeft_ = static_cast<float>(queue.timeLeft);
        }
        badgeCount_->setText(std::to_string(queues_.size()));
        badge_->setEnabled(!queues_.empty());
    }
    if (json::has(reply, "wallArea")) {
        const Json::Value& area = json::member(reply, "wallArea");
        leftArea_ = json::toInt(json::member(area, "leftArea"));
        allArea_ = json::toInt(json::member(area, "allArea"));
    }
    if (auto* tab = dynamic_cast<DraftingTab*>(defencePanel_)) tab->refill();
}

void WallDialog::applyOrder(std::string_view action, const Json::Value& reply) {
    const bool atOnce = action == Wall::ReinforceQueueImmediatelyRespons::kAction ||
                        action == Wall::ReinforceQueueImmediatelyByGoldWhenLackResRespons::kAction;
    refreshLists(reply, !atOnce);
    if (action == Wall::StartReinforceQueueRespons::kAction && panel_ != Panel::Queue) switchToPanel(Panel::Queue);
    if (action == Wall::DissolveDefenceRespons::kAction && panel_ == Panel::Build) {
        defencePanel_ = nullptr;
        switchToPanel(Panel::Build);
    }
}

void WallDialog::update(float dt) {
    BuildingFunctionDialog::update(dt);
    secondsLeft_ = secondsLeft_ > 0 ? std::max(0.0f, secondsLeft_ - dt) : 0;
}
