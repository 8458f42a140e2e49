/// Alliances, their members, their applications and their invitations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::alliance {

/// What one player keeps. The alliance that he belongs to is in his `User`.
struct OfPlayer {
    /// Whether he has left an alliance, or been removed from one.
    bool hasLeft = false;
    SANDBOX_FIELDS(hasLeft);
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
    SANDBOX_FIELDS(id, name, tag, flag, leaderUid, intro, announcement, language, maxMember, leastPrestige,
                   prestigeLimitOn, freeJoin, shareTime);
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

/// What the realm keeps for everyone.
struct OfRealm {
    std::vector<Alliance> alliances;
    std::vector<Application> applications;
    std::vector<Invitation> invitations;
    std::vector<Lord> lords;
    SANDBOX_FIELDS(alliances, applications, invitations, lords);
};

}  // namespace sandbox::parts::alliance
