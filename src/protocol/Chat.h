#pragma once

#include <cstdint>
#include <string>

#include "data/Kinds.h"
#include "data/kinds/Chat.h"
#include "data/records/Chat.h"
#include "protocol/Message.h"

/// The chat channels. The reply to a post also arrives unasked, carrying the posts of other players.
namespace VTProtocol::Chat {

struct GlobalChatResponse : Response<"Chat", "GlobalChat"> {
    std::string userName;
    std::string chatMessage;
    MemChatMessageItem item;
    VT_FIELDS(userName, chatMessage, json::whole(item));
};
struct GlobalChatRequest : RequestFor<GlobalChatResponse> {
    std::string message;
    VT_FIELDS(message);
};

struct UnionChatResponse : Response<"Chat", "UnionChat"> {
    std::string userName;
    std::string chatMessage;
    MemChatMessageItem item;
    VT_FIELDS(userName, chatMessage, json::whole(item));
};
struct UnionChatRequest : RequestFor<UnionChatResponse> {
    std::string message;
    VT_FIELDS(message);
};

struct PrivateChatResponse : Response<"Chat", "PrivateChat"> {
    std::string userName;
    std::string targetName;
    std::string chatMessage;
    MemChatMessageItem item;
    VT_FIELDS(userName, targetName, chatMessage, json::whole(item));
};
struct PrivateChatRequest : RequestFor<PrivateChatResponse> {
    std::string targetName;
    std::string message;
    VT_FIELDS(targetName, message);
};

struct ShareEthRespons : Response<"Chat", "ShareSth"> {
    MemChatMessageItem item;
    VT_FIELDS(json::whole(item));
};
struct ShareEthRequest : RequestFor<ShareEthRespons> {
    ChatShareType shareType{};

    // Sent for everything but a call for reinforcement.
    /// For a red packet, its goods id.
    std::int64_t shareId = 0;
    /// As typed: it is escaped on the way out.
    std::string inviteContent;
    ChatChannelType channel{};
    std::string targetName;

    // Sent only in a call for reinforcement.
    ReinforcementNeed helpType{};
    std::string soldierNeed;
    std::string resNeed;
    int cityId = 0;
    std::string cityName;

    void onEncode(Json::Value& object) const;
};

struct GetForbidInfoRespons : Response<"Chat", "getForbidInfo"> {
    MemForbidInfo forbidInfo;
    VT_FIELDS(forbidInfo);
};
struct GetForbidInfoRequest : RequestFor<GetForbidInfoRespons> {};

struct IsUserOnlineRespons : Response<"Chat", "isUserOnline"> {
    bool isOnline = false;
    VT_FIELDS(isOnline);
};
struct IsUserOnlineRequest : RequestFor<IsUserOnlineRespons> {
    std::string targetName;
    VT_FIELDS(targetName);
};

struct CrossServerChatResponse : Response<"Chat", "crossServerChat"> {
    /// Without a "userName" the reply carries no post.
    bool lacksUserName = false;
    std::string userName;
    std::string chatMessage;
    MemChatMessageItem item;
    VT_FIELDS(userName, chatMessage, json::whole(item));

    void onDecode(const Json::Value& object);
};
struct CrossServerChatRequest : RequestFor<CrossServerChatResponse> {
    std::string message;
    VT_FIELDS(message);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GlobalChatResponse, UnionChatResponse, PrivateChatResponse, ShareEthRespons,
                          GetForbidInfoRespons, IsUserOnlineRespons, CrossServerChatResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Chat
