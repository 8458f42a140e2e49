/*
 * Small lookups and limits for relocation and field-change goods, without any state.
 */
#include "features/shop/special/SpecialRules.h"

#include <algorithm>

#include "data/GoodsIds.h"
#include "data/TilePosition.h"
#include "util/StringUtil.h"

namespace shop {
namespace {

// Level 9 still takes kFieldChange; level 10 is the first to take kHighFieldChange.
constexpr int kHighestCheapChange = 9;
constexpr BuildingKind kFieldKinds[] = {BuildingKind::Farmland, BuildingKind::LumberMill, BuildingKind::Quarry,
                                        BuildingKind::IronMine};

}  // namespace

int typedCoordinate(std::string_view text) {
    // Both ends are allowed, so kWorldSize itself is a valid result.
    return std::clamp(StringUtil::toInt(text), 0, TilePosition::kWorldSize);
}

std::string provinceName(const std::vector<MemProvinceInfo>& provinces, int id) {
    const auto found = std::ranges::find(provinces, id, &MemProvinceInfo::province);
    return found == provinces.end() ? std::string() : found->name;
}

BuildingKind firstTargetKind(BuildingKind current) {
    return current == BuildingKind::Farmland ? BuildingKind::LumberMill : BuildingKind::Farmland;
}

// At most two of the four kinds drop out, so two are left for at() in any case. With LumberMill as
// target and Farmland as current, the result is Quarry and IronMine.
std::array<BuildingKind, 2> otherFieldKinds(BuildingKind target, BuildingKind current) {
    std::vector<BuildingKind> others;
    std::ranges::copy_if(kFieldKinds, std::back_inserter(others),
                         [&](BuildingKind kind) { return kind != target && kind != current; });
    return {others.at(0), others.at(1)};
}

int fieldChangeGoods(int level) {
    return level <= kHighestCheapChange ? GoodsIds::kFieldChange : GoodsIds::kHighFieldChange;
}

}  // namespace shop
