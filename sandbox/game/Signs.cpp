/*
 * Runs two daily rewards from counters stored on the player: a sign-in cycle with goods at certain
 * counts, and a series of boxes that open one after another. Both tell days apart by the server's
 * day number. Nothing runs at midnight: the sign-in compares days when asked, and the box series
 * is renewed by the first call of a new day that reads its step. Collecting changes the counters,
 * which is what stops a reward from being given twice.
 */
#include "sandbox/game/Signs.h"

#include <algorithm>
#include <array>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Bag.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

constexpr int kCycle = 25;

struct StageGoods {
    int stage;
    int gid;
    int count;
};
// The goods due at each stage of days signed.
constexpr std::array kStages{
    StageGoods{3, 67, 5},  StageGoods{3, 612, 2}, StageGoods{7, 68, 5},   StageGoods{7, 59, 3},
    StageGoods{12, 41, 1}, StageGoods{12, 69, 3}, StageGoods{18, 42, 1},  StageGoods{18, 70, 2},
    StageGoods{25, 43, 1}, StageGoods{25, 50, 2}, StageGoods{25, 611, 5},
};

Time serverDay(const Player& player) {
    return player.now / kDay;
}

// `wait` is in seconds; the goods go to the player's bag and the food to a city's stock.
struct OnlineBox {
    Time wait;
    int gid;
    int count;
    int food;
};
// The boxes of a day, each with the wait after the one before.
constexpr std::array kOnlineBoxes{OnlineBox{60, 67, 2, 5'000}, OnlineBox{5 * 60, 71, 2, 10'000},
                                  OnlineBox{15 * 60, 68, 2, 20'000}, OnlineBox{30 * 60, 41, 1, 40'000}};
constexpr int kFoodType = 1;
// Doubles as the stored step, so it must be ruled out before the step is used as an index.
constexpr int kAllCollected = -1;

/// A new server day begins a new series, whose first box opens after its wait.
void bringOnlineUpToDate(Player& player) {
    auto& own = player.parts.dailies;
    if (own.onlineDay == serverDay(player)) return;
    own.onlineDay = serverDay(player);
    own.onlineStep = 0;
    // The wait runs from the first call of the day, not from midnight.
    own.onlineOpens = player.now + kOnlineBoxes.front().wait;
}

}  // namespace

int onlineStep(Player& player) {
    bringOnlineUpToDate(player);
    return player.parts.dailies.onlineStep;
}

std::int64_t nextOnlineReward(Player& player) {
    // `onlineStep` has to run first, since it may renew the series and with it the opening time
    // read here.
    return onlineStep(player) == kAllCollected ? -1 : player.parts.dailies.onlineOpens;
}

Json::Value describeOnlineRewards(Player& player) {
    const Json::Value boxes = arrayOf(kOnlineBoxes, [&](const OnlineBox& box) {
        return object({{"needOnlineTime", box.wait},
                       {"goodsList", array({describeGoods(player, goodsKind(box.gid), box.count)})},
                       {"resList", array({object({{"type", kFoodType}, {"count", box.food}})})}});
    });
    return object({{"step", onlineStep(player)},
                   {"nextOnlineRewardTime", nextOnlineReward(player)},
                   {"onlineRewardInfoList", boxes}});
}

Json::Value collectOnlineReward(Player& player, City& city) {
    auto& own = player.parts.dailies;
    // Renews the series before the checks, so yesterday's finished series does not block today's
    // first box.
    const int step = onlineStep(player);
    require(step != kAllCollected, Code::NotAllowed, "Every box is opened today.");
    require(player.now >= own.onlineOpens, Code::ConditionsNotMet, "The box is not open yet.");
    const OnlineBox& box = kOnlineBoxes[static_cast<std::size_t>(step)];
    player.goods[box.gid] += box.count;
    city.stock.food += box.food;
    const bool last = step + 1 == static_cast<int>(kOnlineBoxes.size());
    own.onlineStep = last ? kAllCollected : step + 1;
    // Counted from the moment of collecting, not from when the box opened: a first box taken at
    // 500 lets the second open at 500 + 300 = 800.
    if (!last) own.onlineOpens = player.now + kOnlineBoxes[static_cast<std::size_t>(step + 1)].wait;
    return object({{"step", own.onlineStep},
                   {"nextOnlineRewardTime", nextOnlineReward(player)},
                   {"goods", describeGoods(player, goodsKind(box.gid), box.count)}});
}

bool isSignedToday(const Player& player) {
    return player.parts.dailies.signDay == serverDay(player);
}

Json::Value describeSignInfo(const Player& player) {
    const auto& own = player.parts.dailies;
    // Gives one entry for each kind of goods, so a stage with two kinds appears twice with the
    // same `signCount`.
    const Json::Value goods = arrayOf(kStages, [&](const StageGoods& due) {
        return with(describeGoods(player, goodsKind(due.gid), due.count), {{"signCount", due.stage}});
    });
    const Json::Value collected = arrayOf(own.signStages, [&](int stage) {
        return object({{"uid", player.user.uid}, {"days", stage}});
    });
    return object(
        {{"userSignInfo",
          object({{"uid", player.user.uid}, {"signCount", own.signCount}, {"todayIsSign", isSignedToday(player)}})},
         {"countRewardList", goods},
         {"userRewardList", collected}});
}

// Missed days do not reset the count, as it rises by one per signed day. At 25 it stops until the
// last stage is collected.
void signToday(Player& player) {
    auto& own = player.parts.dailies;
    require(!isSignedToday(player), Code::NotAllowed, "You have signed in today already.");
    require(own.signCount < kCycle, Code::NotAllowed, "Collect the cycle's last reward first.");
    ++own.signCount;
    own.signDay = serverDay(player);
}

Json::Value collectSignStage(Player& player, int stage) {
    auto& own = player.parts.dailies;
    require(std::ranges::any_of(kStages, [&](const StageGoods& due) { return due.stage == stage; }), Code::NotFound,
            "There is no such stage.");
    // The count may be past the stage, so a reward can be collected on a later day of the cycle.
    require(own.signCount >= stage, Code::ConditionsNotMet, "Sign in on more days first.");
    require(std::ranges::find(own.signStages, stage) == own.signStages.end(), Code::NotAllowed,
            "That reward is collected already.");
    Json::Value goods = Json::arrayValue;
    for (const StageGoods& due : kStages) {
        if (due.stage != stage) continue;
        player.goods[due.gid] += due.count;
        goods.append(describeGoods(player, goodsKind(due.gid), due.count));
    }
    own.signStages.push_back(stage);
    // Starting over clears the collected stages, so that they can be earned again; earlier stages
    // left uncollected end with the old cycle. `signDay` stays as it is, so the new cycle cannot
    // be signed on a day already signed.
    if (stage == kCycle && own.signCount == kCycle) {
        own.signCount = 0;
        own.signStages.clear();
    }
    return object({{"userReward", object({{"uid", player.user.uid}, {"days", stage}})}, {"goodsList", goods}});
}

}  // namespace sandbox
