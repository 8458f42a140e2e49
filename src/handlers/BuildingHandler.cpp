/*
 * Applies the replies about building, upgrading and demolishing to the current city's buildings
 * and the building queue, and announces each start, cancellation and immediate finish. Most
 * handlers first pass the building through ofThisCity and drop it when it belongs elsewhere or has
 * an unknown kind. Changes that belong to the player, such as money, are made before that check.
 * The stores are updated before the events go out, so listeners read the new state.
 */
#include <optional>

#include "app/audio/AudioManager.h"
#include "app/events/City.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/AppsFlyerPlatform.h"
#include "protocol/Building.h"
#include "ui/guide/GuideManager.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Building;

namespace {

constexpr auto kHammerSound = "music/building_hammer.ogg";
constexpr int kReportedGovernmentLevel = 2;

/// An order that the tutorial waits for.
struct TutorialOrder {
    // An order matches on kind and level together, so a house at level 0 and one at level 1 send
    // different signals.
    BuildingKind kind;
    int fromLevel;
    const char* signal;
    /// Whether finishing it at once for gold counts too.
    bool alsoAtOnce = false;
};

constexpr TutorialOrder kTutorialOrders[] = {
    {BuildingKind::House, 0, "start_to_build_house"},
    {BuildingKind::House, 1, "start_to_upgrade_house"},
    {BuildingKind::Farmland, 0, "start_to_build_farm"},
    {BuildingKind::LumberMill, 0, "start_to_build_lumber"},
    {BuildingKind::Quarry, 0, "start_to_build_quarry"},
    {BuildingKind::IronMine, 0, "start_to_build_mine"},
    {BuildingKind::Hotel, 0, "start_to_build_hotel", true},
    {BuildingKind::Office, 0, "start_to_build_office", true},
    {BuildingKind::Government, 1, "start_to_upgrade_government", true},
};

enum class Pace { Queued, AtOnce };

// A queued building still carries the level it starts from, while one finished at once already has
// the next. The hotel's order from level 0 thus matches level 0 when queued and level 1 when
// finished at once.
void signalTutorial(const MemBuilding& building, Pace pace) {
    for (const TutorialOrder& order : kTutorialOrders) {
        const bool matches = pace == Pace::Queued ? building.level == order.fromLevel
                                                  : order.alsoAtOnce && building.level == order.fromLevel + 1;
        if (building.bid == order.kind && matches) guideSignal(order.signal);
    }
}

void markGovernmentLevel(const MemBuilding& building) {
    // Runs for each finished building, before the checks that limit the report below to the
    // government building at one level.
    promptForRatingIfDue(building);
    if (building.bid != BuildingKind::Government || building.level != kReportedGovernmentLevel) return;
    // The flag is kept in the settings, so the event is sent once even if the same level is
    // reported again.
    if (Settings::kGovernmentLevelTwoReported.get()) return;
    AppsFlyerPlatform::sendAppsFlyerEvent("Upgrade_City2");
    Settings::kGovernmentLevelTwoReported.set(true);
}

/// Ids are unique only within a city, so another city's building would overwrite one of these. A record that names no
/// city is the current one's: the replies of work finished leave the city out.
std::optional<MemBuilding> ofThisCity(MemBuilding building) {
    // The city is filled in before the comparison below; a record with 0 would otherwise be taken
    // for another city's. The returned copy carries the id too.
    if (building.cid == 0) building.cid = cityStore().getCurrentCityId();
    if (!isCurrentCity(building.cid) || !isKnownKind(building.bid)) return std::nullopt;
    return building;
}

void refreshIfStored(const MemBuilding& building) {
    // Overwrites a building that is already stored and never adds one, unlike buildings.put, which
    // the upgrade handlers use for new buildings.
    if (MemBuilding* stored = writableCity().getBuilding(building.id)) *stored = building;
}

void startWork(BuildingOperation operation, const MemBuilding& building) {
    playEffect(kHammerSound);
    queues().refreshBuildingQueue(building, true);
    trigger<BuildingWorkStarted>(operation, building);
}

void cancelWork(BuildingOperation operation, const MemBuilding& building) {
    queues().removeBuildingQueue(building.id);
    trigger<BuildingWorkCancelled>(operation, building);
}

void onUpgradeStarted(const UpgradeResponse& reply) {
    const std::optional<MemBuilding> building = ofThisCity(reply.building);
    if (!building) return;
    // The resources are taken only after the check, since they belong to the same city as the
    // building.
    refreshCityResource(reply.cityResource);
    writableCity().buildings.put(*building);
    startWork(BuildingOperation::Upgrade, *building);
    syncResource();
    signalTutorial(*building, Pace::Queued);
}

void onUpgradeStopped(const StopUpgradeResponse& reply) {
    // Here the resource record decides whether the reply concerns this city, since the building's
    // own check may fail without ending the cancellation.
    if (!isCurrentCity(reply.cityResource.cid)) return;
    // If the check yields nothing, for example for an unknown kind, the record is used as it came,
    // so its id can still clear the queue.
    const MemBuilding building = ofThisCity(reply.building).value_or(reply.building);
    refreshCityResource(reply.cityResource);
    // Level 0 means that the first construction was stopped, so the building disappears; a higher
    // level returns to the stored record.
    building.level == 0 ? writableCity().removeBuilding(building.id) : refreshIfStored(building);
    cancelWork(BuildingOperation::Upgrade, building);
}

void onDemolitionStarted(const DestroyResponse& reply) {
    const std::optional<MemBuilding> building = ofThisCity(reply.building);
    if (!building) return;
    refreshIfStored(*building);
    startWork(BuildingOperation::Demolish, *building);
}

void onDemolitionStopped(const StopDestroyResponse& reply) {
    const std::optional<MemBuilding> building = ofThisCity(reply.building);
    if (!building) return;
    refreshIfStored(*building);
    cancelWork(BuildingOperation::Demolish, *building);
}

void onFinished(const FinishBuildingResponse& reply) {
    // Money is the player's and not the city's, so it is updated even when the building is in
    // another city.
    setMoney(reply.userMoney);
    const std::optional<MemBuilding> building = ofThisCity(reply.building);
    if (!building) return;
    queues().refreshBuildingQueue(*building, false);
    refreshIfStored(*building);
    markGovernmentLevel(*building);
}

template <class Reply>
void onUpgradedAtOnce(const Reply& reply) {
    // The gold is spent whichever city the building stands in, so this comes before the check.
    spendMoney(reply.goldCost);
    const std::optional<MemBuilding> building = ofThisCity(reply.building);
    if (!building) return;
    toastBuildingUpgraded(*building);
    // Must be read before the put below, after which the id would be found in every case.
    const bool isNew = !cityStore().buildings.contains(building->id);
    writableCity().buildings.put(*building);
    // A building not seen before gets its start event ahead of the finish event, so listeners meet
    // the same order as with queued work.
    if (isNew) trigger<BuildingWorkStarted>(BuildingOperation::Upgrade, *building);
    trigger<BuildingWorkFinished>(BuildingOperation::Upgrade, *building);
    syncResource();
    signalTutorial(*building, Pace::AtOnce);
    markGovernmentLevel(*building);
}

void onBuildingState(const GetBuildingStateRespons& reply) {
    writableCity().buildingStateInfo = reply.buildingState;
}

}  // namespace

BuildingHandler::BuildingHandler()
    : BaseNetHandler("Building", {onUpgradeStarted, onUpgradeStopped, onDemolitionStarted, onDemolitionStopped,
                                  onFinished, onUpgradedAtOnce<UpgradeImmediatelyResponse>,
                                  onUpgradedAtOnce<UpgradeImmediatelyLackResResponse>, onBuildingState}) {}
