/*
 * Holds the state that the tabs of a drafting building share and moves between those tabs. A
 * subclass creates the draft and queue tabs and passes on server replies; keepQueues takes the
 * chief, the queues and the countdown from them and updates the badge. The tabs read this state
 * back through the window, so after a change refreshPanel has to tell the shown tab to refill.
 */
#include "features/city/windows/DraftingBuildingDialog.h"

#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace engine;

namespace {

constexpr Vec2 kBadgePosition{667, 942};
constexpr float kBadgeFontSize = 16;
constexpr float kBadgeCountY = 4;

}  // namespace

// An element that cannot be read is skipped, so the result may be shorter than the list and its
// indexes need not match those of the reply.
template <class Record>
std::vector<Record> readRecords(const Json::Value& list, std::string_view what) {
    std::vector<Record> records;
    for (const Json::Value& element : json::elements(list)) {
        if (auto record = json::tryRead<Record>(element, what)) records.push_back(std::move(*record));
    }
    return records;
}

// The template's body is only in this source file, so other files can link only against the types
// instantiated here. A further record type needs its own line.
template std::vector<MemBarrackArmy> readRecords(const Json::Value&, std::string_view);
template std::vector<MemBarrackQueue> readRecords(const Json::Value&, std::string_view);
template std::vector<MemWallArmy> readRecords(const Json::Value&, std::string_view);

DraftingBuildingDialog::DraftingBuildingDialog(DialogKind type, std::string buildTab, std::string queueTab)
    : BuildingFunctionDialog(type), buildTab_(std::move(buildTab)), queueTab_(std::move(queueTab)) {}

void DraftingBuildingDialog::bind() {
    BuildingFunctionDialog::bind();
    // Wraps the creation of a tab in a function, so the pages can call createTab when they need
    // the tab instead of getting a finished widget here.
    const auto makeTab = [this](Panel panel) { return [this, panel]() -> Widget* { return createTab(panel); }; };
    TabGroup* tabs = addTabs<General3TabGroup>({tr("common_building_tab_info"), tr(buildTab_), tr(queueTab_)},
                                               {makeInfoPanel(), makeTab(Panel::Build), makeTab(Panel::Queue)});
    // The tab that shows, chosen again, refills itself from the window.
    pages().setShownAgain([this](Widget&) { refreshPanel(); });

    auto* badge = require<ImageView>("KarthaneUI/common_ui/common_badge_back.png");
    badgeCount_ = require<Label>("", kBadgeFontSize);
    badge->setName("img_queue_badge");
    badgeCount_->setName("lbl_queue_count");
    badgeCount_->setColor(kWhite);
    badgeCount_->setPosition({0, kBadgeCountY});
    badge->addChild(badgeCount_);
    badge->setPosition(kBadgePosition);
    badge->setEnabled(false);
    badge_ = badge;
    // One step above the tabs, or they could cover the badge.
    addChild(badge, tabs->zOrder() + 1);
}

void DraftingBuildingDialog::switchToPanel(Panel panel) {
    // Panels count from 1 and pages from 0, so Queue, which is 3, shows page 2. currentPanel adds
    // the 1 back.
    pages().showPage(static_cast<int>(panel) - 1);
}

void DraftingBuildingDialog::toBuildPanel() {
    // Leaves a draft tab that is already showing alone, but shows it when the index stands on
    // Build and no tab exists there, as can happen after forgetTabs.
    if (currentPanel() != Panel::Build || !currentTab()) switchToPanel(Panel::Build);
}

GameWidget* DraftingBuildingDialog::currentTab() const {
    // The information tab is not one of the troops' tabs and is reported as null, so refreshPanel
    // does nothing while it shows.
    return currentPanel() == Panel::Information ? nullptr : pages().current<GameWidget>();
}

void DraftingBuildingDialog::forgetTabs() {
    pages().removePage();
}

void DraftingBuildingDialog::keepQueues(const Json::Value& reply, std::vector<MemBarrackQueue> queues) {
    // Cleared first, so a reply without a chief, or with one that does not read, leaves none
    // behind from an earlier reply.
    chief_.reset();
    if (json::has(reply, "chiefHero"))
        chief_ = json::tryRead<MemChiefHero>(json::member(reply, "chiefHero"), "the chief of a drafting building");
    queues_ = std::move(queues);
    for (const MemBarrackQueue& queue : queues_) {
        // With no running queue the countdown keeps its value, and with several the last one in
        // the list sets it.
        if (queue.state == kQueueRunning) secondsLeft_ = static_cast<float>(queue.timeLeft);
    }
    badgeCount_->setText(std::to_string(queues_.size()));
    // The badge is shown only while there is at least one queue, so it never displays 0.
    badge_->setEnabled(!queues_.empty());
}

void DraftingBuildingDialog::refreshPanel() {
    if (auto* tab = dynamic_cast<DraftingTab*>(currentTab())) tab->refill();
}

void DraftingBuildingDialog::reopenBuildPanel() {
    pages().showPageAfresh(static_cast<int>(Panel::Build) - 1);
}

void DraftingBuildingDialog::update(float dt) {
    BuildingFunctionDialog::update(dt);
    // Stops at 0 instead of going below: with 0.3 seconds left and a step of 0.5 the result is 0.
    // A negative value given to setCountdown also becomes 0 here.
    secondsLeft_ = secondsLeft_ > 0 ? std::max(0.0f, secondsLeft_ - dt) : 0;
}
