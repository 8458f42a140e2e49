/*
 * Describes the messages of type "Report": lists of reports and troops, single reports as data or
 * as HTML, and the marking and deleting of reports. A request is bound to its reply by
 * `RequestFor`, and `VT_FIELDS` decides which members are read or written. Two replies share their
 * whole body through `BattleRecord`, so a change there reaches both. Lists of report ids go
 * through `json::text`, while lists of records are plain fields. A reply that is missing from
 * `Replies` at the end cannot be built by the factory.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Hero.h"
#include "data/records/Troop.h"
#include "data/records/Union.h"
#include "protocol/Message.h"

/// Battle and scouting reports, and the troops and wars that concern the player.
namespace VTProtocol::Report {

struct GetReportResponse : Response<"Report", "getReport"> {
    int totalCount = 0;
    int lastItemIndex = 0;
    std::vector<MemReport> reports;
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

/// All that is needed to replay a battle.
struct BattleRecord {
    std::vector<MemBattleReport> reports;
    MemBattleMainInfo battleMainInfo;
    std::vector<MemBattleResultSoldier> attackSoldierResult;
    std::vector<MemBattleResultSoldier> resistSoldierResult;
    std::vector<MemBattleResultSoldier> defenceResult;
    int result = 0;
    int reportId = 0;
    // The two replies that derive from this struct inherit the list. A member left out of it would
    // keep its default: `result` would read 0 whatever the server sent.
    VT_FIELDS(reports, battleMainInfo, attackSoldierResult, resistSoldierResult, defenceResult, result, reportId);
};

// Gets its fields from `BattleRecord` and adds none. A `VT_FIELDS` placed here would hide the
// inherited one, so it would have to include `json::base<BattleRecord>(*this)`, as
// `GetRankPageRespons` does with `RankPage`.
struct GetReportDetailResponse : Response<"Report", "getReportDetail">, BattleRecord {};
struct GetReportDetailRequest : RequestFor<GetReportDetailResponse> {
    int reportId = 0;
    int battleId = 0;
    VT_FIELDS(reportId, battleId);
};

// Same body as `GetReportDetailResponse`, but asked for by city instead of by report and battle
// id.
struct GetGuideBattleReportResponse : Response<"Report", "getGuideBattleReport">, BattleRecord {};
struct GetGuideBattleReportRequest : RequestFor<GetGuideBattleReportResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct DelReportResponse : Response<"Report", "delReport"> {
    std::vector<int> delIds;
    int totalCount = 0;
    // Kept apart from `delIds`, so take the outcome from the two lists and do not assume that all
    // the ids requested are gone.
    std::vector<int> unDeleteIds;
    VT_FIELDS(json::text(delIds), totalCount, json::text(unDeleteIds));
};
struct DelReportRequest : RequestFor<DelReportResponse> {
    std::vector<int> delIds;
    // The wrapper sets how the ids are written, and the reply reads its own lists through it too.
    // Dropping it would change the format of the message, not just the code.
    VT_FIELDS(json::text(delIds));
};

struct ReadReportResponse : Response<"Report", "readReport"> {
    MemReport report;
    VT_FIELDS(report);
};
struct ReadReportRequest : RequestFor<ReadReportResponse> {
    int reportId = 0;
    VT_FIELDS(reportId);
};

// Returns ids alone, whereas `ReadReportResponse` returns the whole `MemReport`. After a batch the
// caller has to update the reports it already holds.
struct ReadReportInBatchResponse : Response<"Report", "readReportInBatch"> {
    std::vector<int> reportIds;
    VT_FIELDS(json::text(reportIds));
};
struct ReadReportInBatchRequest : RequestFor<ReadReportInBatchResponse> {
    std::vector<int> reportIds;
    VT_FIELDS(json::text(reportIds));
};

// Has no fields, so the reply does not say which report it concerns; the `reportId` must be
// remembered from the request.
struct AddFavouriteReportResponse : Response<"Report", "addFavouriteReport"> {};
struct AddFavouriteReportRequest : RequestFor<AddFavouriteReportResponse> {
    int reportId = 0;
    VT_FIELDS(reportId);
};

// The class says "Troop" but the action says "getEnemyTroops", and it is the action that is
// matched. The rows are `MemEnemyReportTroop`, a different type from the `MemReportTroop` of the
// union's troops.
struct GetEnemyTroopResponse : Response<"Report", "getEnemyTroops"> {
    std::vector<MemEnemyReportTroop> troops;
    VT_FIELDS(troops);
};
struct GetEnemyTroopsRequest : RequestFor<GetEnemyTroopResponse> {};

struct GetUnionTroopsResponse : Response<"Report", "getUnionTroops"> {
    std::vector<MemReportTroop> troops;
    VT_FIELDS(troops);
};
struct GetUnionTroopsRequest : RequestFor<GetUnionTroopsResponse> {};

struct GetTroopDetailResponse : Response<"Report", "getTroopDetail"> {
    MemReportTroop troop;
    std::optional<MemHero> hero;
    // Has two empty states: no list at all, and a list with no entries. Test the optional before
    // looking at the size; `hero` needs the same test.
    std::optional<std::vector<MemScoutTechinic>> technics;
    VT_FIELDS(troop, hero, technics);
};
struct GetTroopDetailRequest : RequestFor<GetTroopDetailResponse> {
    int troopId = 0;
    VT_FIELDS(troopId);
};

struct GetUserInWarResponse : Response<"Report", "getUserInWar"> {
    std::vector<MemDeclareWar> warList;
    VT_FIELDS(warList);
};
struct GetUserInWarRequest : RequestFor<GetUserInWarResponse> {};

struct GetReportHtmlContentResponse : Response<"Report", "getReportHtmlContent"> {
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

// Repeats the four fields of `GetReportHtmlContentResponse` and adds the report itself. The two
// share no base, so a change to the common fields has to be made in both.
struct GetReportContentByBattleIdResponse : Response<"Report", "getReportContentByBattleId"> {
    std::string baseUrl;
    std::string htmlContent;
    int isDelete = 0;
    int battleId = 0;
    MemReport reportContent;
    VT_FIELDS(baseUrl, htmlContent, isDelete, battleId, reportContent);
};
// Looks the report up by battle, and calls its other id `reportUid` where the request above has
// `reportId`.
struct GetReportContentByBattleIdRequest : RequestFor<GetReportContentByBattleIdResponse> {
    int battleId = 0;
    int reportUid = 0;
    int reportType = 0;
    std::string locale;
    int dpi = 0;
    int viewPlace = 0;
    VT_FIELDS(battleId, reportUid, reportType, locale, dpi, viewPlace);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetReportResponse, GetReportDetailResponse, GetGuideBattleReportResponse, DelReportResponse,
                          ReadReportResponse, ReadReportInBatchResponse, AddFavouriteReportResponse,
                          GetEnemyTroopResponse, GetUnionTroopsResponse, GetTroopDetailResponse, GetUserInWarResponse,
                          GetReportHtmlContentResponse, GetReportContentByBattleIdResponse>;
// Defined in the .cpp file, which keeps the builder templates out of the files that include this
// header.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Report
