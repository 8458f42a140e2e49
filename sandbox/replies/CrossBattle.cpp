// The battles between servers.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getUnreadCount(Call&) {
    return object({{"unReadMailCount", 0}, {"unReadReportCount", 0}});
}

}  // namespace

Replies repliesOfCrossBattle() {
    return {
        {"getUnreadCount", getUnreadCount},
    };
}

}  // namespace sandbox
