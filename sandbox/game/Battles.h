/// Battles that have been fought, as the players' reports keep them.
#pragma once

#include "sandbox/game/BattleSim.h"
#include "sandbox/game/Player.h"

namespace sandbox {

/// The side of a lord's march in a battle: who leads it and from where.
parts::battle::Side marchSide(const Player& lord, const March& march);

/// Fights the setup out and files the report with the player, who attacked or defended; returns it.
const parts::battle::Fought& recordBattle(Player& player, bool attacked, parts::battle::Side attack,
                                          parts::battle::Side resist, const BattleSetup& setup);
/// Files the report of a battle that has been fought from `setup` to `outcome`.
parts::battle::Fought& fileBattle(Player& player, bool attacked, parts::battle::Side attack, parts::battle::Side resist,
                                  const BattleSetup& setup, const BattleOutcome& outcome, int battleId);

/// The battle's header: both lords, their armies as they began and where they stood, the wall and the defences.
Json::Value describeBattleHeader(int battleId, const parts::battle::Side& attack, const parts::battle::Side& resist,
                                 const Counts& defences, int wallLevel, int wallHp, int fieldRange);

/// The report's detail as the replay asks for it: the header, its rounds and what each side lost.
Json::Value describeBattleDetail(const parts::battle::Fought& battle);

/// The tutorial's battle, fought afresh each time and kept by nobody: the player's spearmen and archers beat a band of
/// hussars and archers.
Json::Value describeGuideBattle(const Player& player);

/// The fight that the developed city's reports begin with: the player's army storms a walled city.
void recordStormedCity(Player& player, parts::battle::Side attack, parts::battle::Side resist);

}  // namespace sandbox
