// The alliance: its help with work, and its troops in the city.

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

void requireMembership(const Call& call) {
    require(call.player().user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
}

Json::Value loadUnionInfo(Call& call) {
    requireMembership(call);
    return object({{"unionPos", call.player().user.unionPos},
                   {"union", with(describeUnion(), {{"leader", "Isolde"}, {"creator", "Isolde"}, {"maxMember", 50}})}});
}

Json::Value askUnionHelp(Call& call) {
    return askForHelp(call.player(), call.number("helpType", 1, kResearchHelp), call.number("queueId"));
}

Json::Value allowTroops(Call& call) {
    const int allowed = call.number("allowTroops", 0, 1);
    call.city().allowsGuests = allowed == 1;
    return object({{"allowTroops", allowed}});
}

/// The alliances that the player's alliance counts as friends: none are made here yet.
Json::Value getMyUnionFriendRelation(Call&) {
    return object({{"friendList", Json::Value(Json::arrayValue)}});
}

}  // namespace

Replies repliesOfUnion() {
    return {
        {"loadUnionInfo", loadUnionInfo},
        {"askUnionHelp", askUnionHelp},
        {"allowTroops", allowTroops},
        {"getMyUnionFriendRelation", getMyUnionFriendRelation},
    };
}

}  // namespace sandbox
