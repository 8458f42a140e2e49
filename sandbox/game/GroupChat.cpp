/*
 * Keeps the group rooms in the realm's chat record, each with its members' uids and its latest
 * lines. A request finds its room through roomOf, checks membership and rights, changes the room
 * and then pushes the news to the players concerned. The maker, whose uid the room carries, is a
 * member from the start and cannot be put out; when he quits, the room goes with him. At the start
 * of a realm, seedRooms makes a first room from the bots, which joinSeededRoom later adds players
 * to.
 */
#include "sandbox/game/GroupChat.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

using parts::chat::Room;
using parts::chat::RoomLine;

// Counted in characters, unlike the two limits below, which are compared with the size in bytes.
constexpr std::size_t kShortestName = 3;
/// In bytes: 50 characters of up to four.
constexpr std::size_t kLongestName = 200;
constexpr std::size_t kLongestLine = 600;
constexpr std::size_t kKeptLines = 50;

std::size_t characters(const std::string& text) {
    // Counts the bytes that begin a UTF-8 character and skips continuation bytes, whose top two
    // bits are 10. An e with an acute accent is the bytes C3 A9; A9 is skipped, so it counts as
    // one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

Json::Value describeLine(Realm& realm, const RoomLine& line) {
    // The name was stored with the line, but the face is looked up now, so old lines show the
    // speaker's present face, or 0 when he is not found.
    const Player* speaker = realm.find(line.uid);
    return object({{"id", std::to_string(line.id)},
                   {"uid", line.uid},
                   {"userName", line.userName},
                   {"chatMessage", line.text},
                   {"chatTime", line.time},
                   {"face", speaker ? speaker->user.face : 0},
                   {"channel", 3}});
}

// Members that the realm does not find are passed over. `except` names one uid to leave out; its
// default of 0 is meant to match no member.
void pushToMembers(Realm& realm, const Room& room, Push kind, const Json::Value& body, int except = 0) {
    for (const int uid : room.members) {
        if (uid == except) continue;
        if (Player* member = realm.find(uid)) push(*member, kind, body);
    }
}

void removeMember(Room& room, int uid) {
    std::erase(room.members, uid);
}

}  // namespace

// The reference leads into the realm's own list, so what callers change through it lasts.
Room& roomOf(Realm& realm, int roomId) {
    return getBy(realm.parts.chat.rooms, &Room::id, roomId, "room");
}

bool isMember(const Room& room, int uid) {
    return std::ranges::find(room.members, uid) != room.members.end();
}

Json::Value describeRoom(const Room& room) {
    return object({{"id", room.id},
                   {"name", room.name},
                   {"uid", room.uid},
                   {"creator", room.creator},
                   {"time", room.time},
                   {"freeInvite", room.freeInvite},
                   {"freeJoin", room.freeJoin},
                   {"memberCount", static_cast<int>(room.members.size())}});
}

Room& createRoom(Realm& realm, const Player& creator, const std::string& name, bool freeInvite, bool freeJoin) {
    require(characters(name) >= kShortestName && name.size() <= kLongestName, Code::BadName,
            "A room's name has 3 to 50 characters.");
    auto& chat = realm.parts.chat;
    // Ids come from a counter that is kept apart from the list, so the id of a deleted room is not
    // given out again.
    return chat.rooms.emplace_back(Room{.id = ++chat.lastRoomId,
                                        .name = name,
                                        .uid = creator.user.uid,
                                        .creator = creator.user.name,
                                        .time = creator.now,
                                        .freeInvite = freeInvite ? 1 : 0,
                                        .freeJoin = freeJoin ? 1 : 0,
                                        .members = {creator.user.uid}});
}

void joinRoom(Realm& realm, Player& player, int roomId) {
    Room& room = roomOf(realm, roomId);
    // Membership is tested before the other conditions, so a member who asks again hears that he
    // is in already, even where the room is full or closed.
    require(!isMember(room, player.user.uid), Code::NotAllowed, "You are in that room already.");
    require(room.freeJoin != 0, Code::NotAllowed, "That room takes only those it invites.");
    require(static_cast<int>(room.members.size()) < kRoomMembers, Code::NotAllowed, "That room is full.");
    room.members.push_back(player.user.uid);
}

void quitRoom(Realm& realm, Player& player, int roomId) {
    Room& room = roomOf(realm, roomId);
    require(isMember(room, player.user.uid), Code::NotAllowed, "You are not in that room.");
    // Anyone but the maker just leaves, and the room goes on; the lines below run for the maker
    // alone.
    if (room.uid != player.user.uid) return removeMember(room, player.user.uid);
    // Must come before the erase, since the member list that it walks goes away with the room.
    pushToMembers(realm, room, Push::RoomDeleted, object({{"roomId", roomId}}), player.user.uid);
    std::erase_if(realm.parts.chat.rooms, [&](const Room& each) { return each.id == roomId; });
}

const Player& inviteToRoom(Realm& realm, const Player& member, int roomId, const std::string& name) {
    Room& room = roomOf(realm, roomId);
    require(isMember(room, member.user.uid), Code::NotAllowed, "You are not in that room.");
    // The maker may invite at any time, other members only where freeInvite is set. freeJoin plays
    // no part here.
    require(room.uid == member.user.uid || room.freeInvite != 0, Code::NotAllowed,
            "Only its maker invites to that room.");
    Player* invited = realm.findByName(name);
    require(invited != nullptr, Code::NotFound, "No lord goes by that name.");
    require(!isMember(room, invited->user.uid), Code::NotAllowed, "That lord is in the room already.");
    require(static_cast<int>(room.members.size()) < kRoomMembers, Code::NotAllowed, "That room is full.");
    // The invited lord is a member at once, without accepting. He is added before the push, so
    // that the memberCount he receives includes him.
    room.members.push_back(invited->user.uid);
    push(*invited, Push::RoomJoined, object({{"room", describeRoom(room)}}));
    return *invited;
}

void kickFromRoom(Realm& realm, const Player& creator, int roomId, int uid) {
    Room& room = roomOf(realm, roomId);
    require(room.uid == creator.user.uid, Code::NotAllowed, "Only its maker puts members out.");
    // Without this the maker could leave a room that still carries his uid, and quitRoom would
    // then refuse to let him delete it.
    require(uid != creator.user.uid, Code::NotAllowed, "The maker stays in his room.");
    require(isMember(room, uid), Code::NotFound, "That lord is not in the room.");
    removeMember(room, uid);
    if (Player* kicked = realm.find(uid)) push(*kicked, Push::RoomLeft, object({{"roomId", roomId}}));
}

void sayInRoom(Realm& realm, const Player& player, int roomId, const std::string& text) {
    Room& room = roomOf(realm, roomId);
    require(isMember(room, player.user.uid), Code::NotAllowed, "You are not in that room.");
    // A text of nothing but spaces and line breaks is refused, and so is an empty one.
    require(text.find_first_not_of(" \n") != std::string::npos && text.size() <= kLongestLine, Code::BadRequest,
            "Say something short first.");
    // Makes room for the new line first, so that a room never holds more than kKeptLines.
    if (room.lines.size() >= kKeptLines) room.lines.erase(room.lines.begin());
    const int id = room.lines.empty() ? 1 : room.lines.back().id + 1;
    const RoomLine& line = room.lines.emplace_back(
        RoomLine{.id = id, .uid = player.user.uid, .userName = player.user.name, .text = text, .time = player.now});
    pushToMembers(realm, room, Push::RoomLine, object({{"roomId", roomId}, {"msgObject", describeLine(realm, line)}}));
}

Json::Value describeRoomLines(Realm& realm, const Room& room) {
    return arrayOf(room.lines, [&](const RoomLine& line) { return describeLine(realm, line); });
}

void seedRooms(Realm& realm) {
    // Does nothing once there is a room, so a repeated call adds no second one.
    if (!realm.parts.chat.rooms.empty()) return;
    Player* isolde = realm.findByName("Isolde");
    if (!isolde) return;
    Room& room = createRoom(realm, *isolde, "The Valley Watch", true, true);
    for (const char* name : {"Godric", "Sibyl", "Wynn"}) {
        // Added straight to the list, without the push that an invitation sends; bots that are not
        // found are left out.
        if (const Player* bot = realm.findByName(name)) room.members.push_back(bot->user.uid);
    }
    sayInRoom(realm, *isolde, room.id, "Welcome to the watch. Keep an eye on the eastern roads.");
    // sayInRoom accepts members only, and Wynn became one in the loop above if he exists.
    if (const Player* wynn = realm.findByName("Wynn")) sayInRoom(realm, *wynn, room.id, "Quiet so far.");
}

void joinSeededRoom(Realm& realm, Player& player) {
    auto& rooms = realm.parts.chat.rooms;
    // createRoom appends, so the room seeded into an empty list stands first. A player already in
    // it is not added twice.
    if (!rooms.empty() && !isMember(rooms.front(), player.user.uid)) rooms.front().members.push_back(player.user.uid);
}

}  // namespace sandbox
