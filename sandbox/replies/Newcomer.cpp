// The newcomer's seven-day sign-in.

#include "sandbox/game/NewcomerSign.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getSignInfo(Call& call) {
    return describeNewcomerSign(call.player());
}

// Reads nothing from the request, so the client cannot choose which day it signs; that is settled
// from the player alone.
Json::Value signToday(Call& call) {
    return signNewcomerToday(call.player());
}

}  // namespace

Replies repliesOfNewcomer() {
    return {
        {"getSignInfo", getSignInfo},
        {"signToday", signToday},
    };
}

}  // namespace sandbox
