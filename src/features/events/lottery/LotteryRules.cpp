/*
 * Holds the arithmetic of the wheel: where slots stand, how far and how fast the pointer runs,
 * which slot won and what chip count to show meanwhile.
 */
#include "features/events/lottery/LotteryRules.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lottery {
namespace {

using enum LotterySpinPossibleRewardItemDirection;

constexpr int kSide = 4;
constexpr float kSlotStep = 132;
constexpr float kLeft = 14;
constexpr float kRight = 542;
constexpr float kBottom = 157;
constexpr float kTop = 685;

constexpr int kSlowSteps = 5;
constexpr int kMiddleSteps = 10;
constexpr int kBrakeSteps = 9;
constexpr int kLastSteps = 4;
constexpr float kSlow = 0.12f;
constexpr float kMiddle = 0.07f;
constexpr float kFast = 0.03f;

}  // namespace

SlotPlace slotPlace(int number) {
    // Four slots belong to each side, its starting corner included. Slot 6 gives side 1 and one
    // step of 132 along it, so it stands in the right column at y 685 - 132 = 553.
    const int side = std::clamp((number - 1) / kSide, 0, kSide - 1);
    const auto along = static_cast<float>((number - 1) % kSide) * kSlotStep;
    // The top row runs right, the right column down, the bottom row left and the left column up.
    const std::array<SlotPlace, kSide> kSides{{
        {Right, 5, {kLeft + along, kTop}},
        {Down, 4, {kRight, kTop - along}},
        {Left, 3, {kRight - along, kBottom}},
        {Up, 2, {kLeft, kBottom + along}},
    }};
    return kSides[static_cast<std::size_t>(side)];
}

int stepsToRun(int number) {
    // The first step already lands on slot 2, hence the -1. Slot 3 needs 4 * 16 - 1 + 3 = 66
    // steps.
    return kRoundsBeforeStop * kSlots - 1 + number;
}

// The end is tested before the start. Of 66 steps, 1 to 5 are slow, 6 to 10 middle, 11 to 56 fast,
// 57 to 61 middle and the rest slow.
float stepDelay(int done, int total) {
    if (done >= total - kLastSteps) return kSlow;
    if (done >= total - kBrakeSteps) return kMiddle;
    if (done <= kSlowSteps) return kSlow;
    if (done <= kMiddleSteps) return kMiddle;
    return kFast;
}

int wonSlot(const std::vector<MemGood>& ring, int winGoodsId) {
    const auto shown = std::min<std::size_t>(ring.size(), kSlots);
    for (std::size_t i = 0; i < shown; ++i)
        if (ring[i].id == winGoodsId) return static_cast<int>(i) + 1;
    return 0;
}

int chipsDuringSpin(int chipsBefore, int cost, bool free) {
    if (free) return chipsBefore;
    // The subtraction runs in 64 bits so that it can't overflow, and a negative cost counts as 0:
    // 3 chips at cost 5 show 0.
    return static_cast<int>(std::max<std::int64_t>(0, std::int64_t{chipsBefore} - std::max(0, cost)));
}

}  // namespace lottery
