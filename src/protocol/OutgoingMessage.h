#pragma once

#include <string_view>

#include <json/json.h>

#include "protocol/Message.h"

/// A request of any class as the JSON object that travels. Every request converts to one, so whatever only passes
/// requests on takes this and need not be a template.
class OutgoingMessage {
public:
    template <VTProtocol::AnyRequest Request>
    OutgoingMessage(const Request& request) : OutgoingMessage(Request::kType, Request::kAction) {
        json::encode(request, object_);
    }

    std::string_view getType() const { return type_; }
    std::string_view getAction() const { return action_; }
    /// The body's keys beside "type" and "action".
    const Json::Value& getObject() const { return object_; }

private:
    OutgoingMessage(std::string_view type, std::string_view action);

    std::string_view type_;
    std::string_view action_;
    Json::Value object_;
};
