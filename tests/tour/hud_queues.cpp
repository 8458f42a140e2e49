/*
 * Registers the queue panel, unfolded on each category or folded, and two dialogs around the
 * queues. The panel pages ask the server for the city's queues, wait for them and put a panel of
 * their own on the current scene. The boost dialog instead gets times made up around the present
 * moment.
 */
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "protocol/User.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

namespace {

/// The panel where the city's top bar holds it, unfolded on a category, with the developed city's queues.
void showPanel(GameDriver& game, ProgressCatType category) {
    sendRequest(VTProtocol::User::GetAllQueueRequest{.cityId = writableCity().getCurrentCityId()});
    sendRequest(VTProtocol::User::GetAllTroopQueueRequest{});
    // Only the building queues are waited for, so the city must have at least one building under
    // way for the wait to end.
    game.waitUntil("the queues", [] { return !writableQueues().buildingQueues.empty(); });
    auto* panel = MainProgressPanel::create();
    panel->setSize({400, 0});
    panel->setPosition({8, 420});
    ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(panel);
    // The panel is prepared before it is switched to a category, and both happen once it is part
    // of the scene.
    panel->prepareShow();
    panel->queueAddSwitchTo(category);
}

void showBoost() {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    // With 600 seconds behind and 1800 ahead, the work stands at a quarter of its 2400 seconds.
    openDialog<ProgressBoostDialog>()->prepareShowBuilding(now - 600, now + 1800, now + 2400, BoostPlace{1, 3, 4});
}

}  // namespace

const tour::Feature feature(
    "queues",
    {
        {"panel-building", [](GameDriver& game) { showPanel(game, ProgressCatType::Building); }},
        {"panel-troops", [](GameDriver& game) { showPanel(game, ProgressCatType::Troop); }},
        {"panel-training", [](GameDriver& game) { showPanel(game, ProgressCatType::Train); }},
        {"panel-research", [](GameDriver& game) { showPanel(game, ProgressCatType::Research); }},
        {"panel-extra-queue",
         [](GameDriver& game) {
             // Written before the panel is made, so that it finds the extra queue open. The end is
             // 172'800 - 90 = 172'710 seconds away, or 1 day, 23:58:30.
             writableQueues().buildingQueueEndtime = serverSeconds() + 2 * 86'400 - 90;
             showPanel(game, ProgressCatType::Building);
         }},
        {"panel-folded", [](GameDriver& game) { showPanel(game, ProgressCatType::Auto); }, {"btn_toggle_progress"}},
        {"boost", showBoost},
        {"more-queue", [] { openDialog<MoreBuildingQueueDialog>(); }},
    });
