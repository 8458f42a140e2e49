#pragma once

#include <string>

#include "features/world/GroundMonster.h"

struct MemCfgMonsterInfo;

/// The dialogs' large picture of the monsters of one level, from the server's table of levels and the display table
/// of faces. A level that the server's table lacks has no entry: the default picture and empty texts.
struct MonsterLook {
    const MemCfgMonsterInfo* config = nullptr;
    MemMonsterAnimateConfig display;

    static MonsterLook ofLevel(int level);
    std::string picture() const;
    std::string name() const;
    std::string description() const;
};
