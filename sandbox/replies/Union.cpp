// The alliance: its help with work, and its troops in the city.

#include "sandbox/game/Queues.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

constexpr int kResearchHelp = 3;
constexpr int kSecondsUntilHelp = 4;

void requireMembership(const Call& call) {
    require(call.player().user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
}

Json::Value loadUnionInfo(Call& call) {
    requireMembership(call);
    return object({{"unionPos", call.player().user.unionPos},
                   {"union", with(describeUnion(), {{"leader", "Isolde"}, {"creator", "Isolde"}, {"maxMember", 50}})}});
}

Json::Value askUnionHelp(Call& call) {
    requireMembership(call);
    const int type = call.number("helpType", 1, kResearchHelp);
    const int id = call.number("queueId");
    Work& work = type == kResearchHelp ? orderOf(call.city(), QueueKind::Research, id).work
                                       : getBy(call.city().buildings, &Building::id, id, "building").work;
    require(work.end != 0, Code::NotAllowed, "That work has already ended.");
    require(work.helpId == 0, Code::NotAllowed, "You have already asked for help.");
    work.helpId = call.player().nextId();
    work.helpTime = call.now + kSecondsUntilHelp;
    return object({{"helpId", work.helpId}, {"helpType", type}, {"queueId", id}});
}

Json::Value allowTroops(Call& call) {
    const int allowed = call.number("allowTroops", 0, 1);
    call.city().allowsGuests = allowed == 1;
    return object({{"allowTroops", allowed}});
}

}  // namespace

Replies repliesOfUnion() {
    return {
        {"loadUnionInfo", loadUnionInfo},
        {"askUnionHelp", askUnionHelp},
        {"allowTroops", allowTroops},
    };
}

}  // namespace sandbox
