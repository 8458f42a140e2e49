/*
 * Describes the messages of the "World" commands as pairs of structs. A response type carries the
 * command's two names as template arguments, and its request names that response as the template
 * argument of RequestFor, so the command string is written once and the reply type follows from
 * the request. VT_FIELDS names the members that travel in a message; a struct with nothing to
 * carry has no such list. Two maps keyed by id stay outside these lists and go through a
 * hand-written onEncode or onDecode instead. The response types are gathered at the end in
 * Replies.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Nobility.h"
#include "data/records/Troop.h"
#include "data/records/World.h"
#include "protocol/Message.h"

/// The world map, favourite places, and the commands that a capital gives to the cities around it.
namespace VTProtocol::World {

struct GetMapRawBlockDataResponse : Response<"World", "getMapRawBlockData"> {
    std::vector<MemWorldGridInfo> blocks;
    // A list of its own beside blocks: nothing here ties the two by length or order, so do not
    // pair them by index.
    std::vector<MemWorldGridMonsters> monsters;
    VT_FIELDS(blocks, monsters);
};
struct GetMapRawBlockDataRequest : RequestFor<GetMapRawBlockDataResponse> {
    std::vector<int> blockData;
    VT_FIELDS(blockData);
};

struct GetBlockDataResponse : Response<"World", "getBlockData"> {
    std::vector<MemWorldCityInfo> blocks;
    VT_FIELDS(blocks);
};
struct GetBlockDataRequest : RequestFor<GetBlockDataResponse> {
    std::vector<int> blockData;
    VT_FIELDS(blockData);
};

// Has the same shape as GetBlockDataResponse but must stay a type of its own, because the command
// name is part of the base type.
struct GetMapGridCityInfoResponse : Response<"World", "getMapGridCityInfo"> {
    std::vector<MemWorldCityInfo> blocks;
    VT_FIELDS(blocks);
};
struct GetMapGridCityInfoRequest : RequestFor<GetMapGridCityInfoResponse> {
    std::vector<int> cids;
    // The ids go through json::text, unlike the blockData lists of the requests above, which are
    // passed plain; the two forms are not interchangeable.
    VT_FIELDS(json::text(cids));
};

struct GetMyFieldStateResponse : Response<"World", "getMyFieldState"> {
    std::vector<MemFieldState> fieldStateList;
    VT_FIELDS(fieldStateList);
};
struct GetMyFieldStateRequest : RequestFor<GetMyFieldStateResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetTroopsInWorldResponse : Response<"World", "getTroopsInWorld"> {
    std::vector<MemTroopInWorld> troops;
    VT_FIELDS(troops);
};
// The reply holds only the troops and does not repeat the centre or radius, so a caller whose view
// may move meanwhile has to remember which area it asked for.
struct GetTroopsInWorldRequest : RequestFor<GetTroopsInWorldResponse> {
    int centerX = 0;
    int centerY = 0;
    int radius = 0;
    VT_FIELDS(centerX, centerY, radius);
};

// The command is the string exactly as spelled here, not the type's name. The type can be renamed
// freely, but a change to the string asks for another command.
struct GetWorldOwnerRelationRespons : Response<"World", "getWorldOwerRelation"> {
    int relation = 0;
    VT_FIELDS(relation);
};
struct GetWorldOwnerRelationRequest : RequestFor<GetWorldOwnerRelationRespons> {
    int posx = 0;
    int posy = 0;
    VT_FIELDS(posx, posy);
};

struct FindAdjacentMonsterResponse : Response<"World", "findAdjacentMonster"> {
    int wid = 0;
    VT_FIELDS(wid);
};
// Asks with x and y apart, while the answer is a single wid.
struct FindAdjacentMonsterRequest : RequestFor<FindAdjacentMonsterResponse> {
    int x = 0;
    int y = 0;
    int level = 0;
    VT_FIELDS(x, y, level);
};

struct CreateCityFromLandResponse : Response<"World", "createCityFromLand"> {
    // The same record type that getBlockData gives for a city, so the new city can be handled like
    // one loaded with the map.
    MemWorldCityInfo newCityInfo;
    std::vector<MemReportTroop> enterCityTroops;
    VT_FIELDS(newCityInfo, enterCityTroops);
};
struct CreateCityFromLandRequest : RequestFor<CreateCityFromLandResponse> {
    int wid = 0;
    VT_FIELDS(wid);
};

// Carries no fields, so anything that the war changes has to be learned from other messages.
struct StartWarResponse : Response<"World", "startWar"> {};
struct StartWarRequest : RequestFor<StartWarResponse> {
    int targetUid = 0;
    int targetCid = 0;
    VT_FIELDS(targetUid, targetCid);
};

struct GetFavouritesListResponse : Response<"World", "getFavouritesList"> {
    int maxCount = 0;
    std::vector<MemMyCityFavour> cityList;
    std::vector<MemWildFavour> favourList;
    VT_FIELDS(maxCount, cityList, favourList);
};
struct GetFavouritesListRequest : RequestFor<GetFavouritesListResponse> {};

struct AddFavouritesResponse : Response<"World", "addFavourites"> {
    MemWildFavour favour;
    VT_FIELDS(favour);
};
struct AddFavouritesRequest : RequestFor<AddFavouritesResponse> {
    int targetCid = 0;
    std::string name;
    std::string comments;
    VT_FIELDS(targetCid, name, comments);
};

struct SetFavouritesNameResponse : Response<"World", "setFavouritesName"> {
    MemWildFavour favour;
    VT_FIELDS(favour);
};
// Addressed by favourId, not by the targetCid that adding takes. Name and comments travel
// together, so to change one, fill in the other with its present value.
struct SetFavouritesNameRequest : RequestFor<SetFavouritesNameResponse> {
    int favourId = 0;
    std::string name;
    std::string comments;
    VT_FIELDS(favourId, name, comments);
};

// Returns both lists, where adding and renaming return just the one favourite. It has no maxCount,
// so the limit from getFavouritesList has to be kept.
struct DeleteFavouritesResponse : Response<"World", "deleteFavourites"> {
    std::vector<MemMyCityFavour> cityList;
    std::vector<MemWildFavour> favourList;
    VT_FIELDS(cityList, favourList);
};
struct DeleteFavouritesRequest : RequestFor<DeleteFavouritesResponse> {
    int favourId = 0;
    VT_FIELDS(favourId);
};

// Does not return the labels, so the caller must keep what it sent or ask for the favourites
// again.
struct SetFavouritesLabelsResponse : Response<"World", "setFavouritesLabels"> {};
struct SetFavouritesLabelsRequest : RequestFor<SetFavouritesLabelsResponse> {
    /// Comments by favourite id.
    std::map<int, std::string> labels;

    // Writes labels by hand, since the struct has no VT_FIELDS list to carry the map.
    void onEncode(Json::Value& object) const;
};

struct GetWorldMapOverviewResponse : Response<"World", "getWorldMapOverview"> {
    std::vector<MemMapOverviewCityInfo> capitalCityList;
    std::vector<int> myCityList;
    VT_FIELDS(capitalCityList, myCityList);
};
struct GetWorldMapOverviewRequest : RequestFor<GetWorldMapOverviewResponse> {};

struct GetProvinceInfoResponse : Response<"World", "getProvinceInfoList"> {
    std::vector<MemProvinceInfo> provinceList;
    VT_FIELDS(provinceList);
};
struct GetProvinceInfoRequest : RequestFor<GetProvinceInfoResponse> {};

struct GetUnionPowersResponse : Response<"World", "getUnionPowers"> {
    std::vector<int> myUnionPositionList;
    std::vector<int> npcPowerList;
    std::vector<int> myUnionPowerList;
    // VT_FIELDS receives the members with no key strings beside them, so treat this spelling as
    // part of the message format and do not change it alone.
    std::vector<int> noramlUnionPowerList;
    std::vector<int> friendUnionPowerList;
    std::vector<int> enemyUnionPowerList;
    /// Alliance tags by city id.
    std::map<int, std::string> cid2UnionTag;
    // cid2UnionTag is not in this list, which therefore does not fill it; the six lists here all
    // go through json::text.
    VT_FIELDS(json::text(myUnionPositionList), json::text(npcPowerList), json::text(myUnionPowerList),
              json::text(noramlUnionPowerList), json::text(friendUnionPowerList), json::text(enemyUnionPowerList));

    // Receives the reply's JSON object for what the field list leaves out, the map of tags.
    void onDecode(const Json::Value& object);
};
struct GetUnionPowersRequest : RequestFor<GetUnionPowersResponse> {};

struct GetGovernGeneralInfoResponse : Response<"World", "getGovernGeneralInfo"> {
    int governCount = 0;
    int maxGovernCount = 0;
    int lastGovernTime = 0;
    int controlCityCount = 0;
    std::vector<MemGovernLog> userGovernLogList;
    VT_FIELDS(governCount, maxGovernCount, lastGovernTime, controlCityCount, userGovernLogList);
};
struct GetGovernGeneralInfoRequest : RequestFor<GetGovernGeneralInfoResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetGovernCityListResponse : Response<"World", "getGovernCityList"> {
    std::vector<MemControlCity> cityList;
    VT_FIELDS(cityList);
};
// The reply repeats neither the range nor a total count, so the caller has to remember which part
// of the list it asked for.
struct GetGovernCityListRequest : RequestFor<GetGovernCityListResponse> {
    int cityId = 0;
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(cityId, startIndex, endIndex);
};

struct GetGovernCountInfoResponse : Response<"World", "getGovernCountInfo"> {
    std::vector<MemCountInfo> countInfoList;
    VT_FIELDS(countInfoList);
};
struct GetGovernCountInfoRequest : RequestFor<GetGovernCountInfoResponse> {};

// Brings the log but none of the counters or lastGovernTime of getGovernGeneralInfo, so values
// held from that reply are not renewed by this one.
struct GovernOthersResponse : Response<"World", "governOthers"> {
    std::vector<MemGovernLog> userGovernLogList;
    VT_FIELDS(userGovernLogList);
};
struct GovernOthersRequest : RequestFor<GovernOthersResponse> {
    int cityId = 0;
    int governType = 0;
    int targetCid = 0;
    VT_FIELDS(cityId, governType, targetCid);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetMapRawBlockDataResponse, GetBlockDataResponse, GetMapGridCityInfoResponse,
                          GetMyFieldStateResponse, GetTroopsInWorldResponse, GetWorldOwnerRelationRespons,
                          FindAdjacentMonsterResponse, CreateCityFromLandResponse, StartWarResponse,
                          GetFavouritesListResponse, AddFavouritesResponse, SetFavouritesNameResponse,
                          DeleteFavouritesResponse, SetFavouritesLabelsResponse, GetWorldMapOverviewResponse,
                          GetProvinceInfoResponse, GetUnionPowersResponse, GetGovernGeneralInfoResponse,
                          GetGovernCityListResponse, GetGovernCountInfoResponse, GovernOthersResponse>;
// Replies names all the response types declared above; a new one has to be added there too, or the
// factory does not learn it. Requests are not listed.
ReplyClasses replyClasses();

}  // namespace VTProtocol::World
