/*
 * Gives the handlers short ways to reach the game controller, to ask the server again for changed
 * data and to correct resources and money in the stores. The requests return nothing: their
 * answers arrive later as replies of their own, so callers must not expect new values on the next
 * line.
 */
#include "handlers/HandlerSupport.h"

#include <algorithm>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "protocol/Building.h"
#include "protocol/City.h"
#include "protocol/CrossBattle.h"
#include "protocol/Mail.h"
#include "protocol/NationalWar.h"
#include "util/Saturate.h"

namespace handlers {

ProgressQueueController& queues() {
    return GameController::getInstance().queues();
}

void syncResource() {
    GameController::getInstance().resourceGrowth().syncResource();
}

void requestBuildingState() {
    // Asks about the city that is current at the time of sending.
    sendRequest(VTProtocol::Building::GetBuildingStateRequest{.cityId = cityStore().getCurrentCityId()});
}

void requestCitySoldiers() {
    sendRequest(VTProtocol::City::GetCitySoldierInfoRequest{.cityId = cityStore().getCurrentCityId()});
}

void requestUnreadMails() {
    sendRequest(VTProtocol::Mail::GetUnreadMailCountRequest{});
}

void requestUnreadCrossReports() {
    sendRequest(VTProtocol::CrossBattle::GetUnreadCountRequest{});
}

void requestNationalWarInfo() {
    sendRequest(VTProtocol::NationalWar::getNationalWarInfoRequest{});
}

bool isCurrentCity(int cityId) {
    return cityId == cityStore().getCurrentCityId();
}

void refreshCityResource(const MemCityResource& resources) {
    if (isCurrentCity(resources.cid)) writableCity().cityResource = resources;
}

void spendMoney(int cost) {
    // Subtracted as double, so the difference cannot overflow before saturatedInt narrows it. With
    // 30 left and a cost of 100, -70 becomes 0.
    setMoney(std::max(saturatedInt(static_cast<double>(playerStore().user.money) - cost), 0));
}

}  // namespace handlers
