/*
 * Pure helpers for a table of levels: they pick row stripes, cut a text and look up a city picture
 * by row.
 */
#include "features/cityadmin/LevelRules.h"

#include <array>

namespace levelRules {

std::vector<int> rowBackgrounds(int rows, int currentLevel) {
    // Slot 0 is a seed ahead of row 1, so that the first stripe has a value to flip; it is erased
    // before the return.
    std::vector<int> kinds(static_cast<std::size_t>(std::max(rows, 0)) + 1, 0);
    kinds[0] = 1;
    for (int n = 1; n <= rows; ++n) {
        // Without this case row 1 would count as the row after the current one and read index -1.
        if (currentLevel == 0) {
            kinds[n] = n % 2 == 1 ? 1 : -1;
        } else if (n == currentLevel) {
            kinds[n] = 0;
        } else if (n == currentLevel + 1) {
            // The current row's 0 has no sign to flip, so this looks one row further back: 5 rows
            // at level 3 give -1, 1, 0, -1, 1.
            kinds[n] = -kinds[n - 2];
        } else {
            kinds[n] = -kinds[n - 1];
        }
    }
    kinds.erase(kinds.begin());
    return kinds;
}

std::string towerText(const std::string& info) {
    // Without a "|" find gives npos, and substr then keeps the whole text.
    return info.substr(0, info.find('|'));
}

std::string cityLook(int row) {
    struct Look {
        int first, last;
        const char* picture;
    };
    constexpr std::array<Look, 4> kLooks{{
        {11, 12, "KarthaneUI/world_ui/world_ui_city_icon_littlecity.png"},
        {13, 15, "KarthaneUI/world_ui/world_ui_city_icon_shirecounty.png"},
        {16, 18, "KarthaneUI/world_ui/world_ui_city_icon_province.png"},
        {19, 20, "KarthaneUI/world_ui/world_ui_city_icon_capital.png"},
    }};
    for (const Look& look : kLooks) {
        if (row >= look.first && row <= look.last) return look.picture;
    }
    return {};
}

}  // namespace levelRules
