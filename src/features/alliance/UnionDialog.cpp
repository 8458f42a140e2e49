/*
 * The alliance window with its four tabs, and the page of alliance benefits. The window builds its
 * tab buttons and panels once in bind(), then changes panel by index through the shared pages
 * object. The benefits page leads on to the list of alliances, but only when the city has the
 * needed building.
 */
#include "features/alliance/UnionDialog.h"

#include "data/stores/CityStore.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "features/alliance/UnionRelationPanel.h"
#include "features/alliance/UnionShopPanel.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"

using namespace alliance;
using namespace engine;

namespace {

constexpr int kPanelZ = 3;

}  // namespace

UnionDialog::UnionDialog()
    : BaseDialog(DialogType::UnionDialog, "KarthaneUI/game_main_ui_union_dlg.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void UnionDialog::bind() {
    dressPage(*this, Ground::Light, tr("union_txt_title"));
    tabs_ = require<General4TabGroup>();
    addChild(tabs_);
    // The texts stand in the same order as the panels below, since one index picks both the button
    // and its page.
    tabs_->setText({tr("union_tab_txt_information"), tr("union_tab_txt_member"), tr("union_tab_txt_relation"),
                    tr("union_tab_txt_shop")});
    tabs_->selectButton(0);
    pages_ = TabbedPages::placeIn(*this, kPanelZ);
    // Without pages the window keeps its tabs but has no panels, which is why switchToPanel() and
    // getCurrentPanel() check the pointer as well.
    if (!pages_) return;
    pages_->setPages(tabs_, {pages_->filledInPlace<UnionInfoPanel>(), pages_->filledInPlace<UnionMemberPanel>(),
                             pages_->filledInPlace<UnionRelationPanel>(), pages_->filledInPlace<UnionShopPanel>()});
}

// Opens on the information tab, whichever one was showing before.
void UnionDialog::prepareShow() {
    switchToPanel(UnionTabIndex::Information);
}

void UnionDialog::switchToPanel(UnionTabIndex index) {
    if (pages_) pages_->showPage(static_cast<int>(index));
}

Widget* UnionDialog::getCurrentPanel() const {
    return pages_ ? pages_->current() : nullptr;
}

// ---- The benefits

UnionBenefitDialog::UnionBenefitDialog()
    : BaseDialog(DialogType::UnionBenefitDialog, "KarthaneUI/game_main_ui_union_benefit_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void UnionBenefitDialog::bind() {
    closeOn("img_back/btn_close");
    child<Label>("img_back/Label_17476")->setMarkupEnabled(true);
    onTap("img_back/btn_union_list", [this] {
        // This page is hidden before the join dialog opens, so the two do not stack.
        hideDialog();
        showJoinDialog(UnionJoinTab::Find);
    });
}

void UnionBenefitDialog::prepareShow() {
    const MemBuilding* embassy = cityStore().getFirstBuildingInCity(BuildingKind::HongluTemple);
    // A missing building and one at level 0 both count as closed: the icon turns invalid and the
    // button to the alliance list cannot be used. From level 1 on it is open.
    const bool open = embassy && embassy->level > 0;
    setImage("img_back/img_isValid",
             open ? "KarthaneUI/common_ui/common_icon_valid.png" : "KarthaneUI/common_ui/common_icon_invalid.png");
    setUsable("img_back/btn_union_list", open);
}
