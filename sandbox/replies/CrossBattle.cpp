// The battles between servers.

#include "sandbox/replies/Call.h"
#include "sandbox/replies/CrossTroops.h"

namespace sandbox {
namespace {

Json::Value getUnreadCount(Call&) {
    return object({{"unReadMailCount", 0}, {"unReadReportCount", 0}});
}

}  // namespace

Replies repliesOfCrossBattle() {
    Replies replies = {
        {"getUnreadCount", getUnreadCount},
    };
    for (const Reply& reply : crossTroopReplies()) replies.push_back(reply);
    return replies;
}

}  // namespace sandbox
