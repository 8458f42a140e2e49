/*
 * Pairs the orders and queries for governing cities and fields with their replies. A reply holds
 * the message type and command strings, and its request derives from RequestFor that reply, so
 * both sides of an exchange stay on the same names. Many replies do not repeat the id that was
 * asked for, so a caller that has several requests under way must keep it. Optionals mark what may
 * be absent, and json::text wraps the lists of field ids. A new reply must also be added to
 * Replies, from which replyClasses() is built.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Soldier.h"
#include "data/records/Troop.h"
#include "data/records/World.h"
#include "protocol/Message.h"

/// Governing the player's cities and their wild fields.
namespace VTProtocol::City {

// Has no fields, so the new tax is not echoed. A caller that shows it has to take it from the
// request it sent.
struct ChangeTaxResponse : Response<"City", "changeTax"> {};
struct ChangeTaxRequest : RequestFor<ChangeTaxResponse> {
    int cityId = 0;
    int newTax = 0;
    VT_FIELDS(cityId, newTax);
};

// Does not say which resource was levied; that is known only from the request's resourceId. The
// cityResource can replace the caller's copy as a whole.
struct LevyResourceResponse : Response<"City", "levyResource"> {
    int value = 0;
    MemCityResource cityResource;
    VT_FIELDS(value, cityResource);
};
struct LevyResourceRequest : RequestFor<LevyResourceResponse> {
    int cityId = 0;
    int resourceId = 0;
    VT_FIELDS(cityId, resourceId);
};

struct PacifyPeopleResponse : Response<"City", "pacifyPeople"> {
    MemCityResource cityResource;
    VT_FIELDS(cityResource);
};
struct PacifyPeopleRequest : RequestFor<PacifyPeopleResponse> {
    int cityId = 0;
    int pacifyAction = 0;
    VT_FIELDS(cityId, pacifyAction);
};

// Returns the name but no cityId, so the caller must remember which city it renamed.
struct ChangeCityNameResponse : Response<"City", "changeCityName"> {
    std::string newName;
    VT_FIELDS(newName);
};
struct ChangeCityNameRequest : RequestFor<ChangeCityNameResponse> {
    int cityId = 0;
    std::string newName;
    VT_FIELDS(cityId, newName);
};

struct GetCityFieldResponse : Response<"City", "getCityField"> {
    std::vector<MemCityField> fields;
    VT_FIELDS(fields);
};
struct GetCityFieldRequest : RequestFor<GetCityFieldResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetFieldDetailResponse : Response<"City", "getFieldDetail"> {
    std::vector<MemReportTroop> troopInfos;
    // Empty when the field has no gathering to report, so test it before use. The reply to
    // starting a gathering holds the same record as a plain member.
    std::optional<MemGatherInfo> gatherInfo;
    VT_FIELDS(troopInfos, gatherInfo);
};
struct GetFieldDetailRequest : RequestFor<GetFieldDetailResponse> {
    int wid = 0;
    VT_FIELDS(wid);
};

struct GatherFieldStartResponse : Response<"City", "gatherFieldStart"> {
    MemGatherInfo gatherInfo;
    VT_FIELDS(gatherInfo);
};
// Names both the field and the troop that is to gather. Ending needs only the wid, and starting on
// all fields takes no troopId.
struct GatherFieldStartRequest : RequestFor<GatherFieldStartResponse> {
    int wid = 0;
    int troopId = 0;
    VT_FIELDS(wid, troopId);
};

// Goods, resources and things come in three separate lists, with exp apart from them. Code that
// shows or books the gains has to go through all four.
struct GatherFieldEndResponse : Response<"City", "gatherFieldEnd"> {
    int wid = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemResourceGood> resList;
    std::vector<MemThing> thingsList;
    int exp = 0;
    VT_FIELDS(wid, goodsList, resList, thingsList, exp);
};
struct GatherFieldEndRequest : RequestFor<GatherFieldEndResponse> {
    int wid = 0;
    VT_FIELDS(wid);
};

struct GatherAllFieldsStartResponse : Response<"City", "gatherAllFieldsStart"> {
    std::vector<MemGatherInfo> gatherList;
    VT_FIELDS(gatherList);
};
// The ids go through json::text instead of being listed as a plain vector. The ending exchange
// wraps its wids in the same way in both directions, so keep the wrapper when changing any of
// them.
struct GatherAllFieldsStartRequest : RequestFor<GatherAllFieldsStartResponse> {
    std::vector<int> wids;
    VT_FIELDS(json::text(wids));
};

// The gains are not divided by field. With wids {7, 9} and exp 30, the reply does not tell how
// much came from either, so use GatherFieldEndRequest where that matters.
struct GatherAllFieldsEndResponse : Response<"City", "gatherAllFieldsEnd"> {
    std::vector<MemGood> goodsList;
    std::vector<MemResourceGood> resList;
    std::vector<MemThing> thingsList;
    std::vector<int> wids;
    int exp = 0;
    VT_FIELDS(goodsList, resList, thingsList, json::text(wids), exp);
};
struct GatherAllFieldsEndRequest : RequestFor<GatherAllFieldsEndResponse> {
    std::vector<int> wids;
    VT_FIELDS(json::text(wids));
};

struct DiscardFieldResponse : Response<"City", "discardField"> {
    MemCityField memWorld;
    VT_FIELDS(memWorld);
};
// Needs the cityId as well as the wid, unlike the requests for field details and gathering, which
// name a field by wid alone.
struct DiscardFieldRequest : RequestFor<DiscardFieldResponse> {
    int cityId = 0;
    int wid = 0;
    VT_FIELDS(cityId, wid);
};

// Returns the MemCity that was given up, so the caller can remove its own copy without having kept
// the request.
struct DiscardCityResponse : Response<"City", "discardCity"> {
    MemCity discardCity;
    VT_FIELDS(discardCity);
};
struct DiscardCityRequest : RequestFor<DiscardCityResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetCityProductResponse : Response<"City", "getCityProduct"> {
    ProductInfo productInfo;
    /// The same object as it came, for a copy that is refreshed with only the keys sent.
    Json::Value sent;
    // Binds the one key "productInfo" twice, first to the typed record and then to raw JSON;
    // json::key is needed because the member is called sent. If the object holds a single key,
    // sent has just that one, while the record has all its members either way and cannot show
    // which were absent. A refresh that copied the whole record could overwrite good values.
    VT_FIELDS(productInfo, json::key("productInfo", sent));
};
struct GetCityProductRequest : RequestFor<GetCityProductResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// The member is spelt citys, and VT_FIELDS is given only that name and no separate key, so treat
// the spelling as part of the message.
struct GetCityListResponse : Response<"City", "getCityList"> {
    std::vector<MemCityShortInfo> citys;
    VT_FIELDS(citys);
};
struct GetCityListRequest : RequestFor<GetCityListResponse> {};

struct CallBackFieldTroopResponse : Response<"City", "callBackFieldTroop"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
struct CallBackFieldTroopRequest : RequestFor<CallBackFieldTroopResponse> {
    int troopId = 0;
    VT_FIELDS(troopId);
};

struct KickBackFieldTroopResponse : Response<"City", "kickBackFieldTroop"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
// Has the same single member as CallBackFieldTroopRequest, and the replies match as well. Only the
// type tells the two orders apart, so a mix-up compiles without complaint.
struct KickBackFieldTroopRequest : RequestFor<KickBackFieldTroopResponse> {
    int troopId = 0;
    VT_FIELDS(troopId);
};

// Gives the resources together with two separate clocks. Keep serverTime and gameTime apart and in
// 64 bits, since code that measures against one cannot assume that the other is equal.
struct SynchCityResourceResponse : Response<"City", "synchCityResource"> {
    MemCityResource cityRes;
    std::int64_t serverTime = 0;
    std::int64_t gameTime = 0;
    VT_FIELDS(cityRes, serverTime, gameTime);
};
struct SynchCityResourceRequest : RequestFor<SynchCityResourceResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Only a query: the order itself is PacifyPeopleRequest, whose pacifyAction is not part of this
// exchange.
struct GetPacifyPeopleInfoRespons : Response<"City", "getPacifyPeopleInfo"> {
    MemPacifyPeopleInfo pacifyInfo;
    VT_FIELDS(pacifyInfo);
};
struct GetPacifyPeopleInfoRequest : RequestFor<GetPacifyPeopleInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetLevyInfoRespons : Response<"City", "getLevyInfo"> {
    MemLevyInfo levyInfo;
    VT_FIELDS(levyInfo);
};
struct GetLevyInfoRequest : RequestFor<GetLevyInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct SetGlobalSettingRespons : Response<"City", "setGlobalSetting"> {};
// Has no way to mark a setting as unchanged. To switch autoGather alone, fill autoDiscardField
// with its present value too, for example from GetGlobalSettingRespons, or it stays at 0.
struct SetGlobalSettingRequest : RequestFor<SetGlobalSettingRespons> {
    int autoDiscardField = 0;
    int autoGather = 0;
    VT_FIELDS(autoDiscardField, autoGather);
};

struct GetGlobalSettingRespons : Response<"City", "getGlobalSetting"> {
    int autoDiscardField = 0;
    int autoGather = 0;
    VT_FIELDS(autoDiscardField, autoGather);
};
// Takes no cityId, and neither does the request that sets the values, so the settings are not kept
// per city here.
struct GetGlobalSettingRequest : RequestFor<GetGlobalSettingRespons> {};

struct GetCitySoldierInfoRespons : Response<"City", "getCitySoldierInfo"> {
    std::vector<MemSoldierOwned> soldierList;
    std::vector<MemDefenceOwned> defenceList;
    VT_FIELDS(soldierList, defenceList);
};
struct GetCitySoldierInfoRequest : RequestFor<GetCitySoldierInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Holds what GetCitySoldierInfoRespons does plus the city's resources, so one exchange can refresh
// both when soldiers and resources must agree.
struct GetCitySoldierAndResInfoResponse : Response<"City", "getCitySoldierAndResInfo"> {
    std::vector<MemSoldierOwned> soldierList;
    std::vector<MemDefenceOwned> defenceList;
    MemCityResource cityRes;
    VT_FIELDS(soldierList, defenceList, cityRes);
};
struct GetCitySoldierAndResInfoRequest : RequestFor<GetCitySoldierAndResInfoResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// The widest of the military replies. The five totals at the end are fields of their own and are
// not computed here from the six lists, so code that edits a list after decoding must adjust the
// matching total itself.
struct GetMilitaryOfCityRespons : Response<"City", "getMilitaryOfCity"> {
    std::vector<MemSoldierOwned> soldierList;
    std::vector<MemDefenceOwned> defenceList;
    std::vector<MemOutTroopOwned> myOutTroopList;
    std::vector<MemUnionStayTroop> unionStayTroopList;
    std::vector<MemSoldierLockTroop> soldierLockList;
    std::vector<MemDefenceLockTroop> defenceLockList;
    int myOutTroops = 0;
    int unionStayTroops = 0;
    int cityTroops = 0;
    int woundedTroops = 0;
    int defenceTroops = 0;
    VT_FIELDS(soldierList, defenceList, myOutTroopList, unionStayTroopList, soldierLockList, defenceLockList,
              myOutTroops, unionStayTroops, cityTroops, woundedTroops, defenceTroops);
};
struct GetMilitaryOfCityRequest : RequestFor<GetMilitaryOfCityRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetCitySoldierRespons : Response<"City", "getCitySoldier"> {
    // The letters in soliderList differ from the soldierList of the other replies. VT_FIELDS has
    // no other name for it, so renaming the member could change the key that is read.
    std::vector<MemSoldierOwned> soliderList;
    VT_FIELDS(soliderList);
};
struct GetCitySoldierRequest : RequestFor<GetCitySoldierRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

/// Places a city that has no valid position on the map yet.
struct DummyChangePositionRespons : Response<"City", "dummyChangePosition"> {
    int targetCid = 0;
    VT_FIELDS(targetCid);
};
// Names the user and not a city, because the place is not chosen by the caller; the reply's
// targetCid tells the result.
struct DummyChangePositionRequest : RequestFor<DummyChangePositionRespons> {
    int userId = 0;
    VT_FIELDS(userId);
};

/// The troop sizes from which the beacon fire warns.
struct SetBaleFireAlertRespons : Response<"City", "setBaleFireAlert"> {};
// The three thresholds travel together and start at 0. Changing only one means filling the others
// from GetBaleFireAlertRespons first, whose members have the same names.
struct SetBaleFireAlertRequest : RequestFor<SetBaleFireAlertRespons> {
    int invadeAlertThreshold = 0;
    int plunderAlertThreshold = 0;
    int patrolAlertThreshold = 0;
    VT_FIELDS(invadeAlertThreshold, plunderAlertThreshold, patrolAlertThreshold);
};

struct GetBaleFireAlertRespons : Response<"City", "getBaleFireAlert"> {
    int invadeAlertThreshold = 0;
    int plunderAlertThreshold = 0;
    int patrolAlertThreshold = 0;
    VT_FIELDS(invadeAlertThreshold, plunderAlertThreshold, patrolAlertThreshold);
};
struct GetBaleFireAlertRequest : RequestFor<GetBaleFireAlertRespons> {};

// Returns userAttackLevel beside the possible drops. It is a value of its own and not the level
// given in the request.
struct GetMonsterInfoRespons : Response<"City", "getMonsterInfo"> {
    std::vector<MemDropListItem> dropList;
    int userAttackLevel = 0;
    VT_FIELDS(dropList, userAttackLevel);
};
struct GetMonsterInfoRequest : RequestFor<GetMonsterInfoRespons> {
    int sid = 0;
    int level = 0;
    VT_FIELDS(sid, level);
};

struct GetCityFoodInfoRespons : Response<"City", "getCityFoodInfo"> {
    std::vector<MemFoodInfo> foodInfoList;
    VT_FIELDS(foodInfoList);
};
// Has no cityId, unlike most queries in this namespace, and the answer is a list, so one request
// is enough however many entries there are.
struct GetCityFoodInfoRequest : RequestFor<GetCityFoodInfoRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<ChangeTaxResponse, LevyResourceResponse, PacifyPeopleResponse, ChangeCityNameResponse,
              GetCityFieldResponse, GetFieldDetailResponse, GatherFieldStartResponse, GatherFieldEndResponse,
              GatherAllFieldsStartResponse, GatherAllFieldsEndResponse, DiscardFieldResponse, DiscardCityResponse,
              GetCityProductResponse, GetCityListResponse, CallBackFieldTroopResponse, KickBackFieldTroopResponse,
              SynchCityResourceResponse, GetPacifyPeopleInfoRespons, GetLevyInfoRespons, SetGlobalSettingRespons,
              GetGlobalSettingRespons, GetCitySoldierInfoRespons, GetCitySoldierAndResInfoResponse,
              GetMilitaryOfCityRespons, GetCitySoldierRespons, DummyChangePositionRespons, SetBaleFireAlertRespons,
              GetBaleFireAlertRespons, GetMonsterInfoRespons, GetCityFoodInfoRespons>;
// Covers just the types named in Replies. A reply struct declared above but left out of that list
// would compile and still be missing from the result.
ReplyClasses replyClasses();

}  // namespace VTProtocol::City
