#pragma once

/// What the event blocks decide from their records, without a screen.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Rank.h"
#include "engine/base/Color.h"

namespace eventblocks {

/// Rows of rankings, targets and heroes alternate: odd places light, even ones dark.
engine::Color3 stripe(int place);
/// The medal of places 1 to 3, else empty.
std::string medal(int place);
/// "[TAG] Name", or `none` for a player without an alliance.
std::string unionLabel(const std::string& tag, const std::string& name, const std::string& none);

/// The fill of a score step's bar: 100 once the step is passed, else the share of the way from the step before,
/// from 1 to 100. Nothing for a player below the step before, where the bar keeps what it showed; a step no higher
/// than the one before is reached or not, and never divides by its zero width.
std::optional<int> stepProgress(std::int64_t myScore, std::int64_t previousScore, std::int64_t stepScore);

/// The nobility rank pictured on a step: its score when it names one of the twelve ranks, else the first.
int nobilityRank(int score);

/// The place of the player's alliance in an alliance-battle list, from 1; 0 when it is not there or he has none.
int ownUnionPlace(const std::vector<MemPvpUnionRankItemInfo>& ranks, int unionId);
/// The score of the member row that bears the player's name, 0 when none does.
std::int64_t ownMemberScore(const std::vector<MemSoldierKillUnionMemberItem>& members, const std::string& name);

/// How many stars of five a reward step lights.
int litStars(int star);
/// "(x, y)" of a tile id.
std::string location(int tileId);

}  // namespace eventblocks
