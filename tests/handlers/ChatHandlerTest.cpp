/*
 * Feeds chat replies and pushes to the client as JSON and checks the stored lines, the unread
 * counts and the events that follow. Tests call record first, so that the named events gather in
 * events in the order they fire, and Are then compares that order. Where a payload or the state at
 * the moment of an event matters, a listener is registered as well. The player is Aldric on server
 * 12, and a message counts as an echo of his own by comparison with that identity.
 */
#include <utility>

#include <fmt/format.h>

#include "app/AccountManager.h"
#include "app/events/Chat.h"
#include "app/events/Shop.h"
#include "data/GroupChatManager.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/asks/Chat.h"
#include "protocol/GroupChat.h"
#include "support/game/HandlerTest.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

class ChatHandlerTest : public HandlerTest {
protected:
    // The login holds the server as text, while the cross-server messages below carry serverId as
    // a number, so 12 there must match "12" here.
    ChatHandlerTest() { AccountManager::getInstance().getLoginInfo().serverId = "12"; }
};

// The line waiting in the store has no id and is not yet marked as sent. The echo with the same
// name and text completes that entry, so the size stays 1 and nothing becomes unread. Bea's line
// matches nothing of the player's and is appended, giving two messages and one unread.
TEST_F(ChatHandlerTest, ThePlayersOwnMessageIsConfirmedAndAnybodysElseIsAdded) {
    record<OwnChatEchoed, WorldChatArrived>();
    writableChat().globalChat.messages.push_back({.chatMessage = "hi", .userName = "Aldric"});
    receive("Chat/GlobalChat", R"({"userName": "Aldric", "chatMessage": "hi", "id": "m1", "officepos": 3})");
    ASSERT_EQ(writableChat().globalChat.messages.size(), 1);
    EXPECT_TRUE(writableChat().globalChat.messages.front().sendSuccess);
    EXPECT_EQ(writableChat().globalChat.messages.front().id, "m1");
    EXPECT_EQ(writableChat().globalChat.unreadCount, 0);
    // The echo also refreshes the player's own record with the office position it carries.
    EXPECT_EQ(writablePlayer().user.officepos, 3);

    receive("Chat/GlobalChat", R"({"userName": "Bea", "chatMessage": "hello"})");
    EXPECT_EQ(writableChat().globalChat.messages.size(), 2);
    EXPECT_EQ(writableChat().globalChat.unreadCount, 1);
    EXPECT_THAT(events, (Are<OwnChatEchoed, WorldChatArrived>()));
}

TEST_F(ChatHandlerTest, AnUnreadCountIsAnnouncedWhenItMovesAndOnlyThen) {
    record<ChatUnreadChanged>();
    // Taking the events out leaves an empty list, so each call counts only what was announced
    // since the call before.
    const auto announced = [&] { return std::exchange(events, {}).size(); };
    receive("Chat/GlobalChat", R"({"userName": "Bea", "chatMessage": "hello"})");
    EXPECT_EQ(announced(), 1u);
    // The first read moves the count from 1 to 0 and is announced; the second finds 0 and stays
    // silent.
    asks::readChannel(ChatChannelType::World);
    asks::readChannel(ChatChannelType::World);
    EXPECT_EQ(announced(), 1u) << "a channel read twice";
    asks::readTalk("Bea");
    asks::readRoom(5);
    EXPECT_EQ(announced(), 0u) << "nothing was unread";

    // Only the two actions under test are counted: neither addUnread nor the direct write to the
    // store adds an event to the expected two.
    GroupChatManager::getInstance().addUnread(5);
    asks::readRoom(5);
    writableChat().unionChat.unreadCount = 3;
    handlers::forgetUnion();
    EXPECT_EQ(announced(), 2u) << "a room read, and the alliance's channel gone with the alliance";
}

// The pushed line arrives with channel 5 but is kept and announced as Group, which prints as 3.
// One push fills three things: the room's unread count, its last message and the list of recent
// lines.
TEST_F(ChatHandlerTest, ARoomsPushCountsItAsTheRoomsLastAndRecentLineAndALeftRoomIsForgottenAfterItsEvent) {
    GroupChatManager& groups = GroupChatManager::getInstance();
    std::vector<std::string> heard;
    listener.listen<GroupChatArrived>([&](int roomId, const MemChatMessageItem& message) {
        heard.push_back(fmt::format("{} {} {}", roomId, message.chatMessage, static_cast<int>(message.channel)));
    });
    // Reading the count inside the listener shows the order of steps: the room's data must still
    // be there while its event runs.
    listener.listen<GroupChatLeft>(
        [&](int roomId) { heard.push_back(fmt::format("left {} with {} unread", roomId, groups.getUnread(roomId))); });
    receivePush(1800, R"({"roomId": 4, "msgObject": {"chatMessage": "hello", "userName": "Bea", "channel": 5}})");
    EXPECT_EQ(groups.getUnread(4), 1);
    ASSERT_NE(groups.getLastMessage(4), nullptr);
    EXPECT_EQ(groups.getLastMessage(4)->channel, ChatChannelType::Group) << "a pushed line is of the rooms' channel";
    ASSERT_EQ(groups.getMainNewMessage().size(), 1u);
    EXPECT_EQ(groups.getMainNewMessage()[0].chatMessage, "hello");

    // Both push numbers mean that the room is left. The first event still sees 1 unread, the room
    // is then cleared, and the second is announced with 0.
    for (const int push : {1802, 2102}) receivePush(push, R"({"roomId": 4})");
    EXPECT_THAT(heard, ElementsAre("4 hello 3", "left 4 with 1 unread", "left 4 with 0 unread"));
    EXPECT_EQ(groups.getLastMessage(4), nullptr);
}

TEST_F(ChatHandlerTest, TheBanIsAnnouncedAsItIsTold) {
    record<ChatBanTold>();
    receive("Chat/getForbidInfo", R"({"forbidInfo": {"uid": 7, "public1": 1}})");
    EXPECT_EQ(writableChat().forbidInfo.public1, 1);
    EXPECT_THAT(events, Are<ChatBanTold>());
}

// A message without a sender is dropped silently. A namesake on server 13 is somebody else, so his
// line is stored; the same name on server 12 is an echo, which adds no line, and the list stays at
// one.
TEST_F(ChatHandlerTest, ACrossServerEchoNeedsThePlayersNameAndServer) {
    record<OwnChatEchoed, CrossServerChatArrived>();
    receive("Chat/crossServerChat", R"({"chatMessage": "no sender"})");
    EXPECT_THAT(events, IsEmpty());

    receive("Chat/crossServerChat", R"({"userName": "Aldric", "serverId": 13, "chatMessage": "namesake"})");
    receive("Chat/crossServerChat", R"({"userName": "Aldric", "serverId": 12, "chatMessage": "mine"})");
    EXPECT_THAT(events, (Are<CrossServerChatArrived, OwnChatEchoed>()));
    ASSERT_EQ(writableChat().crossServerChat.messages.size(), 1);
    EXPECT_EQ(writableChat().crossServerChat.messages.front().chatMessage, "namesake");
}

// Bea's share on channel 4 is neither stored as cross-server chat nor announced. The player's
// share on channel 1 goes to the alliance's chat, and its redGid then reaches GoodsUsed as the
// item spent.
TEST_F(ChatHandlerTest, SharedThingsAreFiledByTheirChannelAndTheOwnRedPacketIsSpent) {
    constexpr int kRedPacket = 10;
    record<UnionChatArrived, CrossServerChatArrived, GoodsUsed>();
    receive("Chat/ShareSth", R"({"userName": "Bea", "uid": 8, "channel": 4, "shareType": 2})");
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(writableChat().crossServerChat.messages.empty());

    int spentGid = 0;
    // A missing item becomes -1, so it fails the comparison with 77 instead of being dereferenced.
    listener.listen<GoodsUsed>([&](const MemGood* goods) { spentGid = goods ? goods->gid : -1; });
    receive("Chat/ShareSth", fmt::format(R"({{"userName": "Aldric", "uid": {}, "channel": 1, "shareType": {},
                                              "data": {{"redGid": 77}}}})",
                                         kUserId, kRedPacket));
    EXPECT_EQ(writableChat().unionChat.messages.size(), 1);
    EXPECT_THAT(events, (Are<UnionChatArrived, GoodsUsed>()));
    EXPECT_EQ(spentGid, 77);
}

// The reply still reaches whoever awaits its class, but it raises no notice and sends no request.
TEST_F(ChatHandlerTest, AGroupChatReplyChangesNothing) {
    bool answered = false;
    listener.await<VTProtocol::GroupChat::CreateRoomRespons>([&] { answered = true; });
    receive("GroupChat/createRoom", R"({"roomId": 4})");
    EXPECT_TRUE(answered);
    EXPECT_EQ(notices(), 0);
    EXPECT_THAT(requests, IsEmpty());
}

}  // namespace
