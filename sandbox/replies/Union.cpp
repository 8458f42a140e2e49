// The alliance: founding and joining one, its members and positions, its applications and invitations, its help with
// work, its gifts, relations, chronicle and shop, and its troops in the city.

#include <algorithm>
#include <cctype>

#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Ranks.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Amounts.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

using parts::alliance::Alliance;

// Rows on one page of the lists that page() cuts; searchUser uses it too, as the most lords that
// it names.
constexpr int kPageSize = 10;
constexpr int kNameLength = 20;
constexpr int kTagLength = 3;
constexpr int kFlagPrice = 1000;
/// The largest flag id that the tables can draw: style 5, colours 19, icon 41, icon colour 19.
constexpr int kLargestFlag = 519'194'119;
/// The alliances that the recommendation names, at most.
constexpr std::size_t kRecommended = 5;

// A unionId of 0 means no alliance. This looks at the number alone; handlers that need the
// alliance's record use ownAlliance, which also refuses when no alliance of that id is found.
void requireMembership(const Call& call) {
    require(call.player().user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
}

// The alliance itself and not a copy: what a handler writes through the reference changes the
// realm at once.
Alliance& ownAlliance(Call& call) {
    Alliance* alliance = findAlliance(call.realm, call.player().user.unionId);
    require(alliance, Code::NotAllowed, "You are not in an alliance.");
    return *alliance;
}

// Asks about the position only and not about the alliance, so handlers that work on the alliance's
// record call ownAlliance besides.
void requireRight(const Call& call, UnionRight right) {
    require(mayDo(call.player().user.unionPos, right), Code::NotAllowed, "Your position does not allow that.");
}

// Gives an empty name when no lord of that uid is found, so a list can still be told without its
// leader's name.
std::string nameOf(Realm& realm, int uid) {
    const std::optional<Member> member = findMember(realm, uid);
    return member ? member->name : "";
}

// Added up from the members on each call and stored nowhere, so it follows every member who joins,
// leaves or grows. The sum is 64 bits wide because many members' prestige goes into it.
std::int64_t prestigeOf(Realm& realm, int unionId) {
    std::int64_t sum = 0;
    for (const Member& member : membersOf(realm, unionId)) sum += member.prestige;
    return sum;
}

int count(const auto& items, auto matches) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), matches));
}

int applicationCount(Realm& realm, int unionId) {
    return count(realm.parts.alliance.applications, [&](const auto& each) { return each.unionId == unionId; });
}

// The numbers run from the closest tie to the loosest: 0 friendly, 1 neutral, 2 hostile.
// addUnionRelation compares them by size to tell whether the other side must consent, so their
// order must be kept.
constexpr int kFriendly = 0;
constexpr int kNeutral = 1;
// Stands for a pair without a record. setRelation stores no neutral pairs, so this is what
// relationOf gives for alliances that stand neutral; addUnionRelation turns it back into kNeutral.
constexpr int kNoRelation = -1;
constexpr int kRelationCountPush = 2052;

// A relation holds both ways but is stored once, in whichever order it was made, so both orders
// are tried. The pointer leads into the realm's list and holds until that list changes.
parts::alliance::Relation* relationBetween(Realm& realm, int a, int b) {
    for (auto& relation : realm.parts.alliance.relations) {
        if ((relation.first == a && relation.second == b) || (relation.first == b && relation.second == a))
            return &relation;
    }
    return nullptr;
}

int relationOf(Realm& realm, int a, int b) {
    const auto* relation = relationBetween(realm, a, b);
    return relation ? relation->relation : kNoRelation;
}

/// What the alliance's own window and every list of alliances say alike.
Json::Value describeCommon(Realm& realm, const Alliance& alliance) {
    // The member count, the prestige and the rank are worked out anew on each call, so a list of
    // alliances walks the members of every alliance that it names.
    return object({{"id", alliance.id},
                   {"name", alliance.name},
                   {"tag", alliance.tag},
                   {"flag", alliance.flag},
                   {"intro", alliance.intro},
                   {"announcement", alliance.announcement},
                   {"language", alliance.language},
                   {"member", static_cast<int>(membersOf(realm, alliance.id).size())},
                   {"prestige", Json::Int64(prestigeOf(realm, alliance.id))},
                   {"rank", allianceRank(realm, alliance.id)},
                   {"leastprestige", alliance.leastPrestige},
                   {"leastprestigesetting", alliance.prestigeLimitOn}});
}

/// A list names the leader by id and by name.
Json::Value describeListing(Realm& realm, const Alliance& alliance) {
    // Here "leader" is a uid, with the name beside it in "leaderName"; describeInfo puts the name
    // itself under "leader". Some keys differ as well: "max_member" and "share_time" here,
    // "maxMember" and "shareTime" there. The two bodies cannot stand in for each other.
    const std::string leader = nameOf(realm, alliance.leaderUid);
    return with(describeCommon(realm, alliance), {{"leader", alliance.leaderUid},
                                                  {"leaderName", leader},
                                                  {"creatorName", leader},
                                                  {"max_member", alliance.maxMember},
                                                  {"share_time", Json::Int64(alliance.shareTime)},
                                                  {"relationType", 1}});
}

// The player's own alliance for its window. It adds what an outsider's listing leaves out: how
// many applications wait and whether lords may join freely.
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
Json::Value describeLord(Realm& realm, const Member& member, std::int64_t time, const std::string& inviter = {}) {
    // The time is that of the application or the invitation; searchUser, which has neither, passes
    // 0. The inviter stays empty except in the list of invitations.
    return object({{"uid", member.uid},
                   {"name", member.name},
                   {"face", member.face},
                   {"prestige", member.prestige},
                   {"cityCount", member.cityCount},
                   {"rank", lordRank(realm, member.uid)},
                   {"time", Json::Int64(time)},
                   {"inviter", inviter},
                   {"nobilityName", "Knight"}});
}

// Lists by the caller's unionId without checking it, so loadUnionMemberList and kickMember call
// requireMembership first.
Json::Value memberList(Call& call) {
    return object({{"memberList", arrayOf(membersOf(call.realm, call.player().user.unionId), describeMember)}});
}

/// A page of `items`, as `describe` tells each, under `key`, with "page" and "pageCount".
template <class Items, class Describe>
Json::Value page(const Items& items, int number, const char* key, Describe describe) {
    // Rounded up, and at least one page: 21 items give (21 + 9) / 10 = 3 pages, and no items still
    // give 1.
    const int pages = std::max(1, (static_cast<int>(items.size()) + kPageSize - 1) / kPageSize);
    // A number outside the pages is drawn to the nearest one, and "page" tells which was shown.
    // With 21 items, asking for page 7 shows page 2, which starts at item 20. A client whose last
    // page has just emptied thus gets the one before it.
    const int shown = std::clamp(number, 0, pages - 1);
    Json::Value rows = array();
    const auto first = static_cast<std::size_t>(shown * kPageSize);
    for (std::size_t i = first; i < items.size() && i < first + kPageSize; ++i) {
        const Json::Value row = describe(items[i]);
        // A null row is dropped after the page has been cut, so a page can hold fewer than ten
        // rows while "pageCount" still counts the dropped one.
        if (!row.isNull()) rows.append(row);
    }
    return object({{key, rows}, {"page", shown}, {"pageCount", pages}});
}

// The applications to the caller's alliance, copied out first so that page() counts only these.
// acceptApply and rejectApply answer with it too, so the client sees the list without the one just
// dealt with.
Json::Value applyPage(Call& call, int number) {
    std::vector<parts::alliance::Application> waiting;
    for (const auto& application : call.realm.parts.alliance.applications) {
        if (application.unionId == call.player().user.unionId) waiting.push_back(application);
    }
    return page(waiting, number, "applyList", [&](const parts::alliance::Application& application) {
        // An applicant who can no longer be found becomes a null row, which page() leaves out.
        const std::optional<Member> member = findMember(call.realm, application.uid);
        return member ? describeLord(call.realm, *member, application.time) : Json::Value();
    });
}

// The whole list at once, without pages. An invitation whose lord is not found is passed over.
Json::Value inviteList(Call& call) {
    Json::Value rows = array();
    for (const auto& invitation : call.realm.parts.alliance.invitations) {
        if (invitation.unionId != call.player().user.unionId) continue;
        if (const std::optional<Member> member = findMember(call.realm, invitation.uid)) {
            rows.append(describeLord(call.realm, *member, invitation.time, invitation.inviter));
        }
    }
    return object({{"inviteList", rows}});
}

// ---- Belonging

int closedGifts(const Player& player, Time now, std::int64_t* firstExpiry = nullptr) {
    int closed = 0;
    for (const auto& gift : player.parts.alliance.gifts) {
        // A gift whose expireTime equals `now` has expired already, the same border that open()
        // and deletable() draw.
        if (gift.opened || gift.expireTime <= now) continue;
        ++closed;
        // The caller has to pass in a 0, which stands for no expiry found yet. With closed gifts
        // ending at 500 and 300 and `now` at 100, the count is 2 and the first expiry 300; with no
        // closed gift it stays 0.
        if (firstExpiry && (*firstExpiry == 0 || gift.expireTime < *firstExpiry)) *firstExpiry = gift.expireTime;
    }
    return closed;
}

// The pointer to member picks the side: `to` counts the proposals that wait for this alliance's
// answer, `from` those that it has made itself.
int relationRequestsOf(Realm& realm, int unionId, int parts::alliance::RelationRequest::*side) {
    return count(realm.parts.alliance.relationRequests, [&](const auto& each) { return each.*side == unionId; });
}

// Gathers the window of the player's alliance. The counts are taken from the gifts, help calls and
// proposals as they stand now, so nothing has to keep them up to date elsewhere.
Json::Value loadUnionInfo(Call& call) {
    const Alliance& alliance = ownAlliance(call);
    std::int64_t firstExpiry = 0;
    const int gifts = closedGifts(call.player(), call.now, &firstExpiry);
    int othersCalls = 0;
    for (const Json::Value& each : describeHelpCalls(call.realm, call.player())) {
        // The list holds the player's own calls for help as well, and those are no work for him,
        // so they are not counted.
        if (each["uid"].asInt() != call.player().user.uid) ++othersCalls;
    }
    using parts::alliance::RelationRequest;
    return object({{"unionPos", call.player().user.unionPos},
                   {"union", describeInfo(call.realm, alliance)},
                   {"giftCount", gifts},
                   {"minGiftTime", Json::Int64(firstExpiry)},
                   {"helpQueueCount", othersCalls},
                   // The proposals that wait on this alliance's answer, as the count that the server pushes;
                   // then the alliance's own, which wait on others.
                   {"relationApplyListCount", relationRequestsOf(call.realm, alliance.id, &RelationRequest::to)},
                   {"relationQueueListCount", relationRequestsOf(call.realm, alliance.id, &RelationRequest::from)}});
}

Json::Value createUnion(Call& call) {
    // Braces evaluate from left to right, so a bad name is refused before the tag is read, and any
    // refusal comes before foundAlliance begins.
    foundAlliance(call.realm, call.player(),
                  {.name = call.name("unionName", kNameLength),
                   .tag = call.name("unionTag", kTagLength),
                   .flag = call.number("unionFlag", 0),
                   .language = call.text("language")});
    return object();
}

Json::Value leaveUnion(Call& call) {
    leaveAlliance(call.realm, call.player());
    return object();
}

// ---- Finding one

/// Whether `text` holds `keyword`, whatever the case of the letters.
bool holdsKeyword(const std::string& text, const std::string& keyword) {
    // Takes its text by value and changes the copy, so the alliance's name and tag keep their
    // letters.
    const auto lower = [](std::string letters) {
        // The letters go in as unsigned char because tolower is undefined for negative values,
        // which a plain char can hold for bytes beyond ASCII.
        std::transform(letters.begin(), letters.end(), letters.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return letters;
    };
    return lower(text).find(lower(keyword)) != std::string::npos;
}

// Finds alliances by name or tag. Pointers are gathered instead of copies; they hold because
// nothing here adds or removes an alliance, and only the ten on the page shown are described in
// full.
Json::Value searchUnion(Call& call) {
    const std::string keyword = call.text("keyword");
    std::vector<const Alliance*> found;
    for (const Alliance& alliance : call.realm.parts.alliance.alliances) {
        if (holdsKeyword(alliance.name, keyword) || holdsKeyword(alliance.tag, keyword)) {
            found.push_back(&alliance);
        }
    }
    const int mine = call.player().user.unionId;
    return page(found, call.number("page", 0), "unionList", [&](const Alliance* alliance) {
        // describeListing writes a fixed relationType, so the true one is set over it here. A
        // player without an alliance gets kNoRelation without a search, as there is no pair to
        // look up.
        return with(describeListing(call.realm, *alliance),
                    {{"relationType", mine == 0 ? kNoRelation : relationOf(call.realm, mine, alliance->id)}});
    });
}

Json::Value getRecommendUnionList(Call& call) {
    Json::Value rows = array();
    for (const Alliance& alliance : call.realm.parts.alliance.alliances) {
        // Takes the first five in the order in which the realm keeps them, with no regard to rank,
        // size or whether they have room.
        if (rows.size() < kRecommended) rows.append(describeListing(call.realm, alliance));
    }
    return object({{"unionList", rows}});
}

// Where the player has applied and who has invited him, as two lists. Entries whose alliance no
// longer exists are passed over, since describeListing needs the alliance itself.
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
    // Asked before applyTo, so that a refused application leaves no trace.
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
    // The number of erased entries tells whether there was an application at all. Both the uid and
    // the alliance must match, so the player's applications elsewhere stay.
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
    acceptInvitation(call.realm, call.player(), call.number("unionId"));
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
    // The page below is built after this, so it shows what accept has left of the applications.
    accept(call.realm, call.player(), call.number("applyUId"));
    return applyPage(call, call.number("page", 0));
}

// Both the applicant and the caller's alliance must match: the same lord's applications to other
// alliances stay, and an officer cannot strike out an entry that was meant for another alliance.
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
    // A false answer from invite means that the invitation stands already; it is told as an error
    // so that the client does not show it as newly sent.
    require(invite(call.realm, call.player(), member->uid), Code::NotAllowed, "That lord is invited already.");
    return inviteList(call);
}

// The counterpart of rejectInvite: there the invited lord declines, here the alliance takes its
// invitation back. The match on unionId keeps what other alliances have sent to the same lord.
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
        // The letters' case matters here, unlike in searchUnion. The limit on the rows stands in
        // the test itself, so lords after the tenth match are walked past without being described.
        if (member.unionId == 0 && member.name.find(wanted) != std::string::npos && rows.size() < kPageSize) {
            rows.append(describeLord(call.realm, member, 0));
        }
    };
    for (const Player& player : call.realm.players) {
        // The optional is used without a look, which holds only for a lord whom findMember finds.
        // Players who have no role yet are therefore left out first.
        if (player.hasRole()) consider(*findMember(call.realm, player.user.uid));
    }
    // The realm's alliance part keeps lords of its own besides the players. They come second, so
    // players fill the ten rows first.
    for (const auto& lord : call.realm.parts.alliance.lords) consider(*findMember(call.realm, lord.uid));
    return object({{"searchList", rows}});
}

// Stores the threshold alone. Whether it counts is a setting of its own, prestigeLimitOn, which
// changePresitigeSetting switches.
Json::Value setLeastPresitige(Call& call) {
    requireRight(call, UnionRight::Settings);
    ownAlliance(call).leastPrestige = call.number("leastPresitige", 0);
    return object();
}

// A switch and not a setter: the request names no wanted value, so sending it twice brings the old
// one back. The reply tells the value that now holds.
Json::Value changePresitigeSetting(Call& call) {
    requireRight(call, UnionRight::Settings);
    Alliance& alliance = ownAlliance(call);
    alliance.prestigeLimitOn = alliance.prestigeLimitOn ? 0 : 1;
    return object({{"presitigeSetting", alliance.prestigeLimitOn}});
}

// Works as a switch too, with 1 for free joining and 0 for joining by application.
Json::Value changeFreeAddSetting(Call& call) {
    requireRight(call, UnionRight::Settings);
    Alliance& alliance = ownAlliance(call);
    alliance.freeJoin = alliance.freeJoin ? 0 : 1;
    return object({{"freeAddSetting", alliance.freeJoin}});
}

Json::Value modifyFlag(Call& call) {
    requireRight(call, UnionRight::Appearance);
    Alliance& alliance = ownAlliance(call);
    // Read and checked before the money is spent, so a flag out of range costs nothing. The
    // alliance's flag changes after the payment, so a player who cannot pay leaves it as it was.
    const int flag = call.number("unionFlag", 0, kLargestFlag);
    spendMoney(call.player(), kFlagPrice);
    alliance.flag = flag;
    return object({{"userMoney", call.player().user.money}, {"unionId", alliance.id}, {"unionFlag", flag}});
}

/// Both texts come each time; the one the player did not edit comes back as it was.
Json::Value modifyIntro(Call& call) {
    requireRight(call, UnionRight::Appearance);
    Alliance& alliance = ownAlliance(call);
    alliance.intro = call.text("intro");
    alliance.announcement = call.text("announce");
    return object();
}

// ---- Members and positions

Json::Value loadUnionMemberList(Call& call) {
    requireMembership(call);
    return memberList(call);
}

/// A member of the caller's alliance whom the caller outranks.
Member outranked(Call& call, const std::optional<Member>& member) {
    // The caller himself, an unknown name and a lord of another alliance all get the same answer.
    // `member` is tested first because the rest of the condition reads through it.
    const User& user = call.player().user;
    require(member && member->unionId == user.unionId && member->uid != user.uid, Code::NotFound,
            "There is no such member.");
    require(ranksAbove(user.unionPos, member->unionPos), Code::NotAllowed, "Your position is not above theirs.");
    // A copy of how the member stood before the change. kickMember still needs the old unionId
    // from it after the membership is gone, and setUnionProvicy the old position.
    return *member;
}

Json::Value kickMember(Call& call) {
    requireMembership(call);
    const Member member = outranked(call, findMemberByName(call.realm, call.text("username")));
    // An officer has to be brought down to plain member with setUnionProvicy before he can be
    // removed.
    require(member.unionPos == kMember, Code::NotAllowed, "Only plain members can be removed.");
    setMembership(call.realm, member.uid, 0, kMember);
    // Uses the unionId of the copy, since setMembership has just set the lord's own to 0.
    writeChronicle(call.realm, member.unionId, kMemberLine, member.name + " was removed from the alliance.", call.now);
    return memberList(call);
}

// Gives a member a new position. The caller must stand above the position that the member holds,
// which outranked checks, and also above the one that he is to get; otherwise an officer could
// raise someone to his own height.
Json::Value setUnionProvicy(Call& call) {
    requireMembership(call);
    requireRight(call, UnionRight::Positions);
    const Member member = outranked(call, findMember(call.realm, call.number("targetUid")));
    const int position = call.number("position", kMember, kOfficer);
    // The lead is ruled out by name, as it passes through changeLeader alone, which also moves
    // leaderUid and steps the old leader down.
    require(position != kLeader && ranksAbove(call.player().user.unionPos, position), Code::NotAllowed,
            "Your position is not above that one.");
    setMembership(call.realm, member.uid, member.unionId, position);
    // Giving a member the position that he holds already succeeds but writes no line in the
    // chronicle.
    if (position != member.unionPos)
        writeChronicle(call.realm, member.unionId, kMemberLine, promotionLine(member.name, position), call.now);
    return object();
}

// Hands the lead to a vice leader, and the old leader becomes vice leader in turn. Someone lower
// must first be raised with setUnionProvicy.
Json::Value changeLeader(Call& call) {
    Alliance& alliance = ownAlliance(call);
    Player& player = call.player();
    require(player.user.unionPos == kLeader, Code::NotAllowed, "Only the leader hands the lead over.");
    const std::optional<Member> member = findMemberByName(call.realm, call.text("username"));
    require(member && member->unionId == alliance.id && member->unionPos == kViceLeader, Code::NotAllowed,
            "The lead goes to a vice leader.");
    setMembership(call.realm, member->uid, alliance.id, kLeader);
    // Who leads is written in two places, the member's position and the alliance's leaderUid. Both
    // have to change together, or the lists would name one leader while the rights lay with
    // another.
    alliance.leaderUid = member->uid;
    setMembership(call.realm, player.user.uid, alliance.id, kViceLeader);
    writeChronicle(call.realm, alliance.id, kMemberLine, promotionLine(member->name, kLeader), call.now);
    return object();
}

Json::Value demissionUnion(Call& call) {
    requireMembership(call);
    Player& player = call.player();
    // The leader cannot resign this way, as the alliance would be left without one; he hands the
    // lead over first and can then resign as vice leader.
    require(player.user.unionPos != kLeader && player.user.unionPos != kMember, Code::NotAllowed,
            "You hold no position to resign.");
    setMembership(call.realm, player.user.uid, player.user.unionId, kMember);
    writeChronicle(call.realm, player.user.unionId, kMemberLine, player.user.name + " resigned from his position.",
                   call.now);
    return object();
}

// ---- Help

Json::Value helpBody(Call& call) {
    Player& player = call.player();
    return object({{"helpList", describeHelpCalls(call.realm, player)},
                   {"maxScore", kDailyHelpScore},
                   {"myTotalScore", player.parts.alliance.helpScore},
                   {"myTodayScore", todayScore(player)}});
}

Json::Value getUnionHelpList(Call& call) {
    requireMembership(call);
    return helpBody(call);
}

// Answers several calls at once and tells the score earned. The list in the reply is described
// after the answers, so it shows what is still open.
Json::Value doUnionAllHelp(Call& call) {
    requireMembership(call);
    const int earned = answerCalls(call.realm, call.player(), call.numbers("helpIds"));
    return object({{"addScore", earned}, {"helpList", describeHelpCalls(call.realm, call.player())}});
}

Json::Value doUnionHelp(Call& call) {
    requireMembership(call);
    // A single call goes the same way as many, as a list of one, so both are scored by the same
    // rules. The earned score is not told here.
    answerCalls(call.realm, call.player(), {call.number("helpId")});
    return object();
}

// ---- Gifts

constexpr int kGiftExpPerKind = 20;
// The experience for the next level is this times the present level: level 1 needs 100, level 2
// needs 200.
constexpr int kGiftExpPerLevel = 100;

using parts::alliance::Gift;

// "currentLeftExp" is what has been gathered since the last level, not the sum of all gifts,
// because open() takes off the price of each level gained. It therefore stays below "upgradeExp"
// after a gift is opened.
Json::Value giftLevel(const Alliance& alliance) {
    return object({{"currentLevel", alliance.giftLevel},
                   {"upgradeExp", alliance.giftLevel * kGiftExpPerLevel},
                   {"currentLeftExp", alliance.giftExp}});
}

Json::Value describeGift(const Gift& gift) {
    Json::Value body =
        object({{"id", gift.id}, {"giftType", gift.giftType}, {"expireTime", Json::Int64(gift.expireTime)}});
    // What is inside is told for opened gifts only; a closed one shows just its id, type and
    // expiry. A gid of 0 means that the box held a resource instead of goods.
    if (gift.opened && gift.gid != 0) {
        body["goods"] = object({{"gid", gift.gid}, {"count", gift.goodsCount}, {"name", goodsKind(gift.gid).name}});
    } else if (gift.opened) {
        body["res"] = object({{"type", gift.resType}, {"count", gift.resCount}});
    }
    return body;
}

// Searches the caller's own gifts, so an id from another player's gifts is not found.
Gift& giftOf(Call& call, int id) {
    return getBy(call.player().parts.alliance.gifts, &Gift::id, id, "gift");
}

/// What the box holds goes to the player, and its experience to the alliance's gift level.
Json::Value open(Call& call, Alliance& alliance, Gift& gift) {
    // Guards against opening a box twice or after its time. openAllUnionGift makes the same test
    // beforehand, because a refusal here would end its whole request.
    require(!gift.opened && gift.expireTime > call.now, Code::NotAllowed, "That gift can no longer be opened.");
    // Has to come first: the lines below read from the gift what it holds.
    fillGift(gift);
    Player& player = call.player();
    if (gift.gid != 0) {
        player.goods[gift.gid] += gift.goodsCount;
    } else if (gift.resType >= 0 && gift.resType < static_cast<int>(kResources.size())) {
        // resType is an index into kResources, whose entry points to the matching field of the
        // city's stock. The test above keeps a number outside the table from being used as an
        // index.
        player.city.stock.*kResources[static_cast<std::size_t>(gift.resType)].amount += gift.resCount;
    }
    alliance.giftExp += kGiftExpPerKind * gift.giftType;
    // At level 1 with 90 gathered, a gift of type 3 adds 60 and makes 150: 100 are taken off, the
    // level becomes 2, and the 50 left fall short of the 200 that it needs. The loop lets one gift
    // carry the alliance over several levels.
    while (alliance.giftExp >= alliance.giftLevel * kGiftExpPerLevel) {
        alliance.giftExp -= alliance.giftLevel * kGiftExpPerLevel;
        ++alliance.giftLevel;
    }
    return describeGift(gift);
}

/// Closed boxes first, the soonest to expire first; then the others, newest first.
void sortGifts(std::vector<Gift>& gifts, Time now) {
    // Sorts the player's stored gifts themselves, so the order outlasts the request and the
    // following pages can be cut by index. Closed gifts with the same expiry keep their order, as
    // the sort is stable.
    std::stable_sort(gifts.begin(), gifts.end(), [now](const Gift& a, const Gift& b) {
        const bool aClosed = !a.opened && a.expireTime > now;
        const bool bClosed = !b.opened && b.expireTime > now;
        if (aClosed != bClosed) return aClosed;
        return aClosed ? a.expireTime < b.expireTime : a.id > b.id;
    });
}

Json::Value getUnionGiftList(Call& call) {
    Alliance& alliance = ownAlliance(call);
    auto& gifts = call.player().parts.alliance.gifts;
    // Sorted when the client asks for it and not on each page: a new order between two pages would
    // move gifts across their border, and some would show twice or not at all.
    if (call.number("isNeedSort", 0, 1) == 1) sortGifts(gifts, call.now);
    const int first = call.number("startIndex", 0);
    // Both indexes belong to the range. With 12 gifts, 0 to 9 gives ten rows and a lastItemIndex
    // of 9; the next request, 10 to 19, is cut at 11 and answers -1, for nothing more. Without
    // gifts `last` is -1 and the loop does not run.
    const int last = std::min(call.number("endIndex", first), static_cast<int>(gifts.size()) - 1);
    Json::Value rows = array();
    for (int i = first; i <= last; ++i) rows.append(describeGift(gifts[static_cast<std::size_t>(i)]));
    const bool more = last + 1 < static_cast<int>(gifts.size());
    return with(giftLevel(alliance), {{"giftList", rows}, {"lastItemIndex", more ? last : -1}});
}

Json::Value openUnionGift(Call& call) {
    Alliance& alliance = ownAlliance(call);
    // A statement of its own, so that the level in the reply already includes this gift's
    // experience.
    const Json::Value opened = open(call, alliance, giftOf(call, call.number("giftId")));
    return with(giftLevel(alliance), {{"openedGift", opened}});
}

Json::Value openAllUnionGift(Call& call) {
    Alliance& alliance = ownAlliance(call);
    Json::Value opened = array();
    for (const int id : call.numbers("giftIds")) {
        Gift* gift = findBy(call.player().parts.alliance.gifts, &Gift::id, id);
        // Unknown, opened and expired ids are passed over without an error, so one stale id does
        // not keep the others from being opened.
        if (gift && !gift->opened && gift->expireTime > call.now) opened.append(open(call, alliance, *gift));
    }
    return with(giftLevel(alliance), {{"openedGiftList", opened}});
}

// The exact opposite of what open() demands: a gift can at any moment be either opened or deleted,
// and never both.
bool deletable(const Gift& gift, Time now) {
    return gift.opened || gift.expireTime <= now;
}

Json::Value deleteUnionExpireGift(Call& call) {
    requireMembership(call);
    const int id = call.number("giftId");
    // An unknown id already ends in giftOf; a closed gift that still has time is refused, so its
    // contents are not lost by mistake.
    require(deletable(giftOf(call, id), call.now), Code::NotAllowed, "Open the gift first.");
    std::erase_if(call.player().parts.alliance.gifts, [id](const Gift& gift) { return gift.id == id; });
    return object({{"giftId", id}});
}

/// Every gift that is opened or expired goes, also those of pages that the client has not yet shown: otherwise they
/// would come back as it asks its first page again.
Json::Value deleteAllUnionExpireGift(Call& call) {
    requireMembership(call);
    std::erase_if(call.player().parts.alliance.gifts, [&](const Gift& gift) { return deletable(gift, call.now); });
    return object();
}

// ---- The chronicle and the reports, newest first

template <class Line>
std::vector<const Line*> newestOf(const std::vector<Line>& lines, int unionId) {
    std::vector<const Line*> own;
    // New lines are added at the end, as logShop does, so walking backwards gives the newest first
    // without sorting. The pointers lead into the realm's list and hold until a line is added to
    // it.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->unionId == unionId) own.push_back(&*it);
    }
    return own;
}

Json::Value getUnionEvent(Call& call) {
    requireMembership(call);
    using parts::alliance::Chronicle;
    // The page is cut after the alliance's own lines are picked out, so "pageCount" counts those
    // and not the realm's whole chronicle.
    return page(newestOf(call.realm.parts.alliance.chronicle, call.player().user.unionId), call.number("page", 0),
                "eventList", [](const Chronicle* line) {
                    return object({{"id", line->id},
                                   {"unionid", line->unionId},
                                   {"type", line->type},
                                   {"content", line->content},
                                   {"evttime", Json::Int64(line->time)}});
                });
}

Json::Value getUnionReport(Call& call) {
    requireMembership(call);
    using parts::alliance::BattleLine;
    return page(newestOf(call.realm.parts.alliance.battles, call.player().user.unionId), call.number("page", 0),
                "reportList", [](const BattleLine* line) {
                    // The row starts from the line's full JSON; contentId repeats its id, the
                    // number that getUnionReportDetail asks for.
                    Json::Value row = with(toJson(*line), {{"contentId", line->id}, {"description", ""}});
                    // "fought" is part of the stored line but is kept out of the list.
                    row.removeMember("fought");
                    return row;
                });
}

/// One of the alliance's reports, as the report window opens it; its body follows with the report's HTML.
Json::Value getUnionReportDetail(Call& call) {
    requireMembership(call);
    // The search is given the player as well as the id, and a null answer means that there is no
    // report to show him.
    const parts::alliance::BattleLine* line = allianceReportOf(call.realm, call.player(), call.number("id"));
    require(line, Code::NotFound, "There is no such report.");
    return object({{"report", object({{"id", line->id},
                                      {"unionid", line->unionId},
                                      {"type", line->type},
                                      {"enemy", line->enemy},
                                      {"happencid", line->happencid},
                                      {"happencity", line->happencity},
                                      {"origincid", line->origincid},
                                      {"origincity", line->origincity},
                                      {"time", Json::Int64(line->time)},
                                      {"description", ""},
                                      {"content", allianceReportHtml(*line, false)}})}});
}

// ---- The shop

constexpr int kMaxReserve = 5;

using parts::alliance::ShopShelf;

// The alliance's shelf for one kind of goods, made empty on first use, so even a handler that only
// reads can add one. The reference holds until another shelf is added, since that may move them
// all: take it, use it, and do not keep it across a second call.
ShopShelf& shelfOf(Call& call, int gid) {
    const int unionId = call.player().user.unionId;
    const auto items = shopItems();
    // Asked before a shelf is looked for or made, so no shelf arises for goods outside shopItems.
    require(std::any_of(items.begin(), items.end(), [gid](const ShopItem& item) { return item.gid == gid; }),
            Code::NotFound, "The shop does not sell that.");
    auto& shelves = call.realm.parts.alliance.shelves;
    for (ShopShelf& shelf : shelves) {
        if (shelf.unionId == unionId && shelf.gid == gid) return shelf;
    }
    return shelves.emplace_back(ShopShelf{.unionId = unionId, .gid = gid});
}

// The price of one piece in help score. Goods that the shop lacks give 0, which would read as
// free, so the callers go through shelfOf first and have such goods refused there.
int scoreOf(int gid) {
    for (const ShopItem& item : shopItems()) {
        if (item.gid == gid) return item.score;
    }
    return 0;
}

// Adds a line to the shop's log: type 1 for a member's purchase, type 2 for stocking. The id comes
// from lastId, which relation proposals draw on as well, so ids rise but may leave gaps within the
// log.
void logShop(Call& call, int type, int gid, int count) {
    auto& realm = call.realm.parts.alliance;
    realm.shopLog.push_back({.id = ++realm.lastId,
                             .unionId = call.player().user.unionId,
                             .name = call.player().user.name,
                             .goodsName = goodsKind(gid).name,
                             .type = type,
                             .count = count,
                             .time = call.now});
}

Json::Value getUnionShop(Call& call) {
    const Alliance& alliance = ownAlliance(call);
    Json::Value rows = array();
    for (const ShopItem& item : shopItems()) {
        const GoodsKind& kind = goodsKind(item.gid);
        // Taken anew for each item, because making the next shelf can move the earlier ones in
        // memory.
        const ShopShelf& shelf = shelfOf(call, item.gid);
        rows.append(object({{"gid", item.gid},
                            {"name", kind.name},
                            {"description", kind.description},
                            {"score", item.score},
                            {"reserveCount", shelf.reserveCount},
                            {"stockCount", shelf.stockCount},
                            {"type", static_cast<int>(kind.type)}}));
    }
    // Two purses: "myHelpScore" is the player's own and pays for buying, "totalHelpScore" is the
    // alliance's and pays for stocking.
    return object({{"goodsList", rows},
                   {"myHelpScore", call.player().parts.alliance.helpScore},
                   {"totalHelpScore", alliance.helpScore},
                   {"maxReserve", kMaxReserve}});
}

Json::Value reserveUnionShopGoods(Call& call) {
    requireMembership(call);
    ShopShelf& shelf = shelfOf(call, call.number("gid"));
    // The count belongs to the shelf and not to the player: five requests, from whichever members,
    // fill it until an officer clears it.
    require(shelf.reserveCount < kMaxReserve, Code::NotAllowed, "It has been asked for enough.");
    ++shelf.reserveCount;
    return object();
}

// Fills a shelf out of the alliance's help score: 3 pieces at a score of 50 cost 150. The score is
// checked before it is taken, so a refusal changes neither the score nor the stock.
Json::Value stockUnionShopGoods(Call& call) {
    requireRight(call, UnionRight::StockGoods);
    Alliance& alliance = ownAlliance(call);
    const int gid = call.number("gid");
    const int count = call.number("count", 0, 999);
    ShopShelf& shelf = shelfOf(call, gid);
    const int cost = count * scoreOf(gid);
    require(alliance.helpScore >= cost, Code::NotEnoughResources, "The alliance's score is too low.");
    alliance.helpScore -= cost;
    shelf.stockCount += count;
    logShop(call, 2, gid, count);
    return object();
}

// Sells one piece for the player's own help score. Stock and score are both checked before the
// first change, so a refused purchase takes nothing.
Json::Value buyUnionShopGoods(Call& call) {
    requireRight(call, UnionRight::BuyGoods);
    const int gid = call.number("gid");
    ShopShelf& shelf = shelfOf(call, gid);
    require(shelf.stockCount > 0, Code::NotAllowed, "It is not in stock.");
    Player& player = call.player();
    require(player.parts.alliance.helpScore >= scoreOf(gid), Code::NotEnoughResources, "Your score is too low.");
    player.parts.alliance.helpScore -= scoreOf(gid);
    --shelf.stockCount;
    ++player.goods[gid];
    logShop(call, 1, gid, 1);
    return object();
}

Json::Value clearOneUnionShopReserve(Call& call) {
    requireRight(call, UnionRight::ClearReservations);
    // Sets the wish count back and leaves the stock alone.
    shelfOf(call, call.number("gid")).reserveCount = 0;
    return object();
}

Json::Value clearAllUnionShopReserve(Call& call) {
    requireRight(call, UnionRight::ClearReservations);
    for (ShopShelf& shelf : call.realm.parts.alliance.shelves) {
        if (shelf.unionId == call.player().user.unionId) shelf.reserveCount = 0;
    }
    return object();
}

Json::Value getUnionShopLogList(Call& call) {
    requireMembership(call);
    // Gathered newest first, so index 0 is the latest line. A line logged between two requests
    // therefore shifts the later ones by one.
    const auto lines = newestOf(call.realm.parts.alliance.shopLog, call.player().user.unionId);
    const int first = call.number("startIndex", 0);
    const int last = std::min(call.number("endIndex", first), static_cast<int>(lines.size()) - 1);
    Json::Value rows = array();
    for (int i = first; i <= last; ++i) rows.append(toJson(*lines[static_cast<std::size_t>(i)]));
    // Told the same way as in getUnionGiftList: the last index shown while more lines follow, and
    // -1 at the end.
    return object({{"logList", rows}, {"lastItemIndex", last + 1 < static_cast<int>(lines.size()) ? last : -1}});
}

// ---- Relations between alliances

using parts::alliance::RelationRequest;

void setRelation(Realm& realm, int a, int b, int value) {
    // Any earlier record of the pair goes first, in whichever order it was stored. This keeps at
    // most one record for a pair, on which relationBetween relies when it returns the first match.
    std::erase_if(realm.parts.alliance.relations, [&](const auto& relation) {
        return (relation.first == a && relation.second == b) || (relation.first == b && relation.second == a);
    });
    // Neutral is stored as no record at all, so setting it amounts to erasing.
    if (value != kNeutral) realm.parts.alliance.relations.push_back({a, b, value});
}

/// The leaders of an alliance hear how many proposals wait on it.
void tellRelationCount(Realm& realm, int unionId) {
    // Counted anew from the proposals at hand, so it must be called after the list has changed, as
    // addUnionRelation and takeRequest do.
    const int waiting = relationRequestsOf(realm, unionId, &RelationRequest::to);
    for (Player& player : realm.players) {
        if (player.user.unionId == unionId && mayDo(player.user.unionPos, UnionRight::Relations))
            player.pushes.push_back(pushMessage(kRelationCountPush, object({{"applyRelationCount", waiting}})));
    }
}

Json::Value getUnionRelation(Call& call) {
    requireMembership(call);
    const int mine = call.player().user.unionId;
    const int type = call.number("relationType", 0, 2);
    Json::Value rows = array();
    for (const Alliance& other : call.realm.parts.alliance.alliances) {
        // relationOf gives -1 for pairs without a record, which matches none of the types 0 to 2,
        // so such alliances are left out.
        if (other.id != mine && relationOf(call.realm, mine, other.id) == type)
            rows.append(with(describeListing(call.realm, other), {{"unionid", other.id}}));
    }
    return object({{"relationList", rows}, {"relationType", type}});
}

// Changes how two alliances stand, or proposes it. From hostile (2) to neutral (1) needs consent,
// as 1 is less than 2; from neutral to hostile, or from friendly to neutral, holds at once.
Json::Value addUnionRelation(Call& call) {
    requireRight(call, UnionRight::Relations);
    const int mine = call.player().user.unionId;
    const int target = call.number("targetId");
    const int wanted = call.number("relationType", 0, 2);
    // The check that the target exists is also what lets its name be read through findAlliance
    // further down.
    require(target != mine && findAlliance(call.realm, target), Code::NotFound, "There is no such alliance.");
    const int now = relationOf(call.realm, mine, target);
    // A pair without a record counts as neutral, so that asking for neutral is refused as nothing
    // new and the comparison below has a place on the scale to start from.
    const int shown = now == kNoRelation ? kNeutral : now;
    require(wanted != shown, Code::NotAllowed, "The alliances stand so already.");
    // Closer ties wait for the other alliance; looser ones hold at once.
    const bool needsConsent = wanted < shown;
    if (needsConsent) {
        auto& requests = call.realm.parts.alliance.relationRequests;
        // A newer proposal takes the place of the one already waiting there, so the other alliance
        // has at most one from this side to answer.
        std::erase_if(requests, [&](const auto& each) { return each.from == mine && each.to == target; });
        requests.push_back({.id = ++call.realm.parts.alliance.lastId,
                            .from = mine,
                            .to = target,
                            .relation = shown,
                            .toRelation = wanted});
        tellRelationCount(call.realm, target);
    } else {
        setRelation(call.realm, mine, target, wanted);
        // Both chronicles get a line, and each names the other alliance.
        writeChronicle(call.realm, mine, kRelationLine, relationLine(findAlliance(call.realm, target)->name, wanted),
                       call.now);
        writeChronicle(call.realm, target, kRelationLine, relationLine(ownAlliance(call).name, wanted), call.now);
    }
    return object({{"relation", shown},
                   {"toRelation", wanted},
                   {"targetUnion", object({{"id", target}})},
                   {"needTargetUnionAllow", needsConsent}});
}

// A proposal seen from one side, with `other` as the alliance across from it. When that alliance
// is gone the result is null, and getUnionRelationQueueList leaves the row out.
Json::Value describeRequest(Realm& realm, const RelationRequest& request, int other) {
    const Alliance* alliance = findAlliance(realm, other);
    if (!alliance) return Json::Value();
    return with(describeListing(realm, *alliance), {{"unionid", other},
                                                    {"relation", request.relation},
                                                    {"toRelation", request.toRelation},
                                                    {"relationId", request.id}});
}

Json::Value getUnionRelationQueueList(Call& call) {
    requireMembership(call);
    const int mine = call.player().user.unionId;
    Json::Value own = array();
    Json::Value waiting = array();
    for (const RelationRequest& request : call.realm.parts.alliance.relationRequests) {
        if (request.from == mine) {
            if (Json::Value row = describeRequest(call.realm, request, request.to); !row.isNull()) own.append(row);
        } else if (request.to == mine) {
            if (Json::Value row = describeRequest(call.realm, request, request.from); !row.isNull())
                waiting.append(row);
        }
    }
    return object({{"relationApplyList", own}, {"relationQueueList", waiting}});
}

/// Takes the proposal of `relationId` away, as the side that `side` names.
RelationRequest takeRequest(Call& call, int RelationRequest::*side) {
    requireRight(call, UnionRight::Relations);
    const int id = call.number("relationId");
    auto& requests = call.realm.parts.alliance.relationRequests;
    RelationRequest* found = findBy(requests, &RelationRequest::id, id);
    // The proposal must lie with the caller's alliance on the given side: allowing and rejecting
    // go through `to`, withdrawing through `from`. Without this an alliance could consent to its
    // own proposal.
    require(found && found->*side == call.player().user.unionId, Code::NotFound, "There is no such proposal.");
    // Copied before the erase, since `found` points into the list that the next line changes.
    const RelationRequest taken = *found;
    std::erase_if(requests, [id](const auto& each) { return each.id == id; });
    // It is the receiving alliance whose count falls, even when the sender has withdrawn the
    // proposal.
    tellRelationCount(call.realm, taken.to);
    return taken;
}

// Takes the proposal off the list and puts it into force, with the relation that was asked for
// when it was made.
Json::Value allowUnionRelation(Call& call) {
    const RelationRequest request = takeRequest(call, &RelationRequest::to);
    setRelation(call.realm, request.from, request.to, request.toRelation);
    // Consent is asked only for closer ties: friendship, or peace after hostility.
    const char* line = request.toRelation == kFriendly ? "A new alliance of friendship has been sealed."
                                                       : "Peace has been made between two alliances.";
    for (const int side : {request.from, request.to}) writeChronicle(call.realm, side, 5, line, call.now);
    return object({{"relationId", request.id}});
}

// Taking the proposal away is all that a rejection does; the relation between the two stays as it
// was.
Json::Value rejectUnionRelation(Call& call) {
    return object({{"relationId", takeRequest(call, &RelationRequest::to).id}});
}

Json::Value cancelUnionRelationQueue(Call& call) {
    return object({{"relationId", takeRequest(call, &RelationRequest::from).id}});
}

// ---- Help and troops

Json::Value askUnionHelp(Call& call) {
    return askForHelp(call.realm, call.player(), call.number("helpType", 1, kResearchHelp), call.number("queueId"));
}

Json::Value allowTroops(Call& call) {
    const int allowed = call.number("allowTroops", 0, 1);
    // Kept with the city and not with the player, so each city can be opened or closed to guests
    // by itself.
    call.city().allowsGuests = allowed == 1;
    return object({{"allowTroops", allowed}});
}

/// The alliances that the player's alliance counts as friends.
Json::Value getMyUnionFriendRelation(Call& call) {
    Json::Value friends = array();
    const int mine = call.player().user.unionId;
    for (const Alliance& other : call.realm.parts.alliance.alliances) {
        if (other.id != mine && relationOf(call.realm, mine, other.id) == kFriendly) friends.append(other.id);
    }
    return object({{"friendList", friends}});
}

// ---- The alliance's card, a relation undone, and an ally's troop sent home

/// The player's alliance as its card shows it, its leader and founder by id.
Json::Value getUnionIntro(Call& call) {
    const Alliance& alliance = ownAlliance(call);
    return object({{"union", with(describeCommon(call.realm, alliance), {{"leader", alliance.leaderUid},
                                                                         {"creator", alliance.leaderUid},
                                                                         {"chieforder", 0},
                                                                         {"condition", ""}})}});
}

/// A friendly or hostile relation ends at once, and the alliances stand neutral.
Json::Value removeUnionRelation(Call& call) {
    // The right is asked first, then the target, then how the two stand, so nothing is erased
    // before all three have passed.
    requireRight(call, UnionRight::Relations);
    const int mine = call.player().user.unionId;
    const int target = call.number("targetId");
    const int type = call.number("relationType", 0, 2);
    require(target != mine && findAlliance(call.realm, target), Code::NotFound, "There is no such alliance.");
    // The client names the relation that it means to end. If the two stand hostile (2) and the
    // request says friendly (0), it is refused, so a window that is out of date ends nothing.
    // Neutral is no relation that could be ended.
    require(type != kNeutral && relationOf(call.realm, mine, target) == type, Code::NotAllowed,
            "The alliances do not stand so.");
    setRelation(call.realm, mine, target, kNeutral);
    writeChronicle(call.realm, mine, 5, "Relations with " + findAlliance(call.realm, target)->name + " have changed.",
                   call.now);
    return object();
}

/// An ally's troop that stays in the city goes home; the reply lists those that stay on.
Json::Value kickUnionTroop(Call& call) {
    auto& guests = call.city().guests;
    // A copy, because the next line erases the guest from the list while its id, owner and target
    // are still needed.
    const March guest = getBy(guests, &March::id, call.number("troopId"), "army");
    std::erase_if(guests, [&](const March& each) { return each.id == guest.id; });
    if (Player* owner = call.realm.find(guest.uid)) {
        for (March& march : owner->marches) {
            // The troop is recorded twice, as a guest of this city and as a march of its owner.
            // The owner's march is found by its id and its target together; without sending it
            // home too, it would still count as standing here.
            if (march.id != guest.id || march.targetcid != guest.targetcid) continue;
            march.state = March::State::Back;
            // The way home starts now and takes as long as the march's pathtime.
            march.work = Work::lasting(call.now, march.pathtime);
        }
    }
    return object({{"union", object({{"unionTroops", describeMarches(guests)}})}});
}

}  // namespace

// Ties the name that a request carries to its handler; a new handler is not reached until it
// stands here. The names, such as "setLeastPresitige" and "setUnionProvicy", are part of the
// protocol and cannot be respelled on this side alone.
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
        {"modifyFlag", modifyFlag},
        {"modifyIntro", modifyIntro},
        {"loadUnionMemberList", loadUnionMemberList},
        {"kickMember", kickMember},
        {"setUnionProvicy", setUnionProvicy},
        {"changeLeader", changeLeader},
        {"demissionUnion", demissionUnion},
        {"askUnionHelp", askUnionHelp},
        {"allowTroops", allowTroops},
        {"getMyUnionFriendRelation", getMyUnionFriendRelation},
        {"getUnionHelpList", getUnionHelpList},
        {"doUnionAllHelp", doUnionAllHelp},
        {"doUnionHelp", doUnionHelp},
        {"getUnionGiftList", getUnionGiftList},
        {"openUnionGift", openUnionGift},
        {"openAllUnionGift", openAllUnionGift},
        {"deleteUnionExpireGift", deleteUnionExpireGift},
        {"deleteAllUnionExpireGift", deleteAllUnionExpireGift},
        {"getUnionEvent", getUnionEvent},
        {"getUnionReport", getUnionReport},
        {"getUnionReportDetail", getUnionReportDetail},
        {"getUnionShop", getUnionShop},
        {"reserveUnionShopGoods", reserveUnionShopGoods},
        {"stockUnionShopGoods", stockUnionShopGoods},
        {"buyUnionShopGoods", buyUnionShopGoods},
        {"clearOneUnionShopReserve", clearOneUnionShopReserve},
        {"clearAllUnionShopReserve", clearAllUnionShopReserve},
        {"getUnionShopLogList", getUnionShopLogList},
        {"getUnionRelation", getUnionRelation},
        {"addUnionRelation", addUnionRelation},
        {"removeUnionRelation", removeUnionRelation},
        {"getUnionIntro", getUnionIntro},
        {"kickUnionTroop", kickUnionTroop},
        {"getUnionRelationQueueList", getUnionRelationQueueList},
        {"allowUnionRelation", allowUnionRelation},
        {"rejectUnionRelation", rejectUnionRelation},
        {"cancelUnionRelationQueue", cancelUnionRelationQueue},
    };
}

}  // namespace sandbox
