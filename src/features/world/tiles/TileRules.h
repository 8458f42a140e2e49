#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/kinds/World.h"

/// What the tile dialogs, the monster dialogs and the stamina decide, as plain values, so that tests reach them
/// without a screen.
namespace tile_rules {

// ---- A city's commands

/// The commands of a city's pop-up.
enum class CityCommand { Tactic, War, Decree, Scout, Pillage, Occupy, Enter, Transfer, Dispatch };

/// Where a shown command stands: a slot 0 to 2 of the upper or the lower row.
struct CommandPlace {
    CityCommand command;
    bool upper = true;
    int slot = 0;
    friend bool operator==(const CommandPlace&, const CommandPlace&) = default;
};

struct CityCommands {
    std::vector<CommandPlace> shown;
    /// Only a friendly alliance's city that the player cannot govern says so instead.
    bool friendNotice = false;
};

/// What the player may do to a city of that relation code. `governs` when the player's current city is one that
/// governs others; `isCurrentCity` when the tile is that city.
CityCommands cityCommands(CityRelation relation, bool governs, bool isCurrentCity, int ownerUid);

/// The new relation after a war push of `state`, or nothing for a state that changes nothing.
std::optional<CityRelation> relationAfterWar(int state);
/// Whether a war push between `declarer` and `target` is about the war between the player and `owner`.
bool warConcerns(int declarer, int target, int playerUid, int ownerUid);

/// Whether a field is the player's or the player's alliance's. `unionId` 0 is no alliance, which matches no one.
bool isFriendlyField(int ownercid, int holderUid, int holderUnionId, int playerUid, int playerUnionId);

/// What one level of a wild field yields, as its text shows it: one figure, or two for a lake.
std::vector<int> fieldYield(TileKind kind, int level);

// ---- Monsters and the boss

/// Whether a monster of `level` may be attacked by a player whose highest beaten level is `beaten`.
constexpr bool mayAttackMonster(int beaten, int level) {
    return beaten >= level - 1;
}
/// The level that the search preselects.
int nextMonsterLevel(int beaten);
/// The boss's blood in whole percent, 1 for a dying boss and 0 when its full blood is unknown.
int bossBloodPercent(std::int64_t hp, std::int64_t fullHp);

// ---- Stamina

inline constexpr int kDefaultMaxStamina = 100;
/// Gold for the stamina that is missing; each 20 bought so far raise the price of a point by one.
int staminaRefillPrice(int bought, int current, int maximum);
/// Whether `now` lies strictly inside the event window that quickens the recovery.
constexpr bool inQuickWindow(std::int64_t now, std::int64_t start, std::int64_t end) {
    return start < now && now < end;
}
/// Minutes a point takes, as the description tells it.
constexpr int recoveryMinutes(bool quick) {
    return quick ? 3 : 6;
}
/// Seconds until the next point, quickened by the VIP privilege `vip` (in percent).
int recoverySeconds(bool quick, int vip);
/// A bar's percent of `current` out of `maximum`, or nothing when there is no maximum.
std::optional<float> barPercent(std::int64_t current, std::int64_t maximum);

}  // namespace tile_rules
