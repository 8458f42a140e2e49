#pragma once

#include <vector>

#include "data/records/Goods.h"
#include "engine/base/Geometry.h"

/// The way the pointer travels past a slot of the wheel, which decides the light that the slot shows.
enum class LotterySpinPossibleRewardItemDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace lottery {

inline constexpr int kSlots = 16;
/// Four full rounds of the ring run before the last one, which stops on the won slot.
inline constexpr int kRoundsBeforeStop = 4;
inline constexpr int kOrdinaryChip = 999903;
inline constexpr int kSpecialChip = 1000001;
/// The pack of chips that the shop sells, in both looks.
inline constexpr int kChipPack = 999900;

/// Where slot `number` (1 to 16, clockwise from the top left) stands, its drawing order and its direction.
struct SlotPlace {
    LotterySpinPossibleRewardItemDirection direction;
    int z;
    engine::Vec2 position;
};
SlotPlace slotPlace(int number);

/// The steps from slot 1 that stop the pointer on slot `number`.
int stepsToRun(int number);
/// The pause before the step after `done` of `total` steps: fast in the middle, slow at both ends.
float stepDelay(int done, int total);
/// The 1-based number of the first slot that holds goods of that id, or 0 when none does.
int wonSlot(const std::vector<MemGood>& ring, int winGoodsId);
/// The chips shown while a spin runs: a free spin takes none, a paid one its cost, never below 0.
int chipsDuringSpin(int chipsBefore, int cost, bool free);

}  // namespace lottery
