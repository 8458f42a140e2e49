/*
 * Derives what the city summary shows from plain values, keeping no state: trends, the warning,
 * hero slots, page swipes and group heights.
 */
#include "features/cityadmin/SummaryRules.h"

#include <algorithm>
#include <cmath>

namespace summaryRules {
namespace {

// Morale warns at 29 itself, while tax warns only from 71.
constexpr int kLowMorale = 29;
constexpr int kHighTax = 70;
constexpr float kShortestSwipe = 50;
constexpr int kLastPage = 2;
constexpr int kCellsInRow = 4;
constexpr float kEmptyGroup = 70;
constexpr float kGroupMargin = 10;
constexpr float kCellRow = 60;

}  // namespace

Trend trendOf(int value, int stable) {
    if (value < stable) return Trend::Rising;
    return value > stable ? Trend::Falling : Trend::Steady;
}

int freePeople(const MemCityResource& city) {
    return city.people - city.peopleBuilding - city.peopleWorking;
}

// The order of the tests is the priority: low morale hides a tax warning, and both hide a lack of
// people.
std::string warningKey(const MemCityResource& city) {
    if (city.morale <= kLowMorale) return "city_summary_ui_warning_peoplemind";
    if (city.tax > kHighTax) return "city_summary_ui_warning_tax";
    if (freePeople(city) < 0) return "city_summary_ui_warning_people";
    return {};
}

std::vector<Slot> heroSlots(int heroes, int recruitHallLevel) {
    std::vector<Slot> slots(kHeroSlots, Slot::Locked);
    // With 3 heroes and a hall of level 5, three slots hold heroes, two are open and five stay
    // locked.
    const int shown = std::clamp(heroes, 0, kHeroSlots);
    const int open = std::clamp(recruitHallLevel, 0, kHeroSlots);
    for (int i = 0; i < kHeroSlots; ++i) {
        if (i < shown) {
            slots[i] = Slot::Hero;
        } else if (i < open) {
            slots[i] = Slot::Open;
        }
    }
    return slots;
}

std::optional<CitySummaryInfoPanelIndex> swipedTo(CitySummaryInfoPanelIndex current, float startX, float endX) {
    // Positive when the finger moved left; a move of exactly 50 counts.
    const float moved = startX - endX;
    if (std::abs(moved) < kShortestSwipe) return std::nullopt;
    const int next = static_cast<int>(current) + (moved > 0 ? 1 : -1);
    if (next < 0 || next > kLastPage) return std::nullopt;
    return static_cast<CitySummaryInfoPanelIndex>(next);
}

float groupHeight(int cells) {
    if (cells <= 0) return kEmptyGroup;
    // Rounds up to full rows: 4 cells give 70, as an empty group does, and 5 give 130.
    return kGroupMargin + static_cast<float>((cells - 1) / kCellsInRow + 1) * kCellRow;
}

}  // namespace summaryRules
