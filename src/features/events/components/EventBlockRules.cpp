/*
 * Pure helpers that turn event records into colours, picture paths, texts and numbers for the
 * blocks. They keep no state, and most answer out-of-range or missing input with a fallback value.
 */
#include "features/events/components/EventBlockRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/TilePosition.h"

namespace eventblocks {
namespace {

constexpr engine::Color3 kOdd{85, 65, 56};
constexpr engine::Color3 kEven{40, 25, 20};
constexpr int kProgressFull = 100;
constexpr double kProgressSpan = 99;
constexpr int kNobilityRanks = 12;
constexpr int kStars = 5;

}  // namespace

engine::Color3 stripe(int place) {
    // Testing against 0 rather than 1 also treats negative odd numbers as odd, as -1 % 2 is -1 in
    // C++.
    return place % 2 != 0 ? kOdd : kEven;
}

std::string medal(int place) {
    if (place < 1 || place > 3) return {};
    return fmt::format("KarthaneUI/event_ui/event_ui_user_rank_{}.png", place);
}

std::string unionLabel(const std::string& tag, const std::string& name, const std::string& none) {
    // The name alone decides; an empty tag with a name still gives "[] Name".
    return name.empty() ? none : "[" + tag + "] " + name;
}

std::optional<int> stepProgress(std::int64_t myScore, std::int64_t previousScore, std::int64_t stepScore) {
    if (myScore > stepScore) return kProgressFull;
    if (stepScore <= previousScore) {
        if (myScore >= stepScore) return kProgressFull;
        return std::nullopt;
    }
    // In floating point, so that no score from the server overflows the difference.
    const double share = (static_cast<double>(myScore) - static_cast<double>(previousScore)) /
                         (static_cast<double>(stepScore) - static_cast<double>(previousScore));
    // Halfway from 100 to 200, a score of 150 gives 1 + 0.5 * 99 = 50.5, cut to 50. The start of
    // the step gives 1, its end 100.
    const double progress = 1 + share * kProgressSpan;
    if (progress < 0 || progress > kProgressFull) return std::nullopt;
    return static_cast<int>(progress);
}

int nobilityRank(int score) {
    return score >= 0 && score < kNobilityRanks ? score : 0;
}

int ownUnionPlace(const std::vector<MemPvpUnionRankItemInfo>& ranks, int unionId) {
    // Without this test, an id of 0 could match a record that also bears 0.
    if (unionId <= 0) return 0;
    const auto found = std::ranges::find(ranks, unionId, &MemPvpUnionRankItemInfo::union_id);
    // The place is the position in the list, so the order of the records matters: the third one
    // gives 3.
    return found == ranks.end() ? 0 : static_cast<int>(found - ranks.begin()) + 1;
}

std::int64_t ownMemberScore(const std::vector<MemSoldierKillUnionMemberItem>& members, const std::string& name) {
    const auto found = std::ranges::find(members, name, &MemSoldierKillUnionMemberItem::name);
    return found == members.end() ? 0 : found->battleScore;
}

int litStars(int star) {
    return std::clamp(star, 0, kStars);
}

std::string location(int tileId) {
    const TilePosition tile = TilePosition::fromTileId(tileId);
    return fmt::format("({}, {})", tile.x, tile.y);
}

}  // namespace eventblocks
