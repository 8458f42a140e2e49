#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "protocol/AppMessageFactory.h"
#include "protocol/OutgoingMessage.h"
#include "util/json/JsonPlainWriter.h"
#include "util/json/Parse.h"

/// Messages to and from JSON text, by way of the factory.
namespace messageText {

inline std::string textOf(const OutgoingMessage& request) {
    std::vector<std::uint8_t> bytes;
    AppMessageFactory::serialize(request, bytes);
    return {bytes.begin(), bytes.end()};
}

/// The request's text without "type" and "action".
inline std::string bodyOf(const OutgoingMessage& request) {
    Json::Value body = request.getObject();
    body.removeMember("type");
    body.removeMember("action");
    return JsonPlainWriter::write(body);
}

inline AppMessagePtr receive(std::string_view text) {
    return AppMessageFactory::create(std::vector<std::uint8_t>(text.begin(), text.end()));
}

/// What the factory makes of `body` in the envelope of a `Reply`.
template <class Reply>
Reply replyWith(std::string_view body) {
    Json::Value object = json::parse(body).value();
    object["type"] = std::string(Reply::kType);
    object["action"] = std::string(Reply::kAction);
    if constexpr (requires { Reply::kNotifyType; }) object["notifyType"] = Reply::kNotifyType;
    const AppMessagePtr message = AppMessageFactory::createFromJson(object);
    if (!message || !message->as<Reply>()) throw std::runtime_error("the factory did not build the class");
    return *message->as<Reply>();
}

}  // namespace messageText
