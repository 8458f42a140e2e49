#include "net/transport/Utils.h"

#include <algorithm>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipOrZlibWindowBits = MAX_WBITS + 32;
constexpr int kMemoryLevel = 8;

/// The first guess at a stream's inflated size, as a multiple of its own.
constexpr std::size_t kUsualRatio = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

z_stream streamOver(ByteView input) {
    z_stream stream{};
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

void growOutput(z_stream& stream, Bytes& output, std::size_t size) {
    output.resize(size);
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(size - stream.total_out);
}

}  // namespace

void Utils::XOR(std::span<std::uint8_t> bytes, std::string_view key) {
    if (key.empty()) return;
    for (std::size_t start = 0; start < bytes.size(); start += key.size()) {
        const std::size_t count = std::min(key.size(), bytes.size() - start);
        for (std::size_t i = 0; i < count; ++i) bytes[start + i] ^= static_cast<std::uint8_t>(key[i]);
    }
}

std::optional<Bytes> Utils::gzcompress(ByteView bytes) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        return std::nullopt;
    }
    const StreamGuard guard(&stream, deflateEnd);

    Bytes output;
    growOutput(stream, output, deflateBound(&stream, bytes.size()));
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) return std::nullopt;
    output.resize(stream.total_out);
    return output;
}

std::optional<Bytes> Utils::gzdecompress(ByteView compressed, std::size_t limit) {
    z_stream stream = streamOver(compressed);
    if (inflateInit2(&stream, kGzipOrZlibWindowBits) != Z_OK) return std::nullopt;
    const StreamGuard guard(&stream, inflateEnd);

    Bytes output;
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= limit) {
        // One byte over the limit tells a stream that just fits from one that does not.
        const std::size_t wanted = std::max(compressed.size() * kUsualRatio, stream.total_out * 2);
        growOutput(stream, output, std::min(wanted, limit + 1));
        status = inflate(&stream, Z_SYNC_FLUSH);
    }
    if (status != Z_STREAM_END || stream.total_out > limit) return std::nullopt;
    output.resize(stream.total_out);
    return output;
}

std::uint32_t Utils::readInt(std::span<const std::uint8_t, 4> bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}
