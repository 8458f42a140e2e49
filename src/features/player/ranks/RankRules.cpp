/*
 * Holds the arithmetic behind the leaderboards, apart from any widget. HeldPages grows a run of
 * pages at either end as replies come in and works out from its ends which page to ask for next,
 * while the free functions turn counts, city kinds and levels into what is shown. Page numbers are
 * clamped before they are stored, and picture lookups fall back to a default instead of reading
 * past a table.
 */
#include "features/player/ranks/RankRules.h"

#include <algorithm>
#include <array>

namespace ranks {
namespace {

constexpr std::array<const char*, 5> kTypeIcons{
    "KarthaneUI/world_ui/world_ui_city_icon_player.png", "KarthaneUI/world_ui/world_ui_city_icon_county.png",
    "KarthaneUI/world_ui/world_ui_city_icon_shire.png", "KarthaneUI/world_ui/world_ui_city_icon_province.png",
    "KarthaneUI/world_ui/world_ui_city_icon_capital.png"};
constexpr std::array<const char*, 4> kGoverningTiles{"world_tile_city_county.png", "world_tile_city_shire.png",
                                                     "world_little_city_province.png", "world_little_city_capital.png"};
constexpr const char* kNpcTile = "world_tile_city_npc.png";
/// More pages than a board can have; what a reply says beyond it is taken as this.
constexpr int kMostPages = 1'000'000;
/// A lord's city changes its tile every second level, up to the fifth tile.
constexpr int kLevelsPerTile = 2;
constexpr int kLordTiles = 5;

template <std::size_t N>
const char* entryOr(const std::array<const char*, N>& table, int index, const char* fallback) {
    return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : fallback;
}

}  // namespace

// With pages 2 to 4 held, page 5 gives true and page 1 gives false, which tells the caller the end
// its rows belong to; page 4 again also gives true.
bool HeldPages::take(int page, int total) {
    page = std::clamp(page, 0, kMostPages);
    replyPage = page;
    totalPages = std::clamp(total, 0, kMostPages);
    if (first < 0 && last < 0) {
        first = last = page;
    } else {
        first = std::min(first, page);
        last = std::max(last, page);
    }
    return last == page;
}

void HeldPages::restart(int page, int total) {
    first = last = replyPage = std::clamp(page, 0, kMostPages);
    totalPages = std::clamp(total, 0, kMostPages);
}

std::optional<int> HeldPages::nextPage() const {
    if (last < totalPages - 1) return last + 1;
    return std::nullopt;
}

std::optional<int> HeldPages::previousPage() const {
    if (first > 0) return first - 1;
    return std::nullopt;
}

// Summing as double keeps large counts from overflowing int. 1 win in 300 is 0.33 and shows as 1;
// 2 in 3 is 66.7 and is cut to 66.
int winRate(int wins, int losses, int draws) {
    const double total = static_cast<double>(wins) + losses + draws;
    if (total <= 0) return 0;
    const double rate = wins * 100.0 / total;
    if (rate > 0 && rate < 1) return 1;
    return static_cast<int>(std::clamp(rate, 0.0, 100.0));
}

int keptRank(int stored, int replied) {
    return stored < 1 ? replied : stored;
}

std::string cityTypeIcon(int type) {
    return entryOr(kTypeIcons, type, kTypeIcons[0]);
}

std::string cityTileFrame(int type, int level) {
    if (type == 0) {
        // Levels 1 and 2 give tile 1, level 3 gives (3 + 1) / 2 = 2, and level 9 and up stay at 5.
        const int tile = std::clamp((std::max(level, 1) + kLevelsPerTile - 1) / kLevelsPerTile, 1, kLordTiles);
        return "world_tile_city_player_lv" + std::to_string(tile) + ".png";
    }
    // The table starts at county, hence type - 1.
    return entryOr(kGoverningTiles, type - 1, kNpcTile);
}

}  // namespace ranks
