// Rank: the leaderboards, page by page, and searching them by name.

#include "sandbox/game/Ranks.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

constexpr Time kWeek = 7 * 24 * kHour;
/// The longest name that a search may hold.
constexpr int kLongestSearch = 15;

Json::Value getPageRank(Call& call) {
    const std::string type = call.text("rankType");
    Json::Value page = describeRankPage(call.realm, type, call.number("page", 0));
    // The boards are counted again every hour; the kill rankings start anew every week.
    page["refreshTime"] = Json::Int64(call.now - call.now % kHour);
    page["nextResetTime"] = Json::Int64(call.now - call.now % kWeek + kWeek);
    page["myRank"] = placeIn(call.realm, call.player(), type);
    return page;
}

Json::Value searchRank(Call& call) {
    const std::string key = call.name("searchKey", kLongestSearch);
    return describeRankPage(call.realm, call.text("rankType"), call.number("page", 0), key);
}

/// The page on which the lord or alliance of that name stands.
Json::Value getMyRank(Call& call) {
    const std::string type = call.text("rankType");
    const int place = placeOfName(call.realm, type, call.name("name", kLongestSearch));
    require(place > 0, Code::NotFound, "That name is not on this ranking.");
    return describeRankPage(call.realm, type, (place - 1) / kRankPageSize);
}

}  // namespace

Replies repliesOfRank() {
    return {
        {"getPageRank", getPageRank},
        {"searchRank", searchRank},
        {"getMyRank", getMyRank},
    };
}

}  // namespace sandbox
