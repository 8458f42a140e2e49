/// The stratagems that heroes give as orders, and the paper they cost.
#pragma once

#include <span>

namespace sandbox {

/// The goods that are the paper stratagems are paid with.
inline constexpr int kPaperGoods = 13;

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

}  // namespace sandbox
