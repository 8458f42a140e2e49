/*
 * Holds the settings' rules as plain calculations, apart from any widget. `ServerPaging` alone
 * keeps state between calls: each page given by `next` must be answered by `received` or `failed`
 * before another is given.
 */
#include "features/player/settings/SettingRules.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "util/StringUtil.h"

namespace settings {
namespace {

constexpr int kHighestState = 2;
constexpr int kSeasons = 4;
constexpr int kEmailPass = 0;
constexpr int kFacebookPass = 1;

}  // namespace

std::string packNotifications(const NotificationStates& states) {
    return fmt::format("{}", fmt::join(states, ","));
}

std::optional<NotificationStates> unpackNotifications(std::string_view text, const NotificationStates& current) {
    const std::vector<int> values = StringUtil::splitStringToIntList(text);
    // Numbers after the sixth are ignored.
    if (values.size() < kNotificationGroups) return std::nullopt;
    NotificationStates states = current;
    for (std::size_t group = 0; group < kNotificationGroups; ++group) {
        if (values[group] >= 0 && values[group] <= kHighestState) states[group] = values[group];
    }
    return states;
}

std::optional<int> ServerPaging::next() {
    if (ended_ || awaiting_) return std::nullopt;
    // Marked before the page is returned, so a second call gets none until an answer or a failure
    // is reported.
    awaiting_ = true;
    return page_;
}

void ServerPaging::received(std::size_t servers) {
    awaiting_ = false;
    // A full page never ends the list: 60 servers take two full pages and an empty third.
    if (servers != kServersPerPage) ended_ = true;
    ++page_;
}

GroupGrid groupGrid(std::size_t groups) {
    GroupGrid grid;
    // Rounds up: nine groups give (9 + 3) / 4 = 3 rows, 222 high, leaving 352 for the list.
    grid.rows = static_cast<int>((groups + GroupGrid::kColumns - 1) / GroupGrid::kColumns);
    grid.height = static_cast<float>(grid.rows) * GroupGrid::kRowHeight;
    grid.listHeight = std::max(0.0f, GroupGrid::kListHeight - grid.height);
    return grid;
}

std::string seasonSmallIcon(int season) {
    if (season < 1 || season > kSeasons) season = 1;
    return fmt::format("KarthaneUI/select_server_ui/select_server_season_small_{}.png", season);
}

ListBinding listBindingOf(const MemAccountBinding& binding) {
    // E-mail wins when both are bound. An unbound account also has pass type 0, so its empty name
    // is what tells it apart.
    if (binding.emailBound) return {binding.email, kEmailPass};
    if (binding.facebookBound) return {binding.facebook, kFacebookPass};
    return {};
}

}  // namespace settings
