#pragma once

#include <unordered_map>
#include <vector>

#include "data/records/Exchange.h"
#include "data/records/Goods.h"

/// What the exchange screen works out from an offer and the counts the server sent.
namespace exchange {

/// An offer shows at most this many of what it takes.
inline constexpr std::size_t kMaterialSlots = 4;

/// What an offer gives.
enum class TargetType { Goods = 0, Thing = 1, Equipment = 2 };

/// Owned counts by thing or goods id.
using Counts = std::unordered_map<int, int>;

/// One thing or goods item that an offer takes, as its slot shows it.
struct Material {
    enum class Kind { Thing, Goods };
    Kind kind = Kind::Thing;
    int id = 0;
    int needed = 0;

    friend bool operator==(const Material&, const Material&) = default;
};

/// The things in their order, then the goods, cut to the slots.
std::vector<Material> materialsOf(const MemExchangeInfoItem& offer);

/// Where an id stands twice, its first entry counts.
Counts countsOf(const std::vector<MemUserThingCount>& things);
Counts countsOf(const std::vector<MemUserGoodsCount>& goods);

/// 0 for an id the player has none of.
int countIn(const Counts& counts, int id);

}  // namespace exchange
