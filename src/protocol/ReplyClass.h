#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <json/json.h>

#include "protocol/Message.h"
#include "util/json/ScalarFields.h"

namespace VTProtocol {

/// How to recognise and build one class of reply or push.
struct ReplyClass {
    std::string_view type;
    std::string_view action;
    /// The code of a push.
    std::optional<int> notifyType;
    AppMessagePtr (*build)(Json::Value&& body);
    /// The same from an object of scalars, which spares parsing it into a tree. Null where the class reads the parsed
    /// object in a hook; the function returns null where the class keeps the object whole.
    AppMessagePtr (*buildFromScalars)(const json::ScalarObject& body);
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

/// A `Reply` read from `body`, or null when it keeps the object whole. Throws `json::TypeError`.
template <class Reply>
AppMessagePtr buildReplyFromScalars(const json::ScalarObject& body) {
    std::unique_ptr<Reply> reply(new Reply);
    if (!json::decode(body, *reply)) return nullptr;
    return AppMessagePtr(reply.release());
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
    if constexpr (json::detail::HasDecodeHook<Reply>) {
        return {Reply::kType, Reply::kAction, notifyTypeOf<Reply>(), &buildReply<Reply>, nullptr};
    } else {
        return {Reply::kType, Reply::kAction, notifyTypeOf<Reply>(), &buildReply<Reply>, &buildReplyFromScalars<Reply>};
    }
}

/// The body of a namespace's `replyClasses()`.
template <class... Replies>
ReplyClasses listReplies(ReplyList<Replies...>) {
    static constexpr ReplyClass kClasses[] = {replyClassOf<Replies>()...};
    return kClasses;
}

}  // namespace VTProtocol
