/*
 * Pairs each query about the bosses with its reply. The reply holds the message type and command
 * strings and the request derives from RequestFor that reply, so the names are written once;
 * queries without parameters are empty structs. Three of the four ranking replies carry the
 * asker's own standing in members beside the rows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Event.h"
#include "data/records/Rank.h"
#include "data/records/World.h"
#include "protocol/Message.h"

/// The world bosses, their rewards and their damage ranks.
namespace VTProtocol::Boss {

struct GetBossListRespons : Response<"Boss", "getBossList"> {
    std::int64_t nextBossFreshTime = 0;
    std::vector<MemBoss> bossList;
    VT_FIELDS(nextBossFreshTime, bossList);
};
// Needs no members: the base alone ties it to its reply.
struct GetBossListRequest : RequestFor<GetBossListRespons> {};

struct GetBossRewardsRespons : Response<"Boss", "getBossRewards"> {
    std::vector<MemRankRewardItem> eventRewardList;
    std::vector<MemRankRewardItem> bossRewardList;
    VT_FIELDS(eventRewardList, bossRewardList);
};
struct GetBossRewardsRequest : RequestFor<GetBossRewardsRespons> {};

// The own rank and damage are separate from the rows, so reading them does not depend on finding
// the own union in unionRankList.
struct GetAllBossUnionRankRespons : Response<"Boss", "getAllBossUnionRank"> {
    std::vector<MemUnionRank> unionRankList;
    int myUnionRank = 0;
    std::int64_t myUnionDamage = 0;
    VT_FIELDS(unionRankList, myUnionRank, myUnionDamage);
};
struct GetAllBossUnionRankRequest : RequestFor<GetAllBossUnionRankRespons> {};

// Has no members for the asker's own standing, unlike the other ranking replies; only the rows and
// the final blow are given.
struct GetABossUnionRankRespons : Response<"Boss", "getABossUnionRank"> {
    std::vector<MemUnionRank> unionRankList;
    std::vector<MemUserRank> userRankList;
    std::string finalBlowUserName;
    int finalBlowGold = 0;
    VT_FIELDS(unionRankList, userRankList, finalBlowUserName, finalBlowGold);
};
struct GetABossUnionRankRequest : RequestFor<GetABossUnionRankRespons> {
    int wid = 0;
    VT_FIELDS(wid);
};

struct GetUserRoundRankRespons : Response<"Boss", "getUserRoundRank"> {
    std::vector<MemUserRank> rankList;
    int myRank = 0;
    std::int64_t myDamage = 0;
    int lastEndRank = 0;
    VT_FIELDS(rankList, myRank, myDamage, lastEndRank);
};
// Asks for a stretch of the ranking. With startRank 11 and endRank 20, the reply can still give a
// myRank of 57, because that is not taken from the rows.
struct GetUserRoundRankRequest : RequestFor<GetUserRoundRankRespons> {
    int startRank = 0;
    int endRank = 0;
    VT_FIELDS(startRank, endRank);
};

struct GetUserFinalBlowRankRespons : Response<"Boss", "getUserFinalBlowRank"> {
    std::vector<MemUserRank> rankList;
    int myCount = 0;
    int myRank = 0;
    VT_FIELDS(rankList, myCount, myRank);
};
// Takes no range, unlike GetUserRoundRankRequest, so the caller has no say in how many rows come
// back.
struct GetUserFinalBlowRankRequest : RequestFor<GetUserFinalBlowRankRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetBossListRespons, GetBossRewardsRespons, GetAllBossUnionRankRespons,
                          GetABossUnionRankRespons, GetUserRoundRankRespons, GetUserFinalBlowRankRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Boss
