// Friend: the player's friends and black list, and the search for other players by name.

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::player::Relation;

/// What a player whom the asker is no relation of says of himself.
constexpr int kStranger = -1;
// searchUser stops once its list is this long, so the rest of the realm's players go unread.
constexpr int kMostCandidates = 20;
constexpr int kLongestSearch = 20;

// Zeros turn into empty texts: a nobility of 0, no alliance, or an alliance id that findAlliance
// does not know. The relationId is the other player's uid for a relation and kStranger for anyone
// else.
Json::Value describe(Realm& realm, const Player& other, int relationId, int type) {
    const parts::alliance::Alliance* alliance = other.user.unionId ? findAlliance(realm, other.user.unionId) : nullptr;
    return object({{"relationId", relationId},
                   {"tname", other.user.name},
                   {"nobility", other.user.nobility ? std::to_string(other.user.nobility) : std::string()},
                   {"unionName", alliance ? alliance->name : std::string()},
                   {"unionTag", alliance ? alliance->tag : std::string()},
                   {"type", type},
                   {"face", other.user.face}});
}

// Returned by reference, so that additions and removals reach the player's own list and not a
// copy.
std::vector<Relation>& relationsOf(Call& call) {
    return call.player().parts.player.relations;
}

Json::Value getUserRelation(Call& call) {
    Json::Value list = array();
    for (const Relation& relation : relationsOf(call)) {
        // A relation whose player the realm no longer finds is left out of the reply but stays in
        // the list.
        if (const Player* other = call.realm.find(relation.uid)) {
            list.append(describe(call.realm, *other, relation.uid, relation.type));
        }
    }
    return object({{"realtionList", list}});
}

/// A new relation, or a changed kind for one who is a relation already.
Json::Value addUserRelation(Call& call) {
    const int type = call.number("friendType", 0, 1);
    Player* other = call.realm.findByName(call.text("tName"));
    require(other != nullptr, Code::NotFound, "No lord goes by that name.");
    require(other != &call.player(), Code::NotAllowed, "A lord is his own friend already.");
    auto& relations = relationsOf(call);
    // Looked up by uid, so a second request for the same lord changes the entry's type and adds no
    // duplicate.
    auto found = std::find_if(relations.begin(), relations.end(),
                              [other](const Relation& relation) { return relation.uid == other->user.uid; });
    if (found == relations.end()) {
        relations.push_back({.uid = other->user.uid, .name = other->user.name, .type = type});
        // push_back may move the vector's storage, which would leave the old iterator dangling; it
        // is taken anew before its use below.
        found = relations.end() - 1;
    }
    found->type = type;
    return object({{"friend", describe(call.realm, *other, found->uid, type)}});
}

Json::Value removeRelation(Call& call) {
    const int id = call.number("relationId");
    // The result is dropped: the call is here to check that the relation exists, as erase_if would
    // quietly remove nothing.
    getBy(relationsOf(call), &Relation::uid, id, "relation");
    std::erase_if(relationsOf(call), [id](const Relation& relation) { return relation.uid == id; });
    return object({{"relationId", id}});
}

/// Players whose name holds the word, with the relation the asker has to each.
Json::Value searchUser(Call& call) {
    const std::string word = call.name("searchName", kLongestSearch);
    const auto& relations = relationsOf(call);
    Json::Value list = array();
    for (const Player& other : call.realm.players) {
        if (list.size() >= kMostCandidates) break;
        // A plain substring match that minds the case. The asker himself and players without a
        // role are passed over.
        if (&other == &call.player() || !other.hasRole() || other.user.name.find(word) == std::string::npos) continue;
        const auto known = std::find_if(relations.begin(), relations.end(),
                                        [&other](const Relation& relation) { return relation.uid == other.user.uid; });
        // A stranger's type of 0 is also a valid relation type, so it is the relationId of -1 that
        // tells the two apart.
        list.append(known == relations.end() ? describe(call.realm, other, kStranger, 0)
                                             : describe(call.realm, other, known->uid, known->type));
    }
    return object({{"candidateList", list}});
}

}  // namespace

Replies repliesOfFriend() {
    return {
        {"getUserRelation", getUserRelation},
        {"addUserRelation", addUserRelation},
        {"removeRelation", removeRelation},
        {"searchUser", searchUser},
    };
}

}  // namespace sandbox
