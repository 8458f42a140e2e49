#include "net/transport/FrameCutter.h"

#include <algorithm>

#include "net/transport/TransportMessage.h"

bool FrameCutter::cut(std::size_t count, const std::function<void(ByteView)>& onFrame) {
    ByteView rest(buffer_.data(), received_ + count);
    while (const auto size = TransportMessage::frameSize(rest)) {
        if (*size > buffer_.size()) return false;
        // A header alone is never taken, even one that announces nothing: a frame is cut once a byte follows it.
        if (*size > rest.size() || rest.size() == TransportMessage::kHeaderSize) break;
        onFrame(rest.first(*size));
        rest = rest.subspan(*size);
    }
    if (rest.data() != buffer_.data()) std::copy(rest.begin(), rest.end(), buffer_.begin());
    received_ = rest.size();
    return true;
}
