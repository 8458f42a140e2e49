/*
 * Fills a cell with a formatted count and the icon of its kind, where kinds 13 to 17 become
 * defence icons 1 to 5; any other kind outside 1 to 12 leaves the icon as it was.
 */
#include "ui/widgets/troops/CitySummaryInfoSoldierItem.h"

#include <fmt/format.h>

#include "ui/ResourceUtil.h"
#include "util/StringUtil.h"

void CitySummaryInfoSoldierItem::prepareShow(int kind, int count) {
    constexpr int kLastSoldier = 12;
    constexpr int kLastDefence = 17;
    if (kind >= 1 && kind <= kLastSoldier) setImage("img_icon", ResourceUtil::getSoldierIconSmall(kind));
    if (kind > kLastSoldier && kind <= kLastDefence) {
        setImage("img_icon",
                 fmt::format("KarthaneUI/battlecontrol_ui/defence_gold_icon_small_{}.png", kind - kLastSoldier));
    }
    setText("lbl_count", StringUtil::intToFormatString(count, 1));
}
