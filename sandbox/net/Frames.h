/// The frames of the game socket: a kind byte, a big-endian length, and a text that is scrambled with the transport
/// key and then, when it is long, compressed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::string encodeFrame(std::string text, std::string_view key);

/// Takes the first frame off `stream` and returns its text, or nothing while it is incomplete. Throws
/// std::runtime_error for bytes that are no frame, or too large a one.
std::optional<std::string> takeFrame(std::string& stream, std::string_view key);

}  // namespace sandbox
