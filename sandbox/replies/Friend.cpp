// Friend: the friends' list and the black list.

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

constexpr int kFriend = 0;
constexpr int kBlackList = 1;
constexpr int kLongestName = 30;

/// Puts another lord on one of the two lists; one who is on the other list moves.
Json::Value addUserRelation(Call& call) {
    const std::string name = call.name("tName", kLongestName);
    const int type = call.number("friendType", kFriend, kBlackList);
    Player& player = call.player();
    require(name != player.user.name, Code::NotAllowed, "That is you.");
    const std::optional<Member> other = findMemberByName(call.realm, name);
    require(other.has_value(), Code::NotFound, "There is no lord of that name.");
    auto& relations = player.parts.player.relations;
    auto* known = findBy(relations, &parts::player::Relation::uid, other->uid);
    require(!known || known->type != type, Code::NotAllowed,
            type == kFriend ? "That lord is your friend already." : "That lord is on your black list already.");
    if (known) {
        known->type = type;
    } else {
        relations.push_back({.uid = other->uid, .name = other->name, .type = type});
    }
    return object(
        {{"friend",
          object({{"relationId", other->uid}, {"tname", other->name}, {"face", other->face}, {"type", type}})}});
}

}  // namespace

Replies repliesOfFriend() {
    return {
        {"addUserRelation", addUserRelation},
    };
}

}  // namespace sandbox
