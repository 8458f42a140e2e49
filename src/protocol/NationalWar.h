/*
 * Declares the messages of the national war in four groups: joining it and supporting a city,
 * convening and marching a troop, reinforcing and following rank and log, and ruling the capital.
 * A request derives from RequestFor its reply and so shares its type and action; the type is the
 * same throughout, and the action tells the messages apart. Many requests are empty, which leaves
 * it to the server to know the player and the war they concern. VT_FIELDS is given no key names
 * besides the members, so renaming a member changes the protocol.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/NationalWar.h"
#include "data/records/Troop.h"
#include "data/records/User.h"
#include "protocol/Message.h"
#include "util/StringUtil.h"

/// The war of the alliances over the capital, and the rule of the capital ("Roma") by its winner.
namespace VTProtocol::NationalWar {

// Joining the war

struct getNationalWarInfoResponse : Response<"NationalWar", "getNationalWarInfo"> {
    // setSupportCityResponse brings the other four fields again but not this text, so a receiver
    // that refreshes from there must keep the description it got here.
    std::string description;
    int hasJoin = 0;
    int supportCid = 0;
    int logSize = 0;
    MemNationalWarTotalInfo nationalWarInfo;
    VT_FIELDS(description, hasJoin, supportCid, logSize, nationalWarInfo);
};
struct getNationalWarInfoRequest : RequestFor<getNationalWarInfoResponse> {};

// The score rules arrive as data, in separate records for time and for kills, so no score is fixed
// on this side.
struct getNationalWarScoreRuleResponse : Response<"NationalWar", "getNationalWarScoreRule"> {
    std::vector<MemNationalTimeRule> timeRuleList;
    std::vector<MemNationalKillRule> killRuleList;
    VT_FIELDS(timeRuleList, killRuleList);
};
struct getNationalWarScoreRuleRequest : RequestFor<getNationalWarScoreRuleResponse> {};

struct joinTheWarResponse : Response<"NationalWar", "joinTheWar"> {
    // A MemNationalWarShowInfo, not the MemNationalWarTotalInfo of the replies before and after
    // it, so it cannot simply take the place of theirs.
    MemNationalWarShowInfo nationalWarShowInfo;
    VT_FIELDS(nationalWarShowInfo);
};
struct joinTheWarRequest : RequestFor<joinTheWarResponse> {};

struct setSupportCityResponse : Response<"NationalWar", "setSupportCity"> {
    MemNationalWarTotalInfo nationalWarInfo;
    int hasJoin = 0;
    // The city is called `cityId` in the request and `supportCid` here and in the info reply; the
    // keys are not interchangeable.
    int supportCid = 0;
    int logSize = 0;
    VT_FIELDS(nationalWarInfo, hasJoin, supportCid, logSize);
};
struct setSupportCityRequest : RequestFor<setSupportCityResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

// Convening a troop

struct StartConveneRespons : Response<"NationalWar", "startConvene"> {};
// Names the commander by user id only; the commanding hero is set separately with
// SetCommandHeroRequest.
struct StartConveneRequest : RequestFor<StartConveneRespons> {
    int commanderUid = 0;
    VT_FIELDS(commanderUid);
};

struct GetConveneInfoRespons : Response<"NationalWar", "getConveneInfo"> {
    MemConveneCampInfo conveneCampInfo;
    // Lies beside the camp record in the body, not inside it, so storing `conveneCampInfo` alone
    // would lose it.
    std::vector<MemStartTroopTechnic> technics;
    VT_FIELDS(conveneCampInfo, technics);
};
struct GetConveneInfoRequest : RequestFor<GetConveneInfoRespons> {};

struct SetCommandHeroRespons : Response<"NationalWar", "setCommandHero"> {
    MemHero commandHero;
    VT_FIELDS(commandHero);
};
struct SetCommandHeroRequest : RequestFor<SetCommandHeroRespons> {
    // 64 bits wide, whereas the city and user ids here are ints; passing it through a 32-bit int
    // would damage ids above 2147483647.
    std::int64_t commandhid = 0;
    VT_FIELDS(commandhid);
};

struct StopConveneRespons : Response<"NationalWar", "stopConvene"> {};
// Names nobody, unlike CallBackConveneTroopRequest, which is aimed at the one user in `targetUid`.
struct StopConveneRequest : RequestFor<StopConveneRespons> {};

struct CallBackConveneTroopRespons : Response<"NationalWar", "calBackConveneTroop"> {};
struct CallBackConveneTroopRequest : RequestFor<CallBackConveneTroopRespons> {
    int targetUid = 0;
    VT_FIELDS(targetUid);
};

struct StartConveneDispatchRespons : Response<"NationalWar", "startConveneDispatch"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
struct StartConveneDispatchRequest : RequestFor<StartConveneDispatchRespons> {
    int cityId = 0;
    // Maps a soldier id to a count: {3: 200, 5: 50} stands for 250 soldiers of two kinds.
    IntMap reqSoldiers;
    VT_FIELDS(cityId, reqSoldiers);
};

// The request is empty, so this record is what tells the client which troop set out.
struct StartMarchingRespons : Response<"NationalWar", "startMarching"> {
    MemReportTroop troop;
    VT_FIELDS(troop);
};
struct StartMarchingRequest : RequestFor<StartMarchingRespons> {};

// Reinforcements, rank and log

struct ReinforceRespons : Response<"NationalWar", "reinforce"> {};
// Names a city beside the soldiers, which SendInReinforceRequest does not. The two are separate
// actions and cannot stand in for each other.
struct ReinforceRequest : RequestFor<ReinforceRespons> {
    int cityId = 0;
    IntMap reqSoldiers;
    VT_FIELDS(cityId, reqSoldiers);
};

struct getUnionReinforceResponse : Response<"NationalWar", "getUnionReinforce"> {
    std::vector<MemNationalUserReinforce> userRankList;
    /// Counts by soldier id.
    IntMap reinforcements;
    int maxReinforcement = 0;
    // A single number, one letter away from the map `reinforcements` above; a slip between the two
    // names changes the key that is read.
    int reinforcement = 0;
    VT_FIELDS(userRankList, reinforcements, maxReinforcement, reinforcement);
};
struct getUnionReinforceRequest : RequestFor<getUnionReinforceResponse> {};

struct SendInReinforceRespons : Response<"NationalWar", "sendInReinforcements"> {};
struct SendInReinforceRequest : RequestFor<SendInReinforceRespons> {
    IntMap reqSoldiers;
    VT_FIELDS(reqSoldiers);
};

struct getNationalWarRankResponse : Response<"NationalWar", "getNationalWarRank"> {
    std::vector<MemNationalRank> rankList;
    VT_FIELDS(rankList);
};
struct getNationalWarRankRequest : RequestFor<getNationalWarRankResponse> {};

// Brings the entries themselves; `logSize` in the info reply is only a number.
struct getNationalWarLogResponse : Response<"NationalWar", "getNationalWarLog"> {
    std::vector<MemNationalLog> logList;
    VT_FIELDS(logList);
};
struct getNationalWarLogRequest : RequestFor<getNationalWarLogResponse> {};

// The capital

struct GetRomaInfoRespons : Response<"NationalWar", "getRomaInfo"> {
    MemNationalWarRomaInfo romaInfo;
    VT_FIELDS(romaInfo);
};
struct GetRomaInfoRequest : RequestFor<GetRomaInfoRespons> {};

// Has no field for the user appointed, who is known from the `targetUid` of the request alone.
struct AppointKingRespons : Response<"NationalWar", "appointKing"> {};
struct AppointKingRequest : RequestFor<AppointKingRespons> {
    int targetUid = 0;
    VT_FIELDS(targetUid);
};

struct GetOfficeListRespons : Response<"NationalWar", "getOfficeList"> {
    std::vector<MemNationalWarOfficeInfo> officeInfoList;
    VT_FIELDS(officeInfoList);
};
struct GetOfficeListRequest : RequestFor<GetOfficeListRespons> {};

// Holds one user and not a list, so a search can yield one match at most.
struct SearchUserByUUIDRespons : Response<"NationalWar", "searchUserByUUID"> {
    MemUserDetail user;
    VT_FIELDS(user);
};
struct SearchUserByUUIDRequest : RequestFor<SearchUserByUUIDRespons> {
    // A text, where AppointOfficeRequest takes an int `targetUid`; one id cannot be used for the
    // other.
    std::string uuid;
    VT_FIELDS(uuid);
};

// Gives both the user and the post, so a receiver can record the appointment without having kept
// the request.
struct AppointOfficeRespons : Response<"NationalWar", "appointOffice"> {
    int targetUid = 0;
    int officepos = 0;
    VT_FIELDS(targetUid, officepos);
};
// Declared in the opposite order to the reply. `{.officepos = 2, .targetUid = 71}` compiles, while
// the names reversed do not; without names, swapped ints would pass unnoticed.
struct AppointOfficeRequest : RequestFor<AppointOfficeRespons> {
    int officepos = 0;
    int targetUid = 0;
    VT_FIELDS(officepos, targetUid);
};

// The request goes by user but the answer by post, so a receiver can clear the post given here
// without looking up who held it.
struct CancelAppointOfficeRespons : Response<"NationalWar", "cancelAppointOffice"> {
    int officepos = 0;
    VT_FIELDS(officepos);
};
struct CancelAppointOfficeRequest : RequestFor<CancelAppointOfficeRespons> {
    int targetUid = 0;
    VT_FIELDS(targetUid);
};

struct GetHallOfFameRespons : Response<"NationalWar", "getHallOfFame"> {
    std::vector<MemHallOfFame> hallOfFameList;
    VT_FIELDS(hallOfFameList);
};
struct GetHallOfFameRequest : RequestFor<GetHallOfFameRespons> {};

struct GetPrivilegeInfoRespons : Response<"NationalWar", "getPrivilegeInfo"> {
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemOneYearHero> heroList;
    // One pair of counts accompanies four lists, so it cannot be read as the size or limit of a
    // single list.
    int curCount = 0;
    int maxCount = 0;
    VT_FIELDS(goodsList, armorList, armorStuffList, heroList, curCount, maxCount);
};
struct GetPrivilegeInfoRequest : RequestFor<GetPrivilegeInfoRespons> {};

struct GetEventLogRespons : Response<"NationalWar", "getEventLog"> {
    std::vector<MemPrivilegeLog> eventLogList;
    VT_FIELDS(eventLogList);
};
struct GetEventLogRequest : RequestFor<GetEventLogRespons> {};

// A number only: the users counted are not named.
struct GetNobilityRangeCountRespons : Response<"NationalWar", "getNobilityRangeCount"> {
    int rangeCount = 0;
    VT_FIELDS(rangeCount);
};
// Both ends default to 0, so leaving out `maxNobility` sends a top of 0 and not an open end.
struct GetNobilityRangeCountRequest : RequestFor<GetNobilityRangeCountRespons> {
    int minNobility = 0;
    int maxNobility = 0;
    VT_FIELDS(minNobility, maxNobility);
};

// The request says `gold` and the reply says `money`. They are different keys, so neither can be
// renamed to match the other.
struct SendGiftsRespons : Response<"NationalWar", "sendGifts"> {
    int money = 0;
    VT_FIELDS(money);
};
// Takes the range in the same two fields as GetNobilityRangeCountRequest, so the count for, say, 3
// to 6 can be fetched first and the gift then sent with the same values.
struct SendGiftsRequest : RequestFor<SendGiftsRespons> {
    int minNobility = 0;
    int maxNobility = 0;
    int gold = 0;
    std::string content;
    VT_FIELDS(minNobility, maxNobility, gold, content);
};

// Says nothing of what was received, so a receiver cannot update an amount from it.
struct ReceiveGiftsRespons : Response<"NationalWar", "receiveGifts"> {};
struct ReceiveGiftsRequest : RequestFor<ReceiveGiftsRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<getNationalWarInfoResponse, getNationalWarScoreRuleResponse, joinTheWarResponse, setSupportCityResponse,
              StartConveneRespons, GetConveneInfoRespons, SetCommandHeroRespons, StopConveneRespons,
              CallBackConveneTroopRespons, StartConveneDispatchRespons, StartMarchingRespons, ReinforceRespons,
              getUnionReinforceResponse, SendInReinforceRespons, getNationalWarRankResponse, getNationalWarLogResponse,
              GetRomaInfoRespons, AppointKingRespons, GetOfficeListRespons, SearchUserByUUIDRespons,
              AppointOfficeRespons, CancelAppointOfficeRespons, GetHallOfFameRespons, GetPrivilegeInfoRespons,
              GetEventLogRespons, GetNobilityRangeCountRespons, SendGiftsRespons, ReceiveGiftsRespons>;
// Mail, Market and Notify declare a function of the same name, so callers outside the namespace
// have to qualify it.
ReplyClasses replyClasses();

}  // namespace VTProtocol::NationalWar
