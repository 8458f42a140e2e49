#pragma once

/// Scrambling, compression and byte order for the frames of the game connection.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "net/transport/ByteBuffer.h"

namespace Utils {

/// Scrambles in place with the repeated key. Doing it again restores the bytes.
void XOR(std::span<std::uint8_t> bytes, std::string_view key);

/// The bytes as a gzip stream, or nothing when zlib fails.
std::optional<Bytes> gzcompress(ByteView bytes);

/// What a gzip or zlib stream holds; nothing when it is corrupt, is cut off or holds more than `limit` bytes.
std::optional<Bytes> gzdecompress(ByteView compressed, std::size_t limit);
/// The same into `output`, whose storage it reuses; false, and `output` empty, where the other gives nothing.
bool gzdecompress(ByteView compressed, std::size_t limit, Bytes& output);

/// Four bytes, most significant first.
std::uint32_t readInt(std::span<const std::uint8_t, 4> bytes);

}  // namespace Utils
