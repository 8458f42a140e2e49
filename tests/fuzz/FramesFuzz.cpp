// Bytes from a server, in pieces of any size: the frame cutter, the opening of frames and the message factory.

#include <cstddef>
#include <cstdint>

#include "net/transport/FrameCutter.h"
#include "net/transport/TransportMessage.h"
#include "protocol/AppMessageFactory.h"
#include "support/QuietLog.h"
#include "util/json/Convert.h"

namespace {

/// Small, so that frames that cannot fit are reached often.
constexpr std::size_t kCapacity = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QuietLog quiet;
    if (size == 0) return 0;
    // The first byte chooses how the rest is split into reads, as a socket might split it.
    const std::size_t piece = data[0] % 64 + 1;
    ByteView stream(data + 1, size - 1);

    FrameCutter cutter(kCapacity);
    while (!stream.empty()) {
        const std::size_t count = std::min({piece, stream.size(), cutter.freeSpace().size()});
        std::copy_n(stream.begin(), count, cutter.freeSpace().begin());
        stream = stream.subspan(count);
        const bool followed = cutter.cut(count, [](ByteView frame) {
            TransportMessage message;
            // No key, so that the texts that the fuzzer writes reach the factory as they are.
            if (!message.decode(frame, "")) return;
            try {
                AppMessageFactory::create(message.payload);
            } catch (const json::TypeError&) {
                // A value of the wrong type ends the connection, which the socket's thread sees to.
            }
        });
        if (!followed) break;
    }
    return 0;
}
