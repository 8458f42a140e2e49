/*
 * Works out what the blacksmith's screens show from the values passed in, keeping no state between
 * calls. Colours are the numbers 1 to 5, and the combining rules stop at orange, which has no next
 * colour. forgeStuffIds writes a flat list of ids and counts, and spentPairs reads a list of that
 * shape back into pairs.
 */
#include "features/heroes/smith/SmithRules.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "data/EquipmentSynthStuffDataManager.h"
#include "data/Kinds.h"
#include "util/StringUtil.h"

namespace smithRules {
namespace {

constexpr int kLeastStuffCells = 20;
constexpr int kFewStuff = 11;
constexpr int kEmptyRowsAfter = 2 * kStuffColumns;
constexpr int kColors = 5;
constexpr int kOrange = static_cast<int>(EquipmentColorType::Orange);
constexpr int kFirstStuffGoods = 50000;
constexpr int kLastSoldStuffGoods = 50100;
constexpr int kLastStuffGoods = 50200;
// Where the bubble stands against the row it opens from.
constexpr float kBubbleReach = 75;
constexpr float kBubbleBelow = 200;

}  // namespace

int stuffCellsFor(int materials) {
    // Twelve materials round down to 10, which is under 11, so the grid has 20 cells; fifteen stay
    // 15 and give 25.
    const int whole = materials - materials % kStuffColumns;
    return whole < kFewStuff ? kLeastStuffCells : whole + kEmptyRowsAfter;
}

bool canCombine(const MemStuff& material) {
    return material.count >= kCombineSources && material.type != kOrange;
}

MemStuff combineTarget(const MemStuff& material) {
    MemStuff target = material;
    // Relies on the next colour having the next id: id 7 of type 2 becomes id 8 of type 3. Types
    // outside 1 to 4 come back unchanged, as does INT_MAX, which would overflow.
    if (material.type < 1 || material.type >= kOrange || material.cfgId == INT_MAX) return target;
    ++target.cfgId;
    ++target.type;
    return target;
}

std::vector<int> colorCounts(const std::vector<MemStuff>& materials, int group) {
    std::vector<int> counts(kColors, 0);
    for (const MemStuff& material : materials) {
        // The type is used as an index, so one outside 1 to 5 must be skipped. If two entries
        // share a type, the later count replaces the earlier.
        if (material.group == group && material.type >= 1 && material.type <= kColors)
            counts[material.type - 1] = material.count;
    }
    return counts;
}

std::string forgeStuffIds(const std::vector<int>& slotMaterials) {
    std::vector<std::string> pairs;
    for (const int id : slotMaterials) pairs.push_back(fmt::format("{},1", id));
    return fmt::format("{}", fmt::join(pairs, ","));
}

std::optional<std::vector<std::pair<int, int>>> spentPairs(const std::string& stuffIds) {
    const std::vector<int> numbers = StringUtil::splitStringToIntList(stuffIds);
    // An odd length leaves an id without its count, so the whole list is refused; this also keeps
    // i + 1 within the list.
    if (numbers.size() % 2 != 0) return std::nullopt;
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < numbers.size(); i += 2) pairs.emplace_back(numbers[i], numbers[i + 1]);
    return pairs;
}

std::string chanceText(float chance) {
    return fmt::format("{:.2f}%", static_cast<double>(chance) * 100);
}

std::vector<MemStuff> freeMaterials(std::vector<MemStuff> materials, const std::vector<int>& chosen) {
    EquipmentSynthStuffDataManager::sortStuffByColor(materials);
    for (const int id : chosen) {
        const auto found = std::ranges::find(materials, id, &MemStuff::cfgId);
        if (found == materials.end()) continue;
        // An id chosen twice loses two units, and an entry leaves the list when its last unit is
        // taken. The list is the function's own copy, so the caller's counts stay as they were.
        if (--found->count <= 0) materials.erase(found);
    }
    return materials;
}

Bubble bubbleAt(float rowY, float bubbleHeight) {
    // For a bubble 250 high, a row at 300 gives 125, which fits; a row at 100 gives -75, so the
    // bubble goes to 300 with its arrow up.
    const float above = rowY + kBubbleReach - bubbleHeight;
    if (above >= 0) return {.y = above, .arrowDown = true, .arrowY = 195, .buyY = 15, .itemsY = 70};
    return {.y = rowY + kBubbleBelow, .arrowDown = false, .arrowY = -5, .buyY = 125, .itemsY = 15};
}

bool listsStuffGoods(int gid, int count) {
    // Goods 50101 to 50200 are listed only while some are owned, and sellsStuffGoods refuses them.
    return (gid >= kFirstStuffGoods && gid <= kLastSoldStuffGoods) ||
           (count > 0 && gid > kLastSoldStuffGoods && gid <= kLastStuffGoods);
}

bool sellsStuffGoods(int gid) {
    return gid >= kFirstStuffGoods && gid <= kLastSoldStuffGoods;
}

}  // namespace smithRules
