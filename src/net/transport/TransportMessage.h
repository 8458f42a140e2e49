#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "net/transport/ByteBuffer.h"

/// One message's JSON text on its way through a frame. A frame is a kind byte, a 32-bit length, and that many bytes:
/// the text, scrambled with the transport key and then, when it is long, compressed.
struct TransportMessage {
    enum class Kind : std::uint8_t { Plain = 4, Compressed = 8 };

    static constexpr std::size_t kHeaderSize = 5;
    static constexpr std::size_t kLongestPlainText = 4096;
    static constexpr std::size_t kLongestInflatedText = 16 << 20;

    /// The size of the whole frame that `bytes` begin with; nothing until they hold its header.
    static std::optional<std::uint64_t> frameSize(ByteView bytes);

    /// The frame for the payload, which is left scrambled.
    ByteBuffer encode(std::string_view key);

    /// Opens exactly one frame into the payload, reusing its storage. False when it is empty, damaged or of an unknown
    /// kind.
    bool decode(ByteView frame, std::string_view key);

    Bytes payload;
};
