/*
 * Sorts the recommended tasks after decoding and lists the module's reply types.
 */
#include "protocol/Task.h"

#include <algorithm>

#include "protocol/ReplyClass.h"

namespace VTProtocol::Task {

void GetRecommendTaskRespons::onDecode(const Json::Value&) {
    // The sort is stable, so tasks that compare equal keep the server's order.
    std::stable_sort(taskList.begin(), taskList.end(), MemRecommendTask::sort);
}

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Task
