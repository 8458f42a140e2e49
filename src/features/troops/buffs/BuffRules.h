#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/records/City.h"
#include "data/records/Goods.h"

/// What the buff dialog decides: how goods group into rows, which buff a row shows and its icon, and how a use changes
/// the buffs.
namespace buffRules {

/// The running buffs by the goods that gave them.
using Buffs = std::map<int, MemBuffer>;
/// Indices into the goods list.
using Group = std::vector<std::size_t>;

/// In list order: goods of one kind together, and each goods of no kind alone.
std::vector<Group> groupGoods(const std::vector<MemGood>& goods);

/// The gid of the first goods of the group whose buff is still running at `now`, or 0.
int runningBuffOf(const Buffs& buffs, const std::vector<MemGood>& goods, const Group& group, std::int64_t now);

/// A row's icon: a goods' own icon, or a picture; neither leaves the icon as it was.
struct Icon {
    int goodsId = 0;
    std::string picture;
};
Icon iconOf(int subType, int gid);

/// Puts the buff that `used` now gives among the buffs, and answers the gid under which it stands.
int applyUse(Buffs& buffs, const std::vector<MemGood>& goods, const MemGood& used, std::int64_t now);

/// Stratagems up to this id are the player's own in the city's list; the later ones come from others.
inline constexpr int kLastOwnTrick = 5;

}  // namespace buffRules
