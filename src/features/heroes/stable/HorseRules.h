#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/Equipment.h"
#include "engine/base/Geometry.h"

/// The stable's rules, on plain values, so that tests reach them without a screen.
namespace horseRules {

/// Whether the server has opened the stable's extended form: quality, growth, training and evolving.
bool isExtended();

/// The best quality, whose horses grow one step further.
inline constexpr int kBestQuality = 3;
inline constexpr int kTopColour = 5;

/// How far training raises a horse.
int growthCap(const MemUserArmorInfo& horse);
/// A white horse has no quality to show, nor has one whose quality is unknown.
bool showsQuality(const MemUserArmorInfo& horse);
/// Grown to its cap, and not orange already.
bool canEvolve(const MemUserArmorInfo& horse);
/// Idle, and at least blue.
bool canBreakDown(const MemUserArmorInfo& horse);
/// "3/10": its growth against its cap.
std::string growthText(const MemUserArmorInfo& horse);

/// The grids of horses: square cells in four columns, in whole rows.
inline constexpr int kColumns = 4;
inline constexpr float kCell = 162;
inline constexpr float kGridWidth = kColumns * kCell;
/// Cells of the stable's list: 20 at least, else the horses' whole rows and two rows more.
int listCells(int horses);
/// Cells of a choice of horses: 12 at least, else the horses' whole rows and two rows more.
int choiceCells(int horses);
/// The grid's inner height: its rows, or `least`.
float gridHeight(int cells, float least);
/// Where cell `index` stands in a grid of that inner height, counted from its top left.
engine::Vec2 cellPosition(int index, float height);

/// Training: two slots, opened by the stable's level, and the premium gold each horse trained at once costs.
inline constexpr int kSlots = 2;
inline constexpr std::array<int, kSlots> kSlotLevels{5, 10};
inline constexpr int kMoneyPerHorse = 250;
/// The armour id in each slot; below 1 for an empty one.
using SlotAids = std::array<int, kSlots>;
/// "0,123,1,456,": each filled slot's index and horse.
std::string encodeSlots(const SlotAids& aids);
/// Pairs that name another slot, or are not numbers, are passed over.
SlotAids decodeSlots(std::string_view text);
/// How far a training from `start` to `end` has gone at `now`, in whole percents from 0 to 100; one without length
/// is done.
float progressPercent(std::int64_t start, std::int64_t end, std::int64_t now);

}  // namespace horseRules
