// Target: the growth goals, group by group, and the box that a reached group opens.

#include <algorithm>
#include <vector>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Construction.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// A goal on the city's buildings: the highest level of one kind, or how many of a kind stand.
struct Goal {
    const char* description;
    Bid bid;
    int level;
    /// 0 for a level goal; otherwise the number of buildings of the kind.
    int count;
};

struct Reward {
    int gid;
    int count;
    /// A resource's number, and how much of it.
    int resource;
    int amount;
};

struct Group {
    std::vector<Goal> goals;
    Reward reward;
};

const Group kGroups[] = {
    {{{"Raise the <font color='#ffd700'>Town Hall</font> to level 5", Bid::TownHall, 5, 0},
      {"Raise a Barracks to level 8", Bid::Barracks, 8, 0},
      {"Build 3 Houses", Bid::House, 0, 3}},
     {43, 1, 1, 100}},
    {{{"Raise the Town Hall to level 10", Bid::TownHall, 10, 0},
      {"Raise the Stable to level 10", Bid::Stable, 10, 0},
      {"Build 2 Inns", Bid::Inn, 0, 2}},
     {70, 1, 2, 500}},
};

int standing(const City& city, Bid bid) {
    return static_cast<int>(std::ranges::count(city.buildings, bid, &Building::bid));
}

bool reached(const City& city, const Goal& goal) {
    return goal.count == 0 ? levelOf(city, goal.bid) >= goal.level : standing(city, goal.bid) >= goal.count;
}

Json::Value describeGoal(const City& city, const Goal& goal) {
    const bool byLevel = goal.count == 0;
    return object({{"targetType", 1},
                   {"targetId", static_cast<int>(goal.bid)},
                   {"targetLevel", goal.level},
                   {"targetCount", goal.count},
                   {"thisLevel", levelOf(city, goal.bid)},
                   {"currentValue", standing(city, goal.bid)},
                   {"useWhichData", byLevel ? 1 : 0},
                   {"description", goal.description}});
}

/// The group the player works on, with its goals and its box; "getReward" is 1 once every box has been opened.
Json::Value describeGroup(Call& call) {
    const int group = call.player().parts.events.targetGroup;
    if (group >= static_cast<int>(std::size(kGroups))) {
        return object({{"targetList", array()}, {"rewardList", array()}, {"getReward", 1}});
    }
    const Group& current = kGroups[group];
    Json::Value goals = array();
    for (const Goal& goal : current.goals) goals.append(describeGoal(call.city(), goal));
    const Reward& reward = current.reward;
    const Json::Value rewards =
        array({object({{"goods", describeGoods(call.player(), goodsKind(reward.gid), reward.count)}}),
               object({{"res", object({{"type", reward.resource}, {"count", reward.amount}})}})});
    return object({{"targetList", goals}, {"rewardList", rewards}, {"getReward", 0}});
}

Json::Value getTargetList(Call& call) {
    return describeGroup(call);
}

Json::Value getTargetReward(Call& call) {
    Player& player = call.player();
    int& group = player.parts.events.targetGroup;
    require(group < static_cast<int>(std::size(kGroups)), Code::NotAllowed, "Every goal has been rewarded.");
    const Group& current = kGroups[group];
    for (const Goal& goal : current.goals) {
        require(reached(call.city(), goal), Code::ConditionsNotMet, "Not every goal of this group is reached.");
    }
    player.goods[current.reward.gid] += current.reward.count;
    const Resource& resource = kResources[static_cast<std::size_t>(current.reward.resource)];
    call.city().stock.*resource.amount += current.reward.amount;
    ++group;
    Json::Value reply = describeGroup(call);
    reply["thisGroup"] = group;
    return reply;
}

}  // namespace

Replies repliesOfTarget() {
    return {
        {"getTargetList", getTargetList},
        {"getTargetReward", getTargetReward},
    };
}

}  // namespace sandbox
