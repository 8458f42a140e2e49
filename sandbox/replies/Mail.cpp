// Mail.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getUnreadCount(Call&) {
    return object({{"unReadMailCount", 0}, {"unReadReportCount", 0}});
}

}  // namespace

Replies repliesOfMail() {
    return {
        {"getUnreadCount", getUnreadCount},
    };
}

}  // namespace sandbox
