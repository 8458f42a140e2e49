#pragma once

#include "data/RecordTable.h"
#include "data/records/Soldier.h"
#include "data/records/Technic.h"

/// The server's tables of kinds of soldier, defence and technology, which only ever grow.
struct KindStore {
    RecordTable<MemSoldierInfo, &MemSoldierInfo::sid> cfgSoldiers;
    RecordTable<MemDefenceInfo, &MemDefenceInfo::did> cfgDefences;
    RecordTable<MemTechnicInfo, &MemTechnicInfo::tid> cfgTechnics;

    const MemSoldierInfo* getSoldierInfo(int sid) const { return cfgSoldiers.find(sid); }
    const MemDefenceInfo* getDefenceInfo(int did) const { return cfgDefences.find(did); }
    const MemTechnicInfo* getTechnicInfo(int tid) const { return cfgTechnics.find(tid); }
};

/// The tables of kinds, for reading. Handlers change them through `data/stores/Writable.h`.
const KindStore& kindStore();
