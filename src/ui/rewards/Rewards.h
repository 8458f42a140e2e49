#pragma once

#include <optional>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"

/// What the player has just received, in the order in which it is listed.
struct Rewards {
    std::vector<MemUserArmorInfo> equipment{};
    std::vector<MemStuff> materials{};
    std::vector<MemGood> goods{};
    std::vector<MemResourceGood> resources{};
    std::vector<MemThing> things{};
    /// The box that a purchase gives to the alliance. It takes the place of the experience.
    std::optional<int> giftLevel{};
    int experience = 0;
};
