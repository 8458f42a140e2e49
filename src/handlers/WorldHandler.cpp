#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/World.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::World;

namespace {

void onCityFounded(const CreateCityFromLandResponse& reply) {
    data().cityList.add(CityListInfo::fromWorldCity(reply.newCityInfo));
    for (const MemReportTroop& settlers : reply.enterCityTroops) queues().removeTroopQueue(settlers.id);
    trigger<CityFounded>(reply.newCityInfo);
}

void onFavouriteAdded(const AddFavouritesResponse&) {
    trigger<FavoriteAdded>();
}

void onFavouriteDeleted(const DeleteFavouritesResponse&) {
    trigger<FavoriteDeleted>();
}

void onFavouriteRenamed(const SetFavouritesNameResponse&) {
    trigger<FavoriteRenamed>();
}

void onGoverned(const GovernOthersResponse&) {
    toastSuccess("toast_command_govern_success");
}

}  // namespace

WorldHandler::WorldHandler()
    : BaseNetHandler("World", {onCityFounded, onFavouriteAdded, onFavouriteDeleted, onFavouriteRenamed, onGoverned}) {}
