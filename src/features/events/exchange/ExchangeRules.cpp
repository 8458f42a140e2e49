/*
 * Turns an exchange offer into the materials its slots show, and the server's count lists into
 * maps that are looked up by id. It keeps no state.
 */
#include "features/events/exchange/ExchangeRules.h"

namespace exchange {
namespace {

// The member pointer names the id field, so one body serves both record types. try_emplace leaves
// an id that is already present alone.
template <class Entry, class Id>
Counts countsBy(const std::vector<Entry>& entries, Id Entry::*id) {
    Counts counts(100);
    for (const Entry& entry : entries) counts.try_emplace(entry.*id, entry.count);
    return counts;
}

}  // namespace

std::vector<Material> materialsOf(const MemExchangeInfoItem& offer) {
    std::vector<Material> materials;
    for (const MemThing& thing : offer.needThingsList) {
        materials.push_back({Material::Kind::Thing, thing.tid, thing.count});
    }
    for (const MemGood& goods : offer.needGoodsList) {
        materials.push_back({Material::Kind::Goods, goods.gid, goods.count});
    }
    // Goods are cut first, being last: three things and two goods keep one of the goods.
    if (materials.size() > kMaterialSlots) materials.resize(kMaterialSlots);
    return materials;
}

Counts countsOf(const std::vector<MemUserThingCount>& things) {
    return countsBy(things, &MemUserThingCount::tid);
}

Counts countsOf(const std::vector<MemUserGoodsCount>& goods) {
    return countsBy(goods, &MemUserGoodsCount::gid);
}

int countIn(const Counts& counts, int id) {
    const auto found = counts.find(id);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace exchange
