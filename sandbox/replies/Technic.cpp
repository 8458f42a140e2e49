// The college's research: starting, stopping and finishing it at once with gold.

#include <fmt/format.h>

#include "sandbox/game/Cities.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Research.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// What every order's reply brings: the list as it now stands and the city's stock.
Json::Value outcome(const Player& player, Json::Value body) {
    // The body is moved in, not copied. The list and the stock are read here, so the handlers must
    // carry out their order before they call this, or the reply would show the old state.
    return with(std::move(body), {{"techList", describeTechList(player)}, {"cityResource", describeResources(player)}});
}

// The city that call.city() returns is not used. The call stands before the order, where the
// handlers that read a "cid" have their makeCurrent.
Json::Value startUpgradeTechnic(Call& call) {
    call.city();
    Player& player = call.player();
    const Order& order = startResearch(player, call.number("tid"));
    return outcome(player, object({{"queue", describe(player, order)}}));
}

Json::Value stopUpgradeTechnic(Call& call) {
    call.city();
    Player& player = call.player();
    const int tid = call.number("tid");
    stopResearch(player, tid);
    return outcome(player, object({{"stopedTid", tid}}));
}

// The cost that the client reckoned goes along to researchNow; it may not be negative.
// upgradeImmediately takes no such figure and calls researchNowPayingResources instead.
Json::Value upgradeTechnicImmediatelyByGoldWhenLacRes(Call& call) {
    Player& player = call.player();
    makeCurrent(player, call.number("cid"));
    researchNow(player, call.number("tid"), call.number("clientMoneyCost", 0));
    return outcome(player, object({{"money", player.user.money}}));
}

/// What each level of a technology gives, for the table of levels.
Json::Value getTechnicDetailInfo(Call& call) {
    const TechnicKind& kind = technicKind(call.number("tid"));
    Json::Value levels = array();
    for (int level = 1; level <= kTopTechnicLevel; ++level) {
        // Whole minutes, rounded down: 90 seconds read as 1 min and 59 seconds as 0 min. The bar
        // parts the description from the time.
        const std::string info = fmt::format("{}|Research time: {} min", kind.description, kind.secondsOf(level) / 60);
        levels.append(object({{"level", level}, {"info", info}}));
    }
    return object({{"technicList", levels}});
}

Json::Value finishTechnic(Call& call) {
    call.city();
    Player& player = call.player();
    // Finished before the body is built, so that "userMoney" is what the player has left after
    // paying.
    const Json::Value ended = finishResearchNow(player, call.number("tid"));
    return outcome(player, object({{"userMoney", player.user.money}, {"technic", ended}}));
}

Json::Value upgradeImmediately(Call& call) {
    Player& player = call.player();
    makeCurrent(player, call.number("cid"));
    researchNowPayingResources(player, call.number("tid"));
    return outcome(player, object({{"money", player.user.money}}));
}

}  // namespace

Replies repliesOfTechnic() {
    return {
        {"startUpgradeTechnic", startUpgradeTechnic},
        {"stopUpgradeTechnic", stopUpgradeTechnic},
        {"upgradeTechnicImmediatelyByGoldWhenLacRes", upgradeTechnicImmediatelyByGoldWhenLacRes},
        {"getTechnicDetailInfo", getTechnicDetailInfo},
        {"finishTechnic", finishTechnic},
        {"upgradeImmediately", upgradeImmediately},
    };
}

}  // namespace sandbox
