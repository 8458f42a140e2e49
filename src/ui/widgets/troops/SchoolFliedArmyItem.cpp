/*
 * Shows one kind of soldier or defence from a single running number, which is split at
 * `kSoldierKinds`: up to it the number is a soldier's own, above it the defences count from 1
 * again. The big picture, the small icon and the grey tone all follow from that number and the
 * count.
 */
#include "ui/widgets/troops/SchoolFliedArmyItem.h"

#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "ui/GraphicsUtil.h"
#include "ui/ResourceUtil.h"
#include "util/StringUtil.h"

namespace {

constexpr int kDefenceKinds = 5;
constexpr int kCountDecimals = 1;

bool isSoldier(int type) {
    return type >= 1 && type <= SchoolFliedArmyItem::kSoldierKinds;
}

int defenceOf(int type) {
    return type - SchoolFliedArmyItem::kSoldierKinds;
}

}  // namespace

std::string armySmallIcon(int type) {
    if (isSoldier(type)) return fmt::format("KarthaneUI/battlecontrol_ui/soldier_gold_icon_small_{}.png", type);
    // Kind 13 is defence 1 and kind 17 defence 5; 18 gives 6 and so no icon.
    const int defence = defenceOf(type);
    if (defence >= 1 && defence <= kDefenceKinds)
        return fmt::format("KarthaneUI/battlecontrol_ui/defence_gold_icon_small_{}.png", defence);
    return "";
}

void SchoolFliedArmyItem::prepareShow(int type, int count) {
    setImage("img_avatar", isSoldier(type) ? ResourceUtil::getSoldierIconBig(type)
                                           : ResourceUtil::getDefenceIconBig(defenceOf(type)));
    setText("lbl_army_amount", StringUtil::intToFormatString(count, kCountDecimals));
    if (auto* picture = find<engine::ImageView>("img_avatar")) {
        if (count <= 0)
            GraphicsUtil::grayScale(*picture);
        else
            GraphicsUtil::setDefaultShader(*picture);
    }
    if (const std::string icon = armySmallIcon(type); !icon.empty()) setImage("img_icon", icon);
}
