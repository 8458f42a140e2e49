/*
 * Pairs the orders and queries about a city's buildings with their replies. An order names its
 * place by cityId, inner, x and y, and the replies to orders return the MemBuilding, so a caller
 * can replace its copy with what came back. Those that start, stop or speed up an upgrade return
 * the city's resources too. A request takes its message names from the reply given to RequestFor,
 * and a new reply must also be added to Replies to reach replyClasses().
 */
#pragma once

#include <vector>

#include "data/records/Building.h"
#include "data/records/City.h"
#include "protocol/Message.h"

/// Raising, upgrading and demolishing buildings. `inner`, `x` and `y` are the three digits of a slot's position code,
/// and `buildingId` is the kind of building.
namespace VTProtocol::Building {

struct AllValidResponse : Response<"Building", "allValid"> {
    std::vector<BuildingInfo> buildings;
    VT_FIELDS(buildings);
};
// Has inner but neither x nor y, so the question concerns a part of the city and not one slot.
struct AllValidRequest : RequestFor<AllValidResponse> {
    int inner = 0;
    int cityId = 0;
    VT_FIELDS(inner, cityId);
};

// The building and the city's resources arrive together; taking over only one would leave the
// caller's copies from different moments.
struct UpgradeResponse : Response<"Building", "upgrade"> {
    MemBuilding building;
    MemCityResource cityResource;
    VT_FIELDS(building, cityResource);
};
struct UpgradeRequest : RequestFor<UpgradeResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int buildingId = 0;
    int inner = 0;
    VT_FIELDS(cityId, x, y, buildingId, inner);
};

// Returns the resources as the upgrade itself does, so cancelling must refresh both copies too.
struct StopUpgradeResponse : Response<"Building", "stopUpgrade"> {
    MemBuilding building;
    MemCityResource cityResource;
    VT_FIELDS(building, cityResource);
};
struct StopUpgradeRequest : RequestFor<StopUpgradeResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int buildingId = 0;
    int inner = 0;
    VT_FIELDS(cityId, x, y, buildingId, inner);
};

// Unlike the upgrade replies it has no cityResource, so it gives nothing to refresh the resources
// from.
struct DestroyResponse : Response<"Building", "destroy"> {
    MemBuilding building;
    VT_FIELDS(building);
};
struct DestroyRequest : RequestFor<DestroyResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int buildingId = 0;
    int inner = 0;
    VT_FIELDS(cityId, x, y, buildingId, inner);
};

struct StopDestroyResponse : Response<"Building", "stopDestroy"> {
    MemBuilding building;
    VT_FIELDS(building);
};
// Has the same members as DestroyRequest. Only the reply type it derives from separates the two,
// so choosing the wrong struct still compiles.
struct StopDestroyRequest : RequestFor<StopDestroyResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int buildingId = 0;
    int inner = 0;
    VT_FIELDS(cityId, x, y, buildingId, inner);
};

// Declares no fields of its own and derives from WholeResponse instead of Response, so the content
// is not split into named members here.
struct GetBuildingInfoResponse : WholeResponse<"Building", "getBuildingInfo"> {};
// Names the building by uniqueId, not by its slot or kind as the orders do.
struct GetBuildingInfoRequest : RequestFor<GetBuildingInfoResponse> {
    int cityId = 0;
    int uniqueId = 0;
    VT_FIELDS(cityId, uniqueId);
};

struct FinishBuildingResponse : Response<"Building", "finishBuilding"> {
    int userMoney = 0;
    MemBuilding building;
    VT_FIELDS(userMoney, building);
};
// Carries no buildingId: the city and the slot are enough to name the building to be finished.
struct FinishBuildingRequest : RequestFor<FinishBuildingResponse> {
    int cityId = 0;
    int inner = 0;
    int x = 0;
    int y = 0;
    VT_FIELDS(cityId, inner, x, y);
};

// Reports goldCost beside the new state, where FinishBuildingResponse has a userMoney; the two are
// different members and must not be swapped when handling these replies.
struct UpgradeImmediatelyResponse : Response<"Building", "upgradeImmediately"> {
    MemBuilding building;
    MemCityResource cityResource;
    int goldCost = 0;
    VT_FIELDS(building, cityResource, goldCost);
};
struct UpgradeImmediatelyRequest : RequestFor<UpgradeImmediatelyResponse> {
    int x = 0;
    int y = 0;
    int inner = 0;
    int buildingId = 0;
    int cityId = 0;
    VT_FIELDS(x, y, inner, buildingId, cityId);
};

// The command string is longer than the struct's name suggests. Search for the string, not the C++
// name, when following this message.
struct UpgradeImmediatelyLackResResponse : Response<"Building", "upgradeImmediatelyByGoldWhenLackRes"> {
    MemBuilding building;
    MemCityResource cityResource;
    int goldCost = 0;
    VT_FIELDS(building, cityResource, goldCost);
};
struct UpgradeImmediatelyLackResRequest : RequestFor<UpgradeImmediatelyLackResResponse> {
    int cityId = 0;
    int x = 0;
    int y = 0;
    int buildingId = 0;
    int inner = 0;
    // The only member that UpgradeImmediatelyRequest lacks. It is the client's own figure, while
    // the reply's goldCost is the one that comes back.
    int clientMoneyCost = 0;
    VT_FIELDS(cityId, x, y, buildingId, inner, clientMoneyCost);
};

struct GetBuildingStateRespons : Response<"Building", "getBuildingState"> {
    MemBuildingState buildingState;
    // Wrapped in json::whole, the record is read from the reply object itself and not from a
    // nested object under a key of its own.
    VT_FIELDS(json::whole(buildingState));
};
struct GetBuildingStateRequest : RequestFor<GetBuildingStateRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetBuildingDetailInfoResponse : Response<"Building", "getBuildingDetailInfo"> {
    int bid = 0;
    std::vector<MemBuildingLevel> buildingList;
    VT_FIELDS(bid, buildingList);
};
// Needs no cityId, since bid alone selects the levels, and the reply repeats it.
struct GetBuildingDetailInfoRequest : RequestFor<GetBuildingDetailInfoResponse> {
    int bid = 0;
    VT_FIELDS(bid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<AllValidResponse, UpgradeResponse, StopUpgradeResponse, DestroyResponse, StopDestroyResponse,
                          GetBuildingInfoResponse, FinishBuildingResponse, UpgradeImmediatelyResponse,
                          UpgradeImmediatelyLackResResponse, GetBuildingStateRespons, GetBuildingDetailInfoResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Building
