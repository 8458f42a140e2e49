#include "protocol/Rank.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Rank {
namespace {

template <class Row>
void readRows(const Json::Value& object, std::vector<Row>& rows) {
    rows = json::get<std::vector<Row>>(object, "rankList");
}

/// Reads the rows of the four main rankings, which every reply knows. False for any other.
bool readMainRanking(const Json::Value& object, RankPage& page) {
    if (page.rankType == "union") {
        readRows(object, page.unionList);
    } else if (page.rankType == "user") {
        readRows(object, page.userList);
    } else if (page.rankType == "hero") {
        readRows(object, page.heroList);
    } else if (page.rankType == "city") {
        readRows(object, page.cityList);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void GetRankPageRespons::onDecode(const Json::Value& object) {
    if (rankType == "RankPvpKillUnion" || rankType == "unionPowers") {
        readRows(object, unionList);
    } else if (rankType == "RankSoldier" || rankType == "RankPvpKill") {
        readRows(object, userList);
    } else if (!readMainRanking(object, *this)) {
        readRows(object, heroList);
    }
}

void SearchRankRespons::onDecode(const Json::Value& object) {
    // Of the further rankings only those of heroes can be searched.
    if (!readMainRanking(object, *this)) readRows(object, heroList);
}

void GetMyRankRespons::onDecode(const Json::Value& object) {
    readMainRanking(object, *this);
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Rank
