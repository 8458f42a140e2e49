/// The sandbox's own rules of combat: two armies, the defenders' wall and defences, fought out round by round into
/// the round texts that the client plays.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sandbox {

/// Soldier or defence kind → count, or → position in field units from the defenders' edge.
using Counts = std::map<int, int>;

/// The length of a battle's field, in field units, unless the place makes it shorter.
inline constexpr int kFieldRange = 1500;

struct BattleSetup {
    Counts attack, attackPos, resist, resistPos, defences;
    int wallLevel = 0;
    int wallHp = 0;
    int fieldRange = kFieldRange;
    int maxRounds = 8;
    /// The orders of a battle that is commanded round by round, by soldier kind: the action (1 forward, 2 hold,
    /// 3 back) and the target (a soldier type 1..12, or 18 the wall). A kind without an order goes forward at the
    /// nearest enemy.
    Counts attackActions, attackTargets, resistActions, resistTargets;
};

struct BattleOutcome {
    /// One round text for each round, from round 1.
    std::vector<std::string> rounds;
    /// What is left of each side.
    Counts attackLeft, resistLeft, defencesLeft;
    int wallHpLeft = 0;
    /// From the attackers' view: 0 they won, 1 they lost, 2 neither.
    int result = 2;
};

/// Where each side's groups stand at the start: attackers at the far edge, the defenders' infantry before the wall
/// and their archers and engines behind it.
BattleSetup arrayArmies(Counts attack, Counts resist, Counts defences, int wallLevel, int wallHp,
                        int fieldRange = kFieldRange);

BattleOutcome fightBattle(const BattleSetup& setup);

/// Plays one round from where `setup` stands and returns its text; `setup` then holds what is left of each side and
/// where each group stands.
std::string fightRound(BattleSetup& setup);
/// Whether one side has nothing left to fight with.
bool isBattleOver(const BattleSetup& setup);
/// From the attackers' view, as `BattleOutcome::result`.
int battleResult(const BattleSetup& setup);

}  // namespace sandbox
