#pragma once

#include <string_view>
#include <vector>

#include "data/records/Battle.h"

/// What the result screen decides without a screen: who is looking, what plays, what he gained.
namespace battleResult {

enum class Watcher { Attacker, Defender, Spectator };
enum class Animation { Win, Lose, None };

Watcher watcherOf(int playerUid, int attackUid, int resistUid);
/// `live`: the result came from a live battle, where a spectator is shown the defender's side.
Animation animationFor(Watcher watcher, bool live, int result);
/// The message under the animation; empty for a spectator.
std::string_view messageKeyFor(Watcher watcher, int result);

/// One run of the experience bar: at that level, from one share of the level to another (0 to 1).
struct ExpRun {
    int level = 0;
    float from = 0;
    float to = 0;

    bool operator==(const ExpRun&) const = default;
};
/// The runs from the state before the battle to the state after it: one for each level passed through.
std::vector<ExpRun> expRuns(int levelBefore, float shareBefore, int levelAfter, float shareAfter);

/// A gain that rises over the screen: a resource (by `resource`) or a named good.
struct Gain {
    int resource = -1;
    std::string_view name;
    int amount = 0;

    bool operator==(const Gain&) const = default;
};
/// Resource codes of the rising gains.
inline constexpr int kGainFood = 1, kGainWood = 2, kGainStone = 3, kGainIron = 4, kGainGold = 0;
std::vector<Gain> gainsFor(Watcher watcher, const MemBattleResult& result);

/// What the defender lost of a defence (by its number in a result: 1 trap ... 5 stone, 6 the wall); 0 without entry.
int defenceLoss(const std::vector<MemBattleResultSoldier>& defences, int number);

}  // namespace battleResult
