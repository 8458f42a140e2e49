#pragma once

#include <array>
#include <string_view>
#include <vector>

/// Which rankings each panel of the leaderboards shows, under which button, and what the server calls them.
/// The lords' rankings, as the panel's buttons order them.
enum class UserRankTabIndex { Prestige = 0, Soldier = 1, Kill = 2 };
/// The alliances' rankings.
enum class UnionRankTabIndex { Prestige = 0, Kill = 1, Power = 2 };

namespace ranks {

struct TabbedRankings {
    const char* layout;
    std::array<const char*, 3> keys;
    std::array<const char*, 3> buttons;
    /// The ranking whose board starts anew, with a countdown to that.
    int killIndex;
    /// The key asked for an index outside the three.
    const char* fallbackKey;
};

struct SearchRankings {
    const char* layout;
    std::vector<const char*> keys;
    /// Check boxes that choose among the keys, in their order; none for a single ranking.
    std::vector<const char*> boxes;
    const char* hintKey;
};

inline const TabbedRankings kUserRankings{"KarthaneUI/game_main_ui_rank_dialog_user_pnl.json",
                                          {"user", "RankSoldier", "RankPvpKill"},
                                          {"btn_prestige", "btn_soldier", "btn_kill"},
                                          static_cast<int>(UserRankTabIndex::Kill),
                                          "user"};
inline const TabbedRankings kUnionRankings{"KarthaneUI/game_main_ui_rank_dialog_union_pnl.json",
                                           {"union", "RankPvpKillUnion", "unionPowers"},
                                           {"btn_prestige", "btn_kill", "btn_power"},
                                           static_cast<int>(UnionRankTabIndex::Kill),
                                           "union"};
inline const SearchRankings kHeroRankings{
    "KarthaneUI/game_main_ui_rank_dialog_hero_pnl.json",
    {"hero", "heroAffairs", "heroBravery", "heroWisdom", "heroCommand"},
    {"img_check_back/check_level", "img_check_back/check_affair", "img_check_back/check_brave",
     "img_check_back/check_wisdom", "img_check_back/check_command"},
    "rank_hero_txt_default"};
inline const SearchRankings kCityRankings{
    "KarthaneUI/game_main_ui_rank_dialog_city_pnl.json", {"city"}, {}, "rank_city_txt_default"};

}  // namespace ranks
