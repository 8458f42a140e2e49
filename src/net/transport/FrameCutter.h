#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "net/transport/ByteBuffer.h"

/// The receive buffer of a connection: bytes go in as they arrive, and whole frames come out, cut in place.
class FrameCutter {
public:
    static constexpr std::size_t kDefaultCapacity = 5'120'000;

    /// The capacity is also the size of the largest frame, header included.
    explicit FrameCutter(std::size_t capacity = kDefaultCapacity) : buffer_(capacity) {}

    /// Where the next bytes are to be received. Never empty while `cut` succeeds.
    std::span<std::uint8_t> freeSpace() { return std::span(buffer_).subspan(received_); }

    /// Takes in `count` bytes that were written to the free space, and shows `onFrame` each frame that is now whole.
    /// False when the stream announces a frame that can never fit, after which it cannot be followed any further.
    [[nodiscard]] bool cut(std::size_t count, const std::function<void(ByteView)>& onFrame);

private:
    Bytes buffer_;
    std::size_t received_ = 0;
};
