/*
 * Fills one row of a troop's load with icons and counts. Soldiers and resources share the same
 * cells and take them from left to right in the order of the calls.
 */
#include "features/troops/overview/TroopCarryItem.h"

#include <fmt/format.h>

#include "data/Kinds.h"
#include "ui/ResourceUtil.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kBackDark = "KarthaneUI/world_ui/world_ui_item_bg_dark.png";
constexpr const char* kBackLight = "KarthaneUI/world_ui/world_ui_item_bg_light.png";

}  // namespace

FieldTroopCarryItem::FieldTroopCarryItem()
    : GameWidget("KarthaneUI/world_field_dlg_troop_detail_pnl_carry_item.json") {}

void FieldTroopCarryItem::bind() {
    // Cells are numbered from 1 and stay hidden until addItem fills them.
    for (int cell = 1; cell <= kCells; ++cell) setShown(fmt::format("panel_item_{}", cell), false);
}

void FieldTroopCarryItem::prepareShow(int row) {
    // Rows alternate: 1 and 3 are dark, 0 and 2 light.
    setImage("imageview_bg", row % 2 == 1 ? kBackDark : kBackLight);
}

void FieldTroopCarryItem::addSoldierItem(int soldierType, int count) {
    addItem(ResourceUtil::getSoldierIconSmall(soldierType), count);
}

void FieldTroopCarryItem::addResourceItem(int resourceType, int count) {
    addItem(ResourceUtil::getResourceIcon(static_cast<ResourceType>(resourceType)), count);
}

void FieldTroopCarryItem::addItem(const std::string& icon, int count) {
    // A full row drops further items silently, so the caller has to begin a new row in time.
    if (count_ >= kCells) return;
    const std::string cell = fmt::format("panel_item_{}", ++count_);
    setShown(cell, true);
    setImage(cell + "/imageview_icon", icon);
    setText(cell + "/text_count", StringUtil::intToFormatString(count, 1));
}
