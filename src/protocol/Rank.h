#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Hero.h"
#include "data/records/Rank.h"
#include "protocol/Message.h"

/// The leaderboards.
namespace VTProtocol::Rank {

/// One page of a ranking. Its rows are in the one list that suits `rankType`.
struct RankPage : WholeReply {
    int page = 0;
    int totalPage = 0;
    std::string rankType;
    std::vector<MemRankUnionItem> unionList;
    std::vector<MemRankUserItem> userList;
    std::vector<MemRankHeroItem> heroList;
    std::vector<MemRankCityItem> cityList;
    VT_FIELDS(json::whole(data), page, totalPage, rankType);

protected:
    using WholeReply::WholeReply;
};

struct GetRankPageRespons : Response<"Rank", "getPageRank", RankPage> {
    std::int64_t refreshTime = 0;
    std::int64_t nextResetTime = 0;
    int myRank = 0;
    VT_FIELDS(json::base<RankPage>(*this), refreshTime, nextResetTime, myRank);

    void onDecode(const Json::Value& object);
};
struct GetRankPageRequest : RequestFor<GetRankPageRespons> {
    std::string rankType;
    int page = 0;
    VT_FIELDS(rankType, page);
};

struct SearchRankRespons : Response<"Rank", "searchRank", RankPage> {
    void onDecode(const Json::Value& object);
};
struct SearchRankRequest : RequestFor<SearchRankRespons> {
    std::string rankType;
    std::string searchKey;
    int page = 0;
    VT_FIELDS(rankType, searchKey, page);
};

struct GetMyRankRespons : Response<"Rank", "getMyRank", RankPage> {
    void onDecode(const Json::Value& object);
};
struct GetMyRankRequest : RequestFor<GetMyRankRespons> {
    std::string rankType;
    std::string name;
    VT_FIELDS(rankType, name);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetRankPageRespons, SearchRankRespons, GetMyRankRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Rank
