#pragma once

#include <functional>

#include "app/Subscriber.h"
#include "features/events/detail/EventBaseDetailDialog.h"

namespace eventdetail {

/// Sends a block's request; its reply goes to the detail dialog on top, if one is open, which waits for it with the
/// busy overlay. The blocks are rebuilt on every reply, so none of them waits itself.
template <VTProtocol::AnsweredRequest Request>
void sendForDetail(const Request& request, std::function<void(EventBaseDetailDialog&)> onReply) {
    sendRequest(request);
    if (EventBaseDetailDialog* detail = EventBaseDetailDialog::openDetail()) {
        detail->await<VTProtocol::ReplyOf<Request>>([detail, onReply = std::move(onReply)] { onReply(*detail); });
    }
}

}  // namespace eventdetail
