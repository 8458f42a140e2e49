/// Chat channels between players.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::chat {

/// A mail in one player's box, under the names that the client reads. "type" 0 is the game's own, in markup; "inOrOut"
/// is 0 in the inbox and 1 in the outbox.
struct Mail {
    int mid = 0;
    std::string fromname, toname, title, content;
    std::int64_t posttime = 0;
    int type = 1;
    int fromUid = 0;
    int inOrOut = 0;
    int read = 0;
    int favourite = 0;
    /// Goods as the client reads them, until collected.
    std::vector<Json::Value> goodsList;
    int goodsGet = 0;
    SANDBOX_FIELDS(mid, fromname, toname, title, content, posttime, type, fromUid, inOrOut, read, favourite, goodsList,
                   goodsGet);
};

/// What one player keeps: the channels in which he may not speak, 1 for a ban, by the names that the client reads;
/// his mailboxes, and which of his reports he has read or keeps among his favourites.
struct OfPlayer {
    int public1 = 0;
    int union1 = 0;
    int private1 = 0;
    std::vector<Mail> inbox, outbox;
    std::vector<int> reportsRead, reportsFavoured;
    SANDBOX_FIELDS(public1, union1, private1, inbox, outbox, reportsRead, reportsFavoured);
};

/// The channels by the client's numbers; the cross-server one is heard on every server.
enum class Channel { World = 0, Alliance = 1, Private = 2, CrossServer = 4 };

struct Line {
    int id = 0;
    int uid = 0;
    std::string userName;
    Channel channel = Channel::World;
    /// The alliance whose channel it is; 0 on the world's.
    int unionId = 0;
    std::string text;
    std::int64_t time = 0;
    /// Whom a private line is for; 0 on the others.
    int targetUid = 0;
    std::string targetName;
    /// What a line shares instead of words: its kind as the client numbers them, and the members that describe it.
    int shareType = 0;
    Json::Value share;
    /// The lords who have answered a call for help.
    std::vector<int> answeredBy;
    SANDBOX_FIELDS(id, uid, userName, channel, unionId, text, time, targetUid, targetName, shareType, share,
                   answeredBy);
};

/// One who opened a red packet, and what he received.
struct Opened {
    int uid = 0;
    std::string name;
    int count = 0;
    SANDBOX_FIELDS(uid, name, count);
};

/// A red packet shared in chat, by the id of its line: the goods of its kind, what it holds in all, how many may open
/// it, and until when.
struct Packet {
    int lineId = 0;
    int fromUid = 0;
    std::string fromName;
    int gid = 0;
    int total = 0;
    int parts = 0;
    std::int64_t expires = 0;
    std::vector<Opened> opened;
    SANDBOX_FIELDS(lineId, fromUid, fromName, gid, total, parts, expires, opened);
};

/// A line said in a group room.
struct RoomLine {
    int id = 0;
    int uid = 0;
    std::string userName;
    std::string text;
    std::int64_t time = 0;
    SANDBOX_FIELDS(id, uid, userName, text, time);
};

/// A group room: who made it, whether its members may invite and anyone may join, its members and its latest lines.
struct Room {
    int id = 0;
    std::string name;
    int uid = 0;
    std::string creator;
    std::int64_t time = 0;
    int freeInvite = 1;
    int freeJoin = 1;
    std::vector<int> members;
    std::vector<RoomLine> lines;
    SANDBOX_FIELDS(id, name, uid, creator, time, freeInvite, freeJoin, members, lines);
};

/// What the realm keeps for everyone: the latest lines, oldest first, the red packets shared in them, and the group
/// rooms.
struct OfRealm {
    std::vector<Line> lines;
    int lastId = 0;
    std::vector<Packet> packets;
    std::vector<Room> rooms;
    int lastRoomId = 0;
    SANDBOX_FIELDS(lines, lastId, packets, rooms, lastRoomId);
};

}  // namespace sandbox::parts::chat
