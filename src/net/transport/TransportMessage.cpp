#include "net/transport/TransportMessage.h"

#include "net/transport/Utils.h"

namespace {

ByteBuffer frameOf(TransportMessage::Kind kind, ByteView body) {
    ByteBuffer frame(TransportMessage::kHeaderSize + body.size());
    frame.put(static_cast<std::uint8_t>(kind));
    frame.putInt(static_cast<std::uint32_t>(body.size()));
    frame.putBytes(body);
    return frame;
}

}  // namespace

std::optional<std::uint64_t> TransportMessage::frameSize(ByteView bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    return std::uint64_t{kHeaderSize} + Utils::readInt(bytes.subspan<1, 4>());
}

ByteBuffer TransportMessage::encode(std::string_view key) {
    Utils::XOR(payload, key);
    if (payload.size() > kLongestPlainText) {
        if (const auto compressed = Utils::gzcompress(payload)) return frameOf(Kind::Compressed, *compressed);
    }
    return frameOf(Kind::Plain, payload);
}

bool TransportMessage::decode(ByteView frame, std::string_view key) {
    payload.clear();
    if (frameSize(frame) != frame.size()) return false;
    const ByteView body = frame.subspan(kHeaderSize);
    switch (static_cast<Kind>(frame[0])) {
        case Kind::Plain: payload.assign(body.begin(), body.end()); break;
        case Kind::Compressed: Utils::gzdecompress(body, kLongestInflatedText, payload); break;
        default: return false;
    }
    Utils::XOR(payload, key);
    return !payload.empty();
}
