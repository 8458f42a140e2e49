/*
 * Holds the fixed values of the soldier kinds and answers lookups on them. A soldier id is first
 * turned into a kind number, the kind number selects a row, and the row together with an action
 * gives the frame count and the frame name pattern; the frame delay depends on the action alone.
 * Kind numbers start at 1 while the tables start at 0, so a row's position has to stay its kind
 * number minus one. The tables are constant, so the lookups share no changing state and can be
 * called in any order.
 */
#include "features/battle/field/SoldierKinds.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr std::string_view kCloseCombat = "music/battle_attack_closecombat.ogg";

// kind, name, prefix, idle walk attack hit die, columns × rows, column spacing, row spacing, row shift, anchor, attack
// sound. The anchors fit our own figures: each kind's frames have a canvas of their own with room for all its poses,
// and the anchor keeps the feet where they stand.
constexpr std::array<ReplaySoldierKind, kReplaySoldierKindCount> kKinds{{
    {1, "ReplayWorker", "farmer", {3, 6, 10, 8, 11}, 3, 3, 18, 10, 1, {0.40451613f, 0.31714286f}, kCloseCombat},
    {2, "ReplayMilitia", "militia", {3, 6, 10, 9, 11}, 3, 3, 18, 10, 1, {0.4092473f, 0.31714286f}, kCloseCombat},
    {3, "ReplayScout", "scout", {4, 6, 11, 8, 11}, 3, 3, 20, 11, 1, {0.41836066f, 0.29820896f}, kCloseCombat},
    {4, "ReplaySpearman", "spearmen", {3, 6, 11, 7, 9}, 3, 3, 20, 11, 1, {0.35561644f, 0.24072289f}, kCloseCombat},
    {5, "ReplayMauler", "mauler", {2, 6, 9, 9, 9}, 3, 3, 22, 12, 1, {0.39035896f, 0.32225806f}, kCloseCombat},
    {6,
     "ReplayArcher",
     "archer",
     {2, 6, 10, 7, 13},
     3,
     3,
     22,
     12,
     2,
     {0.27617021f, 0.35684211f},
     "music/battle_attack_archer.ogg"},
    {7, "ReplayHussar", "hussar", {4, 6, 11, 9, 8}, 2, 2, 45, 24, 2, {0.43572815f, 0.27333333f}, kCloseCombat},
    {8, "ReplayIronCavalry", "ironcavalry", {4, 6, 10, 9, 12}, 2, 2, 45, 26, 2, {0.4014159f, 0.2350156f}, kCloseCombat},
    {9, "ReplayBaggage", "baggage", {4, 6, 11, 9, 10}, 1, 2, 100, 27, 3, {0.55886528f, 0.61041667f}, kCloseCombat},
    {10,
     "ReplayBallista",
     "ballista",
     {5, 3, 10, 10, 11},
     2,
     2,
     53,
     27,
     3,
     {0.42f, 0.39076191f},
     "music/battle_attack_ballista.ogg"},
    {11,
     "ReplayAries",
     "aries",
     {5, 6, 10, 9, 9},
     2,
     2,
     55,
     27,
     3,
     {0.58045978f, 0.48406129f},
     "music/battle_attack_aries.ogg"},
    {12,
     "ReplayCatapult",
     "catapult",
     {3, 7, 10, 8, 9},
     2,
     2,
     70,
     30,
     3,
     {0.56262295f, 0.33906809f},
     "music/battle_attack_catapult.ogg"},
}};

/// The soldier ids of each kind.
constexpr std::array<std::array<int, 6>, kReplaySoldierKindCount> kIdsOfKind{{
    {1, 31, 51, 63},
    {2, 13, 18, 32, 52, 64},
    {3, 33, 53, 65},
    {4, 14, 19, 34, 54, 66},
    {5, 15, 20, 35, 55, 67},
    {6, 16, 21, 36, 56, 68},
    {7, 17, 22, 37, 57, 69},
    {8, 38, 58, 70},
    {9, 39, 59, 71},
    {10, 40, 60, 72},
    {11, 41, 61, 73},
    {12, 42, 62, 74},
}};

// Both this table and the delays below are indexed by the value of ReplayAction, so their order
// has to follow that enum.
constexpr std::array<std::string_view, 5> kActionWords{"idle", "walk", "attack", "hit", "die"};
constexpr std::array<float, 5> kFrameDelays{0.3f, 0.065f, 0.065f, 0.05f, 0.065f};

}  // namespace

int replaySoldierKindOf(int soldierId) {
    // Rows with fewer than six ids are filled up with zeros, so without this check id 0 would be
    // found in the first row and pass for kind 1.
    if (soldierId <= 0) return kReplayFallbackKind;
    for (std::size_t kind = 0; kind < kIdsOfKind.size(); ++kind) {
        // Id 36 stands in the row at index 5, which gives kind 6.
        if (std::ranges::find(kIdsOfKind[kind], soldierId) != kIdsOfKind[kind].end()) return static_cast<int>(kind) + 1;
    }
    return kReplayFallbackKind;
}

// Agrees with replaySoldierKindOf on listed ids, but spreads the others over the kinds by
// remainder instead of giving them all the fallback kind.
int convertSoldierIdToSoldierType(int soldierId) {
    for (std::size_t kind = 0; kind < kIdsOfKind.size(); ++kind) {
        if (soldierId > 0 && std::ranges::find(kIdsOfKind[kind], soldierId) != kIdsOfKind[kind].end())
            return static_cast<int>(kind) + 1;
    }
    // Id 23 is in no row: 22 % 12 is 10, so it becomes kind 11. Id 0 leaves -1, which the next
    // line lifts to kind 12. The wider type keeps the subtraction from overflowing at the lowest
    // int.
    const auto wrapped = static_cast<int>((static_cast<long long>(soldierId) - 1) % kReplaySoldierKindCount);
    return (wrapped < 0 ? wrapped + kReplaySoldierKindCount : wrapped) + 1;
}

// The reference points into the static table, so a unit may keep it for its whole life.
const ReplaySoldierKind& replaySoldierKind(int kind) {
    const bool known = kind >= 1 && kind <= kReplaySoldierKindCount;
    return kKinds[static_cast<std::size_t>(known ? kind : kReplayFallbackKind) - 1];
}

std::string_view replayActionWord(ReplayAction action) {
    return kActionWords[static_cast<std::size_t>(action)];
}

int replayFrameCount(const ReplaySoldierKind& kind, ReplayAction action) {
    const auto& f = kind.frames;
    // Listed in the same order as the action words, since the same enum value indexes both.
    const std::array counts{f.idle, f.walk, f.attack, f.hit, f.die};
    return counts[static_cast<std::size_t>(action)];
}

float replayFrameDelay(ReplayAction action) {
    return kFrameDelays[static_cast<std::size_t>(action)];
}

std::string replayFramePattern(const ReplaySoldierKind& kind, ReplayAction action) {
    // The braces stay in the result as the place for the frame number: the archer's walk gives
    // archer_walk_{}.png.
    return std::string(kind.prefix) + "_" + std::string(replayActionWord(action)) + "_{}.png";
}
