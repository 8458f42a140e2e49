// The daily sign-in and the boxes for time spent online.

#include "sandbox/game/Signs.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getSignInfo(Call& call) {
    return describeSignInfo(call.player());
}

// Named apart from signToday, the game function that it calls. The retCode is fixed at 0, so the
// reply tells no more than that signToday came back.
Json::Value signTodayReply(Call& call) {
    signToday(call.player());
    return object({{"retCode", 0}});
}

Json::Value getSignTodayInfo(Call& call) {
    return object({{"isSignToday", isSignedToday(call.player())}});
}

// The stage is passed on as it came, without a range; judging it is left to collectSignStage.
Json::Value getSignCountReward(Call& call) {
    return collectSignStage(call.player(), call.number("signCount"));
}

Json::Value getOnlineRewardInfo(Call& call) {
    return describeOnlineRewards(call.player());
}

// Takes the city besides the player, unlike getOnlineRewardInfo, which describes the rewards from
// the player alone.
Json::Value getOnlineReward(Call& call) {
    return collectOnlineReward(call.player(), call.city());
}

Json::Value getOnlineTimeInfo(Call& call) {
    return object({{"nextOnlineRewardTime", nextOnlineReward(call.player())}});
}

}  // namespace

Replies repliesOfSign() {
    return {
        {"getSignInfo", getSignInfo},
        {"signToday", signTodayReply},
        {"getSignTodayInfo", getSignTodayInfo},
        {"getSignCountReward", getSignCountReward},
        {"getOnlineRewardInfo", getOnlineRewardInfo},
        {"getOnlineReward", getOnlineReward},
        {"getOnlineTimeInfo", getOnlineTimeInfo},
    };
}

}  // namespace sandbox
