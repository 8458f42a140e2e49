/// Group rooms: who is in them, what is said there, and what their members hear of it.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// The members that a room may hold.
inline constexpr int kRoomMembers = 30;

parts::chat::Room& roomOf(Realm& realm, int roomId);
bool isMember(const parts::chat::Room& room, int uid);
/// A room as the client reads it.
Json::Value describeRoom(const parts::chat::Room& room);

/// The room's latest lines, oldest first, as the client reads them.
Json::Value describeRoomLines(Realm& realm, const parts::chat::Room& room);
/// Refuses a name of fewer than 3 or more than 50 characters.
parts::chat::Room& createRoom(Realm& realm, const Player& creator, const std::string& name, bool freeInvite,
                              bool freeJoin);
/// `player` joins a room that anyone may join and that has room.
void joinRoom(Realm& realm, Player& player, int roomId);
/// Its creator deletes a room, and every other member hears of it; any other member quits it.
void quitRoom(Realm& realm, Player& player, int roomId);
/// A member invites `name`, who hears of it, when he made the room or its members may invite.
const Player& inviteToRoom(Realm& realm, const Player& member, int roomId, const std::string& name);
/// The creator puts a member out, who hears of it.
void kickFromRoom(Realm& realm, const Player& creator, int roomId, int uid);
/// A line in the room, which every member hears, its speaker too.
void sayInRoom(Realm& realm, const Player& player, int roomId, const std::string& text);

/// The realm begins with a room of the bots that anyone may join.
void seedRooms(Realm& realm);
/// A developed start is a member of the bots' room.
void joinSeededRoom(Realm& realm, Player& player);

}  // namespace sandbox
