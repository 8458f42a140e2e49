/*
 * Maps report kinds to localised titles through text arrays; an index outside its array gives
 * "Unknown".
 */
#include "util/ReportTitles.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "util/LocalizationManager.h"

namespace {

std::string titleAt(std::string_view key, std::ptrdiff_t index) {
    const auto* titles = LocalizationManager::getInstance().getStringArray(key);
    return titles && index >= 0 && index < std::ssize(*titles) ? (*titles)[index] : "Unknown";
}

}  // namespace

std::string getReportTitle(int kind) {
    constexpr int kNationalWarKind = 100;
    return kind == kNationalWarKind ? tr("national_war_report_title") : titleAt("report_title", kind);
}

std::string getCrossBattleReportTitle(int kind) {
    // The position here is the index in the title array, so the order must match the texts: kind
    // 41 reads element 6.
    constexpr std::array kKindsInTitleOrder{42, 43, 44, 45, 46, 47, 41, 52, 53, 51};
    const auto found = std::find(kKindsInTitleOrder.begin(), kKindsInTitleOrder.end(), kind);
    // An unlisted kind becomes -1, which `titleAt` rejects.
    return titleAt("crossserver_ui_report_title",
                   found == kKindsInTitleOrder.end() ? -1 : found - kKindsInTitleOrder.begin());
}
