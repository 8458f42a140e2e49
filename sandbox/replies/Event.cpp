// The badges and offers of the main screen.

#include "sandbox/game/Pushes.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// The client asks for this once its city is on screen, which is the moment to greet the player.
Json::Value getLoginShowInfo(Call& call) {
    Player& player = call.player();
    const Json::Value greeting =
        object({{"content", "Welcome to Valtorre! The harvest is rich and the roads are open."},
                {"round", 1},
                {"priority", 1}});
    push(player, Push::Announcement, object({{"announceList", array({greeting})}}));
    return object({{"isSignToday", true},
                   {"nextOnlineRewardTime", -1},
                   {"hasPay", player.user.paymoney > 0},
                   {"totalUnionTroopCount", player.city.guests.size()},
                   {"eventTimeList", array()},
                   {"discountGidList", array()}});
}

Json::Value getQuestEvent(Call&) {
    return object({{"questInfo", array()}});
}

/// Thanks a player who went to rate the game on the store page.
Json::Value addGoldByGooglePlayScore(Call& call) {
    constexpr int kThanks = 50;
    call.player().user.money += kThanks;
    return object({{"money", call.player().user.money}});
}

}  // namespace

Replies repliesOfEvent() {
    return {
        {"getLoginShowInfo", getLoginShowInfo},
        {"getQuestEvent", getQuestEvent},
        {"saveGcmReg", acknowledge, Access::Account},
        {"getApkUpgradeReward", acknowledge},
        {"addGoldByGooglePlayScore", addGoldByGooglePlayScore},
    };
}

}  // namespace sandbox
