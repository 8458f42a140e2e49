/*
 * Handles what the server answers to "World" requests. Founding a city changes the stores here,
 * while the other replies go straight to the shared `announce` and `confirm` templates.
 */
#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/World.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::World;

namespace {

void onCityFounded(const CreateCityFromLandResponse& reply) {
    writablePlayer().cityList.add(CityListInfo::fromWorldCity(reply.newCityInfo));
    // The settlers leave the troop queues before `CityFounded` goes out, so its listeners find the
    // new city listed and the settlers gone.
    for (const MemReportTroop& settlers : reply.enterCityTroops) queues().removeTroopQueue(settlers.id);
    trigger<CityFounded>(reply.newCityInfo);
}

}  // namespace

WorldHandler::WorldHandler()
    : BaseNetHandler("World", {
                                  onCityFounded,
                                  announce<AddFavouritesResponse, FavoriteAdded>,
                                  announce<DeleteFavouritesResponse, FavoriteDeleted>,
                                  announce<SetFavouritesNameResponse, FavoriteRenamed>,
                                  confirm<GovernOthersResponse, "toast_command_govern_success">,
                              }) {}
