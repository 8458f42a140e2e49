/*
 * Computes what the battle screens show from plain values and the battle header, and keeps no
 * state between calls. Sums and products go through double and are then saturated, so large armies
 * or ids don't overflow on the way.
 */
#include "features/battle/BattleRules.h"

#include <algorithm>

#include "data/TilePosition.h"
#include "data/records/Battle.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

namespace battleRules {
namespace {

constexpr int kWallKind = 0;
constexpr int kServerIdDigits = 1000;

std::int64_t sumOf(const IntMap& counts, const SingleHp& hpOf) {
    // For example, 100 soldiers of 50 health and 20 of 80 give 5000 + 1600 = 6600.
    double total = 0;
    for (const auto& [sid, count] : counts) total += static_cast<double>(count) * hpOf(sid);
    return saturatedInt64(total);
}

}  // namespace

int getOppositeResult(int result) {
    return result == 0 ? 1 : result == 1 ? 0 : result;
}

int judgeBattleResult(const ResultView& view, int watcherUid) {
    if (view.live) return view.result;
    if (view.ownerUid != 0 && view.ownerUid == view.attackUid) return view.result;
    // A defender's stored 0, his win, becomes 1, the attackers' loss.
    if (view.ownerUid != 0 && view.ownerUid == view.resistUid) return getOppositeResult(view.result);
    if (watcherUid == view.attackUid) return view.ownerUid == watcherUid ? view.result : getOppositeResult(view.result);
    if (watcherUid == view.resistUid) return getOppositeResult(view.result);
    return view.result;
}

int crossServerUid(int uid, std::string_view serverId) {
    // Keeps the last three digits of the server id, so it fits below the shifted uid: uid 42 on
    // server "1007" gives 42007.
    const int server = StringUtil::toInt(serverId) % kServerIdDigits;
    return saturatedInt(static_cast<double>(uid) * kServerIdDigits + server);
}

std::int64_t attackHealth(const MemBattleMainInfo& header, const SingleHp& hpOf) {
    return sumOf(header.attacksoldiers, hpOf);
}

std::int64_t resistHealth(const MemBattleMainInfo& header, const SingleHp& hpOf) {
    const std::int64_t soldiers = sumOf(header.resistsoldiers, hpOf);
    return header.walllevel > 0 ? saturatedInt64(static_cast<double>(soldiers) + header.wallhp) : soldiers;
}

float healthPercent(std::int64_t current, std::int64_t original) {
    // Also keeps the division below from dividing by zero.
    if (original <= 0) return 0;
    return std::clamp(static_cast<float>(static_cast<double>(current) * 100 / static_cast<double>(original)), 0.0f,
                      100.0f);
}

HealthGlow healthGlow(float fraction, float barWidth, float glowWidth) {
    const float offset = std::clamp(fraction, 0.0f, 1.0f) * barWidth;
    // Near the empty end the glow shrinks to the fill. With a bar of 200 and a glow of 30, half
    // full gives offset 100 and width 30, while a fill of 10 gives width 10.
    const float width = std::min(offset, glowWidth);
    return {.visible = fraction < kGlowHiddenFrom && width > 0, .offset = offset, .width = std::max(width, 0.0f)};
}

std::optional<int> defenceOfTarget(int target) {
    constexpr int kFirstDefenceTarget = 13, kWallTarget = 18;
    if (target < kFirstDefenceTarget) return std::nullopt;
    // Codes 13 to 17 become rows 1 to 5, 18 and above the wall's 0; 12 and below gave none.
    return target >= kWallTarget ? kWallKind : target - (kFirstDefenceTarget - 1);
}

std::vector<std::pair<int, int>> defenceEntries(const MemBattleMainInfo& header) {
    std::vector<std::pair<int, int>> entries;
    if (header.walllevel > 0) entries.emplace_back(kWallKind, header.wallhp);
    for (const auto& [kind, count] : header.resistdefence) entries.emplace_back(kind, count);
    // The sort is stable and the wall was added first, so it stays ahead of any other entry of
    // kind 0.
    std::ranges::stable_sort(entries, {}, &std::pair<int, int>::first);
    return entries;
}

std::pair<int, int> tileOf(int cityId) {
    const TilePosition tile = TilePosition::fromTileId(cityId);
    return {tile.x, tile.y};
}

}  // namespace battleRules
