#pragma once

/// The player, the account, the server list and the news.

#include <cstdint>
#include <string>
#include <vector>

#include "data/kinds/Alliance.h"
#include "data/kinds/UserState.h"
#include "data/records/Goods.h"
#include "util/json/Fields.h"

/// The player.
struct MemUser {
    int face = 0;
    std::string flagchar;
    int group = 0;
    int lastcid = 0;
    std::string locale;
    /// The gems. Handlers change them through `handlers::setMoney`, which announces `MoneyChanged`.
    int money = 0;
    int paymoney = 0;
    std::string name;
    int nobility = 0;
    int officepos = 0;
    std::string passport;
    std::string passtype;
    int prestige = 0;
    int rank = 0;
    std::int64_t regtime = 0;
    int gender = 0;
    UserState state = UserState::Normal;
    int uid = 0;
    int unionId = 0;
    UnionPosition unionPos = UnionPosition::Member;
    int warprestige = 0;
    VT_FIELDS(face, flagchar, group, lastcid, locale, money, paymoney, name, nobility, officepos, passport, passtype,
              prestige, rank, regtime, gender, state, uid, unionId, unionPos, warprestige);
};

/// Another player's public details, for the player card.
struct MemUserDetail {
    int cityCount = 0;
    int heroCount = 0;
    std::string name;
    std::string nobilityName;
    int people = 0;
    int prestige = 0;
    int rank = 0;
    int nobilityId = 0;
    int face = 0;
    std::string unionTag;
    std::string unionName;
    UnionPosition unionPos = UnionPosition::Member;
    int unionRank = 0;
    int unionId = 0;
    int uid = 0;
    std::string uuid;
    int vipLevel = 0;
    VT_FIELDS(cityCount, heroCount, name, nobilityName, people, prestige, rank, nobilityId, face, unionTag, unionName,
              unionPos, unionRank, unionId, uid, uuid, vipLevel);
};

/// The account's bindings.
struct MemAccountBinding {
    std::string password;
    VT_FIELDS(password);

    std::string email;
    std::string facebook;
    std::string google;
    std::string gamecenter;
    bool emailBound = false;
    bool facebookBound = false;
    bool googleBound = false;
    bool gamecenterBound = false;

    void onDecode(const Json::Value& object);
};

/// One game server of the server list.
struct ServerItem {
    std::string ip;
    int port = 0;
    int recommend = 0;
    int status = 0;
    int fullness = 0;
    bool hasRecord = false;
    std::string name;
    std::string language;
    std::string dateString;
    std::string serverId;
    std::string groupName;
    int season = 0;
    int nobility = 0;
    std::string userName;
    VT_FIELDS(ip, port, recommend, status, fullness, hasRecord, name, language, dateString, serverId, groupName, season,
              nobility, userName);
};

/// A group of game servers, from the season list of the server-list service.
struct GroupItem {
    int group = 0;
    std::string groupName;
    VT_FIELDS(group, groupName);
};

/// An avatar face the player can unlock.
struct MemDynamicFace {
    int face = 0;
    int locked = 0;
    int needGold = 0;
    std::vector<MemGood> needGoodsList;
    std::vector<MemThing> needThingsList;
    VT_FIELDS(face, locked, needGold, needGoodsList, needThingsList);
};

/// A goods item the player owns that unlocks faces.
struct MemUserFaceGood {
    int uid = 0;
    int gid = 0;
    int count = 0;
    VT_FIELDS(uid, gid, count);
};

/// A dynamic avatar the player can unlock.
struct MemUserFaceThing {
    int uid = 0;
    int tid = 0;
    int count = 0;
    VT_FIELDS(uid, tid, count);
};

/// The player's invitation code and the friend who used it.
struct MemInviteInfo {
    std::string myCode;
    std::string friendCode;
    std::string friendName;
    std::string friendServer;
    int friendCount = 0;
    VT_FIELDS(myCode, friendCode, friendName, friendServer, friendCount);
};

/// A reward step of the invitation.
struct MemInviteReward {
    int type = 0;
    int level = 0;
    int gold = 0;
    VT_FIELDS(type, level, gold);
};

/// A system announcement for the scrolling news bar.
struct MemAnnounceContent {
    std::string content;
    int round = 0;
    int priority = 0;
    VT_FIELDS(content, round, priority);
};

/// A news item of the news window.
struct MemGameNews {
    int id = 0;
    int time = 0;
    int type = 0;
    std::string content;
    std::string title;
    VT_FIELDS(id, time, type, content, title);
};
