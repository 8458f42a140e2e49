#include "net/transport/Utils.h"

#include <algorithm>
#include <array>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipOrZlibWindowBits = MAX_WBITS + 32;
constexpr int kMemoryLevel = 8;

/// The first guess at a stream's inflated size, as a multiple of its own, where the stream does not say.
constexpr std::size_t kUsualRatio = 8;
/// More than deflate can ever inflate a byte to, which bounds what a stream's own word about its size may claim.
constexpr std::size_t kMostRatio = 1032;
/// A gzip stream ends with the inflated size, four bytes least significant first, after a header of ten bytes.
constexpr std::size_t kShortestGzip = 18;
constexpr std::uint8_t kGzipMagic[] = {0x1F, 0x8B};
/// The key is repeated to this many bytes at most, so that scrambling runs over long straight stretches.
constexpr std::size_t kKeyStretch = 512;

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

/// One inflater for each thread, made once and reset for each stream, so that a frame does not allocate and free
/// zlib's state and window.
class Inflater {
public:
    Inflater() : ready_(inflateInit2(&stream_, kGzipOrZlibWindowBits) == Z_OK) {}
    ~Inflater() {
        if (ready_) inflateEnd(&stream_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    /// The stream, reset and reading `input`; null when zlib could not be set up.
    z_stream* start(ByteView input) {
        if (!ready_ || inflateReset(&stream_) != Z_OK) return nullptr;
        stream_.next_in = input.data();
        stream_.avail_in = static_cast<uInt>(input.size());
        return &stream_;
    }

private:
    z_stream stream_{};
    bool ready_;
};

/// What a stream says it inflates to, if it is gzip, within what it can possibly inflate to.
std::optional<std::size_t> announcedSize(ByteView compressed) {
    if (compressed.size() < kShortestGzip || compressed[0] != kGzipMagic[0] || compressed[1] != kGzipMagic[1])
        return std::nullopt;
    const ByteView tail = compressed.last(4);
    const std::size_t size = tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<std::size_t>(tail[3]) << 24;
    return std::min(size, compressed.size() * kMostRatio);
}

}  // namespace

void Utils::XOR(std::span<std::uint8_t> bytes, std::string_view key) {
    if (key.empty()) return;
    // As many whole keys as fit and are needed, laid out by doubling; a longer key is used as it is.
    std::array<std::uint8_t, kKeyStretch> stretched{};
    const std::uint8_t* pattern = reinterpret_cast<const std::uint8_t*>(key.data());
    std::size_t span = key.size();
    if (key.size() < kKeyStretch && bytes.size() > key.size()) {
        std::copy(pattern, pattern + span, stretched.begin());
        const std::size_t most = std::min(kKeyStretch, bytes.size() + key.size()) / key.size() * key.size();
        for (; span < most; span += std::min(span, most - span)) {
            std::copy_n(stretched.begin(), std::min(span, most - span), stretched.begin() + span);
        }
        pattern = stretched.data();
    }
    for (std::size_t start = 0; start < bytes.size(); start += span) {
        const std::size_t count = std::min(span, bytes.size() - start);
        std::uint8_t* run = bytes.data() + start;
        for (std::size_t i = 0; i < count; ++i) run[i] ^= pattern[i];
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
    thread_local Inflater inflater;
    z_stream* started = inflater.start(compressed);
    if (!started) return std::nullopt;
    z_stream& stream = *started;

    Bytes output;
    int status = Z_OK;
    // A gzip stream's own word spares growing the output, and a false one only costs the growth. The byte after it
    // lets zlib read the end of the stream in the same call.
    const std::optional<std::size_t> announced = announcedSize(compressed);
    std::size_t wanted = announced ? *announced + 1 : compressed.size() * kUsualRatio;
    while (status == Z_OK && stream.total_out <= limit) {
        // One byte over the limit tells a stream that just fits from one that does not.
        growOutput(stream, output, std::min(wanted, limit + 1));
        status = inflate(&stream, Z_SYNC_FLUSH);
        wanted = std::max(compressed.size() * kUsualRatio, stream.total_out * 2);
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
