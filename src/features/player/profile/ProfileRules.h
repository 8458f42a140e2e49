#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/kinds/UserState.h"

/// What the profile shows of the player's state: its name, when the state runs out and what its help explains.
namespace profile {

/// The help pages of a city's state, by the number the city's warning takes.
enum class StateHelp { NoWar = 1, Protect = 2, Normal = 3, NationalWar = 4 };

struct StateView {
    const char* label;
    StateHelp help;
    /// Whether the peace shield may be put on in this state.
    bool shieldUsable;
    /// The state's end as it is known now: none for a shield until its buff arrives.
    std::optional<std::int64_t> endsAt;
    /// Whether the end is asked of the server (the running peace shield).
    bool asksForShield;
};

/// How long a new lord stays protected.
inline constexpr std::int64_t kNewcomerProtection = 7 * 24 * 3600;

/// The view of state `state`; none for a state that the profile does not show.
std::optional<StateView> stateView(UserState state, std::int64_t registeredAt);

/// The vacation passes that one vacation may spend.
inline constexpr int kFewestVacationPasses = 1;
inline constexpr int kMostVacationPasses = 10;
/// The passes typed, within those bounds; nothing or no number is the fewest.
int vacationPasses(std::string_view typed);

/// What the vacation dialog offers for `wanted` passes of which `owned` are held: using them, or buying the missing
/// ones at `price` each first. Without a price known there is nothing to buy.
struct VacationView {
    bool use;
    bool buy;
    int cost;
};
VacationView vacationView(int owned, int wanted, std::optional<int> price);

/// "[tag] name", or "--" without an alliance.
std::string allianceLine(const std::string& tag, const std::string& name);

/// The VIP time left, or none when it has run out.
std::optional<std::int64_t> vipTimeLeft(std::int64_t vipEnd, std::int64_t now);

}  // namespace profile
