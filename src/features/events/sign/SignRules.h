#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/records/Sign.h"
#include "engine/base/Geometry.h"

/// How a stage mark stands: out of reach, reached and waiting, or collected.
enum class SignDayItemState { None = 0, NotReached = 1, Collectable = 2, Collected = 3 };

/// What the daily sign-in decides from plain values.
namespace sign {

/// The days of one cycle.
inline constexpr int kCycleDays = 25;

/// Where the calendar shows day `day` (from 1), from its centre: seven columns, a row a week.
engine::Vec2 calendarCell(int day);
SignDayItemState stageState(int stage, int signCount, const std::set<int>& collected);
/// Of stages in ascending order, the first not collected, or the first of all; 0 without stages.
int firstSelection(const std::vector<int>& stages, const std::set<int>& collected);

/// How far the bar runs between the last stage reached and the next one, which is never past `cap`.
struct StageBar {
    /// The last stage reached, or 0 when none is.
    int lower = 0;
    float fraction = 0;
};
StageBar stageBar(const std::vector<int>& stages, int count, int cap = kCycleDays);

/// The success text, then "name x count" for each goods, with commas between.
std::string rewardToast(const std::string& success, const std::vector<MemSignGood>& goods);

}  // namespace sign
