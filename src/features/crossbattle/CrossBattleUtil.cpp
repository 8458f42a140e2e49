/*
 * Turns the numeric kind and result of a battle report into a banner path and a translated result
 * line, and a troop's task number into a name. The kind is sorted out before the result is read,
 * because the same number means different things: 0 is a win in a battle but a success in a
 * scouting. Unknown numbers fall through to a default instead of failing.
 */
#include "features/crossbattle/CrossBattleUtil.h"

#include "util/LocalizationManager.h"

namespace cross_battle {
namespace {

constexpr auto kFolder = "KarthaneUI/mail_ui/mail_ui_report_banner_";

// Values index `kNames` in `pathOf`, so both lists have to keep the same order.
enum class Banner { Common, Dispatch, Win, Lose, Even, Back, ScoutSuccess, ScoutFail };

std::string pathOf(Banner banner) {
    static constexpr const char* kNames[] = {"common",      "dispatch", "battle_win",    "battle_lose",
                                             "battle_even", "back",     "scout_success", "scout_fail"};
    // `Win` has the value 2 and so picks "battle_win", between the folder prefix and ".jpg".
    return std::string(kFolder) + kNames[static_cast<int>(banner)] + ".jpg";
}

bool isBattle(int kind) {
    using enum CrossBattleReportType;
    return kind == static_cast<int>(Invade) || kind == static_cast<int>(Defend) || kind == static_cast<int>(Plunder) ||
           kind == static_cast<int>(Plundered);
}

Banner battleBanner(int result) {
    switch (result) {
        case 0: return Banner::Win;
        case 1: return Banner::Lose;
        case 2: return Banner::Even;
        // A battle with any other result shows the banner of a return, and `reportResultText`
        // gives it no text.
        default: return Banner::Back;
    }
}

Banner bannerOf(int kind, int result) {
    // Battles go first, as their result has three outcomes; scouting below knows only 0 and the
    // rest, and the other kinds ignore the result.
    if (isBattle(kind)) return battleBanner(result);
    switch (static_cast<CrossBattleReportType>(kind)) {
        case CrossBattleReportType::Scout: return result == 0 ? Banner::ScoutSuccess : Banner::ScoutFail;
        // Being scouted went well for the one who reads it when the scouts failed.
        case CrossBattleReportType::Scouted: return result == 0 ? Banner::ScoutFail : Banner::ScoutSuccess;
        case CrossBattleReportType::Station:
        case CrossBattleReportType::Move: return Banner::Dispatch;
        case CrossBattleReportType::Return:
        case CrossBattleReportType::CallBack: return Banner::Back;
        default: return Banner::Common;
    }
}

}  // namespace

std::string reportBanner(int kind, int result) {
    return pathOf(bannerOf(kind, result));
}

std::string reportResultText(int kind, int result) {
    if (static_cast<CrossBattleReportType>(kind) == CrossBattleReportType::Scout) {
        return tr(result == 0 ? "mail_report_txt_result_scout_success" : "mail_report_txt_result_scout_fail");
    }
    // A report of being scouted ends here as well: it has a banner but no result line.
    if (!isBattle(kind)) return {};
    switch (result) {
        case 0: return tr("mail_report_txt_result_battle_win");
        case 1: return tr("mail_report_txt_result_battle_lose");
        case 2: return tr("mail_report_txt_result_battle_even");
        default: return {};
    }
}

std::string troopTaskName(int task) {
    constexpr int kPlunder = 3;
    constexpr int kOccupy = 4;
    constexpr int kConvene = 101;
    constexpr int kOccupation = 102;
    // Each pair of tasks shares one name. A task outside both pairs shows as its bare number, so 7
    // gives "7".
    if (task == kPlunder || task == kOccupy) return tr("troop_task_attack_monster");
    if (task == kConvene || task == kOccupation) return tr("troop_task_dispatch");
    return std::to_string(task);
}

}  // namespace cross_battle
