/*
 * Derives hasHero from the already decoded hero; a hid of zero or below means none.
 */
#include "data/records/CrossBattle.h"

void MemCrossBattleStrongPointTroopInfo::onDecode(const Json::Value&) {
    hasHero = hero.hid > 0;
}
