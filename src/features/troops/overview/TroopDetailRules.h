#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/Kinds.h"

struct MemTroopTrick;

/// What the detail of a march decides from its record alone: its place texts, its gathering's bar and message, the
/// state of its two buttons, and when a stratagem on it stops being shown.
namespace troopDetail {

/// A gathering yields enough to collect after this many seconds.
inline constexpr std::int64_t kEnoughGatherSeconds = 3600;

/// The place's name (or "City" when it has none), its level when not negative, and its coordinates tinted as a link.
/// The name is escaped for the markup label.
std::string placeText(std::string_view name, int tileId, int level);

struct GatherView {
    /// Of the bar, from 1: a full day fills it.
    int percent = 1;
    bool enough = false;
};
GatherView gatherView(std::int64_t elapsedSeconds);

/// One of the buttons that call a troop back or send an ally's troop away.
struct ButtonView {
    bool shown = false;
    bool usable = false;
    /// It says that the troop is on its way home.
    bool returning = false;
};
struct Buttons {
    ButtonView callBack;
    ButtonView kickBack;
};
Buttons buttons(bool mine, bool gathering, TroopState state, bool kickBackAllowed);

/// Whether the gathering's button shows, founding a city on empty land or gathering on a field.
bool gatherButtonShown(bool mine, bool gathering, TroopState state, bool kickBackAllowed);

/// The stratagems that the detail treats by their id.
enum class TroopTrickId { QuickReturn = 10, LongMarch = 11, ReturnAfterAttack = 12, SpeedUp = 13 };

/// Whether a stratagem on the troop is over: a timed one once its end has come, one that lasts the way out once the
/// troop turns back.
bool trickExpired(const MemTroopTrick& trick, TroopState state, std::int64_t now);
/// Whether the stratagem's detail counts down its time left.
bool trickShowsTimeLeft(int trickId);

}  // namespace troopDetail
