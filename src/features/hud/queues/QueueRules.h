#pragma once

/// The rules of the queue panel and the speed-up dialog, as plain functions of times in server seconds.

#include <cstdint>
#include <string_view>

#include "data/Kinds.h"
#include "ui/widgets/progress/ProgressType.h"

ProgressCatType categoryOf(ProgressType kind);

/// The part of a day that a troop has gathered, in percent.
int gatherPercent(std::int64_t elapsed);

/// The speed-up dialog's bar: at least 1 percent.
int boostBarPercent(std::int64_t now, std::int64_t start, std::int64_t end, std::int64_t plannedEnd);

/// The gold price of healing or recalling soldiers at once: never below 1.
int soldierFinishPrice(std::int64_t remaining);

/// The number of soldiers in a soldier-list text: the number of pairs, then the pairs of type and count.
int soldierCount(std::string_view soldiers);

/// Whether the queue panel describes a march under this order: its row keeps the texts it had for any other.
bool isDescribedOrder(StartTroopOrder task);

/// The speed-up dialog covers its goods for the last seconds of a queue, when a good could no longer help.
inline constexpr std::int64_t kBoostLockSeconds = 4;
