/*
 * Keeps who belongs to which alliance, and moves people in and out by application, invitation,
 * founding or leaving. Players and lords are stored apart, players in the realm and lords in its
 * alliance part, so lookups turn both into one Member value that the rules can weigh alike. A
 * request waits in the shared lists of applications or invitations until it is accepted or lapses,
 * and position tables decide who may act on it. Changes of membership go into the chronicle, and
 * some also reach players as pushes. Calls for help, the sharing of an alliance and the seeding of
 * lords sit here as well.
 */
#include "sandbox/game/Alliances.h"

#include <algorithm>
#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/AllianceLife.h"
#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"

namespace sandbox {
namespace {

using parts::alliance::Lord;

constexpr int kSecondsUntilHelp = 4;

// These are the numbers pushMessage takes first. For a player, setMembership sends one of the
// first three, by how his alliance changed; tellOfficers sends the fourth and invite the last.
constexpr int kEntered = 2054;
constexpr int kRemoved = 2055;
constexpr int kPositionChanged = 2064;
constexpr int kApplicationCount = 2053;
constexpr int kInvited = 2027;

// Becomes maxMember of a newly founded alliance. The checks in accept and acceptInvitation use a
// strict less-than, so a 50th member is still let in when 49 are there, and a 51st is refused.
constexpr int kNewAllianceMembers = 50;

/// The rank of each position, by `unionPos`: the member lowest, the leader highest.
constexpr std::array<int, 5> kRank{1, 5, 4, 3, 2};

/// Who may do what, by `unionPos`.
constexpr std::array<std::array<bool, 5>, 9> kRights{{
    {false, true, true, true, false},   // applications
    {false, true, true, true, false},   // invitations
    {false, true, true, false, false},  // the prestige limit and free joining
    {false, true, true, true, true},    // promoting and demoting those below
    {false, true, true, false, false},  // relations with other alliances
    {false, true, true, true, false},   // stocking the shop
    {false, true, true, true, true},    // buying from it
    {false, true, true, true, false},   // clearing its reservations
    {false, true, true, false, false},  // its flag, introduction and announcement
}};

// The position's number is not its rank: position 1 has rank 5 and position 4 has rank 2, while
// position 0 has rank 1. Numbers outside 0 to 4 give 0, which is below every real position.
int rankOf(int position) {
    return position >= 0 && position < static_cast<int>(kRank.size()) ? kRank[static_cast<std::size_t>(position)] : 0;
}

/// The lords who fill the alliances and apply to the first: names, prestige, alliance and position.
struct LordSeed {
    const char* name;
    int prestige;
    // 0 means no alliance; seedLords then files an application to alliance 1 for the lord.
    int unionId;
    int position;
};

// The order matters: a lord's index gives his uid, his face and the time he was last seen.
// Inserting a row in the middle would shift these for every lord after it, so new rows belong at
// the end.
constexpr LordSeed kLords[] = {
    {"Aldwin", 61'200, 1, kViceLeader}, {"Berengar", 40'800, 1, kElder}, {"Cedric", 38'400, 1, kElder},
    {"Dunstan", 35'100, 1, kOfficer},   {"Eadric", 31'900, 1, kOfficer}, {"Fulk", 22'300, 1, kMember},
    {"Gisela", 19'800, 1, kMember},     {"Hilda", 18'600, 1, kMember},   {"Ivo", 15'200, 1, kMember},
    {"Jocelyn", 12'900, 1, kMember},    {"Kenric", 9'400, 1, kMember},   {"Leofric", 8'800, 2, kViceLeader},
    {"Matilda", 7'100, 2, kMember},     {"Nesta", 6'600, 0, kMember},    {"Osric", 5'900, 0, kMember},
    {"Piers", 5'200, 0, kMember},       {"Quenild", 4'800, 0, kMember},  {"Rowena", 4'300, 0, kMember},
    {"Sigeric", 3'900, 0, kMember},     {"Tancred", 3'300, 0, kMember},  {"Ulric", 2'800, 0, kMember},
    {"Venetia", 2'500, 0, kMember},     {"Wulfstan", 2'100, 0, kMember}, {"Yvain", 1'800, 0, kMember},
};
constexpr int kFirstLordUid = 801;
constexpr int kHoursAway = 3600;

// Makes a copy, so a later change to the player does not show in it, nor the other way round. A
// player counts as having one city.
Member memberOf(const Player& player) {
    return {.uid = player.user.uid,
            .name = player.user.name,
            .face = player.user.face,
            .prestige = player.user.prestige,
            .cityCount = 1,
            .unionId = player.user.unionId,
            .unionPos = player.user.unionPos};
}

// Gives null when the uid is not a lord's, which callers use to tell lords from players. The
// pointer leads into the lords vector, so it must not be kept while lords are added.
Lord* findLord(Realm& realm, int uid) {
    return findBy(realm.parts.alliance.lords, &Lord::uid, uid);
}

/// The leaders and officers who deal with applications hear how many wait.
void tellOfficers(Realm& realm, int unionId) {
    auto& applications = realm.parts.alliance.applications;
    // Counted once, before the loop, as the whole number still waiting rather than what changed.
    // The call is therefore right both after a new application and after one has been accepted.
    const auto waiting = std::count_if(applications.begin(), applications.end(),
                                       [&](const auto& application) { return application.unionId == unionId; });
    // Lords are not told even when their position would allow it, since only players carry pushes.
    for (Player& player : realm.players) {
        if (player.user.unionId != unionId || !mayDo(player.user.unionPos, UnionRight::Applications)) continue;
        player.pushes.push_back(pushMessage(kApplicationCount, object({{"applyMemberCount", Json::Int64(waiting)}})));
    }
}

/// The alliance's chronicle tells of the lord.
void chronicle(Realm& realm, int unionId, const std::string& name, const char* what, Time now) {
    // Name and text are joined with nothing between them, so `what` must begin with a space:
    // "Aldwin" and " left the alliance." make "Aldwin left the alliance."
    writeChronicle(realm, unionId, kMemberLine, name + what, now);
}

// The field is handed in as a pointer to member, so one search serves both the name and the tag.
// The comparison is exact, so "Ravens" and "ravens" count as different.
bool nameTaken(const Realm& realm, const std::string& name, std::string parts::alliance::Alliance::*field) {
    const auto& all = realm.parts.alliance.alliances;
    return std::any_of(all.begin(), all.end(), [&](const auto& alliance) { return alliance.*field == name; });
}

/// Once he belongs to an alliance, his applications and invitations lapse.
void dropRequestsOf(Realm& realm, int uid) {
    std::erase_if(realm.parts.alliance.applications, [&](const auto& each) { return each.uid == uid; });
    std::erase_if(realm.parts.alliance.invitations, [&](const auto& each) { return each.uid == uid; });
}

}  // namespace

// The right's number picks the row and the position the column, so the rows of kRights must stay
// in the order of the UnionRight enumerators. Only the position is checked for range; an unknown
// one has no rights.
bool mayDo(int position, UnionRight right) {
    const auto& row = kRights[static_cast<std::size_t>(right)];
    return position >= 0 && position < static_cast<int>(row.size()) && row[static_cast<std::size_t>(position)];
}

// Strict: two of equal rank do not outrank each other, and nobody outranks himself. With positions
// 1 and 2 it compares 5 with 4 and holds.
bool ranksAbove(int a, int b) {
    return rankOf(a) > rankOf(b);
}

// Null when there is no such alliance. The pointer leads into the alliances vector, so founding or
// ending an alliance may leave it dangling.
parts::alliance::Alliance* findAlliance(Realm& realm, int id) {
    return findBy(realm.parts.alliance.alliances, &parts::alliance::Alliance::id, id);
}

// Players are looked up before lords. The result is a copy; to change membership, go through
// setMembership.
std::optional<Member> findMember(Realm& realm, int uid) {
    if (const Player* player = realm.find(uid)) return memberOf(*player);
    if (const Lord* lord = findLord(realm, uid)) return *lord;
    return std::nullopt;
}

std::optional<Member> findMemberByName(Realm& realm, const std::string& name) {
    if (const Player* player = realm.findByName(name)) return memberOf(*player);
    for (const Lord& lord : realm.parts.alliance.lords) {
        // An empty name never matches a lord.
        if (!name.empty() && lord.name == name) return lord;
    }
    return std::nullopt;
}

std::vector<Member> membersOf(Realm& realm, int unionId) {
    std::vector<Member> members;
    // 0 stands for having no alliance, so without this everyone outside an alliance would be
    // listed as members of one.
    if (unionId == 0) return members;
    for (const Player& player : realm.players) {
        if (player.user.unionId == unionId) members.push_back(memberOf(player));
    }
    for (const Lord& lord : realm.parts.alliance.lords) {
        if (lord.unionId == unionId) members.push_back(lord);
    }
    return members;
}

// Sets alliance and position together, for a lord or a player, and checks neither rights nor room:
// callers must do that first. A lord's change is silent, while a player is sent a push.
void setMembership(Realm& realm, int uid, int unionId, int position) {
    if (Lord* lord = findLord(realm, uid)) {
        lord->unionId = unionId;
        lord->unionPos = position;
        return;
    }
    Player* player = realm.find(uid);
    require(player, Code::NotFound, "There is no such lord.");
    // The old alliance has to be read before it is overwritten, as the choice of push below
    // depends on both values.
    const int before = player->user.unionId;
    player->user.unionId = unionId;
    player->user.unionPos = position;
    // Runs only on entering a different alliance, and after the new id is set. A mere change of
    // position skips it.
    if (unionId != 0 && unionId != before) turnBackFromAllies(realm, player->now);
    // From 0 to 3 he has entered, and from 3 to 0 he was removed. Anything else, such as 3 to 3
    // with a new position, is reported as a change of position.
    if (unionId != 0 && before == 0) {
        player->pushes.push_back(pushMessage(kEntered, object({})));
    } else if (unionId == 0 && before != 0) {
        player->parts.alliance.hasLeft = true;
        player->pushes.push_back(pushMessage(kRemoved, object({})));
    } else {
        player->pushes.push_back(pushMessage(kPositionChanged, object({{"unionPos", position}})));
    }
}

void applyTo(Realm& realm, const Player& player, int unionId) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, unionId);
    require(alliance, Code::NotFound, "There is no such alliance.");
    require(player.user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    require(!alliance->prestigeLimitOn || player.user.prestige >= alliance->leastPrestige, Code::NotAllowed,
            "Your prestige is below what that alliance asks.");
    auto& applications = realm.parts.alliance.applications;
    for (const auto& application : applications) {
        // Only a second application to the same alliance is refused; a player may wait at several
        // alliances at once.
        require(application.uid != player.user.uid || application.unionId != unionId, Code::NotAllowed,
                "You have applied already.");
    }
    // With free joining nobody has to accept: the player becomes a member at once, his waiting
    // applications to every alliance are dropped, and the officers are not told.
    if (alliance->freeJoin) {
        std::erase_if(applications, [&](const auto& application) { return application.uid == player.user.uid; });
        setMembership(realm, player.user.uid, unionId, kMember);
        return chronicle(realm, unionId, player.user.name, " joined the alliance.", player.now);
    }
    applications.push_back({.uid = player.user.uid, .unionId = unionId, .time = player.now});
    tellOfficers(realm, unionId);
}

void accept(Realm& realm, const Player& officer, int applicantUid) {
    const int unionId = officer.user.unionId;
    const parts::alliance::Alliance* alliance = findAlliance(realm, unionId);
    require(alliance && mayDo(officer.user.unionPos, UnionRight::Applications), Code::NotAllowed,
            "Your position does not deal with applications.");
    auto& applications = realm.parts.alliance.applications;
    // Removes the application to this alliance only, and the number removed shows whether there
    // was one. An officer therefore cannot take in somebody who applied elsewhere.
    const auto applied = std::erase_if(applications, [&](const auto& application) {
        return application.uid == applicantUid && application.unionId == unionId;
    });
    require(applied > 0, Code::NotFound, "There is no such application.");
    const std::optional<Member> applicant = findMember(realm, applicantUid);
    // The lord may have joined another alliance since he applied, so his membership is looked up
    // afresh.
    require(applicant && applicant->unionId == 0, Code::NotAllowed, "That lord is in an alliance already.");
    require(static_cast<int>(membersOf(realm, unionId).size()) < alliance->maxMember, Code::NotAllowed,
            "The alliance is full.");
    // His applications to other alliances and his invitations lapse too, as he can belong to only
    // one.
    std::erase_if(applications, [&](const auto& application) { return application.uid == applicantUid; });
    std::erase_if(realm.parts.alliance.invitations,
                  [&](const auto& invitation) { return invitation.uid == applicantUid; });
    setMembership(realm, applicantUid, unionId, kMember);
    chronicle(realm, unionId, applicant->name, " joined the alliance.", officer.now);
    // Comes last, so that the count the officers get no longer includes this applicant.
    tellOfficers(realm, unionId);
}

int foundAlliance(Realm& realm, Player& founder, const Founding& founding) {
    require(founder.user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    require(!nameTaken(realm, founding.name, &parts::alliance::Alliance::name), Code::NameTaken, "That name is taken.");
    require(!nameTaken(realm, founding.tag, &parts::alliance::Alliance::tag), Code::NameTaken, "That tag is taken.");
    auto& all = realm.parts.alliance.alliances;
    // One above the highest id in use: 1, 2 and 4 give 5, leaving the gap at 3, and the first
    // alliance gets 1.
    const int id = 1 + (all.empty() ? 0 : std::max_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                                              return a.id < b.id;
                                          })->id);
    all.push_back({.id = id,
                   .name = founding.name,
                   .tag = founding.tag,
                   .flag = founding.flag,
                   .leaderUid = founder.user.uid,
                   .language = founding.language,
                   .maxMember = kNewAllianceMembers});
    dropRequestsOf(realm, founder.user.uid);
    // Set directly rather than through setMembership, so the founder gets no push about entering.
    founder.user.unionId = id;
    founder.user.unionPos = kLeader;
    chronicle(realm, id, founder.user.name, " founded the alliance.", founder.now);
    return id;
}

void leaveAlliance(Realm& realm, Player& player) {
    const int unionId = player.user.unionId;
    require(unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    // A leader may leave only as the last member, and lords count here as well as players. His
    // leaving then ends the alliance.
    require(player.user.unionPos != kLeader || membersOf(realm, unionId).size() == 1, Code::NotAllowed,
            "Hand the lead over before you leave.");
    if (player.user.unionPos == kLeader) {
        auto& part = realm.parts.alliance;
        std::erase_if(part.alliances, [&](const auto& alliance) { return alliance.id == unionId; });
        // Nobody can be taken into an alliance that has ended.
        std::erase_if(part.applications, [&](const auto& each) { return each.unionId == unionId; });
        std::erase_if(part.invitations, [&](const auto& each) { return each.unionId == unionId; });
    } else {
        // Written only when the alliance lives on.
        chronicle(realm, unionId, player.user.name, " left the alliance.", player.now);
    }
    player.user.unionId = 0;
    player.user.unionPos = kMember;
    player.parts.alliance.hasLeft = true;
}

void acceptInvitation(Realm& realm, Player& player, int unionId) {
    require(player.user.unionId == 0, Code::NotAllowed, "You are in an alliance already.");
    const parts::alliance::Alliance* alliance = findAlliance(realm, unionId);
    const auto invited = [&](const auto& each) { return each.uid == player.user.uid && each.unionId == unionId; };
    auto& invitations = realm.parts.alliance.invitations;
    // The alliance is tested first, and the invitation must be for this player and from this very
    // alliance.
    require(alliance && std::any_of(invitations.begin(), invitations.end(), invited), Code::NotFound,
            "There is no such invitation.");
    // Room is checked here because invite does not check it: more may be invited than there are
    // places, and the first to accept get them.
    require(static_cast<int>(membersOf(realm, unionId).size()) < alliance->maxMember, Code::NotAllowed,
            "The alliance is full.");
    dropRequestsOf(realm, player.user.uid);
    player.user.unionId = unionId;
    player.user.unionPos = kMember;
    // Must follow the change of alliance above, as it does in setMembership.
    turnBackFromAllies(realm, player.now);
    chronicle(realm, unionId, player.user.name, " joined the alliance.", player.now);
}

bool invite(Realm& realm, const Player& inviter, int uid) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, inviter.user.unionId);
    require(alliance && mayDo(inviter.user.unionPos, UnionRight::Invitations), Code::NotAllowed,
            "Your position does not invite.");
    const std::optional<Member> invited = findMember(realm, uid);
    require(invited.has_value(), Code::NotFound, "There is no such lord.");
    require(invited->unionId == 0, Code::NotAllowed, "That lord is in an alliance already.");
    auto& invitations = realm.parts.alliance.invitations;
    const auto same = [&](const auto& invitation) {
        return invitation.uid == uid && invitation.unionId == alliance->id;
    };
    // A repeated invitation from the same alliance is no error: the caller gets false, and nothing
    // is stored or pushed.
    if (std::any_of(invitations.begin(), invitations.end(), same)) return false;
    invitations.push_back({.uid = uid, .unionId = alliance->id, .inviter = inviter.user.name, .time = inviter.now});
    if (Player* player = realm.find(uid)) {
        // The invitation is stored before this, so the count sent includes it. Invited lords get
        // no push.
        player->pushes.push_back(pushMessage(
            kInvited, object({{"unionInvitedCount", invitationCount(realm, uid)}, {"unionName", alliance->name}})));
    }
    return true;
}

// Counts invitations from all alliances together, not from one.
int invitationCount(const Realm& realm, int uid) {
    const auto& invitations = realm.parts.alliance.invitations;
    return static_cast<int>(
        std::count_if(invitations.begin(), invitations.end(), [uid](const auto& each) { return each.uid == uid; }));
}

Json::Value askForHelp(Realm& realm, Player& player, int helpType, int queueId) {
    require(player.user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    City& city = player.city;
    // Any type other than kResearchHelp is taken as a building, with queueId then being the
    // building's id. The reference matters, since the help fields below must be written into the
    // city's own work.
    Work& work = helpType == kResearchHelp ? orderOf(city, QueueKind::Research, queueId).work
                                           : getBy(city.buildings, &Building::id, queueId, "building").work;
    require(work.end != 0, Code::NotAllowed, "That work has already ended.");
    // A helpId other than 0 marks that help was asked for, so each piece of work can be called for
    // once while it keeps that id.
    require(work.helpId == 0, Code::NotAllowed, "You have already asked for help.");
    work.helpId = player.nextId();
    // A call made at 1000 gets a helpTime of 1004.
    work.helpTime = player.now + kSecondsUntilHelp;
    fileHelpCall(realm, player, helpType, queueId, work.helpId);
    return object({{"helpId", work.helpId}, {"helpType", helpType}, {"queueId", queueId}});
}

Json::Value shareAlliance(Realm& realm, const Player& player, int unionId, const std::string& comment, Time now) {
    require(unionId != 0 && unionId == player.user.unionId, Code::NotAllowed, "You may share only your own alliance.");
    parts::alliance::Alliance& alliance =
        getBy(realm.parts.alliance.alliances, &parts::alliance::Alliance::id, unionId, "alliance");
    // shareTime holds the moment the lock ends, not the last sharing, so sharing is allowed again
    // from exactly that second. The lock belongs to the alliance: one member's sharing holds back
    // all the others.
    require(alliance.shareTime <= now, Code::NotAllowed, "Your alliance was shared a short while ago.");
    alliance.shareTime = now + kShareLockSeconds;
    const Json::Value intro = object({{"id", alliance.id},
                                      {"name", alliance.name},
                                      {"tag", alliance.tag},
                                      {"flag", alliance.flag},
                                      {"intro", alliance.intro},
                                      {"language", alliance.language},
                                      {"member", static_cast<int>(membersOf(realm, alliance.id).size())}});
    return object({{"data", intro}, {"inviteContent", comment}});
}

void seedLords(Realm& realm, Time now) {
    auto& lords = realm.parts.alliance.lords;
    // Makes repeated calls harmless: once there are lords, neither they nor their applications are
    // added again.
    if (!lords.empty()) return;
    for (std::size_t i = 0; i < std::size(kLords); ++i) {
        const LordSeed& seed = kLords[i];
        // Aldwin at index 0 gets 801, and Nesta at index 13 gets 814.
        const int uid = kFirstLordUid + static_cast<int>(i);
        lords.push_back({.uid = uid,
                         .name = seed.name,
                         .face = uid % 10,
                         .prestige = seed.prestige,
                         .unionId = seed.unionId,
                         .unionPos = seed.position,
                         .lastSeen = i % 3 == 0 ? 0 : now - static_cast<Time>(i) * kHoursAway});
        // Those without an alliance have applied to the first.
        if (seed.unionId == 0) realm.parts.alliance.applications.push_back({.uid = uid, .unionId = 1, .time = now});
    }
}

}  // namespace sandbox
