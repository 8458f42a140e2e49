/*
 * Dresses a tab row by its number of tabs: the count goes into the names of the layout and of both
 * pictures, so each supported count needs all three files.
 */
#include "ui/widgets/tabs/GeneralTabGroup.h"

#include <fmt/format.h>

namespace {

constexpr TabGroup::Font kNormalFont{28, {199, 98, 9}};
constexpr TabGroup::Font kSelectFont{28, {247, 243, 239}};
constexpr float kBelowTitleBar = 864;

}  // namespace

GeneralTabGroup::GeneralTabGroup(int count)
    : TabGroup(fmt::format("KarthaneUI/city_common_dlgtop_tab_{}btn_pnl.json", count)), count_(count) {}

void GeneralTabGroup::bind() {
    setNormalTexture(fmt::format("KarthaneUI/common_ui/common_dialog_tab{}_btn_normal.png", count_));
    setSelectTexture(fmt::format("KarthaneUI/common_ui/common_dialog_tab{}_btn_select.png", count_));
    setNormalFont(kNormalFont);
    setSelectFont(kSelectFont);
    setPositionY(kBelowTitleBar);
}
