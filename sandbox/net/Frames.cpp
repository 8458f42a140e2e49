/*
 * Packs a text into one frame, and cuts frames off a growing buffer of received bytes.
 * encodeFrame() scrambles and then compresses; takeFrame() undoes this in reverse, so both sides
 * need the same key.
 */
#include "sandbox/net/Frames.h"

#include <cstddef>
#include <stdexcept>

#include <zlib.h>

namespace sandbox {
namespace {

constexpr char kPlain = 4;
constexpr char kCompressed = 8;
constexpr std::size_t kHeaderSize = 5;
constexpr std::size_t kLongestPlain = 4096;
constexpr std::size_t kLongestText = 1 << 20;
// The added 16 makes zlib use the gzip format instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

std::string scrambled(std::string text, std::string_view key) {
    // A repeated XOR undoes itself, so this one function serves both directions.
    for (std::size_t i = 0; i < text.size() && !key.empty(); ++i) text[i] ^= key[i % key.size()];
    return text;
}

/// Runs a prepared stream over all of `input` in one step, and ends it.
std::string convert(z_stream& stream, std::string& input, std::size_t room, int (*step)(z_streamp, int),
                    int (*end)(z_streamp)) {
    std::string output(room, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    const int result = step(&stream, Z_FINISH);
    output.resize(stream.total_out);
    end(&stream);
    // Thrown after end(), which frees the stream's memory. Too little room also lands here, as the
    // step then stops short of the stream's end.
    if (result != Z_STREAM_END) throw std::runtime_error("a compressed frame is broken or too large");
    return output;
}

std::string compressed(std::string bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    return convert(stream, bytes, deflateBound(&stream, bytes.size()), deflate, deflateEnd);
}

std::string inflated(std::string bytes) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    return convert(stream, bytes, kLongestText, inflate, inflateEnd);
}

}  // namespace

std::string encodeFrame(std::string text, std::string_view key) {
    // Measured before the text is moved from; exactly 4096 bytes still go plain.
    const bool isLong = text.size() > kLongestPlain;
    std::string payload = scrambled(std::move(text), key);
    if (isLong) payload = compressed(std::move(payload));
    std::string frame(1, isLong ? kCompressed : kPlain);
    // Highest byte first: a payload of 300 bytes is announced as 0, 0, 1, 44.
    for (const int shift : {24, 16, 8, 0}) frame += static_cast<char>(payload.size() >> shift);
    return frame + payload;
}

std::optional<std::string> takeFrame(std::string& stream, std::string_view key) {
    if (stream.size() < kHeaderSize) return std::nullopt;
    const char kind = stream[0];
    std::size_t size = 0;
    // Without the cast, a byte from 128 up could turn negative and overwrite the higher bits.
    for (std::size_t i = 1; i < kHeaderSize; ++i) size = size << 8 | static_cast<unsigned char>(stream[i]);
    // Tested before the payload is complete, so a bad header fails at once rather than waiting for
    // its bytes.
    if (kind != kPlain && kind != kCompressed) throw std::runtime_error("a frame is of an unknown kind");
    if (size > kLongestText) throw std::runtime_error("a frame is too large");
    if (stream.size() < kHeaderSize + size) return std::nullopt;

    std::string payload = stream.substr(kHeaderSize, size);
    stream.erase(0, kHeaderSize + size);
    return scrambled(kind == kCompressed ? inflated(std::move(payload)) : std::move(payload), key);
}

}  // namespace sandbox
