/// Alliances, their members, their applications and their invitations, the help that members give each other, their
/// gifts, relations, chronicle and shop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"
#include "sandbox/parts/Battle.h"

namespace sandbox::parts::alliance {

/// What one player keeps. The alliance that he belongs to is in his `User`.
/// A closed box until it is opened; then it holds a resource or goods.
struct Gift {
    int id = 0;
    int giftType = 1;
    std::int64_t expireTime = 0;
    bool opened = false;
    /// What it holds once opened: a resource kind and amount, or goods (`gid` 0 for none).
    int resType = -1;
    int resCount = 0;
    int gid = 0;
    int goodsCount = 0;
    SANDBOX_FIELDS(id, giftType, expireTime, opened, resType, resCount, gid, goodsCount);
};

struct OfPlayer {
    /// Whether he has left an alliance, or been removed from one.
    bool hasLeft = false;
    /// The score that answering calls for help earns, which the alliance shop takes.
    int helpScore = 0;
    /// What he earned on `helpDay` (the server's day number), which the daily cap limits.
    int todayHelpScore = 0;
    std::int64_t helpDay = 0;
    std::vector<Gift> gifts;
    SANDBOX_FIELDS(hasLeft, helpScore, todayHelpScore, helpDay, gifts);
};

struct Alliance {
    int id = 0;
    std::string name;
    std::string tag;
    int flag = 0;
    int leaderUid = 0;
    std::string intro;
    std::string announcement;
    std::string language = "en";
    int maxMember = 50;
    int leastPrestige = 0;
    int prestigeLimitOn = 0;
    int freeJoin = 0;
    /// Until when sharing is locked, in server seconds.
    std::int64_t shareTime = 0;
    /// The score that all members' help has earned the alliance, which stocks its shop.
    int helpScore = 0;
    /// The level of its gifts, which opening them raises.
    int giftLevel = 1;
    int giftExp = 0;
    SANDBOX_FIELDS(id, name, tag, flag, leaderUid, intro, announcement, language, maxMember, leastPrestige,
                   prestigeLimitOn, freeJoin, shareTime, helpScore, giftLevel, giftExp);
};

struct Application {
    int uid = 0;
    int unionId = 0;
    std::int64_t time = 0;
    SANDBOX_FIELDS(uid, unionId, time);
};

struct Invitation {
    int uid = 0;
    int unionId = 0;
    std::string inviter;
    std::int64_t time = 0;
    SANDBOX_FIELDS(uid, unionId, inviter, time);
};

/// A lord of the realm who plays no turns: he fills member lists, applies and is invited, and has no city to visit.
struct Lord {
    int uid = 0;
    std::string name;
    int face = 0;
    int prestige = 0;
    int cityCount = 1;
    int unionId = 0;
    int unionPos = 0;
    /// When he was last about; 0 while he is.
    std::int64_t lastSeen = 0;
    SANDBOX_FIELDS(uid, name, face, prestige, cityCount, unionId, unionPos, lastSeen);
};

/// A member's call to his allies for help with one piece of work.
struct HelpCall {
    int id = 0;
    int uid = 0;
    int unionId = 0;
    int helpType = 1;
    int queueId = 0;
    int helpCount = 0;
    int maxHelpCount = 0;
    /// Who has answered; each ally answers once.
    std::vector<int> helpers;
    SANDBOX_FIELDS(id, uid, unionId, helpType, queueId, helpCount, maxHelpCount, helpers);
};

/// How two alliances stand, kept once for the pair; a pair without one is neutral.
struct Relation {
    int first = 0;
    int second = 0;
    int relation = 1;
    SANDBOX_FIELDS(first, second, relation);
};

/// An alliance's proposal of a closer relation, which the other has to allow.
struct RelationRequest {
    int id = 0;
    int from = 0;
    int to = 0;
    int relation = 1;
    int toRelation = 0;
    SANDBOX_FIELDS(id, from, to, relation, toRelation);
};

/// A line of an alliance's chronicle; type 5 is about relations.
struct Chronicle {
    int id = 0;
    int unionId = 0;
    int type = 1;
    std::string content;
    std::int64_t time = 0;
    SANDBOX_FIELDS(id, unionId, type, content, time);
};

/// A battle of a member's that the alliance's reports list.
struct BattleLine {
    int id = 0;
    int unionId = 0;
    int type = 1001;
    std::string memberName;
    int memberPos = 0;
    std::string enemy;
    std::string enemyTag;
    std::string enemyUnion;
    int happencid = 0;
    std::string happencity;
    int origincid = 0;
    std::string origincity;
    int actionResult = 1;
    std::int64_t time = 0;
    /// The fight itself, as its attacker's report keeps it; without rounds in lines that were kept before.
    parts::battle::Fought fought;
    SANDBOX_FIELDS(id, unionId, type, memberName, memberPos, enemy, enemyTag, enemyUnion, happencid, happencity,
                   origincid, origincity, actionResult, time, fought);
};

/// What an alliance's shop holds of one goods item.
struct ShopShelf {
    int unionId = 0;
    int gid = 0;
    int reserveCount = 0;
    int stockCount = 0;
    SANDBOX_FIELDS(unionId, gid, reserveCount, stockCount);
};

/// A line of the shop's log: type 1 a purchase, 2 a stocking.
struct ShopLine {
    int id = 0;
    int unionId = 0;
    std::string name;
    std::string goodsName;
    int type = 1;
    int count = 0;
    std::int64_t time = 0;
    SANDBOX_FIELDS(id, unionId, name, goodsName, type, count, time);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::vector<Alliance> alliances;
    std::vector<Application> applications;
    std::vector<Invitation> invitations;
    std::vector<Lord> lords;
    std::vector<HelpCall> helpCalls;
    std::vector<Relation> relations;
    std::vector<RelationRequest> relationRequests;
    std::vector<Chronicle> chronicle;
    std::vector<BattleLine> battles;
    std::vector<ShopShelf> shelves;
    std::vector<ShopLine> shopLog;
    /// The last id given to any of the above.
    int lastId = 0;
    SANDBOX_FIELDS(alliances, applications, invitations, lords, helpCalls, relations, relationRequests, chronicle,
                   battles, shelves, shopLog, lastId);
};

}  // namespace sandbox::parts::alliance
