/*
 * Keeps the wall's defences, queues and free room in step with the server. Every reply, to an
 * information request or an order, goes through refreshLists, which replaces the kept data and
 * then redraws the panel; applyOrder afterwards changes the page where the order calls for it. A
 * completed queue makes the window request everything anew, while a sped-up one just resets the
 * countdown.
 */
#include "features/city/windows/WallDialog.h"

#include "app/events/Queues.h"
#include "protocol/Wall.h"
#include "routes/Troops.h"
#include "ui/dialog/types/City.h"
#include "util/json/TryRead.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Wall = VTProtocol::Wall;

WallDialog::WallDialog() : DraftingBuildingDialog(DialogType::WallDialog, "wall_tab_build", "wall_tab_queue") {}

void WallDialog::bind() {
    DraftingBuildingDialog::bind();
    listen<DefenceQueueCompleted>([this] { requestInfo(); });
    listen<DefenceQueueSpedUp>(
        [this](const MemDefenceQueue& queue) { setCountdown(static_cast<float>(queue.timeLeft)); });
}

GameWidget* WallDialog::createTab(Panel panel) {
    GameWidget* tab =
        panel == Panel::Build ? routes::createWallDraftPanel(buildingId()) : routes::createWallQueuePanel(buildingId());
    // If the route makes no tab, a plain panel takes its place, so the page is not left empty.
    return tab ? tab : engine::create<GameWidget>("KarthaneUI/city_wall_later_pnl.json");
}

void WallDialog::refreshLists(const Json::Value& reply, bool withQueues) {
    armies_.clear();
    for (const MemWallArmy& defence :
         readRecords<MemWallArmy>(json::member(reply, "defences"), "a defence of the wall")) {
        // The wall's records are turned into the barrack's type, which is what armies_ holds.
        MemBarrackArmy army;
        army.refreshByMemWallArmy(defence);
        armies_.push_back(std::move(army));
    }
    if (withQueues)
        keepQueues(reply, readRecords<MemBarrackQueue>(json::member(reply, "queues"), "a queue of the wall"));
    // A reply without the area keeps the room known from an earlier one.
    if (json::has(reply, "wallArea")) {
        const Json::Value& area = json::member(reply, "wallArea");
        leftArea_ = json::toInt(json::member(area, "leftArea"));
        allArea_ = json::toInt(json::member(area, "allArea"));
    }
    refreshPanel();
}

void WallDialog::applyOrder(std::string_view action, const Json::Value& reply) {
    // For these two orders the queues in the reply are not read, and the kept ones stay as they
    // are.
    const bool atOnce = action == Wall::ReinforceQueueImmediatelyRespons::kAction ||
                        action == Wall::ReinforceQueueImmediatelyByGoldWhenLackResRespons::kAction;
    refreshLists(reply, !atOnce);
    if (action == Wall::StartReinforceQueueRespons::kAction && currentPanel() != Panel::Queue)
        switchToPanel(Panel::Queue);
    if (action == Wall::DissolveDefenceRespons::kAction && currentPanel() == Panel::Build) reopenBuildPanel();
}
