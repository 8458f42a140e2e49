/*
 * Applies replies about governing the city and working its wild fields to the stores, then tells
 * the screens through events and toasts. Where a reply carries resources they are stored directly,
 * and actions that can move resources also call syncResource. Gathering of one field and of all
 * fields runs through the same two helpers, startGathering and endGathering.
 */
#include "app/TroopUtil.h"
#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/events/CityAdmin.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/ZKSDKManager.h"
#include "protocol/City.h"
#include "ui/GoodsUtil.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::City;

namespace {

// ---- Governing

void onLevied(const LevyResourceResponse& reply) {
    refreshCityResource(reply.cityResource);
    syncResource();
    toastSuccess("toast_message_levy_success");
}

void onPacified(const PacifyPeopleResponse& reply) {
    refreshCityResource(reply.cityResource);
    syncResource();
    toastSuccess("toast_message_pacify_peaple_success");
}

void onRenamed(const ChangeCityNameResponse& reply) {
    writableCity().city.name = reply.newName;
    // The name is held twice, in the open city and in the player's list of cities, and both must
    // change together. The list may have no entry for the current city, hence the test for null.
    if (CityListInfo* listed = writablePlayer().cityList.find(cityStore().getCurrentCityId()))
        listed->name = reply.newName;
    // The exchange raises the flag and hands the event its former value. With the flag at false,
    // the first rename sends false and the next one sends true.
    trigger<CityRenamed>(std::exchange(writablePlayer().cityRenamed, true));
    toastSuccess("toast_message_city_name_changed");
}

void onCityDiscarded(const DiscardCityResponse& reply) {
    // The city leaves the list before the event goes out, so listeners no longer find it there.
    writablePlayer().removeCityListInfo(reply.discardCity.cid);
    toastSuccess("toast_message_city_discard_success", reply.discardCity.name);
    trigger<CityDiscarded>(reply.discardCity);
}

void onPlaced(const DummyChangePositionRespons& reply) {
    trigger<CitySwitched>(CitySwitch{.cityId = reply.targetCid, .throughLoading = false});
    ZKSDKManager::getInstance().summitUserData(PlayerReportKind::CityPlaced);
}

void onResourcesSynched(const SynchCityResourceResponse& reply) {
    refreshCityResource(reply.cityRes);
    // The reply carries the server's times as well, so each resource sync also corrects the
    // clock's offset.
    ServerClock::getInstance().calibrateTimeOffset(reply.serverTime, reply.gameTime);
}

void onGarrison(const GetCitySoldierInfoRespons& reply) {
    writableCity().refreshSoldierOwneds(reply.soldierList);
}

void onSoldiers(const GetCitySoldierRespons& reply) {
    writableCity().refreshSoldierOwneds(reply.soliderList);
}

// ---- Wild fields

void startGathering(const MemGatherInfo& gathering) {
    // The queue takes the gathering before the event, so that listeners read a queue that already
    // knows of it.
    TroopUtil::refreshTroopQueueWithGatherInfo(gathering);
    trigger<GatherStarted>(gathering);
}

// A template because the replies for one field and for all fields are separate types that name
// their yield alike. Ending three fields sends three GatherEnded events but shows one toast and
// syncs once, since the yield is a total. With no grid ids the toast and the sync still run.
template <class Reply>
void endGathering(const std::vector<int>& gridIds, const Reply& yield) {
    for (const int gridId : gridIds) {
        TroopUtil::endTroopGather(gridId);
        trigger<GatherEnded>(gridId);
    }
    GoodsUtil::toastGotGoods(yield.resList, yield.goodsList, yield.thingsList, yield.exp);
    syncResource();
}

void onGatherStarted(const GatherFieldStartResponse& reply) {
    startGathering(reply.gatherInfo);
}

void onAllGathersStarted(const GatherAllFieldsStartResponse& reply) {
    for (const MemGatherInfo& gathering : reply.gatherList) startGathering(gathering);
}

void onGatherEnded(const GatherFieldEndResponse& reply) {
    // The single field becomes a list of one, so that both replies share the same path.
    endGathering({reply.wid}, reply);
}

void onAllGathersEnded(const GatherAllFieldsEndResponse& reply) {
    endGathering(reply.wids, reply);
}

void onTroopCalledBack(const CallBackFieldTroopResponse& reply) {
    playEffect("music/troop_start.ogg");
    queues().refreshTroopQueue(reply.troop, true);
    syncResource();
}

void onTroopKickedBack(const KickBackFieldTroopResponse& reply) {
    // Unlike onTroopCalledBack, this leaves the troop queue alone: the troop goes to the
    // listeners, and building state and resources are asked for again.
    trigger<TroopKickedBack>(reply.troop);
    requestBuildingState();
    syncResource();
}

void onFieldDiscarded(const DiscardFieldResponse& reply) {
    toastSuccess("toast_message_field_discard_success");
    trigger<FieldDiscarded>(reply.memWorld);
}

}  // namespace

CityHandler::CityHandler()
    : BaseNetHandler("City", {confirm<ChangeTaxResponse, "government_txt_change_tax_rate_success", syncResource>,
                              onLevied, onPacified, onRenamed, onCityDiscarded, onPlaced, onResourcesSynched,
                              onGarrison, onSoldiers, onGatherStarted, onAllGathersStarted, onGatherEnded,
                              onAllGathersEnded, onTroopCalledBack, onTroopKickedBack, onFieldDiscarded}) {}
