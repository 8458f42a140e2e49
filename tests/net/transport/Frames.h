/*
 * Builds a frame in layers: text is XORed with the key, optionally compressed, and put behind a
 * five-byte header of kind and length. It shares no encoding step with the transport code, so a
 * mistake there can't cancel itself out in the tests.
 */
#pragma once

/// Frames built by hand, the way a server would.

#include <cstdint>
#include <string>
#include <string_view>

#include <zlib.h>

#include "net/transport/ByteBuffer.h"

namespace frames {

constexpr std::string_view kKey = "ValtorreSandboxKy";

inline Bytes bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

inline Bytes operator+(Bytes left, const Bytes& right) {
    for (const auto byte : right) left.push_back(byte);
    return left;
}

// The key repeats over the text. XOR undoes itself, so the same step also unscrambles.
inline Bytes scrambled(std::string_view text) {
    Bytes bytes = bytesOf(text);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= kKey[i % kKey.size()];
    return bytes;
}

/// In zlib's own wrapping, which the client accepts beside gzip's.
inline Bytes deflated(const Bytes& bytes) {
    // Room for the worst case; compress() then sets size to the bytes it really used.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    compress(stream.data(), &size, bytes.data(), bytes.size());
    stream.resize(size);
    return stream;
}

inline Bytes header(std::uint8_t kind, std::uint32_t length) {
    Bytes bytes{kind};
    // Highest byte first: a length of 258 gives 0, 0, 1, 2. The announced length need not match a
    // body, which lets tests build broken frames.
    for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(length >> shift));
    return bytes;
}

inline Bytes frame(std::uint8_t kind, const Bytes& body) {
    return header(kind, static_cast<std::uint32_t>(body.size())) + body;
}

inline Bytes plain(std::string_view text) {
    return frame(4, scrambled(text));
}

}  // namespace frames
