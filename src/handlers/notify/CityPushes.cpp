/*
 * Handles the server's pushes about cities: training and defence queues, building levels, hero
 * counts, and cities won or lost. `addCityPushes` registers the handlers, which write to the
 * stores, trigger events, show toasts or ask the server for the building state again. Four of the
 * pushes do nothing but cause that reload.
 */
#include <string>

#include "app/events/City.h"
#include "app/events/Queues.h"
#include "data/records/Queue.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "util/BundleData.h"
#include "util/json/TryRead.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

void onQueueChanged(const QueueResponse& push) {
    // The kind decides which record `push.queue` is read as, so it is checked first. Other kinds
    // are ignored, and a record that can't be read leaves the queues as they were.
    const auto kind = static_cast<QueueKind>(push.queueType);
    if (kind == QueueKind::Barracks) {
        const auto queue = json::tryRead<MemBarrackQueue>(push.queue, "a training queue");
        if (queue) queues().refreshBarrackQueue(*queue, true);
    } else if (kind == QueueKind::Defence) {
        const auto queue = json::tryRead<MemDefenceQueue>(push.queue, "a defence queue");
        if (queue) queues().refreshDefenceQueue(*queue, true);
    }
}

void onBuildingLevelledUp(const BuildingLevelUpResponse& push) {
    trigger<BuildingLevelGranted>(push.levelUpInfo);
}

void onMaxBuildingQueue(const MaxBuildingQueueResponse& push) {
    // The player's store holds a single limit, the current city's, so a push for another city must
    // not overwrite it.
    if (!isCurrentCity(push.cityId)) return;
    writablePlayer().maxBuildingQueue = push.maxBuildingQueue;
    writablePlayer().buildingQueueEndtime = push.buildingQueueEndtime;
    trigger<MaxBuildingQueueChanged>(push.maxBuildingQueue, push.buildingQueueEndtime);
}

void onHeroCounts(const HeroCountChangeResponse& push) {
    writablePlayer().totalHeroCount = push.totalHeroCount;
    // The total is stored whichever city the push names, but these two counts belong to the
    // current city's record and would be wrong there for any other.
    if (isCurrentCity(push.currentCid)) {
        writableCity().city.currentCityHeroCount = push.currentCityHeroCount;
        writableCity().city.currentCityCaptiveHeroCount = push.currentCityCaptiveHeroCount;
    }
    requestBuildingState();
}

void onCityWon(const InvadeCitySuccessResponse& push) {
    showToast(ToastType::Alert, tr("toast_message_other_city_occupied_by_you", push.invadeCity.name));
}

void enterCityLostScene(std::string_view reason) {
    BundleData bundle;
    // The reason is itself the key of a flag set to true, so the bundle carries either
    // `kLastCityLost` or `kCurrentCityLost`.
    bundle.addBool(reason, true);
    ViewController::getInstance().gotoScene(SubSceneType::CityLost, bundle);
}

void onCityLost(const DefenceCityInvadedResponse& push) {
    // Before a login there is no city to lose, and the login's reply tells of it.
    if (playerStore().user.uid == 0) return;
    showToast(ToastType::Alert, tr("toast_message_self_city_occupied_by_others", push.invadeCity.name));
    // The order matters, since the last city is usually the current one too. With 0 cities left
    // the first scene is shown; with 2 left and the current city lost, the second; with 2 left and
    // another city lost, the player stays, the list loses its entry and the guide tells of it.
    if (push.remainCityCount <= 0) return enterCityLostScene(BundleKey::kLastCityLost);
    if (isCurrentCity(push.invadeCity.cid)) return enterCityLostScene(BundleKey::kCurrentCityLost);
    writablePlayer().removeCityListInfo(push.invadeCity.cid);
    GuideManager::getInstance().showGuideType(GuideType::LostOneCity);
}

}  // namespace

void addCityPushes(BaseNetHandler& handler) {
    handler.add({
        onQueueChanged,
        onBuildingLevelledUp,
        onMaxBuildingQueue,
        onHeroCounts,
        onCityWon,
        onCityLost,
        reloadOn<WoundedChangedResponse, requestBuildingState>,
        reloadOn<EscapeChangedResponse, requestBuildingState>,
        reloadOn<UnionTroopChangedResponse, requestBuildingState>,
        reloadOn<TradeCompleteResponse, requestBuildingState>,
    });
}
