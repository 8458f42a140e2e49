#pragma once

#include <vector>

#include "data/records/Nobility.h"

/// The rules of the VIP panel: the level that points reach, the bar between two levels and the pages.
namespace vip {

inline constexpr int kMaxLevel = 10;
inline constexpr int kFirstPage = 1;

/// A page of 1 to 10.
int clampPage(int page);
/// Points beyond the last level's total count as that total.
int capPoints(int points, const std::vector<MemLevelPoint>& levels);
/// The highest level whose total the points reach, 0 to 10.
int levelFor(int points, const std::vector<MemLevelPoint>& levels);

/// The bar from the points where the next level's way begins to its total; at level 10, the way to 10.
struct Bar {
    int low = 0;
    int high = 0;
};
Bar barFor(int level, const std::vector<MemLevelPoint>& levels);
/// 0 to 100; full when the two ends meet.
int percentOf(int points, const Bar& bar);

/// The height of a page's privileges: 28 a row, never below 329.
float pageContentHeight(int rows);

}  // namespace vip
