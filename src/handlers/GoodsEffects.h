#pragma once

#include <vector>

#include "data/records/Goods.h"
#include "data/records/Hero.h"

/// What goods do alike, whether they come from the bag or are bought and used at once.
namespace handlers {

void clearAttackAlerts();
/// One entry for each material.
void gainMaterials(const std::vector<MemStuff>& materials);
void announceHeroExp(const MemHero& hero);
void announceHeroBuff(const MemHero& hero);

}  // namespace handlers
