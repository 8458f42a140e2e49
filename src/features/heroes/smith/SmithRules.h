#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"

/// The blacksmith's rules that its screens show: the materials' grid, combining, forging's choices and the shop.
namespace smithRules {

inline constexpr int kStuffColumns = 5;
inline constexpr float kStuffCell = 134;
/// The least height of the materials' grid. Our layout's view is taller, and a grid fills at least its view.
inline constexpr float kStuffGridLeast = 554;
inline constexpr int kBagColumns = 4;
inline constexpr int kBagLeast = 20;
/// Four of a colour make one of the next.
inline constexpr int kCombineSources = 4;

/// Cells of the materials grid for `materials` of a tab: at least 20, and always two empty rows after the last.
int stuffCellsFor(int materials);
/// Whether four make one of the next colour.
bool canCombine(const MemStuff& material);
/// The next colour of the same material; an orange one stays itself.
MemStuff combineTarget(const MemStuff& material);
/// Units of each colour, white first, of the materials of `group`.
std::vector<int> colorCounts(const std::vector<MemStuff>& materials, int group);

/// "id,1,id,1" for the materials chosen for a forge's slots, 0 for a slot without one.
std::string forgeStuffIds(const std::vector<int>& slotMaterials);
/// The (material, count) pairs of a forge's reply; none when the list is not in pairs.
std::optional<std::vector<std::pair<int, int>>> spentPairs(const std::string& stuffIds);
/// "37.50%".
std::string chanceText(float chance);

/// The materials of a group still free for a slot, best colour first: each unit chosen in the row's slots is taken
/// off once.
std::vector<MemStuff> freeMaterials(std::vector<MemStuff> materials, const std::vector<int>& chosen);

/// Where the choice of materials opens beside a row that stands at `rowY` on the screen.
struct Bubble {
    float y = 0;
    bool arrowDown = false;
    float arrowY = 0;
    float buyY = 0;
    float itemsY = 0;
};
Bubble bubbleAt(float rowY, float bubbleHeight);

/// Whether the shop of materials lists goods `gid` with `count` owned, and whether it offers to buy it.
bool listsStuffGoods(int gid, int count);
bool sellsStuffGoods(int gid);

}  // namespace smithRules
