// The alliance: founding and joining one, its members and positions, its applications and invitations, its help with
// work, and its troops in the city.

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::alliance::Alliance;

constexpr int kPageSize = 10;
constexpr int kNameLength = 20;
constexpr int kTagLength = 3;
constexpr int kNewAllianceMembers = 50;
/// The alliances that the recommendation names, at most.
constexpr std::size_t kRecommended = 5;

void requireMembership(const Call& call) {
    require(call.player().user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
}

Alliance& ownAlliance(Call& call) {
    Alliance* alliance = findAlliance(call.realm, call.player().user.unionId);
    require(alliance, Code::NotAllowed, "You are not in an alliance.");
    return *alliance;
}

void requireRight(const Call& call, UnionRight right) {
    require(mayDo(call.player().user.unionPos, right), Code::NotAllowed, "Your position does not allow that.");
}

std::string nameOf(Realm& realm, int uid) {
    const std::optional<Member> member = findMember(realm, uid);
    return member ? member->name : "";
}

std::int64_t prestigeOf(Realm& realm, int unionId) {
    std::int64_t sum = 0;
    for (const Member& member : membersOf(realm, unionId)) sum += member.prestige;
    return sum;
}

/// By prestige, highest first.
int rankOf(Realm& realm, const Alliance& alliance) {
    const std::int64_t own = prestigeOf(realm, alliance.id);
    const auto& all = realm.parts.alliance.alliances;
    return 1 + static_cast<int>(std::count_if(
                   all.begin(), all.end(), [&](const Alliance& other) { return prestigeOf(realm, other.id) > own; }));
}

int count(const auto& items, auto matches) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), matches));
}

int applicationCount(Realm& realm, int unionId) {
    return count(realm.parts.alliance.applications, [&](const auto& each) { return each.unionId == unionId; });
}

/// What the alliance's own window and every list of alliances say alike.
Json::Value describeCommon(Realm& realm, const Alliance& alliance) {
    return object({{"id", alliance.id},
                   {"name", alliance.name},
                   {"tag", alliance.tag},
                   {"flag", alliance.flag},
                   {"intro", alliance.intro},
                   {"announcement", alliance.announcement},
                   {"language", alliance.language},
                   {"member", static_cast<int>(membersOf(realm, alliance.id).size())},
                   {"prestige", Json::Int64(prestigeOf(realm, alliance.id))},
                   {"rank", rankOf(realm, alliance)},
                   {"leastprestige", alliance.leastPrestige},
                   {"leastprestigesetting", alliance.prestigeLimitOn}});
}

/// A list names the leader by id and by name.
Json::Value describeListing(Realm& realm, const Alliance& alliance) {
    const std::string leader = nameOf(realm, alliance.leaderUid);
    return with(describeCommon(realm, alliance), {{"leader", alliance.leaderUid},
                                                  {"leaderName", leader},
                                                  {"creatorName", leader},
                                                  {"max_member", alliance.maxMember},
                                                  {"share_time", Json::Int64(alliance.shareTime)},
                                                  {"relationType", 1}});
}

Json::Value describeInfo(Realm& realm, const Alliance& alliance) {
    const std::string leader = nameOf(realm, alliance.leaderUid);
    return with(describeCommon(realm, alliance), {{"leader", leader},
                                                  {"creator", leader},
                                                  {"maxMember", alliance.maxMember},
                                                  {"applyCount", applicationCount(realm, alliance.id)},
                                                  {"freeAdd", alliance.freeJoin},
                                                  {"shareTime", Json::Int64(alliance.shareTime)}});
}

Json::Value describeMember(const Member& member) {
    return object({{"uid", member.uid},
                   {"name", member.name},
                   {"face", member.face},
                   {"prestige", member.prestige},
                   {"cityCount", member.cityCount},
                   {"union_id", member.unionId},
                   {"union_pos", member.unionPos},
                   {"lastupdate", Json::Int64(member.lastSeen)}});
}

/// A lord as the lists of applicants, invitations and found players tell him.
Json::Value describeLord(const Member& member, std::int64_t time, const std::string& inviter = {}) {
    return object({{"uid", member.uid},
                   {"name", member.name},
                   {"face", member.face},
                   {"prestige", member.prestige},
                   {"cityCount", member.cityCount},
                   {"rank", 0},
                   {"time", Json::Int64(time)},
                   {"inviter", inviter},
                   {"nobilityName", "Knight"}});
}

Json::Value memberList(Call& call) {
    return object({{"memberList", arrayOf(membersOf(call.realm, call.player().user.unionId), describeMember)}});
}

/// A page of `items`, as `describe` tells each, under `key`, with "page" and "pageCount".
template <class Items, class Describe>
Json::Value page(const Items& items, int number, const char* key, Describe describe) {
    const int pages = std::max(1, (static_cast<int>(items.size()) + kPageSize - 1) / kPageSize);
    const int shown = std::clamp(number, 0, pages - 1);
    Json::Value rows = array();
    const auto first = static_cast<std::size_t>(shown * kPageSize);
    for (std::size_t i = first; i < items.size() && i < first + kPageSize; ++i) {
        const Json::Value row = describe(items[i]);
        if (!row.isNull()) rows.append(row);
    }
    return object({{key, rows}, {"page", shown}, {"pageCount", pages}});
}

Json::Value applyPage(Call& call, int number) {
    std::vector<parts::alliance::Application> waiting;
    for (const auto& application : call.realm.parts.alliance.applications) {
        if (application.unionId == call.player().user.unionId) waiting.push_back(application);
    }
    return page(waiting, number, "applyList", [&](const parts::alliance::Application& application) {
        const std::optional<Member> member = findMember(call.realm, application.uid);
        return member ? describeLord(*member, application.time) : Json::Value();
    });
}

Json::Value inviteList(Call& call) {
    Json::Value rows = array();
    for (const auto& invitation : call.realm.parts.alliance.invitations) {
        if (invitation.unionId != call.player().user.unionId) continue;
        if (const std::optional<Member> member = findMember(call.realm, invitation.uid)) {
            rows.append(describeLord(*member, invitation.time, invitation.inviter));
        }
    }
    return object({{"inviteList", rows}});
}

bool nameTaken(Realm& realm, const std::string& name, std::string Alliance::*field) {
    const auto& all = realm.parts.alliance.alliances;
    return std::any_of(all.begin(), all.end(), [&](const Alliance& alliance) { return alliance.*field == name; });
}

// ---- Belonging

Json::Value loadUnionInfo(Call& call) {
    const Alliance& alliance = ownAlliance(call);
    return object({{"unionPos", call.player().user.unionPos}, {"union", describeInfo(call.realm, alliance)}});
}

Json::Value createUnion(Call& call) {
    Player& player = call.player();
    require(player.user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    const std::string name = call.name("unionName", kNameLength);
    const std::string tag = call.name("unionTag", kTagLength);
    require(!nameTaken(call.realm, name, &Alliance::name), Code::NameTaken, "That name is taken.");
    require(!nameTaken(call.realm, tag, &Alliance::tag), Code::NameTaken, "That tag is taken.");
    auto& all = call.realm.parts.alliance.alliances;
    const int id = 1 + (all.empty() ? 0 : std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                                              return a.id < b.id;
                                          })->id);
    all.push_back({.id = id,
                   .name = name,
                   .tag = tag,
                   .flag = call.number("unionFlag", 0),
                   .leaderUid = player.user.uid,
                   .language = call.text("language"),
                   .maxMember = kNewAllianceMembers});
    std::erase_if(call.realm.parts.alliance.applications,
                  [&](const auto& each) { return each.uid == player.user.uid; });
    std::erase_if(call.realm.parts.alliance.invitations, [&](const auto& each) { return each.uid == player.user.uid; });
    player.user.unionId = id;
    player.user.unionPos = kLeader;
    return object();
}

Json::Value leaveUnion(Call& call) {
    Player& player = call.player();
    requireMembership(call);
    require(player.user.unionPos != kLeader || membersOf(call.realm, player.user.unionId).size() == 1, Code::NotAllowed,
            "Hand the lead over before you leave.");
    if (player.user.unionPos == kLeader) {
        std::erase_if(call.realm.parts.alliance.alliances,
                      [&](const Alliance& alliance) { return alliance.id == player.user.unionId; });
    }
    player.user.unionId = 0;
    player.user.unionPos = kMember;
    player.parts.alliance.hasLeft = true;
    return object();
}

// ---- Finding one

Json::Value searchUnion(Call& call) {
    const std::string keyword = call.text("keyword");
    std::vector<const Alliance*> found;
    for (const Alliance& alliance : call.realm.parts.alliance.alliances) {
        if (alliance.name.find(keyword) != std::string::npos || alliance.tag.find(keyword) != std::string::npos) {
            found.push_back(&alliance);
        }
    }
    return page(found, call.number("page", 0), "unionList",
                [&](const Alliance* alliance) { return describeListing(call.realm, *alliance); });
}

Json::Value getRecommendUnionList(Call& call) {
    Json::Value rows = array();
    for (const Alliance& alliance : call.realm.parts.alliance.alliances) {
        if (rows.size() < kRecommended) rows.append(describeListing(call.realm, alliance));
    }
    return object({{"unionList", rows}});
}

Json::Value getUnionApplyInvite(Call& call) {
    const int uid = call.player().user.uid;
    Json::Value applys = array();
    Json::Value invites = array();
    for (const auto& application : call.realm.parts.alliance.applications) {
        const Alliance* alliance = findAlliance(call.realm, application.unionId);
        if (application.uid == uid && alliance) applys.append(describeListing(call.realm, *alliance));
    }
    for (const auto& invitation : call.realm.parts.alliance.invitations) {
        const Alliance* alliance = findAlliance(call.realm, invitation.unionId);
        if (invitation.uid == uid && alliance) invites.append(describeListing(call.realm, *alliance));
    }
    return object({{"applys", applys}, {"invites", invites}});
}

Json::Value applyJoin(Call& call) {
    const int unionId = call.number("unionId");
    require(!isFarAlliance(call.realm, unionId), Code::NotAllowed, "That alliance keeps the far provinces.");
    applyTo(call.realm, call.player(), unionId);
    return object();
}

/// Another alliance's card.
Json::Value loadUnionDetail(Call& call) {
    const std::optional<Json::Value> detail = describeAllianceDetail(call.realm, call.number("unionId"));
    require(detail.has_value(), Code::NotFound, "There is no such alliance.");
    return object({{"unionInfo", *detail}});
}

Json::Value cancelApply(Call& call) {
    const int uid = call.player().user.uid;
    const int unionId = call.number("unionId");
    const auto withdrawn = std::erase_if(call.realm.parts.alliance.applications,
                                         [&](const auto& each) { return each.uid == uid && each.unionId == unionId; });
    require(withdrawn > 0, Code::NotFound, "You have not applied there.");
    return object();
}

/// Takes the invitation away, and says whether there was one.
bool withdrawInvitation(Call& call, int unionId) {
    const int uid = call.player().user.uid;
    return std::erase_if(call.realm.parts.alliance.invitations,
                         [&](const auto& each) { return each.uid == uid && each.unionId == unionId; }) > 0;
}

Json::Value acceptInvite(Call& call) {
    const int unionId = call.number("unionId");
    require(call.player().user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    const Alliance* alliance = findAlliance(call.realm, unionId);
    require(alliance && withdrawInvitation(call, unionId), Code::NotFound, "There is no such invitation.");
    require(static_cast<int>(membersOf(call.realm, unionId).size()) < alliance->maxMember, Code::NotAllowed,
            "The alliance is full.");
    const int uid = call.player().user.uid;
    std::erase_if(call.realm.parts.alliance.applications, [&](const auto& each) { return each.uid == uid; });
    std::erase_if(call.realm.parts.alliance.invitations, [&](const auto& each) { return each.uid == uid; });
    call.player().user.unionId = unionId;
    call.player().user.unionPos = kMember;
    return object();
}

Json::Value rejectInvite(Call& call) {
    require(withdrawInvitation(call, call.number("unionId")), Code::NotFound, "There is no such invitation.");
    return object();
}

// ---- Applications and invitations

Json::Value getApplyList(Call& call) {
    requireRight(call, UnionRight::Applications);
    return applyPage(call, call.number("page", 0));
}

Json::Value acceptApply(Call& call) {
    accept(call.realm, call.player(), call.number("applyUId"));
    return applyPage(call, call.number("page", 0));
}

Json::Value rejectApply(Call& call) {
    requireRight(call, UnionRight::Applications);
    const int unionId = call.player().user.unionId;
    const int uid = call.number("applyUId");
    const auto rejected = std::erase_if(call.realm.parts.alliance.applications,
                                        [&](const auto& each) { return each.uid == uid && each.unionId == unionId; });
    require(rejected > 0, Code::NotFound, "There is no such application.");
    return applyPage(call, call.number("page", 0));
}

Json::Value getInviteList(Call& call) {
    requireRight(call, UnionRight::Invitations);
    return inviteList(call);
}

Json::Value inviteUser(Call& call) {
    const std::optional<Member> member = findMemberByName(call.realm, call.text("username"));
    require(member.has_value(), Code::NotFound, "There is no lord of that name.");
    require(invite(call.realm, call.player(), member->uid), Code::NotAllowed, "That lord is invited already.");
    return inviteList(call);
}

Json::Value cancelInvite(Call& call) {
    requireRight(call, UnionRight::Invitations);
    const int unionId = call.player().user.unionId;
    const int uid = call.number("targetUid");
    const auto cancelled = std::erase_if(call.realm.parts.alliance.invitations,
                                         [&](const auto& each) { return each.uid == uid && each.unionId == unionId; });
    require(cancelled > 0, Code::NotFound, "There is no such invitation.");
    return inviteList(call);
}

/// Lords without an alliance whose names hold the text.
Json::Value searchUser(Call& call) {
    requireRight(call, UnionRight::Invitations);
    const std::string wanted = call.text("searchName");
    Json::Value rows = array();
    const auto consider = [&](const Member& member) {
        if (member.unionId == 0 && member.name.find(wanted) != std::string::npos && rows.size() < kPageSize) {
            rows.append(describeLord(member, 0));
        }
    };
    for (const Player& player : call.realm.players) {
        if (player.hasRole()) consider(*findMember(call.realm, player.user.uid));
    }
    for (const auto& lord : call.realm.parts.alliance.lords) consider(*findMember(call.realm, lord.uid));
    return object({{"searchList", rows}});
}

Json::Value setLeastPresitige(Call& call) {
    requireRight(call, UnionRight::Settings);
    ownAlliance(call).leastPrestige = call.number("leastPresitige", 0);
    return object();
}

Json::Value changePresitigeSetting(Call& call) {
    requireRight(call, UnionRight::Settings);
    Alliance& alliance = ownAlliance(call);
    alliance.prestigeLimitOn = alliance.prestigeLimitOn ? 0 : 1;
    return object({{"presitigeSetting", alliance.prestigeLimitOn}});
}

Json::Value changeFreeAddSetting(Call& call) {
    requireRight(call, UnionRight::Settings);
    Alliance& alliance = ownAlliance(call);
    alliance.freeJoin = alliance.freeJoin ? 0 : 1;
    return object({{"freeAddSetting", alliance.freeJoin}});
}

// ---- Members and positions

Json::Value loadUnionMemberList(Call& call) {
    requireMembership(call);
    return memberList(call);
}

/// A member of the caller's alliance whom the caller outranks.
Member outranked(Call& call, const std::optional<Member>& member) {
    const User& user = call.player().user;
    require(member && member->unionId == user.unionId && member->uid != user.uid, Code::NotFound,
            "There is no such member.");
    require(ranksAbove(user.unionPos, member->unionPos), Code::NotAllowed, "Your position is not above theirs.");
    return *member;
}

Json::Value kickMember(Call& call) {
    requireMembership(call);
    const Member member = outranked(call, findMemberByName(call.realm, call.text("username")));
    require(member.unionPos == kMember, Code::NotAllowed, "Only plain members can be removed.");
    setMembership(call.realm, member.uid, 0, kMember);
    return memberList(call);
}

Json::Value setUnionProvicy(Call& call) {
    requireMembership(call);
    requireRight(call, UnionRight::Positions);
    const Member member = outranked(call, findMember(call.realm, call.number("targetUid")));
    const int position = call.number("position", kMember, kOfficer);
    require(position != kLeader && ranksAbove(call.player().user.unionPos, position), Code::NotAllowed,
            "Your position is not above that one.");
    setMembership(call.realm, member.uid, member.unionId, position);
    return object();
}

Json::Value changeLeader(Call& call) {
    Alliance& alliance = ownAlliance(call);
    Player& player = call.player();
    require(player.user.unionPos == kLeader, Code::NotAllowed, "Only the leader hands the lead over.");
    const std::optional<Member> member = findMemberByName(call.realm, call.text("username"));
    require(member && member->unionId == alliance.id && member->unionPos == kViceLeader, Code::NotAllowed,
            "The lead goes to a vice leader.");
    setMembership(call.realm, member->uid, alliance.id, kLeader);
    alliance.leaderUid = member->uid;
    setMembership(call.realm, player.user.uid, alliance.id, kViceLeader);
    return object();
}

Json::Value demissionUnion(Call& call) {
    requireMembership(call);
    Player& player = call.player();
    require(player.user.unionPos != kLeader && player.user.unionPos != kMember, Code::NotAllowed,
            "You hold no position to resign.");
    setMembership(call.realm, player.user.uid, player.user.unionId, kMember);
    return object();
}

// ---- Help and troops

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
        {"createUnion", createUnion},
        {"leaveUnion", leaveUnion},
        {"searchUnion", searchUnion},
        {"getRecommendUnionList", getRecommendUnionList},
        {"getUnionApplyInvite", getUnionApplyInvite},
        {"applyJoin", applyJoin},
        {"loadUnionDetail", loadUnionDetail},
        {"cancelApply", cancelApply},
        {"acceptInvite", acceptInvite},
        {"rejectInvite", rejectInvite},
        {"getApplyList", getApplyList},
        {"acceptApply", acceptApply},
        {"rejectApply", rejectApply},
        {"getInviteList", getInviteList},
        {"inviteUser", inviteUser},
        {"cancelInvite", cancelInvite},
        {"searchUser", searchUser},
        {"setLeastPresitige", setLeastPresitige},
        {"changePresitigeSetting", changePresitigeSetting},
        {"changeFreeAddSetting", changeFreeAddSetting},
        {"loadUnionMemberList", loadUnionMemberList},
        {"kickMember", kickMember},
        {"setUnionProvicy", setUnionProvicy},
        {"changeLeader", changeLeader},
        {"demissionUnion", demissionUnion},
        {"askUnionHelp", askUnionHelp},
        {"allowTroops", allowTroops},
        {"getMyUnionFriendRelation", getMyUnionFriendRelation},
    };
}

}  // namespace sandbox
