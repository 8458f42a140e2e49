/*
 * Changes the counts and technologies of the current city in its record tables. Changes by a
 * difference touch kinds the city already lists, while the refresh methods can also add new
 * records.
 */
#include "data/stores/CityStore.h"

#include "util/Saturate.h"

namespace {

/// `count` more of a kind that the city lists; `count` may be negative.
template <class Table>
void addCount(Table& owned, int kind, int count) {
    // The sum stops at the limits of the type instead of overflowing.
    if (auto* record = owned.find(kind)) record->count = saturatedSum(record->count, count);
}

}  // namespace

const MemBuilding* CityStore::getHighLevelBarrack() const {
    const MemBuilding* highest = nullptr;
    for (const MemBuilding& building : buildings) {
        // On equal levels the barrack listed first wins, because a later one must be strictly
        // higher.
        if (building.bid == BuildingKind::Barrack && (!highest || building.level > highest->level)) highest = &building;
    }
    return highest;
}

void CityStore::addSoldiers(int sid, int count) {
    addCount(soldierOwneds, sid, count);
}

void CityStore::addDefences(int did, int count) {
    addCount(defenceOwneds, did, count);
}

void CityStore::refreshSoldierOwneds(const std::vector<MemSoldierOwned>& owned) {
    // The counts go to 0 first, or a kind missing from `owned` would keep its old number.
    for (MemSoldierOwned& soldiers : soldierOwneds) soldiers.count = 0;
    for (const MemSoldierOwned& soldiers : owned) soldierOwneds.put(soldiers);
}

void CityStore::refreshSysTech(const std::vector<MemSysTechnic>& technics) {
    for (const MemSysTechnic& technic : technics) {
        if (MemSysTechnic* stored = getSysTechnisById(technic.tid)) {
            stored->cid = technic.cid;
            stored->level = technic.level;
        } else {
            sysTechnics.add(technic);
        }
    }
}

void CityStore::refreshSysTech(int cid, int id, int level, int tid) {
    // `add` leaves a known technology as it is, so the look-up below finds a record either way.
    sysTechnics.add({.tid = tid});
    MemSysTechnic& stored = *getSysTechnisById(tid);
    stored.cid = cid;
    stored.id = id;
    stored.level = level;
}
