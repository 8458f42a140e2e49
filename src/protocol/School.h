/*
 * Describes the `Ground` exchanges as pairs of a request and a reply. The reply's Response base
 * holds the module and action strings, and RequestFor ties the request to that reply, so the reply
 * has to be declared first. VT_FIELDS lists the members that take part in the JSON, in order.
 * Healing and recalling run in parallel: starting one yields a queue, and the requests that finish
 * or cancel it name that queue by `qid` instead of by city. The two tactic setters stand apart,
 * with action strings of their own and replies that are not in Replies.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Queue.h"
#include "data/records/Soldier.h"
#include "data/records/Tactic.h"
#include "data/records/Troop.h"
#include "data/records/World.h"
#include "protocol/Message.h"

/// Healing and recalling soldiers, their tactics, and the start of marches. The server calls this type "Ground".
namespace VTProtocol::School {

/// A queue whose `qid` is 0 is no queue.
struct GetWoundedSoldireResponse : Response<"Ground", "getWoundedSoldier"> {
    std::vector<MemWoundedSoldier> soldiers;
    MemWoundedQueue woundedQueue;
    // The queue passes through json::first here but is a plain field in CureWoundedSoldierRespons,
    // so the two replies do not read the same record in the same way.
    VT_FIELDS(soldiers, json::first(woundedQueue));
};
struct GetWoundedSoldireRequest : RequestFor<GetWoundedSoldireResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

/// Here and below, `soldiers` is the text of an IntMap from soldier kind to count.
struct CureWoundedSoldierRespons : Response<"Ground", "cureWoundedSoldier"> {
    // Finishing or cancelling the healing later takes the `qid` of this queue, so keep it when the
    // reply arrives.
    MemWoundedQueue woundedQueue;
    VT_FIELDS(woundedQueue);
};
struct CureWoundedSoldierRequest : RequestFor<CureWoundedSoldierRespons> {
    int cityId = 0;
    // The caller supplies finished text; nothing in this struct converts or checks it.
    // StartTroopRequest differs, as its `takeSoldiers` is an IntMap itself.
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

// No queue comes back, unlike the reply to the plain cure, so a caller gets no `qid` here to
// finish or cancel.
struct CureWoundedSoldierByGoldRespons : Response<"Ground", "cureWoundedSoldierByGold"> {
    std::string soldiers;
    VT_FIELDS(soldiers);
};
struct CureWoundedSoldierByGoldRequest : RequestFor<CureWoundedSoldierByGoldRespons> {
    int cityId = 0;
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

struct CureWoundedSoldierImmediatelyRespons : Response<"Ground", "cureWoundedSoldierImmediately"> {
    int qid = 0;
    VT_FIELDS(qid);
};
struct CureWoundedSoldierImmediatelyRequest : RequestFor<CureWoundedSoldierImmediatelyRespons> {
    int qid = 0;
    // The reply returns only the `qid`, so a changed balance cannot be read from it.
    int money = 0;
    VT_FIELDS(qid, money);
};

// Names the queue but not the soldiers in it. New counts have to come from another exchange, such
// as getWoundedSoldier.
struct CancelCureWoundedSoldierRespons : Response<"Ground", "cancelCureWoundedSoldier"> {
    int qid = 0;
    VT_FIELDS(qid);
};
struct CancelCureWoundedSoldierRequest : RequestFor<CancelCureWoundedSoldierRespons> {
    int qid = 0;
    VT_FIELDS(qid);
};

struct DismissWoundedSoldierRespons : Response<"Ground", "dismissWoundedSoldier"> {
    std::string soldiers;
    VT_FIELDS(soldiers);
};
struct DismissWoundedSoldierRequest : RequestFor<DismissWoundedSoldierRespons> {
    int cityId = 0;
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

struct GetEscapeSoldierRespons : Response<"Ground", "getEscapeSoldier"> {
    std::vector<MemWoundedSoldier> soldiers;
    // A MemWoundedQueue here, but a MemEscapeQueue in CallbackEscapeSoldierRespons. Code that
    // keeps the current recall queue has to take both types.
    MemWoundedQueue escapeQueue;
    int technicLevel = 0;
    VT_FIELDS(soldiers, json::first(escapeQueue), technicLevel);
};
struct GetEscapeSoldierRequest : RequestFor<GetEscapeSoldierRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct CallbackEscapeSoldierRespons : Response<"Ground", "callbackEscapeSoldier"> {
    MemEscapeQueue escapeQueue;
    VT_FIELDS(escapeQueue);
};
struct CallbackEscapeSoldierRequest : RequestFor<CallbackEscapeSoldierRespons> {
    int cityId = 0;
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

// As with healing, the variant paid in gold returns soldiers and no queue.
struct CallbackEscapeSoldierByGoldRespons : Response<"Ground", "callbackEscapeSoldierByGold"> {
    std::string soldiers;
    VT_FIELDS(soldiers);
};
struct CallbackEscapeSoldierByGoldRequest : RequestFor<CallbackEscapeSoldierByGoldRespons> {
    int cityId = 0;
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

// The action string has a small b in "callback" where the type name has a capital one. The string
// is what identifies the exchange, so leave it when renaming the type.
struct CallBackEscapeSoldierImmediatelyRespons : Response<"Ground", "callbackEscapeSoldierImmediately"> {
    int qid = 0;
    VT_FIELDS(qid);
};
struct CallBackEscapeSoldierImmediatelyRequest : RequestFor<CallBackEscapeSoldierImmediatelyRespons> {
    int qid = 0;
    int money = 0;
    VT_FIELDS(qid, money);
};

// Like the healing counterpart, this gives back the `qid` alone; the soldier list has to be asked
// for again.
struct CancelCallBackEscapeSoldierRespons : Response<"Ground", "cancelCallbackEscapeSoldier"> {
    int qid = 0;
    VT_FIELDS(qid);
};
struct CancelCallBackEscapeSoldierRequest : RequestFor<CancelCallBackEscapeSoldierRespons> {
    int qid = 0;
    VT_FIELDS(qid);
};

struct DismissEscapeSoldierRespons : Response<"Ground", "dismissEscapeSoldier"> {
    std::string soldiers;
    VT_FIELDS(soldiers);
};
struct DismissEscapeSoldierRequest : RequestFor<DismissEscapeSoldierRespons> {
    int cityId = 0;
    std::string soldiers;
    VT_FIELDS(cityId, soldiers);
};

struct GetEscapeSoldierLogRespons : Response<"Ground", "getEscapeSoldierLog"> {
    std::vector<MemEscapeLogItem> escapeLog;
    VT_FIELDS(escapeLog);
};
struct GetEscapeSoldierLogRequest : RequestFor<GetEscapeSoldierLogRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetStartTroopInfoRespons : Response<"Ground", "getStartTroopInfo"> {
    std::vector<MemSoldierOwned> soldierList;
    std::vector<MemHero> heroList;
    std::vector<MemGood> goodsList;
    MemCityResource cityRes;
    std::vector<MemStartTroopTechnic> technics;
    std::vector<MemBuffer> bufferList;
    int groundBuildLevel = 0;
    int dakBuildLevel = 0;
    VT_FIELDS(soldierList, heroList, goodsList, cityRes, technics, bufferList, groundBuildLevel, dakBuildLevel);
};
struct GetStartTroopInfoRequest : RequestFor<GetStartTroopInfoRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetStartTroopIndoByXYRespons : Response<"Ground", "getStartTroopInfoByXY"> {
    // May be empty, so test it before reading. The other three members can be read without it.
    std::optional<MemWorldCityInfo> gridInfo;
    // A reply built by default already says City while `gridInfo` is empty, so this value alone
    // does not show that a city record is present.
    TileKind gridType = TileKind::City;
    int gridLevel = 0;
    bool hasMonster = false;
    VT_FIELDS(gridInfo, gridType, gridLevel, hasMonster);
};
// The tile is looked up by coordinates, whereas the two march requests below name their target by
// `targetCid`.
struct GetStartTroopIndoByXYRequest : RequestFor<GetStartTroopIndoByXYRespons> {
    int posx = 0;
    int posy = 0;
    VT_FIELDS(posx, posy);
};

struct StartTroopRespons : Response<"Ground", "startTroop"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
struct StartTroopRequest : RequestFor<StartTroopRespons> {
    int cityId = 0;
    int targetCid = 0;
    // 64 bits wide, while the ids beside it are int; keeping it in an int on the way here could
    // cut it short.
    std::int64_t hid = 0;
    // The braces give the order a defined start value, but the caller still has to choose the real
    // one.
    StartTroopOrder task{};
    IntMap takeSoldiers;
    /// Amounts by resource type; a type that is left out is sent as 0.
    IntMap takeResouces;
    int secondAdd = 0;
    // `takeResouces` is not in this list, which leaves it to onEncode. Listing it here would write
    // only the types the map holds, and the zeros for the others would be lost.
    VT_FIELDS(cityId, targetCid, hid, task, takeSoldiers, secondAdd);

    // Being const, it can put the zeros only into `object`, not into `takeResouces`. With an
    // amount for type 1 alone, the map keeps its one entry while the other types still go out as
    // 0.
    void onEncode(Json::Value& object) const;
};

struct StartAttackMonsterRespons : Response<"Ground", "startAttackMonster"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
// Takes the ids, soldiers and order of StartTroopRequest but no resources and no `secondAdd`, so
// it needs no onEncode.
struct StartAttackMonsterRequest : RequestFor<StartAttackMonsterRespons> {
    int cityId = 0;
    int targetCid = 0;
    std::int64_t hid = 0;
    IntMap takeSoldiers;
    StartTroopOrder task{};
    VT_FIELDS(cityId, targetCid, hid, takeSoldiers, task);
};

// Declares no fields; the content is held by the WholeResponse base, and readers take it from
// there.
struct GetResistTacticsRespons : WholeResponse<"Ground", "getResistTactics"> {};
struct GetResistTacticsRequest : RequestFor<GetResistTacticsRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Not in Replies, so the factory does not learn this type.
struct SetResistTacticsRespons : Response<"Ground", "setResistTactics"> {};
// Derives from Request and repeats the action strings instead of taking them from
// SetResistTacticsRespons. A change to one pair of strings has to be made in the other by hand.
struct SetResistTacticsRequest : Request<"Ground", "setResistTactics"> {
    /// Written last, so that it holds over the id inside `tactic`.
    int cityId = 0;
    MemResistTactic tactic;
    // The order matters: if `tactic` holds city 9 and `cityId` is 7, the first entry writes 9 and
    // the second replaces it with 7. Swapped, 9 would be sent.
    VT_FIELDS(json::whole(tactic), cityId);
};

struct GetAttackTacticsRespons : WholeResponse<"Ground", "getAttackTactics"> {};
struct GetAttackTacticsRequest : RequestFor<GetAttackTacticsRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct SetAttackTacticsRespons : Response<"Ground", "setAttackTactics"> {};
// Built like SetResistTacticsRequest: it has its own action strings, and its reply is not in
// Replies.
struct SetAttackTacticsRequest : Request<"Ground", "setAttackTactics"> {
    /// Written last, so that it holds over the id inside `tactic`.
    int cityId = 0;
    MemAttackTactic tactic;
    // The city has to follow the record here too, or the id in `tactic` would win.
    VT_FIELDS(json::whole(tactic), cityId);
};

struct GetBattleOperationRespons : Response<"Ground", "getBattleOperation"> {
    MemBattleOperation battleOpration;
    VT_FIELDS(battleOpration);
};
struct GetBattleOperationRequest : RequestFor<GetBattleOperationRespons> {};

struct SetBattleOperationRespons : Response<"Ground", "setBattleOperation"> {
    // Keep this spelling: the member name serves as the JSON key, so renaming it would change what
    // is read.
    MemBattleOperation battleOpration;
    VT_FIELDS(battleOpration);
};
struct SetBattleOperationRequest : RequestFor<SetBattleOperationRespons> {
    MemBattleOperation operation;
    // The record is spread over the top level of the request, while the reply nests it under
    // `battleOpration`. The name `operation` therefore does not appear in the JSON.
    VT_FIELDS(json::whole(operation));
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<GetWoundedSoldireResponse, CureWoundedSoldierRespons, CureWoundedSoldierByGoldRespons,
              CureWoundedSoldierImmediatelyRespons, CancelCureWoundedSoldierRespons, DismissWoundedSoldierRespons,
              GetEscapeSoldierRespons, CallbackEscapeSoldierRespons, CallbackEscapeSoldierByGoldRespons,
              CallBackEscapeSoldierImmediatelyRespons, CancelCallBackEscapeSoldierRespons, DismissEscapeSoldierRespons,
              GetEscapeSoldierLogRespons, GetStartTroopInfoRespons, GetStartTroopIndoByXYRespons, StartTroopRespons,
              StartAttackMonsterRespons, GetResistTacticsRespons, GetAttackTacticsRespons, GetBattleOperationRespons,
              SetBattleOperationRespons>;
// A new reply type has to be added to Replies above as well; declaring the struct does not make it
// known to the factory.
ReplyClasses replyClasses();

}  // namespace VTProtocol::School
