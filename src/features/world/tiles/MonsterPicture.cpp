/*
 * Joins the record of a monster's level with the display settings of its face, and builds from
 * them the picture's path and the texts.
 */
#include "features/world/tiles/MonsterPicture.h"

#include <fmt/format.h>

#include "data/ConfigManager.h"

MonsterLook MonsterLook::ofLevel(int level) {
    MonsterLook look;
    look.config = ConfigManager::getInstance().getCfgMonsterInfo(level);
    // The face follows from the level alone, so the picture does not depend on config being found.
    look.display = GroundMonsterManager::getInstance().getConfigByFaceId(GroundMonster::faceOfLevel(level));
    return look;
}

std::string MonsterLook::picture() const {
    return fmt::format("KarthaneUI/world_ui/pve_ui_monster_{}.png", display.faceId);
}

std::string MonsterLook::name() const {
    return config ? config->name : std::string();
}

std::string MonsterLook::description() const {
    return config ? config->des : std::string();
}
