/*
 * Declares the calls that spend goods and those that fetch the goods fitting one purpose, each as
 * a reply type and a request type bound to it by RequestFor. The caller fills the request's
 * members, and the answer comes back in the reply type that carries the same module and action
 * strings. Many replies return fresh MemGood records, singly as `goods` or as a `goodsList`. Where
 * the content depends on a type number, the reply keeps a raw Json::Value, which the reader has to
 * interpret by that number. A reply type must also stand in Replies, or the factory does not learn
 * it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Equipment.h"
#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "data/records/Troop.h"
#include "protocol/Message.h"

/// Using goods, and the lists of goods that fit a purpose.
namespace VTProtocol::Goods {

// One reply type serves goods of many kinds, so it has members for several outcomes: donations,
// goods, armour, armour stuff and heroes. A reader should pick the lists by the kind of goods used
// and expect the others to be empty.
struct UseGoodsResponse : WholeResponse<"Goods", "useGoods"> {
    int itemType = 0;
    // Kept as undecoded JSON, so no shape is checked here; whoever reads it has to know what to
    // expect and test the type before converting.
    Json::Value value;
    MemGood goods;
    std::string msg;
    int refreshTime = 0;
    std::vector<MemDonation> donationList;
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemOneYearHero> heroList;
    // `data` is not declared here but comes from the WholeResponse base. The json::whole wrapper
    // stands for the entire object rather than for one key, so content without a member of its own
    // can still be reached through it.
    VT_FIELDS(itemType, value, json::whole(data), goods, msg, refreshTime, donationList, goodsList, armorList,
              armorStuffList, heroList);
};
struct UseGoodsRequest : RequestFor<UseGoodsResponse> {
    int gid = 0;
    int cityId = 0;
    VT_FIELDS(gid, cityId);
};

// Declares none of the typed lists of UseGoodsResponse. Code shared between single and batch use
// has to take such lists from the whole object in `data`.
struct UseGoodsInBatchResponse : WholeResponse<"Goods", "useGoodsInBatch"> {
    int itemType = 0;
    Json::Value value;
    MemGood goods;
    std::string msg;
    VT_FIELDS(itemType, value, goods, json::whole(data), msg);
};
struct UseGoodsInBatchRequest : RequestFor<UseGoodsInBatchResponse> {
    int gid = 0;
    // Starts at 0, not 1, so the caller has to set the number of goods to use.
    int count = 0;
    int cityId = 0;
    VT_FIELDS(gid, count, cityId);
};

struct ThrowArtifactResponse : Response<"Goods", "throwArtifact"> {
    int gid = 0;
    VT_FIELDS(gid);
};
struct ThrowArtifactRequest : RequestFor<ThrowArtifactResponse> {
    int gid = 0;
    VT_FIELDS(gid);
};

// The wire action is the template argument, `openMoreGemBox`, and not the type's name. Searching
// the code for the action therefore leads here, and renaming the type leaves the protocol
// unchanged.
struct OpenListResponse : Response<"Goods", "openMoreGemBox"> {
    int gid = 0;
    int count = 0;
    std::vector<MemGood> goodsList;
    VT_FIELDS(gid, count, goodsList);
};
struct OpenListRequest : RequestFor<OpenListResponse> {
    int gid = 0;
    int count = 0;
    VT_FIELDS(gid, count);
};

struct ChangeCityPositionResponse : Response<"Goods", "changeCityPosition"> {
    int targetCid = 0;
    VT_FIELDS(targetCid);
};
// Names only a province, so the exact position is not the caller's choice; the reply tells the
// outcome in `targetCid`. The two pointing variants below send coordinates instead.
struct ChangeCityPositionRequest : RequestFor<ChangeCityPositionResponse> {
    int province = 0;
    VT_FIELDS(province);
};

struct ChangeCityPositionPointingResponse : Response<"Goods", "changeCityPositionPointing"> {
    int targetCid = 0;
    VT_FIELDS(targetCid);
};
struct ChangeCityPositionPointingRequest : RequestFor<ChangeCityPositionPointingResponse> {
    int xpos = 0;
    int ypos = 0;
    VT_FIELDS(xpos, ypos);
};

struct ChangeCityPositionPointingNoLimitResponse : Response<"Goods", "changeCityPositionPointingNoLimit"> {
    int targetCid = 0;
    VT_FIELDS(targetCid);
};
// Has the same members as ChangeCityPositionPointingRequest and differs in the action string
// alone. The type that the caller picks is thus the whole difference between the two calls, and
// one cannot stand in for the other.
struct ChangeCityPositionPointingNoLimitRequest : RequestFor<ChangeCityPositionPointingNoLimitResponse> {
    int xpos = 0;
    int ypos = 0;
    VT_FIELDS(xpos, ypos);
};

// Repeats both values of the request, so a handler can update the building from the reply alone,
// without keeping the request.
struct ChangeResourceBuildingResponse : Response<"Goods", "changeResourceBuilding"> {
    int buildingId = 0;
    int targetType = 0;
    VT_FIELDS(buildingId, targetType);
};
struct ChangeResourceBuildingRequest : RequestFor<ChangeResourceBuildingResponse> {
    int buildingId = 0;
    int targetType = 0;
    VT_FIELDS(buildingId, targetType);
};

struct UseFireBarrelResponse : Response<"Goods", "useFireBarrel"> {
    int buildingId = 0;
    VT_FIELDS(buildingId);
};
struct UseFireBarrelRequest : RequestFor<UseFireBarrelResponse> {
    int buildingId = 0;
    VT_FIELDS(buildingId);
};

/// Speeds up a building (`useType` 0) or a research (1).
struct UseMojiaGoodsResponse : Response<"Goods", "useMojiaGoods"> {
    int useType = 0;
    // Left as raw JSON because one reply type covers two kinds of queue. Look at `useType` first:
    // with 0 read it as a building's queue, with 1 as a research's.
    Json::Value queue;
    MemGood goods;
    VT_FIELDS(useType, queue, goods);
};
struct UseMojiaGoodsRequest : RequestFor<UseMojiaGoodsResponse> {
    int cityId = 0;
    int inner = 0;
    int x = 0;
    int y = 0;
    // Chooses which queue the goods act on, and the default 0 already means a building. A request
    // for a research must set 1, as forgetting it raises no error here.
    int useType = 0;
    int gid = 0;
    VT_FIELDS(cityId, inner, x, y, useType, gid);
};

/// Speeds up the training of soldiers (`useType` 0) or the building of defences (1).
struct UseTrainerResponse : Response<"Goods", "useXunlianshi"> {
    int useType = 0;
    // Raw for the same reason as in UseMojiaGoodsResponse, but the numbers mean other things: 0 is
    // a queue of soldiers and 1 one of defences. A handler shared by both replies must not mix up
    // the two meanings.
    Json::Value queue;
    MemGood goods;
    VT_FIELDS(useType, queue, goods);
};
struct UseTrainerRequest : RequestFor<UseTrainerResponse> {
    int gid = 0;
    // Unlike UseMojiaGoodsRequest, which sends a city and a place in it, this request points at
    // the queue entry by its id.
    int qid = 0;
    int useType = 0;
    VT_FIELDS(gid, qid, useType);
};

struct UseRapidMarchResponse : Response<"Goods", "useJiXingjun"> {
    MemReportTroop troop;
    /// The same march, as it came.
    Json::Value queue;
    // The key `queue` is read twice, once into the typed `troop` and once into the raw `queue`.
    // Both members describe the same march, so a change made to one later does not show in the
    // other.
    VT_FIELDS(json::key("queue", troop), queue);
};
struct UseRapidMarchRequest : RequestFor<UseRapidMarchResponse> {
    int tid = 0;
    int gid = 0;
    VT_FIELDS(tid, gid);
};

struct UseTuiEnLingGoodsResponse : Response<"Goods", "useTuiEnLing"> {
    int nobility = 0;
    // The member's spelling serves as its JSON key, since no json::key gives another. Renaming it
    // would make the decoder look for a different key.
    MemBuffer userBufer;
    int gid = 0;
    VT_FIELDS(nobility, userBufer, gid);
};
struct UseTuiEnLingGoodsRequest : RequestFor<UseTuiEnLingGoodsResponse> {
    int gid = 0;
    VT_FIELDS(gid);
};

struct ChangeUserFlagCharResponse : Response<"Goods", "changeUserFlagchar"> {
    std::string newchar;
    VT_FIELDS(newchar);
};
struct ChangeUserFlagCharRequest : RequestFor<ChangeUserFlagCharResponse> {
    std::string newchar;
    VT_FIELDS(newchar);
};

struct UseAddHeroExpBookResponse : Response<"Goods", "useAddHeroExpBook"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct UseAddHeroExpBookRequest : RequestFor<UseAddHeroExpBookResponse> {
    // Hero ids are 64 bits wide here, while goods ids are plain ints. Passing a hero id through an
    // int on the way could cut off its upper bits.
    std::int64_t hid = 0;
    int gid = 0;
    VT_FIELDS(hid, gid);
};

struct UseHeroBufferGoodsResponse : Response<"Goods", "useHeroBufferGoods"> {
    MemHero hero;
    VT_FIELDS(hero);
};
struct UseHeroBufferGoodsRequest : RequestFor<UseHeroBufferGoodsResponse> {
    int cityId = 0;
    std::int64_t hid = 0;
    int gid = 0;
    VT_FIELDS(cityId, hid, gid);
};

struct GetGoodsCdTimeResponse : Response<"Goods", "getGoodsCdTime"> {
    int cdTime = 0;
    VT_FIELDS(cdTime);
};
struct GetGoodsCdTimeRequest : RequestFor<GetGoodsCdTimeResponse> {
    int cityId = 0;
    int gid = 0;
    VT_FIELDS(cityId, gid);
};

struct BeerExchangeRespons : Response<"Goods", "beerExchange"> {
    std::vector<MemGood> goodsList;
    int exchangeType = 0;
    // `exchangeType` comes back with the goods, so a handler can tell which exchange the list
    // belongs to.
    VT_FIELDS(goodsList, exchangeType);
};
struct BeerExchangeRequest : RequestFor<BeerExchangeRespons> {
    int exchangeType = 0;
    VT_FIELDS(exchangeType);
};

struct GetSingleGoodsResponse : Response<"Goods", "getSingleGoods"> {
    MemGood goods;
    VT_FIELDS(goods);
};
struct GetSingleGoodsRequest : RequestFor<GetSingleGoodsResponse> {
    int gid = 0;
    VT_FIELDS(gid);
};

struct GetSingleThingsResponse : Response<"Goods", "getSingleThings"> {
    // A MemThing, not a MemGood: things are asked for by `tid` and goods by `gid`, and the two
    // records are separate types.
    MemThing things;
    VT_FIELDS(things);
};
struct GetSingleThingsRequest : RequestFor<GetSingleThingsResponse> {
    int tid = 0;
    VT_FIELDS(tid);
};

struct GetGoodsByGidsRespons : Response<"Goods", "getGoodsByGids"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetGoodsByGidsRequest : RequestFor<GetGoodsByGidsRespons> {
    std::vector<int> gids;
    // json::text gives the list another encoding than a bare member would get. Dropping the
    // wrapper would change what the server receives.
    VT_FIELDS(json::text(gids));
};

struct GetMojiaGoodsResponse : Response<"Goods", "getMojiaGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetMojiaGoodsRequest : RequestFor<GetMojiaGoodsResponse> {};

// The action strings of this reply and of GetTrainersResponse differ from the type names, so match
// traffic by the strings. The lists fetched here supply goods for UseRapidMarchRequest and
// UseTrainerRequest.
struct GetRapidMarchResponse : Response<"Goods", "getJiXingjunGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetRapidMarchRequest : RequestFor<GetRapidMarchResponse> {};

struct GetTrainersResponse : Response<"Goods", "getXunlianshiGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetTrainersRequest : RequestFor<GetTrainersResponse> {};

struct GetProductSpeedGoodsResponse : Response<"Goods", "getProductSpeedGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetProductSpeedGoodsRequest : RequestFor<GetProductSpeedGoodsResponse> {
    int speedType = 0;
    VT_FIELDS(speedType);
};

struct GetTuiEnLingGoodsResponse : Response<"Goods", "getTuiEnLingGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetTuiEnLingGoodsRequest : RequestFor<GetTuiEnLingGoodsResponse> {};

// Takes explicit stuff ids, whereas the ByGroup variant below sends one group number; both answer
// with the same `goodsList` shape.
struct getArmorStuffGoodsResponse : Response<"Goods", "getArmorStuffGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct getArmorStuffGoodsRequest : RequestFor<getArmorStuffGoodsResponse> {
    std::vector<int> stuffIds;
    VT_FIELDS(json::text(stuffIds));
};

struct GetArmorStuffGoodsByGroupRespons : Response<"Goods", "getArmorStuffGoodsByGroup"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetArmorStuffGoodsByGroupRequest : RequestFor<GetArmorStuffGoodsByGroupRespons> {
    int group = 0;
    VT_FIELDS(group);
};

struct GetHeroExpGoodsListResponse : Response<"Goods", "getHeroExpGoodsList"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetHeroExpGoodsListRequest : RequestFor<GetHeroExpGoodsListResponse> {};

struct GetVipGoodsListResponse : Response<"Goods", "getVipGoodsList"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetVipGoodsListRequest : RequestFor<GetVipGoodsListResponse> {};

struct GetResourcePackListResponse : Response<"Goods", "getResourcePackList"> {
    std::vector<MemGood> goodsList;
    // Comes beside the owned-goods shape as a separate record type, so a view of resource packs
    // has to merge two lists that share no element type.
    std::vector<MemShopInfo> shopList;
    VT_FIELDS(goodsList, shopList);
};
struct GetResourcePackListRequest : RequestFor<GetResourcePackListResponse> {};

struct GetRedPacketGoodsRespons : Response<"Goods", "getRedPacketGoods"> {
    std::vector<MemGood> goodsList;
    VT_FIELDS(goodsList);
};
struct GetRedPacketGoodsRequest : RequestFor<GetRedPacketGoodsRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<UseGoodsResponse, UseGoodsInBatchResponse, ThrowArtifactResponse, OpenListResponse,
              ChangeCityPositionResponse, ChangeCityPositionPointingResponse, ChangeCityPositionPointingNoLimitResponse,
              ChangeResourceBuildingResponse, UseFireBarrelResponse, UseMojiaGoodsResponse, UseTrainerResponse,
              UseRapidMarchResponse, UseTuiEnLingGoodsResponse, ChangeUserFlagCharResponse, UseAddHeroExpBookResponse,
              UseHeroBufferGoodsResponse, GetGoodsCdTimeResponse, BeerExchangeRespons, GetSingleGoodsResponse,
              GetSingleThingsResponse, GetGoodsByGidsRespons, GetMojiaGoodsResponse, GetRapidMarchResponse,
              GetTrainersResponse, GetProductSpeedGoodsResponse, GetTuiEnLingGoodsResponse, getArmorStuffGoodsResponse,
              GetArmorStuffGoodsByGroupRespons, GetHeroExpGoodsListResponse, GetVipGoodsListResponse,
              GetResourcePackListResponse, GetRedPacketGoodsRespons>;
// Builds its result from Replies alone. A new reply struct that is declared above but left out of
// that list compiles without complaint, yet the factory cannot build it.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Goods
