#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <json/value.h>

#include "data/records/Tactic.h"

/// What the tactics screens read and write: a city's two tactics and the player's battle-operation switches, and the
/// settings of one kind of soldier (or defence) in one kind of battle.
namespace tacticRules {

/// The seven overviews of the tactics tab, in button order.
enum class TacticType { ResistPlunder, ResistCity, ResistDetect, TroopPlunder, TroopCity, TroopWild, TroopDetect };
inline constexpr int kTacticTypeCount = 7;

/// One tile of an overview: whose setting it is, and which of its fields it shows.
enum class BattleType {
    Deplunder,
    DeinvadeWall,
    DeinvadeStreet,
    Defence,
    Depatrol,
    Plunder,
    InvadeWall,
    InvadeStreet,
    Field,
    Patrol,
};

/// What one choice of the editor picks.
enum class ChooseType { Action, Target, Join };

/// What a kind does in a battle, as sent.
enum TacticActionType : int { kAdvance = 1, kHold = 2, kFallBack = 3 };
inline constexpr int kTargetDefence = 15;
inline constexpr int kTargetWall = 18;

/// What the tactics tab holds: each record replaced by its latest reply, and whether each has come since the tab was
/// last shown.
struct Records {
    MemResistTactic resist;
    MemAttackTactic attack;
    MemBattleOperation operation;
    bool hasResist = false;
    bool hasAttack = false;
    bool hasOperation = false;
    /// Stores a change on the server in place of the school's own requests, given the records as they were before
    /// it; the cross-server battle keeps its field tactics so.
    std::function<void(const Records& before)> store;

    bool complete() const { return hasResist && hasAttack && hasOperation; }
};

/// The values of one setting; `join` only where the setting has one.
struct Setting {
    int action = 0;
    int target = 0;
    std::optional<int> join;
    bool operator==(const Setting&) const = default;
};

bool isAttack(BattleType type);
bool hasJoin(BattleType type);
/// The setting of a kind in its list, or none when the list has no entry for it.
std::optional<Setting> settingOf(const Records& records, BattleType type, int sid);
/// Writes the setting into its record; whether anything changed.
bool write(Records& records, BattleType type, int sid, const Setting& setting);

/// What a choice offers, in list order.
std::vector<int> choices(ChooseType choose, BattleType type, int sid);

/// The switch that a row of an overview turns, or null for an overview without switches.
int* switchOf(MemBattleOperation& operation, TacticType type, bool npc);

/// A decoded default file in place of a reply without its first list; what cannot be read gives empty tactics.
MemResistTactic resistOrDefault(const Json::Value& reply, const std::optional<Json::Value>& defaults);
MemAttackTactic attackOrDefault(const Json::Value& reply, const std::optional<Json::Value>& defaults);

}  // namespace tacticRules
