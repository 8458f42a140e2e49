/*
 * Works out, without any state of its own, which page to request, which report comes next, and
 * which banner and text keys suit a report. The paging and stepping functions take plain indices
 * and ids, and answer nullopt when there is nowhere to go. Banner and result key both go through
 * outcomeOf, so the two agree on how a kind is grouped.
 */
#include "features/crossbattle/reports/ReportListRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace crossReports {
namespace {

constexpr auto kBannerDir = "KarthaneUI/mail_ui/mail_ui_report_banner_";

// Fought and Scout have both a banner and a result text; the others have a banner only.
enum class Outcome { Fought, Dispatch, Back, Scout, ScoutInverted, Common };

/// What the banner and the result text of a kind follow.
Outcome outcomeOf(int kind) {
    switch (kind) {
        case 41: return Outcome::Scout;
        case 42:
        case 43: return Outcome::Dispatch;
        case 44:
        case 46:
        case 52:
        case 53: return Outcome::Fought;
        case 45:
        case 47: return Outcome::Back;
        case 51: return Outcome::ScoutInverted;
        default: return Outcome::Common;
    }
}

std::optional<int> rowOf(const std::vector<int>& ids, int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) return std::nullopt;
    return static_cast<int>(found - ids.begin());
}

}  // namespace

// Both ends of a page are inclusive. With ten to a page and 25 reports, a last index of 19 gives
// 20 to 29, past the final index 24; a last index of 24 gives nullopt.
std::optional<Page> nextPage(int lastIndex, int total) {
    if (lastIndex >= total - 1) return std::nullopt;
    return Page{lastIndex + 1, lastIndex + kPageSize};
}

std::optional<Step> stepFrom(const std::vector<int>& ids, int id, bool forward) {
    const std::optional<int> row = rowOf(ids, id);
    if (!row) return std::nullopt;
    const int count = static_cast<int>(ids.size());
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: from row 0 of 5, (0 + 4) % 5 is 4. A single report steps to itself.
    const int to = (*row + (forward ? 1 : count - 1)) % count;
    return Step{ids[static_cast<std::size_t>(to)], to, count};
}

// Expects ids to contain the deleted report still, and answers with the row and count as they will
// be without it.
std::optional<Step> stepAfterDelete(const std::vector<int>& ids, int id) {
    const std::optional<int> row = rowOf(ids, id);
    const int left = static_cast<int>(ids.size()) - 1;
    if (!row || left < 1) return std::nullopt;
    // Deleting the last row wraps to the first report, since none follows.
    if (*row == left) return Step{ids.front(), 0, left};
    return Step{ids[static_cast<std::size_t>(*row + 1)], *row, left};
}

std::string reportBanner(int kind, int result) {
    const auto banner = [](const char* name) { return fmt::format("{}{}.jpg", kBannerDir, name); };
    switch (outcomeOf(kind)) {
        case Outcome::Fought:
            switch (result) {
                case 0: return banner("battle_win");
                case 1: return banner("battle_lose");
                case 2: return banner("battle_even");
                default: return banner("back");
            }
        case Outcome::Dispatch: return banner("dispatch");
        case Outcome::Back: return banner("back");
        case Outcome::Scout: return banner(result == 0 ? "scout_success" : "scout_fail");
        // For kind 51 the result reads the other way round: 0 shows the failed scouting.
        case Outcome::ScoutInverted: return banner(result == 0 ? "scout_fail" : "scout_success");
        case Outcome::Common: return banner("common");
    }
    return banner("common");
}

std::string reportResultKey(int kind, int result) {
    switch (outcomeOf(kind)) {
        case Outcome::Fought:
            switch (result) {
                case 0: return "mail_report_txt_result_battle_win";
                case 1: return "mail_report_txt_result_battle_lose";
                case 2: return "mail_report_txt_result_battle_even";
                // An unknown result has no text, though reportBanner still gives it the "back"
                // picture.
                default: return {};
            }
        case Outcome::Scout:
            return result == 0 ? "mail_report_txt_result_scout_success" : "mail_report_txt_result_scout_fail";
        default: return {};
    }
}

std::string destinationKey(int kind) {
    if (kind == 34 || kind == 35) return "world_queue_info_name_attack_monster";
    if (kind == 36 || kind == 37) return "world_queue_info_name_attack_boss";
    return {};
}

}  // namespace crossReports
