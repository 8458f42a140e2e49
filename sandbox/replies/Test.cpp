// Test: whether the server listens at all.

#include "sandbox/replies/Call.h"

namespace sandbox {

Replies repliesOfTest() {
    return {
        {"test", [](Call&) { return object({{"msg", "The sandbox is listening."}}); }, Access::Anyone},
    };
}

}  // namespace sandbox
