// Heroes' skill books. None has been written yet, so the shelf is empty.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getUserTalentBookList(Call&) {
    return object({{"userBookList", array()}, {"talentStuff", 0}});
}

}  // namespace

Replies repliesOfHero() {
    return {
        {"getUserTalentBookList", getUserTalentBookList},
    };
}

}  // namespace sandbox
