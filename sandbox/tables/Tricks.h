/// The stratagems that heroes give as orders, and the paper they cost.
#pragma once

#include <span>

#include "sandbox/base/Json.h"

namespace sandbox {

/// The goods that are the paper stratagems are paid with.
inline constexpr int kPaperGoods = 13;

/// The city's marches under way go `strength` times as fast for the rest of their way.
inline constexpr int kForcedMarch = 1;
/// The stratagems on troops, by the ids that a march's detail reads: one of the player's marches turns round and is
/// home within `strength` seconds; a march that comes against him takes `strength` percent of its time left longer; one
/// of his marches goes `strength` percent faster for the rest of its way.
inline constexpr int kTurnBack = 10;
inline constexpr int kCaltrops = 11;
inline constexpr int kSwiftFeet = 13;

/// What a stratagem is aimed at, as the client filters them.
enum class TrickTarget { OwnCity = 0, OtherCity = 1, OwnTroop = 2, EnemyTroop = 3 };

struct TrickKind {
    int id;
    const char* name;
    TrickTarget target;
    /// In paper.
    int cost;
    /// How long it acts.
    int seconds;
    /// What the city's running stratagem says it does, and by how much.
    int effect;
    int strength;
    const char* description;
};

std::span<const TrickKind> trickKinds();
/// Refuses an id that names none.
const TrickKind& trickKind(int id);
/// The stratagem as the login's table and the stratagem list give it.
Json::Value describeTrickKind(const TrickKind& kind);

}  // namespace sandbox
