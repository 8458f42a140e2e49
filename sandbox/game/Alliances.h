/// Alliances: founding and joining them, their members and positions, and the help that members give to each other's
/// work.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The `helpType` of research; the others are of buildings.
inline constexpr int kResearchHelp = 3;

/// The values of `unionPos`.
enum UnionPos { kMember = 0, kLeader = 1, kViceLeader = 2, kElder = 3, kOfficer = 4 };
/// What a position may do, of what the server checks here.
enum class UnionRight {
    Applications,
    Invitations,
    Settings,
    Positions,
    Relations,
    StockGoods,
    BuyGoods,
    ClearReservations,
    Appearance
};

/// Whether `position` may do it.
bool mayDo(int position, UnionRight right);
/// Whether `a` ranks above `b`: leader, vice leader, elder, officer, member.
bool ranksAbove(int a, int b);

/// Anyone who can belong to an alliance, a player or a lord without turns, as a lord is kept.
using Member = parts::alliance::Lord;

/// Null when there is none.
parts::alliance::Alliance* findAlliance(Realm& realm, int id);
/// Whoever has `uid` or `name`; none for an empty name.
std::optional<Member> findMember(Realm& realm, int uid);
std::optional<Member> findMemberByName(Realm& realm, const std::string& name);
/// Everyone of the alliance, players first.
std::vector<Member> membersOf(Realm& realm, int unionId);
/// Sets whom `uid` belongs to, and in what position; pushes to a player what he is told.
void setMembership(Realm& realm, int uid, int unionId, int position);

/// Refuses a player who is in an alliance already, or who has applied to this one. An alliance of free joining takes
/// him in at once.
void applyTo(Realm& realm, const Player& player, int unionId);
/// The one who may deal with applications takes the applicant in.
void accept(Realm& realm, const Player& officer, int applicantUid);
/// Invites a lord without an alliance to the inviter's; false when he is invited already. A player hears of it.
bool invite(Realm& realm, const Player& inviter, int uid);
/// How many alliances have invited `uid`.
int invitationCount(const Realm& realm, int uid);
/// What a founder chooses for a new alliance.
struct Founding {
    std::string name;
    std::string tag;
    int flag = 0;
    std::string language;
};
/// Founds an alliance led by the player, who must belong to none; refuses a name or a tag that is taken. His
/// applications and invitations lapse. Returns the new alliance's id.
int foundAlliance(Realm& realm, Player& founder, const Founding& founding);
/// The player leaves his alliance: a leader only as its last member, and the alliance ends with him.
void leaveAlliance(Realm& realm, Player& player);
/// The player, who belongs to none, takes up the alliance's invitation, unless the alliance is full.
void acceptInvitation(Realm& realm, Player& player, int unionId);
/// Calls the allies to the work on a building, or on the research when `helpType` says so. Returns the reply's body.
Json::Value askForHelp(Realm& realm, Player& player, int helpType, int queueId);

/// How long after a share the alliance may be shared again.
inline constexpr Time kShareLockSeconds = 3'600;
/// The player's alliance as a chat line shares it, with his comment; it then stays locked for `kShareLockSeconds`.
/// Refuses another alliance's id, and a share while the lock holds.
Json::Value shareAlliance(Realm& realm, const Player& player, int unionId, const std::string& comment, Time now);

/// Seeds the lords of the realm who fill the alliances and apply to them, unless the realm has them already.
void seedLords(Realm& realm, Time now);

}  // namespace sandbox
