#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <json/json.h>

#include "protocol/AppMessage.h"

class OutgoingMessage;

/// Turns requests into JSON text, and the game server's JSON text into messages. Safe on any thread.
class AppMessageFactory {
public:
    /// Replaces what `out` holds from `offset` on with the text of `message`, and returns the text's length.
    static std::size_t serialize(const OutgoingMessage& message, std::vector<std::uint8_t>& out,
                                 std::size_t offset = 0);

    /// The reply, push or error that the text from `offset` on stands for. Null when it is not JSON, is of no known
    /// class or is refused by its class. Throws `json::TypeError` when a value cannot be read as its field's type.
    static AppMessagePtr create(std::span<const std::uint8_t> bytes, std::size_t offset = 0);
    /// The same for a text that is already parsed.
    static AppMessagePtr createFromJson(Json::Value reply);
};
