/// Battles that have been fought, as the players' reports keep them.
#pragma once

#include "sandbox/game/BattleSim.h"
#include "sandbox/game/Player.h"

namespace sandbox {

/// Fights the setup out and files the report with the player, who attacked or defended; returns it.
const parts::battle::Fought& recordBattle(Player& player, bool attacked, parts::battle::Side attack,
                                          parts::battle::Side resist, const BattleSetup& setup);

/// The report's detail as the replay asks for it: the header, its rounds and what each side lost.
Json::Value describeBattleDetail(const parts::battle::Fought& battle);

/// The fight that the developed city's reports begin with: the player's army storms a walled city.
void recordStartingBattle(Player& player);

}  // namespace sandbox
