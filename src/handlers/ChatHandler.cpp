/*
 * Sorts incoming chat by sender. Messages from others go to receiveChat, which files them as
 * unread, while the player's own messages come back as echoes and go through confirmEcho, which
 * settles the sent message. Shares skip the echo path and are filed like anybody's.
 */
#include "app/AccountManager.h"
#include "app/ChatUtil.h"
#include "app/events/Chat.h"
#include "app/events/Shop.h"
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/CountlyPlatform.h"
#include "protocol/Chat.h"
#include "protocol/Union.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Chat;

namespace {

// Compares names, not uids, so it settles the question only among players of one server.
// onCrossServerChat therefore adds a test of the server.
bool isOwn(const MemChatMessageItem& message) {
    return message.userName == playerStore().user.name;
}

/// The server has sent the player's own message back, and the chat views show it already.
void confirmEcho(MemChatMessageItem echo, ChatChannelType channel) {
    // The echo is a copy, so the reply stays as it came. The channel is set first because both
    // events and messageSendSuccess read this copy.
    echo.channel = channel;
    trigger<OwnChatEchoed>(echo);
    if (channel == ChatChannelType::Private) trigger<PrivateChatEchoed>(echo);
    writableChat().messageSendSuccess(echo);
    writablePlayer().user.officepos = echo.officepos;
}

void onWorldChat(const GlobalChatResponse& reply) {
    if (!isOwn(reply.item)) return receiveChat(reply.item, ChatChannelType::World);
    confirmEcho(reply.item, ChatChannelType::World);
}

void onUnionChat(const UnionChatResponse& reply) {
    if (!isOwn(reply.item)) return receiveChat(reply.item, ChatChannelType::Union);
    confirmEcho(reply.item, ChatChannelType::Union);
    // The echo shows the alliance and rank that the server knows. If either differs from the
    // stored record, the record is stale and the alliance is loaded anew.
    if (reply.item.unionId != playerStore().user.unionId || reply.item.unionPos != playerStore().user.unionPos) {
        sendRequest(VTProtocol::Union::LoadUnionInfoRequest{});
    }
}

void onPrivateChat(const PrivateChatResponse& reply) {
    if (!isOwn(reply.item)) return receiveChat(reply.item, ChatChannelType::Private);
    confirmEcho(reply.item, ChatChannelType::Private);
    // The reply is const, so the channel and the server's time are set on a copy before it is
    // saved.
    MemChatMessageItem saved = reply.item;
    saved.channel = ChatChannelType::Private;
    saved.chatTime = static_cast<int>(serverSeconds());
    ChatUtil::addMessage(saved);
}

void onCrossServerChat(const CrossServerChatResponse& reply) {
    if (reply.lacksUserName) return;
    // A player of another server may have the same name.
    const bool isFromHere =
        AccountManager::getInstance().getLoginInfo().serverId == std::to_string(reply.item.serverId);
    // With login server "12", a namesake's message from server 7 gives "7", fails the test and is
    // filed as received.
    if (!isOwn(reply.item) || !isFromHere) return receiveChat(reply.item, ChatChannelType::CrossServer);
    confirmEcho(reply.item, ChatChannelType::CrossServer);
}

/// The player's own shares are not shown ahead of the reply, so they arrive like anybody's.
void onShared(const ShareEthRespons& reply) {
    const MemChatMessageItem& message = reply.item;
    // Shares for the cross-server channel are not filed here; CrossBattleHandler files those from
    // its own reply.
    if (message.channel != ChatChannelType::CrossServer) receiveChat(message, message.channel);
    // Ownership goes by uid here. The event points into the reply, so a listener must copy what it
    // wants to keep.
    if (message.shareType == ChatShareType::RedPacket && message.uid == playerStore().user.uid) {
        CountlyPlatform::sendEventPacket(message.packetGood.gid);
        trigger<GoodsUsed>(&message.packetGood);
    }
}

void onForbidInfo(const GetForbidInfoRespons& reply) {
    writableChat().forbidInfo = reply.forbidInfo;
}

}  // namespace

ChatHandler::ChatHandler()
    : BaseNetHandler("Chat", {
                                 onWorldChat,
                                 onUnionChat,
                                 onPrivateChat,
                                 onCrossServerChat,
                                 onShared,
                                 onForbidInfo,
                             }) {}
