#pragma once

/// Chat messages with what can be shared in them, group rooms, friends and red packets.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "data/kinds/Alliance.h"
#include "data/kinds/Chat.h"
#include "data/records/Battle.h"
#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Union.h"
#include "util/json/Fields.h"

/// A member's request for soldiers or resources; the needs are count-prefixed texts.
struct MemChatUnionRequestItem {
    int cityId = 0;
    std::string cityName;
    std::string soldierNeed;
    std::string resNeed;
    ReinforcementNeed helpType{};
    VT_FIELDS(cityId, cityName, soldierNeed, resNeed, helpType);
};

/// A battle shared in chat.
struct MemChatBattleShare {
    int battleId = 0;
    int attackerUid = 0;
    int attackerCid = 0;
    std::string attackerName;
    int resisterUid = 0;
    int resisterCid = 0;
    std::string resisterName;
    VT_FIELDS(battleId, attackerUid, attackerCid, attackerName, resisterUid, resisterCid, resisterName);
};

/// A national-war battle shared in chat.
struct MemNationalWarChatBattleInfo {
    std::string unionName;
    int battleId = 0;
    VT_FIELDS(json::key("union", unionName), battleId);
};

enum class ChatShareType {
    None = 0,
    Report = 1,
    Hero = 2,
    UnionIntro = 3,
    Position = 4,
    Text = 5,
    UnionRequest = 6,
    Battle = 7,
    Armor = 8,
    UnionArmor = 9,
    RedPacket = 10,
    Goods = 11,
    GoodsList = 12,
    NationalWarBattle = 13,
};

/// One chat message.
struct MemChatMessageItem {
    std::string chatMessage;
    int chatTime = 0;
    std::string userName;
    std::string targetName;
    int targetUid = 0;
    std::string unionTag;
    int face = 0;
    std::string id;
    int uid = 0;
    int unionId = 0;
    int unionFlag = 0;
    ChatShareType shareType{};
    ChatChannelType channel{};
    UnionPosition unionPos = UnionPosition::Member;
    int serverId = 0;
    int vipLevel = 0;
    int officepos = 0;
    VT_FIELDS(chatMessage, chatTime, userName, targetName, targetUid, unionTag, face, id, uid, unionId, unionFlag,
              shareType, channel, unionPos, serverId, vipLevel, officepos);

    /// Arrives later, from the translation service.
    std::string translateText;
    /// False for the player's own message until the server has echoed it.
    bool sendSuccess = false;

    // What is shared. `shareType` says which of these is filled.
    std::string inviteContent;
    MemReport report;
    MemHero hero;
    MemUnionIntro unionIntro;
    /// The tile id of `shareX` and `shareY`.
    int data = 0;
    int shareX = 0;
    int shareY = 0;
    std::string shareText;
    MemChatUnionRequestItem unionRequest;
    MemChatBattleShare battleShare;
    MemUserArmorInfo armor;
    MemGood packetGood;
    MemGood good;
    std::vector<MemGood> goodsList;
    MemNationalWarChatBattleInfo nationalWarBattle;

    void onDecode(const Json::Value& object);
};

/// A player's chat bans on the world, alliance and private channels; 1 is banned.
struct MemForbidInfo {
    int uid = 0;
    int public1 = 0;
    int union1 = 0;
    int private1 = 0;
    VT_FIELDS(uid, public1, json::key("union", union1), private1);
};

/// A reply of the translation service.
struct ChatTranslateItem {
    int retCode = 0;
    std::string id;
    std::string text;
    VT_FIELDS(retCode, id, text);
};

/// A group chat room.
struct MemGroupChatRoomInfo {
    int uid = 0;
    std::string creator;
    int time = 0;
    int freeInvite = 0;
    int freeJoin = 0;
    std::string name;
    int memberCount = 0;
    int id = 0;
    VT_FIELDS(uid, creator, time, freeInvite, freeJoin, name, memberCount, id);
};

/// A member of a room.
struct MemGroupMemberInfo {
    std::string name;
    std::string unionName;
    std::string tag;
    int face = 0;
    int uid = 0;
    VT_FIELDS(name, unionName, tag, face, uid);
};

/// An entry of the friend list or the black list, or a search result.
struct MemFriendInfo {
    std::string nobility;
    int relationId = 0;
    std::string tname;
    std::string unionName;
    std::string unionTag;
    int type = 0;
    int face = 0;
    VT_FIELDS(nobility, relationId, tname, unionName, unionTag, type, face);
};

/// A player who opened a red packet.
struct MemPacketReceivedUser {
    int uid = 0;
    std::string name;
    int count = 0;
    VT_FIELDS(uid, name, count);
};

/// A red packet.
struct MemPacketInfo {
    int fromUid = 0;
    std::string fromName;
    MemGood goods;
    int expiredTime = 0;
    int maxReceivedCount = 0;
    std::vector<MemPacketReceivedUser> receivedUsers;
    VT_FIELDS(fromUid, fromName, goods, expiredTime, maxReceivedCount, receivedUsers);
};

/// A row of the red-packet ranking.
struct MemSharePacketRank {
    int uid = 0;
    std::string userName;
    int face = 0;
    std::int64_t score = 0;
    int rank = 0;
    VT_FIELDS(uid, userName, face, score, rank);
};
