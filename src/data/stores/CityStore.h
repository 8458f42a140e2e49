#pragma once

#include <utility>
#include <vector>

#include "data/Kinds.h"
#include "data/RecordTable.h"
#include "data/records/Building.h"
#include "data/records/City.h"
#include "data/records/Soldier.h"
#include "data/records/Technic.h"

/// The city the player is in: its resources, buildings, soldiers, defences and technologies. Look-ups give null for
/// an unknown id; keep ids, not pointers, past the current call.
struct CityStore {
    MemCity city;
    MemCityResource cityResource;
    MemBuildingState buildingStateInfo;
    RecordTable<MemBuilding, &MemBuilding::id> buildings;
    RecordTable<MemSoldierOwned, &MemSoldierOwned::sid> soldierOwneds;
    RecordTable<MemDefenceOwned, &MemDefenceOwned::did> defenceOwneds;
    RecordTable<MemSysTechnic, &MemSysTechnic::tid> sysTechnics;

    int getCurrentCityId() const { return city.cid; }
    MemBuilding* getBuilding(int id) { return buildings.find(id); }
    const MemBuilding* getBuilding(int id) const { return buildings.find(id); }
    MemBuilding* getFirstBuildingInCity(BuildingKind kind) { return buildings.findBy(&MemBuilding::bid, kind); }
    const MemBuilding* getFirstBuildingInCity(BuildingKind kind) const {
        return buildings.findBy(&MemBuilding::bid, kind);
    }
    MemBuilding* getMemWall() { return getFirstBuildingInCity(BuildingKind::Wall); }
    const MemBuilding* getMemWall() const { return getFirstBuildingInCity(BuildingKind::Wall); }
    MemBuilding* getHighLevelBarrack() { return const_cast<MemBuilding*>(std::as_const(*this).getHighLevelBarrack()); }
    const MemBuilding* getHighLevelBarrack() const;
    /// A building with that id stays as it is.
    void addBuilding(const MemBuilding& building) { buildings.add(building); }
    void removeBuilding(int id) { buildings.remove(id); }

    MemSoldierOwned* getSoldierOwned(int sid) { return soldierOwneds.find(sid); }
    const MemSoldierOwned* getSoldierOwned(int sid) const { return soldierOwneds.find(sid); }
    MemDefenceOwned* getDefenceOwned(int did) { return defenceOwneds.find(did); }
    const MemDefenceOwned* getDefenceOwned(int did) const { return defenceOwneds.find(did); }
    // `count` may be negative. A kind that the city does not list is ignored.
    void addSoldiers(int sid, int count);
    void addDefences(int did, int count);
    /// Kinds that `owned` lacks stay listed, at 0.
    void refreshSoldierOwneds(const std::vector<MemSoldierOwned>& owned);

    MemSysTechnic* getSysTechnisById(int tid) { return sysTechnics.find(tid); }
    const MemSysTechnic* getSysTechnisById(int tid) const { return sysTechnics.find(tid); }
    /// A known technology takes only the city and the level.
    void refreshSysTech(const std::vector<MemSysTechnic>& technics);
    void refreshSysTech(int cid, int id, int level, int tid);
};

/// The current city, for reading. Handlers change it through `data/stores/Writable.h`.
const CityStore& cityStore();
