/*
 * Sorts decoded ask times and lists the hotel replies.
 */
#include "protocol/Hotel.h"

#include <algorithm>

#include "protocol/ReplyClass.h"

namespace VTProtocol::Hotel {

void GetRumorRespons::onDecode(const Json::Value&) {
    // Stable, so entries that compare equal keep their received order.
    std::stable_sort(askTimeList.begin(), askTimeList.end(), MemAskTimeInfo::sort);
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Hotel
