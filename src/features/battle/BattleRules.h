#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

struct MemBattleMainInfo;

/// Rules of the battle screens that need no screen: results, health sums and the defence list.
namespace battleRules {

/// Result codes: 0 a win and 1 a loss for the side whose view the code takes, anything else a draw.
int getOppositeResult(int result);

struct ResultView {
    /// Whether the code comes from a live battle, which gives it from the attackers' view already.
    bool live = true;
    int result = 0;
    /// The report's owner, whose view a stored report takes; 0 when unknown.
    int ownerUid = 0;
    int attackUid = 0;
    int resistUid = 0;
};

/// The outcome from the attackers' view, as the result screen expects it. A stored report is turned by its owner's
/// side; only without an owner does the watcher's side decide.
int judgeBattleResult(const ResultView& view, int watcherUid);

/// The player's id in a cross-server battle.
int crossServerUid(int uid, std::string_view serverId);

using SingleHp = std::function<int(int soldierId)>;
std::int64_t attackHealth(const MemBattleMainInfo& header, const SingleHp& hpOf);
/// The wall's health counts when the battle has one.
std::int64_t resistHealth(const MemBattleMainInfo& header, const SingleHp& hpOf);
/// Of the bar: 0 to 100, and 0 when there was nothing to lose.
float healthPercent(std::int64_t current, std::int64_t original);

/// Where a health bar's glow sits: at the fill's growing end, `offset` from the bar's full edge, shown as wide as
/// fits within the fill. A nearly full bar has none.
struct HealthGlow {
    bool visible = false;
    float offset = 0;
    float width = 0;
};
inline constexpr float kGlowHiddenFrom = 0.94f;
HealthGlow healthGlow(float fraction, float barWidth, float glowWidth);

/// The defence row (1..5, the wall 0) that a target code names; none for a soldier's code.
std::optional<int> defenceOfTarget(int target);

/// (defence kind, count) by ascending kind, the wall as kind 0 when there is one.
std::vector<std::pair<int, int>> defenceEntries(const MemBattleMainInfo& header);

/// "(x, y)" of a city's tile.
std::pair<int, int> tileOf(int cityId);

}  // namespace battleRules
