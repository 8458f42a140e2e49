#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/User.h"

/// The rules of the settings pages: the notification switches as the server keeps them, the server lists' paging and
/// the grouped list's grid.
namespace settings {

/// The notification groups, in the order in which they are listed, kept and sent.
inline constexpr std::size_t kNotificationGroups = 6;
using NotificationStates = std::array<int, kNotificationGroups>;

/// "0,2,1,0,0,0".
std::string packNotifications(const NotificationStates& states);
/// The states that a text holds, or none when it names fewer than six. A value outside 0 to 2 keeps `current`'s.
std::optional<NotificationStates> unpackNotifications(std::string_view text, const NotificationStates& current);

/// Servers come 30 to a page; a page of another size is the last.
inline constexpr int kServersPerPage = 30;

/// The pages of a server list, asked one at a time: while one is awaited, showing the last row asks nothing more.
class ServerPaging {
public:
    /// The page to ask for, or none while one is awaited or after the last.
    std::optional<int> next();
    /// A page arrived with that many servers.
    void received(std::size_t servers);
    /// The answer will not come (an error, a time-out): the same page may be asked again.
    void failed() { awaiting_ = false; }
    void reset() { *this = {}; }
    bool hasMore() const { return !ended_; }

private:
    int page_ = 0;
    bool ended_ = false;
    bool awaiting_ = false;
};

/// The grouped list's grid of group buttons, four to a row, and what it leaves of the list below it.
struct GroupGrid {
    static constexpr int kColumns = 4;
    static constexpr float kRowHeight = 74;
    static constexpr float kColumnWidth = 180;
    static constexpr float kListHeight = 574;

    int rows = 0;
    float height = 0;
    float listHeight = kListHeight;
};
GroupGrid groupGrid(std::size_t groups);

/// The small picture of a season; the first season's for one that is not known.
std::string seasonSmallIcon(int season);

/// The binding that names the account to the server list: the e-mail, else Facebook, else none (an empty name).
struct ListBinding {
    std::string name;
    int passType = 0;
};
ListBinding listBindingOf(const MemAccountBinding& binding);

}  // namespace settings
