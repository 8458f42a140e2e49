#pragma once

/// The rules of the goods that open screens of their own: where a relocation may point, and which kinds a resource
/// field may turn into.

#include <array>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "data/records/World.h"

namespace shop {

/// A typed coordinate: its leading digits, kept within the map.
int typedCoordinate(std::string_view text);

/// The provinces that the relocation list offers, at most this many.
inline constexpr std::size_t kProvinceRows = 13;
/// The name of the province with `id` among `provinces`; empty when none has it.
std::string provinceName(const std::vector<MemProvinceInfo>& provinces, int id);

/// The kind that a field is offered first: lumber mill for a farm, else farm.
BuildingKind firstTargetKind(BuildingKind current);
/// The two other kinds that the list offers besides the target, in their order.
std::array<BuildingKind, 2> otherFieldKinds(BuildingKind target, BuildingKind current);
/// The goods that change a field of this level.
int fieldChangeGoods(int level);

}  // namespace shop
