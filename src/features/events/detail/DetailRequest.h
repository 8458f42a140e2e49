#pragma once

#include <functional>
#include <type_traits>

#include "app/Subscriber.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "ui/Owner.h"

namespace eventdetail {

/// Sends a block's request; its reply goes to the detail dialog that made the block, while it is open, which waits for
/// it with the busy overlay. The blocks are rebuilt on every reply, so none of them waits itself.
template <class Detail, VTProtocol::AnsweredRequest Request>
void sendForDetail(const Owner<Detail>& owner, const Request& request,
                   std::type_identity_t<std::function<void(Detail&)>> onReply) {
    sendRequest(request);
    if (Detail* detail = owner.get()) {
        detail->template await<VTProtocol::ReplyOf<Request>>(
            [detail, onReply = std::move(onReply)] { onReply(*detail); });
    }
}

}  // namespace eventdetail
