/*
 * Works out, from plain numbers and horse records, what the stable's screens may offer and how
 * they are laid out: growth caps, evolve and break-down conditions, grid sizes, slot text and
 * training progress. Apart from isExtended, which reads the player store, results depend on the
 * arguments alone. encodeSlots and decodeSlots are a pair and must change together.
 */
#include "features/heroes/stable/HorseRules.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "util/StringUtil.h"

namespace {

constexpr int kLeastColourToShowQuality = 2;
constexpr int kLeastColourToBreak = 3;
constexpr int kGrowthCap = 10;
constexpr int kLeastListCells = 20;
constexpr int kLeastChoiceCells = 12;
/// A list beyond the least shows two empty rows below its horses' rows.
constexpr int kSpareCells = 2 * horseRules::kColumns;

// Rows are rounded down, so a part row takes its cells from the spare ones: 17 horses give whole
// 16 and, with 8 more, 24 cells. With `fewest` 16, 15 horses round down to 12 and get the least,
// 20. A negative count is taken as 0.
int cellsFor(int horses, int least, int fewest) {
    const int whole = std::max(horses, 0) / horseRules::kColumns * horseRules::kColumns;
    return whole >= fewest ? whole + kSpareCells : least;
}

}  // namespace

bool horseRules::isExtended() {
    return playerStore().horseUI > 0;
}

int horseRules::growthCap(const MemUserArmorInfo& horse) {
    return horse.quality == kBestQuality ? kGrowthCap + 1 : kGrowthCap;
}

bool horseRules::showsQuality(const MemUserArmorInfo& horse) {
    return horse.type >= kLeastColourToShowQuality && horse.quality >= 0 && horse.quality <= kBestQuality;
}

// At quality 3 a growth of 10 is not enough, as the cap is then 11.
bool horseRules::canEvolve(const MemUserArmorInfo& horse) {
    return horse.growthValue >= growthCap(horse) && horse.type < kTopColour;
}

bool horseRules::canBreakDown(const MemUserArmorInfo& horse) {
    return horse.state == 0 && horse.type >= kLeastColourToBreak;
}

std::string horseRules::growthText(const MemUserArmorInfo& horse) {
    return fmt::format("{}/{}", horse.growthValue, growthCap(horse));
}

int horseRules::listCells(int horses) {
    // Up to 15 horses fit the least; from 16 on, the whole rows and two more.
    return cellsFor(horses, kLeastListCells, kLeastListCells - kColumns);
}

int horseRules::choiceCells(int horses) {
    return cellsFor(horses, kLeastChoiceCells, kLeastChoiceCells - kColumns);
}

float horseRules::gridHeight(int cells, float least) {
    return std::max(least, static_cast<float>(cells / kColumns) * kCell);
}

// y is measured up from the bottom: in a grid 810 high, index 5 is column 1 of row 1 and stands at
// x 162, y 810 - 2 * 162 = 486.
engine::Vec2 horseRules::cellPosition(int index, float height) {
    return {static_cast<float>(index % kColumns) * kCell, height - static_cast<float>(index / kColumns + 1) * kCell};
}

std::string horseRules::encodeSlots(const SlotAids& aids) {
    std::string text;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (aids[static_cast<std::size_t>(slot)] > 0)
            text += fmt::format("{},{},", slot, aids[static_cast<std::size_t>(slot)]);
    }
    return text;
}

horseRules::SlotAids horseRules::decodeSlots(std::string_view text) {
    SlotAids aids{-1, -1};
    const auto pieces = StringUtil::splitStringToStringList(text);
    // Steps by pairs, leaving an odd last piece unread. When a slot is named twice, the later
    // readable pair wins.
    for (std::size_t at = 0; at + 1 < pieces.size(); at += 2) {
        int slot = -1;
        int aid = -1;
        const std::string& first = pieces[at];
        const std::string& second = pieces[at + 1];
        if (std::from_chars(first.data(), first.data() + first.size(), slot).ec != std::errc()) continue;
        if (std::from_chars(second.data(), second.data() + second.size(), aid).ec != std::errc()) continue;
        if (slot >= 0 && slot < kSlots) aids[static_cast<std::size_t>(slot)] = aid;
    }
    return aids;
}

float horseRules::progressPercent(std::int64_t start, std::int64_t end, std::int64_t now) {
    const std::int64_t length = end - start;
    if (length <= 0) return 100;
    // In whole percents, as the seconds are whole.
    const std::int64_t done = std::clamp<std::int64_t>(now - start, 0, length);
    // Integer division rounds down: 299 of 300 seconds reads 99.
    return static_cast<float>(done * 100 / length);
}
