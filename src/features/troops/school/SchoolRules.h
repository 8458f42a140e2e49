#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Soldier.h"
#include "features/troops/SoldierChoice.h"

/// The prices and times of the military school, apart from the window.
namespace schoolRules {

/// Chosen soldiers by kind.
using Choice = SoldierChoice;

/// The resources that healing the chosen wounded costs: a tenth of their value, cut to a whole number.
std::int64_t healingResources(const std::vector<MemWoundedSoldier>& wounded, const Choice& chosen);
/// The gold that heals at once what costs `resources` to heal: 0 for nothing, else from 1 to 25,000 in tens.
int healingGoldPrice(std::int64_t resources);
/// The seconds that calling back the chosen soldiers takes; the college's level and the VIP bonus shorten it.
std::int64_t recallSeconds(const std::vector<MemWoundedSoldier>& escaped, const Choice& chosen, int technicLevel,
                           int vipBonus);
/// The share of a running queue that is done, from 0 to 100; a queue that has no span is done.
int queuePercent(std::int64_t start, std::int64_t end, std::int64_t now);

}  // namespace schoolRules
