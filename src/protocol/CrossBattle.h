/*
 * Defines the messages about the cross-server battle as pairs of plain structs. A reply names its
 * type and action, and its request derives from RequestFor of that reply, so the two strings are
 * written once for both. The caller fills a request, VT_FIELDS names the members that travel, and
 * the answer is decoded into the paired reply. A member travels under its own name unless a json::
 * wrapper changes that, so renaming a member changes the message. Replies lists the reply types
 * for the factory, and replyClasses() hands that list over.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Battle.h"
#include "data/records/Chat.h"
#include "data/records/CrossBattle.h"
#include "data/records/Event.h"
#include "data/records/Rank.h"
#include "data/records/Tactic.h"
#include "data/records/Troop.h"
#include "data/records/World.h"
#include "protocol/Message.h"
#include "util/StringUtil.h"

/// The cross-server battle: its shared map, the troops on it, and its ranks, reports and tactics.
namespace VTProtocol::CrossBattle {

// The map

struct EnterCrossBattleRespons : Response<"CrossBattle", "enterCrossBattle"> {};
// Adds nothing to its base: RequestFor takes "CrossBattle" and "enterCrossBattle" from the reply
// type.
struct EnterCrossBattleRequest : RequestFor<EnterCrossBattleRespons> {};

// Empty, but still needed: it gives ExitBattleRequest its action and gives the factory a type to
// build on success. A failure arrives as an ErrorResponse under the same type and action.
struct ExitBattleRespons : Response<"CrossBattle", "exitBattle"> {};
struct ExitBattleRequest : RequestFor<ExitBattleRespons> {};

struct GetMapRawBlockDataResponse : Response<"CrossBattle", "getMapRawBlockData"> {
    std::vector<MemCrossGridInfo> blocks;
    VT_FIELDS(blocks);
};
struct GetMapRawBlockDataRequest : RequestFor<GetMapRawBlockDataResponse> {
    /// Block ids.
    std::vector<int> blockData;
    // Listed without a wrapper, so these ids travel as a JSON array, unlike wids and cids in the
    // requests below.
    VT_FIELDS(blockData);
};

struct GetMapGridCampInfoResponse : Response<"CrossBattle", "getMapGridCampInfo"> {
    std::vector<MemPvpCampInfo> campList;
    VT_FIELDS(campList);
};
struct GetMapGridCampInfoRequest : RequestFor<GetMapGridCampInfoResponse> {
    std::vector<int> wids;
    // json::text makes the ids travel as one text value instead of a JSON array. Dropping the
    // wrapper would change the message, though the member and its callers would still compile.
    VT_FIELDS(json::text(wids));
};

struct GetMapStrongpointInfoRespons : Response<"CrossBattle", "getMapStrongpointInfo"> {
    std::vector<MemCrossMapStrongPointInfo> strongPointList;
    VT_FIELDS(strongPointList);
};
struct GetMapStrongpointInfoRequest : RequestFor<GetMapStrongpointInfoRespons> {
    std::vector<int> cids;
    VT_FIELDS(json::text(cids));
};

struct GetTroopsInWorldResponse : Response<"CrossBattle", "getTroopsInWorld"> {
    std::vector<MemTroopInWorld> troops;
    VT_FIELDS(troops);
};
// Asks by a centre and a radius, whereas getMapRawBlockData asks by block ids, so the two requests
// need different bookkeeping in the caller.
struct GetTroopsInWorldRequest : RequestFor<GetTroopsInWorldResponse> {
    int centerX = 0;
    int centerY = 0;
    int radius = 0;
    VT_FIELDS(centerX, centerY, radius);
};

// Troops

struct GetAllTroopQueueRespons : Response<"CrossBattle", "getAllTroopQueue"> {
    std::vector<MemCrossBattleTroopInfo> troopQueueList;
    VT_FIELDS(troopQueueList);
};
struct GetAllTroopQueueRequest : RequestFor<GetAllTroopQueueRespons> {};

// Brings a MemCrossBattleMyTroopInfo, the record also used in GetCrossBattleMyInfoRespons. The
// replies of getAllTroopQueue and checkTroopQueue use MemCrossBattleTroopInfo instead, so the
// results cannot share one container.
struct GetTroopQueueRespons : Response<"CrossBattle", "getTroopQueue"> {
    MemCrossBattleMyTroopInfo troopQueue;
    // When the reply has no troopQueue, json::optional leaves the record as it was built. No
    // separate flag tells the two cases apart, so a caller has to judge by the record's contents.
    VT_FIELDS(json::optional(troopQueue));
};
struct GetTroopQueueRequest : RequestFor<GetTroopQueueRespons> {
    int queueId = 0;
    VT_FIELDS(queueId);
};

struct CheckTroopQueueRespons : Response<"CrossBattle", "checkTroopQueue"> {
    MemCrossBattleTroopInfo troopQueue;
    int queueId = 0;
    bool needTry = false;
    // Only troopQueue may be missing. queueId and needTry are listed plainly, so the reply still
    // says which queue it concerns when no troop comes with it.
    VT_FIELDS(json::optional(troopQueue), queueId, needTry);
};
struct CheckTroopQueueRequest : RequestFor<CheckTroopQueueRespons> {
    int queueId = 0;
    VT_FIELDS(queueId);
};

struct StayNewTroopRespons : Response<"CrossBattle", "stayNewTroop"> {};
struct StayNewTroopRequest : RequestFor<StayNewTroopRespons> {
    int cityId = 0;
    // Kept at 64 bits, unlike cityId. Passing it through an int on the way here could cut off a
    // large id.
    std::int64_t hid = 0;
    IntMap takeSoldiers;
    VT_FIELDS(cityId, hid, takeSoldiers);
};

struct AddSoldier2TroopRespons : Response<"CrossBattle", "addSoldier2Troop"> {
    /// The text of a map of soldier id to count, as it arrived.
    std::string addSoldiers;
    // The two directions differ: the request sends addSoldiers as an IntMap, while the reply keeps
    // the value of that name as a string. A handler that wants the counts has to parse it first.
    VT_FIELDS(addSoldiers);
};
struct AddSoldier2TroopRequest : RequestFor<AddSoldier2TroopRespons> {
    int cityId = 0;
    int troopId = 0;
    IntMap addSoldiers;
    VT_FIELDS(cityId, troopId, addSoldiers);
};

struct MoveTroopRespons : Response<"CrossBattle", "moveTroop"> {};
struct MoveTroopRequest : RequestFor<MoveTroopRespons> {
    int troopId = 0;
    int targetCid = 0;
    VT_FIELDS(troopId, targetCid);
};

struct PlunderCampRespons : Response<"CrossBattle", "plunderCamp"> {};
// Has the same two fields as MoveTroopRequest. Only the action tells the two orders apart, so the
// choice of type decides what the troop does.
struct PlunderCampRequest : RequestFor<PlunderCampRespons> {
    int troopId = 0;
    int targetCid = 0;
    VT_FIELDS(troopId, targetCid);
};

// The action string is what travels, so its spelling has to stay as it is even if the types are
// renamed.
struct InvadeStroingPointRespons : Response<"CrossBattle", "invadeStroingPoint"> {};
struct InvadeStroingPointRequest : RequestFor<InvadeStroingPointRespons> {
    int troopId = 0;
    int targetCid = 0;
    // Names a troop at the target, not the one being sent, which is troopId. Both are plain ints,
    // so a swap would compile unnoticed.
    int targetTroopId = 0;
    int targetPosition = 0;
    VT_FIELDS(troopId, targetCid, targetTroopId, targetPosition);
};

struct GetStrongPointInfoRespons : Response<"CrossBattle", "getStrongPointInfo"> {
    int currentScore = 0;
    int perMinuteScore = 0;
    int reqAttackScore = 0;
    int reqAttackSoldier = 0;
    // Decoded as a field of its own and not computed from troopsInfoList, so code that walks the
    // list should use the list's size as its bound.
    int troopCount = 0;
    std::vector<MemCrossBattleStrongPointTroopInfo> troopsInfoList;
    VT_FIELDS(currentScore, perMinuteScore, reqAttackScore, reqAttackSoldier, troopCount, troopsInfoList);
};
struct GetStrongPointInfoRequest : RequestFor<GetStrongPointInfoRespons> {
    int targetCid = 0;
    VT_FIELDS(targetCid);
};

struct CallBackTroopRespons : Response<"CrossBattle", "callBackTroop"> {
    MemCrossBattleTroopInfo troopQueue;
    VT_FIELDS(json::optional(troopQueue));
};
// Needs only the troop, whereas callBackCrossBattleTroop also takes a cityId. The replies differ
// too: this one may bring a troop record, the other brings just a troopId.
struct CallBackTroopRequest : RequestFor<CallBackTroopRespons> {
    int troopId = 0;
    VT_FIELDS(troopId);
};

// The action is "getCrossBattleBackTroops", which does not follow the struct's name. Look for the
// string, not the type name, when matching a message to its struct.
struct GetCrossBattleBackTroopInfoRespons : Response<"CrossBattle", "getCrossBattleBackTroops"> {
    std::vector<MemCrossBattleCallBackTroopInfo> crossBackTroopList;
    VT_FIELDS(crossBackTroopList);
};
struct GetCrossBattleBackTroopInfoRequest : RequestFor<GetCrossBattleBackTroopInfoRespons> {};

struct CallBackCrossBattleTroopRespons : Response<"CrossBattle", "callBackCrossBattleTroop"> {
    int troopId = 0;
    VT_FIELDS(troopId);
};
struct CallBackCrossBattleTroopRequest : RequestFor<CallBackCrossBattleTroopRespons> {
    int troopId = 0;
    int cityId = 0;
    VT_FIELDS(troopId, cityId);
};

// Players

struct GetCrossBattleMyInfoRespons : Response<"CrossBattle", "myInfo"> {
    MemCrossServerPersonRank firstUser;
    MemCrossServerUnionRank firstUnion;
    // Servers are ranked with the union record, here and in GetServerKillRankListRespons, so a
    // change to MemCrossServerUnionRank affects both kinds of ranking.
    MemCrossServerUnionRank firstServer;
    int myRank = 0;
    int myScore = 0;
    int myUnionRank = 0;
    int myUnionScore = 0;
    int myServerRank = 0;
    int myServerScore = 0;
    int serverId = 0;
    int face = 0;
    std::string serverName;
    std::string userName;
    std::string unionName;
    std::string unionTag;
    std::vector<MemCrossBattleMyTroopInfo> troopList;
    VT_FIELDS(firstUser, firstUnion, firstServer, myRank, myScore, myUnionRank, myUnionScore, myServerRank,
              myServerScore, serverId, face, serverName, userName, unionName, unionTag, troopList);
};
struct GetCrossBattleMyInfoRequest : RequestFor<GetCrossBattleMyInfoRespons> {};

struct GetUserInfoShowRespons : Response<"CrossBattle", "getUserInfoShow"> {
    MemCrossBattleUserInfo userInfo;
    // A reply without userInfo leaves the default record, and the reply does not repeat the cuid,
    // so the caller must remember whom it asked about.
    VT_FIELDS(json::optional(userInfo));
};
struct GetUserInfoShowRequest : RequestFor<GetUserInfoShowRespons> {
    int cuid = 0;
    VT_FIELDS(cuid);
};

struct CrossServerShareEthRespons : Response<"CrossBattle", "crossServerShareSth"> {
    MemChatMessageItem item;
    // json::whole reads the chat message from the reply object itself, not from a key called item,
    // so the record's own fields lie at the top level of the reply.
    VT_FIELDS(json::whole(item));
};
struct CrossServerShareEthRequest : RequestFor<CrossServerShareEthRespons> {
    // The empty braces set the enum to zero. Without them a request built on the stack would hold
    // an indeterminate value.
    ChatShareType shareType{};
    std::int64_t shareId = 0;
    /// As typed: it is escaped on the way out.
    std::string inviteContent;
    ChatChannelType channel{};
    std::string targetName;
    // inviteContent is not listed because onEncode writes it. Listing it as well would put the
    // unescaped text under the same key, and the result would depend on which of the two was
    // written last.
    VT_FIELDS(shareType, shareId, channel, targetName);

    // Sets inviteContent to its XML-escaped form and leaves the member untouched, so encoding
    // twice gives the same result. Callers must pass raw text: text escaped beforehand would have
    // the ampersand of each entity escaped a second time.
    void onEncode(Json::Value& object) const;
};

// Rules and ranks

struct GetCrossBattleInfoRespons : Response<"CrossBattle", "getCrossBattleInfo"> {
    struct Info {
        int starttime = 0;
        int endtime = 0;
        std::string eventName;
        std::string description;
        std::string rules;
        VT_FIELDS(starttime, endtime, eventName, description, rules);
    };

    // The values lie one level down, under the key crossBattleInfo, which is why they have a
    // struct of their own with its own field list.
    Info crossBattleInfo;
    VT_FIELDS(crossBattleInfo);
};
struct GetCrossBattleInfoRequest : RequestFor<GetCrossBattleInfoRespons> {};

struct GetRankRewardListRespons : Response<"CrossBattle", "getRankRewardList"> {
    std::vector<MemRankRewardItem> personRewardList;
    std::vector<MemRankRewardItem> unionRewardList;
    std::vector<MemRankRewardItem> serverRewardList;
    VT_FIELDS(personRewardList, unionRewardList, serverRewardList);
};
struct GetRankRewardListRequest : RequestFor<GetRankRewardListRespons> {};

struct GetKillRankListRespons : Response<"CrossBattle", "getKillRankList"> {
    std::vector<MemCrossServerPersonRank> rankList;
    VT_FIELDS(rankList);
};
// The reply holds only rankList, with no start index or total, so the caller has to remember which
// range it asked for. The union and server rankings below work the same way.
struct GetKillRankListRequest : RequestFor<GetKillRankListRespons> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

struct GetUnionKillRankListRespons : Response<"CrossBattle", "getUnionKillRankList"> {
    std::vector<MemCrossServerUnionRank> rankList;
    VT_FIELDS(rankList);
};
struct GetUnionKillRankListRequest : RequestFor<GetUnionKillRankListRespons> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

struct GetServerKillRankListRespons : Response<"CrossBattle", "getServerKillRankList"> {
    std::vector<MemCrossServerUnionRank> rankList;
    VT_FIELDS(rankList);
};
struct GetServerKillRankListRequest : RequestFor<GetServerKillRankListRespons> {
    int startIndex = 0;
    int endIndex = 0;
    VT_FIELDS(startIndex, endIndex);
};

// Reports

struct GetReportResponse : Response<"CrossBattle", "getReport"> {
    int totalCount = 0;
    int lastItemIndex = 0;
    std::vector<MemReport> reports;
    // A second count beside totalCount. Neither is derived from the size of reports, which holds
    // only what this reply brought.
    int thisTypeReportCount = 0;
    VT_FIELDS(totalCount, lastItemIndex, reports, thisTypeReportCount);
};
struct GetReportRequest : RequestFor<GetReportResponse> {
    int startIndex = 0;
    int endIndex = 0;
    int reportType = 0;
    int subType = 0;
    VT_FIELDS(startIndex, endIndex, reportType, subType);
};

struct ReadReportResponse : Response<"CrossBattle", "readReport"> {
    MemReport report;
    VT_FIELDS(report);
};
struct ReadReportRequest : RequestFor<ReadReportResponse> {
    int reportId = 0;
    VT_FIELDS(reportId);
};

struct ReadReportInBatchResponse : Response<"CrossBattle", "readReportInBatch"> {
    std::vector<int> reportIds;
    // The ids travel as text in both directions. As the reply names them itself, a handler can
    // update its reports without keeping the request.
    VT_FIELDS(json::text(reportIds));
};
struct ReadReportInBatchRequest : RequestFor<ReadReportInBatchResponse> {
    std::vector<int> reportIds;
    VT_FIELDS(json::text(reportIds));
};

struct GetReportHtmlContentResponse : Response<"CrossBattle", "getReportHtmlContent"> {
    std::string baseUrl;
    std::string htmlContent;
    int isDelete = 0;
    int battleId = 0;
    VT_FIELDS(baseUrl, htmlContent, isDelete, battleId);
};
struct GetReportHtmlContentRequest : RequestFor<GetReportHtmlContentResponse> {
    int reportId = 0;
    int reportType = 0;
    std::string locale;
    int dpi = 0;
    int viewPlace = 0;
    VT_FIELDS(reportId, reportType, locale, dpi, viewPlace);
};

struct GetUnreadCountRespons : Response<"CrossBattle", "getUnreadCount"> {
    int unReadMailCount = 0;
    int unReadReportCount = 0;
    VT_FIELDS(unReadMailCount, unReadReportCount);
};
struct GetUnreadCountRequest : RequestFor<GetUnreadCountRespons> {};

struct DelReportResponse : Response<"CrossBattle", "delReport"> {
    std::vector<int> delIds;
    int totalCount = 0;
    // totalCount comes with the deleted ids, so a handler can correct a displayed total without
    // sending getReport again.
    VT_FIELDS(json::text(delIds), totalCount);
};
struct DelReportRequest : RequestFor<DelReportResponse> {
    std::vector<int> delIds;
    VT_FIELDS(json::text(delIds));
};

struct GetReportDetailResponse : Response<"CrossBattle", "getReportDetail"> {
    std::vector<MemBattleReport> reports;
    MemBattleMainInfo battleMainInfo;
    // The three soldier lists share one record type, so only the member names tell the sides apart
    // and a mix-up would still compile.
    std::vector<MemBattleResultSoldier> attackSoldierResult;
    std::vector<MemBattleResultSoldier> resistSoldierResult;
    std::vector<MemBattleResultSoldier> defenceResult;
    int result = 0;
    int reportId = 0;
    VT_FIELDS(reports, battleMainInfo, attackSoldierResult, resistSoldierResult, defenceResult, result, reportId);
};
struct GetReportDetailRequest : RequestFor<GetReportDetailResponse> {
    int reportId = 0;
    // Needed besides reportId. GetReportHtmlContentResponse carries a battleId directly, next to
    // the report's page.
    int battleId = 0;
    VT_FIELDS(reportId, battleId);
};

// Tactics

struct GetBattleOperationRespons : Response<"CrossBattle", "getBattleOperation"> {
    int npc = 0;
    int player = 0;
    // json::key replaces the member name with a path: npc is taken from npc inside the object
    // battleOpration, so {"battleOpration": {"npc": 1, "player": 2}} gives npc 1 and player 2. The
    // spelling is part of the key. setBattleOperation carries the same two values at the top
    // level, without a path.
    VT_FIELDS(json::key("battleOpration/npc", npc), json::key("battleOpration/player", player));
};
struct GetBattleOperationRequest : RequestFor<GetBattleOperationRespons> {};

struct SetBattleOperationRespons : Response<"CrossBattle", "setBattleOperation"> {
    int npc = 0;
    int player = 0;
    VT_FIELDS(npc, player);
};
struct SetBattleOperationRequest : RequestFor<SetBattleOperationRespons> {
    int npc = 0;
    int player = 0;
    VT_FIELDS(npc, player);
};

struct GetAttackTacticsRespons : Response<"CrossBattle", "getAttackTactics"> {
    std::vector<MemAttackBase> field;
    VT_FIELDS(field);
};
struct GetAttackTacticsRequest : RequestFor<GetAttackTacticsRespons> {};

// The action here is "tacTics", not a name beginning with "set" as in setBattleOperation.
struct SetAttackTacticsRespons : Response<"CrossBattle", "tacTics"> {};
struct SetAttackTacticsRequest : RequestFor<SetAttackTacticsRespons> {
    std::vector<MemAttackBase> tacTics;
    // The records have the type that getAttackTactics returns under the key field, so a fetched
    // list can be edited and assigned here directly. Only the key differs.
    VT_FIELDS(tacTics);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<EnterCrossBattleRespons, ExitBattleRespons, GetMapRawBlockDataResponse, GetMapGridCampInfoResponse,
              GetMapStrongpointInfoRespons, GetTroopsInWorldResponse, GetAllTroopQueueRespons, GetTroopQueueRespons,
              CheckTroopQueueRespons, StayNewTroopRespons, AddSoldier2TroopRespons, MoveTroopRespons,
              PlunderCampRespons, InvadeStroingPointRespons, GetStrongPointInfoRespons, CallBackTroopRespons,
              GetCrossBattleBackTroopInfoRespons, CallBackCrossBattleTroopRespons, GetCrossBattleMyInfoRespons,
              GetUserInfoShowRespons, CrossServerShareEthRespons, GetCrossBattleInfoRespons, GetRankRewardListRespons,
              GetKillRankListRespons, GetUnionKillRankListRespons, GetServerKillRankListRespons, GetReportResponse,
              ReadReportResponse, ReadReportInBatchResponse, GetReportHtmlContentResponse, GetUnreadCountRespons,
              DelReportResponse, GetReportDetailResponse, GetBattleOperationRespons, SetBattleOperationRespons,
              GetAttackTacticsRespons, SetAttackTacticsRespons>;
// A reply declared above but left out of Replies stays unknown to the factory, although its
// request would still compile.
ReplyClasses replyClasses();

}  // namespace VTProtocol::CrossBattle
