/// The player's standing: the lords of the far provinces who fill the leaderboards, and what players tell the server
/// about each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::player {

/// Another player whom one has put on his friends' list (type 0) or his black list (1).
struct Relation {
    int uid = 0;
    std::string name;
    int type = 0;
    SANDBOX_FIELDS(uid, name, type);
};

/// What one player keeps.
struct OfPlayer {
    std::vector<Relation> relations;
    /// Once the lord has chosen a name of his own, a new one costs the rename goods.
    bool renamed = false;
    /// The six notification switches as the client sends them: "0,2,1,0,0,0".
    std::string notifications = "0,0,0,0,0,0";
    /// The server of the list that the last login named.
    std::string serverId;
    /// The peace shield: the goods that raised it, when it ends, and until when no other may be raised.
    int shieldGid = 0;
    std::int64_t shieldEnd = 0;
    std::int64_t shieldCooldownEnd = 0;
    /// Once the lord has changed his avatar, a still one costs gems; the animated ones he has unlocked stay free.
    bool faceChanged = false;
    std::vector<int> unlockedFaces;
    /// The day, counted from the epoch, whose nobility salary was last collected.
    std::int64_t salaryDay = -1;
    SANDBOX_FIELDS(relations, renamed, notifications, serverId, shieldGid, shieldEnd, shieldCooldownEnd, faceChanged,
                   unlockedFaces, salaryDay);
};

/// A lord of a far province: he stands on the leaderboards with his city, his best hero and his alliance, and has a
/// card, but never comes near the player's part of the map.
struct Rival {
    int uid = 0;
    std::string name;
    int face = 0;
    int prestige = 0;
    int nobility = 0;
    int soldiers = 0;
    int kills = 0;
    int wins = 0, losses = 0, draws = 0;
    int cityCount = 1;
    /// Of `farAlliances`; 0 for none.
    int unionId = 0;
    int unionPos = 0;
    std::string city;
    int cityType = 0;
    int cityLevel = 1;
    int people = 0;
    std::int64_t hid = 0;
    std::string hero;
    int heroFace = 0, heroLevel = 1, heroStar = 1;
    int affairs = 0, bravery = 0, wisdom = 0, command = 0;
    SANDBOX_FIELDS(uid, name, face, prestige, nobility, soldiers, kills, wins, losses, draws, cityCount, unionId,
                   unionPos, city, cityType, cityLevel, people, hid, hero, heroFace, heroLevel, heroStar, affairs,
                   bravery, wisdom, command);
};

/// An alliance of the far provinces, which takes no applications from here.
struct FarAlliance {
    int id = 0;
    std::string name;
    std::string tag;
    int flag = 0;
    int leaderUid = 0;
    int member = 0;
    int maxMember = 50;
    std::int64_t prestige = 0;
    int kills = 0;
    int powers = 0;
    std::string language = "en";
    std::string intro;
    int leastPrestige = 0;
    SANDBOX_FIELDS(id, name, tag, flag, leaderUid, member, maxMember, prestige, kills, powers, language, intro,
                   leastPrestige);
};

/// A player's complaint about another, for the moderators.
struct Complaint {
    int fromUid = 0;
    int toUid = 0;
    std::string reason;
    std::int64_t time = 0;
    SANDBOX_FIELDS(fromUid, toUid, reason, time);
};

/// What the realm keeps for everyone.
struct OfRealm {
    std::vector<Rival> rivals;
    std::vector<FarAlliance> farAlliances;
    std::vector<Complaint> complaints;
    SANDBOX_FIELDS(rivals, farAlliances, complaints);
};

}  // namespace sandbox::parts::player
