#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <json/json.h>

#include "protocol/Message.h"

namespace VTProtocol {

/// How to recognise and build one class of reply or push.
struct ReplyClass {
    std::string_view type;
    std::string_view action;
    /// The code of a push.
    std::optional<int> notifyType;
    AppMessagePtr (*build)(Json::Value&& body);
};

/// Every class that the game server's messages can become.
const std::vector<ReplyClass>& allReplyClasses();

/// A `Reply` read from `body`, or null when it refuses the body. Throws `json::TypeError`.
template <class Reply>
AppMessagePtr buildReply(Json::Value&& body) {
    // Not make_shared, whose control block for each of 600 classes is most of what this library would compile.
    std::unique_ptr<AppMessage> reply(new Reply);
    if (!json::decode(std::move(body), static_cast<Reply&>(*reply))) return nullptr;
    return reply;
}

/// The code of a push, or nothing for a reply.
template <class Reply>
constexpr std::optional<int> notifyTypeOf() {
    if constexpr (requires { Reply::kNotifyType; }) {
        return Reply::kNotifyType;
    } else {
        return std::nullopt;
    }
}

template <class Reply>
constexpr ReplyClass replyClassOf() {
    return {Reply::kType, Reply::kAction, notifyTypeOf<Reply>(), &buildReply<Reply>};
}

/// The body of a namespace's `replyClasses()`.
template <class... Replies>
ReplyClasses listReplies(ReplyList<Replies...>) {
    static constexpr ReplyClass kClasses[] = {replyClassOf<Replies>()...};
    return kClasses;
}

}  // namespace VTProtocol
