/*
 * Describes the "crossbattle_standing" scenes, which all start from one of four routes: tactics,
 * reports, the player's own info, or the entry dialog. Scenes with the same route are told apart
 * by the widget paths that follow it. It needs no helpers, since the routes take no arguments.
 */
#include "routes/CrossBattle.h"
#include "tour/Tour.h"

// Where two paths are given, their order matters: the button in CrossServerMainEnterDialog leads
// to the reward or rank panel, and the second path names a button inside that panel. A renamed
// widget or dialog has to be renamed in these strings too, as the compiler does not check them.
const tour::Feature feature(
    "crossbattle_standing",
    {
        {"tactics", [] { routes::showCrossServerTactics(); }},
        {"tactic-editor", [] { routes::showCrossServerTactics(); }, {"CrossServerTacticDialog/TacticSoldierItem"}},
        {"reports", [] { routes::showCrossBattleReports(); }},
        {"reports-battle", [] { routes::showCrossBattleReports(); }, {"BattleReportMainDialog/checkbox_battle"}},
        {"report",
         [] { routes::showCrossBattleReports(); },
         {"BattleReportMainDialog/BaseInfoItem/btn_view_detail_bg"}},
        {"my-info", [] { routes::showCrossServerMyInfo(); }},
        {"entry", [] { routes::showCrossServerEntry(); }},
        {"rewards", [] { routes::showCrossServerEntry(); }, {"CrossServerMainEnterDialog/btn_good"}},
        {"rewards-alliances",
         [] { routes::showCrossServerEntry(); },
         {"CrossServerMainEnterDialog/btn_good", "CrossServerRewardPanel/btn_union_reward"}},
        {"rewards-servers",
         [] { routes::showCrossServerEntry(); },
         {"CrossServerMainEnterDialog/btn_good", "CrossServerRewardPanel/btn_server_reward"}},
        {"rewards-all",
         [] { routes::showCrossServerEntry(); },
         {"CrossServerMainEnterDialog/btn_good", "CrossServerRewardPanel/btn_more_reward"}},
        {"rankings", [] { routes::showCrossServerEntry(); }, {"CrossServerMainEnterDialog/btn_rank"}},
        {"rankings-alliances",
         [] { routes::showCrossServerEntry(); },
         {"CrossServerMainEnterDialog/btn_rank", "CrossServerRankPanel/btn_union_rank"}},
        {"rankings-servers",
         [] { routes::showCrossServerEntry(); },
         {"CrossServerMainEnterDialog/btn_rank", "CrossServerRankPanel/btn_server_rank"}},
    });
