// GroupChat: rooms that players make, join, leave and talk in (game/GroupChat.h).

#include "sandbox/game/GroupChat.h"

#include <algorithm>

#include "sandbox/game/Alliances.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::chat::Room;

// Gate for the handlers that show or change a room from the inside. It hands back a reference, so
// what changeRoomSetting writes through it lands in the room that roomOf found.
Room& memberRoom(Call& call) {
    Room& room = roomOf(call.realm, call.number("roomId"));
    require(isMember(room, call.player().user.uid), Code::NotAllowed, "You are not in that room.");
    return room;
}

// `wanted` is a test on one room. A room that fails it yields a null value in place of a
// description, so the callback itself filters nothing out; it only gives arrayOf a null to deal
// with.
Json::Value roomsWhere(Call& call, auto wanted) {
    return arrayOf(call.realm.parts.chat.rooms,
                   [&](const Room& room) { return wanted(room) ? describeRoom(room) : Json::Value(); });
}

Json::Value getMyRoomList(Call& call) {
    const int uid = call.player().user.uid;
    return object({{"roomList", roomsWhere(call, [&](const Room& room) { return isMember(room, uid); })},
                   {"maxMember", kRoomMembers}});
}

/// By a part of the name, or by the id.
Json::Value searchChatRoom(Call& call) {
    const std::string key = call.text("searchKey");
    // An empty key is found at position 0 of every name, so without this check the search would
    // list all rooms.
    require(!key.empty(), Code::BadRequest, "Name a room to look for.");
    // The name may match in part and is case-sensitive, while the id must match whole: "12" finds
    // room 12 and a room named "Top 12", but not room 123 by its id.
    return object({{"roomList", roomsWhere(call, [&](const Room& room) {
                        return room.name.find(key) != std::string::npos || std::to_string(room.id) == key;
                    })}});
}

Json::Value createRoom(Call& call) {
    // The handler shares its name with the game's function. The call has other parameters, and its
    // argument types bring the one in the outer namespace into the lookup, so it does not call
    // itself. joinRoom works the same way.
    const Room& room = createRoom(call.realm, call.player(), call.text("roomName"),
                                  call.number("freeInvite", 0, 1) != 0, call.number("freeJoin", 0, 1) != 0);
    return object({{"room", describeRoom(room)}});
}

Json::Value joinRoom(Call& call) {
    const int roomId = call.number("roomId");
    joinRoom(call.realm, call.player(), roomId);
    // Looked up after joining, so the reply describes the room as it stands with the player in it.
    return object({{"room", describeRoom(roomOf(call.realm, roomId))}});
}

/// Also how a member quits.
Json::Value deleteRoom(Call& call) {
    quitRoom(call.realm, call.player(), call.number("roomId"));
    return object();
}

Json::Value enterRoom(Call& call) {
    return object({{"chatCache", describeRoomLines(call.realm, memberRoom(call))}});
}

/// Only closes the view: the player stays a member.
Json::Value leaveRoom(Call& call) {
    // The result is dropped: the lookup alone is wanted, and nothing in the room changes.
    roomOf(call.realm, call.number("roomId"));
    return object();
}

Json::Value groupRoomChat(Call& call) {
    // The reply stays empty; the lines of a room are read through enterRoom.
    sayInRoom(call.realm, call.player(), call.number("roomId"), call.text("message"));
    return object();
}

Json::Value describeMember(Realm& realm, int uid) {
    const Player* member = realm.find(uid);
    // A uid without a player gives a null value instead of an object.
    if (!member) return {};
    // A unionId of 0 means no alliance, so the lookup is skipped. In that case, and when the
    // lookup finds nothing, the name and tag are sent as empty strings.
    const parts::alliance::Alliance* alliance =
        member->user.unionId != 0 ? findAlliance(realm, member->user.unionId) : nullptr;
    return object({{"name", member->user.name},
                   {"unionName", alliance ? alliance->name : std::string()},
                   {"tag", alliance ? alliance->tag : std::string()},
                   {"face", member->user.face},
                   {"uid", uid}});
}

Json::Value getRoomMemberList(Call& call) {
    const Room& room = memberRoom(call);
    return object({{"memberList", arrayOf(room.members, [&](int uid) { return describeMember(call.realm, uid); })},
                   {"room", describeRoom(room)}});
}

Json::Value changeRoomSetting(Call& call) {
    Room& room = memberRoom(call);
    // Runs after the membership check, so a maker who is no longer a member is refused as well.
    require(room.uid == call.player().user.uid, Code::NotAllowed, "Only its maker changes the room.");
    room.freeInvite = call.number("freeInvite", 0, 1);
    room.freeJoin = call.number("freeJoin", 0, 1);
    return object({{"roomId", room.id}, {"freeInvite", room.freeInvite}, {"freeJoin", room.freeJoin}});
}

Json::Value inviteUser(Call& call) {
    // The request names the invited player only by name; the uid for the reply comes from the
    // player that inviteToRoom returns.
    const Player& invited = inviteToRoom(call.realm, call.player(), call.number("roomId"), call.text("inviteUserName"));
    return object({{"member", describeMember(call.realm, invited.user.uid)}});
}

Json::Value kickOutMember(Call& call) {
    kickFromRoom(call.realm, call.player(), call.number("roomId"), call.number("kickUid"));
    return object();
}

}  // namespace

// The handlers are local to this file, so this table is their only way out: one that is not listed
// here cannot be reached.
Replies repliesOfGroupChat() {
    return {
        {"getMyRoomList", getMyRoomList},
        {"searchChatRoom", searchChatRoom},
        {"createRoom", createRoom},
        {"joinRoom", joinRoom},
        {"deleteRoom", deleteRoom},
        {"enterRoom", enterRoom},
        {"leaveRoom", leaveRoom},
        {"groupRoomChat", groupRoomChat},
        {"getRoomMemberList", getRoomMemberList},
        {"changeRoomSetting", changeRoomSetting},
        {"inviteUser", inviteUser},
        {"kickOutMember", kickOutMember},
    };
}

}  // namespace sandbox
