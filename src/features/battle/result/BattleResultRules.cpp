/*
 * Works out, from plain values and without touching a widget, what the result screen shows.
 * `watcherOf` places the player first, and that answer selects the animation, the message and the
 * gains. The experience runs and the defence losses depend on numbers alone.
 */
#include "features/battle/result/BattleResultRules.h"

#include <algorithm>

#include "util/Saturate.h"

namespace battleResult {

namespace {

constexpr int kAttackerWins = 0, kDefenderWins = 1;

}  // namespace

Watcher watcherOf(int playerUid, int attackUid, int resistUid) {
    // The attacker is tested first, so he wins out if both sides carry the same uid.
    if (playerUid == attackUid) return Watcher::Attacker;
    if (playerUid == resistUid) return Watcher::Defender;
    return Watcher::Spectator;
}

Animation animationFor(Watcher watcher, bool live, int result) {
    // For the attacker every result but 0 plays the losing animation, also one that
    // `messageKeyFor` words as a draw.
    if (watcher == Watcher::Attacker) return result == kAttackerWins ? Animation::Win : Animation::Lose;
    if (live || watcher == Watcher::Defender) return result == kDefenderWins ? Animation::Win : Animation::Lose;
    return Animation::None;
}

std::string_view messageKeyFor(Watcher watcher, int result) {
    if (watcher == Watcher::Spectator) return {};
    const int won = watcher == Watcher::Attacker ? kAttackerWins : kDefenderWins;
    const int lost = watcher == Watcher::Attacker ? kDefenderWins : kAttackerWins;
    if (result == won) return "ui_battlereplay_message_battle_win";
    if (result == lost) return "ui_battlereplay_message_battle_lost";
    return "ui_battlereplay_message_battle_draw";
}

std::vector<ExpRun> expRuns(int levelBefore, float shareBefore, int levelAfter, float shareAfter) {
    // Without a rise in level there is a single run, even when the level or the share went down.
    if (levelAfter <= levelBefore) return {{levelAfter, shareBefore, shareAfter}};
    std::vector<ExpRun> runs;
    for (int level = levelBefore; level <= levelAfter; ++level) {
        // From level 3 at 0.4 to level 5 at 0.2 the runs are 3: 0.4 to 1, 4: 0 to 1 and 5: 0 to
        // 0.2.
        const float from = level == levelBefore ? shareBefore : 0;
        const float to = level == levelAfter ? shareAfter : 1;
        runs.push_back({level, from, to});
    }
    return runs;
}

std::vector<Gain> gainsFor(Watcher watcher, const MemBattleResult& result) {
    std::vector<Gain> gains;
    const auto addNamed = [&gains](const auto& list) {
        // `Gain::name` is a view that owns no text, so the gains should be used while `result` is
        // alive.
        for (const auto& entry : list) gains.push_back({.name = entry.name, .amount = entry.count});
    };
    if (watcher == Watcher::Attacker) {
        const std::pair<int, int> resources[] = {{kGainFood, result.food},
                                                 {kGainWood, result.wood},
                                                 {kGainStone, result.stone},
                                                 {kGainIron, result.iron},
                                                 {kGainGold, result.gold}};
        // Resources of zero or less are left out; named goods are added whatever their count.
        for (const auto& [resource, amount] : resources)
            if (amount > 0) gains.push_back({.resource = resource, .amount = amount});
        addNamed(result.attackDropGoodsList);
        addNamed(result.attackTaskDropThingsList);
    } else if (watcher == Watcher::Defender) {
        addNamed(result.resistDropGoodsList);
        addNamed(result.resistTaskDropThingsList);
    }
    return gains;
}

int defenceLoss(const std::vector<MemBattleResultSoldier>& defences, int number) {
    const auto found = std::ranges::find(defences, number, &MemBattleResultSoldier::sid);
    if (found == defences.end()) return 0;
    // Subtracting as double avoids the overflow an int subtraction could have.
    return saturatedInt(static_cast<double>(found->originalCount) - found->leftCount);
}

}  // namespace battleResult
