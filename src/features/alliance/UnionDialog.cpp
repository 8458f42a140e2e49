#include "features/alliance/UnionDialog.h"

#include "data/DataManager.h"
#include "features/alliance/AllianceRows.h"
#include "features/alliance/UnionInfoPanel.h"
#include "features/alliance/UnionJionDialog.h"
#include "features/alliance/UnionMemberPanel.h"
#include "features/alliance/UnionRelationPanel.h"
#include "features/alliance/UnionShopPanel.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

using namespace alliance;
using namespace engine;

namespace {

constexpr int kPanelZ = 3;

}  // namespace

UnionDialog::UnionDialog()
    : SlideDialog(DialogType::UnionDialog, "KarthaneUI/game_main_ui_union_dlg.json", {.needsMask = false}) {}

void UnionDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    dressPage(*this, Ground::Light, tr("union_txt_title"));
    tabs_ = require<General4TabGroup>();
    addChild(tabs_);
    tabs_->setText({tr("union_tab_txt_information"), tr("union_tab_txt_member"), tr("union_tab_txt_relation"),
                    tr("union_tab_txt_shop")});
    tabs_->selectButton(0);
    tabs_->addSwitchTabEventLisntener([this](int, int index) { switchToPanel(static_cast<UnionTabIndex>(index)); });
}

void UnionDialog::prepareShow() {
    switchToPanel(UnionTabIndex::Information);
}

void UnionDialog::switchToPanel(UnionTabIndex index) {
    if (panel_ && index == shown_) return;
    if (static_cast<int>(index) < 0 || static_cast<int>(index) >= kUnionTabCount) return;
    if (panel_) panel_->removeFromParent();
    shown_ = index;
    tabs_->selectButton(static_cast<int>(index));
    switch (index) {
        case UnionTabIndex::Information: panel_ = showPanel<UnionInfoPanel>(); break;
        case UnionTabIndex::Members: panel_ = showPanel<UnionMemberPanel>(); break;
        case UnionTabIndex::Relations: panel_ = showPanel<UnionRelationPanel>(); break;
        case UnionTabIndex::Shop: panel_ = showPanel<UnionShopPanel>(); break;
    }
}

template <class Panel>
Widget* UnionDialog::showPanel() {
    auto* panel = create<Panel>();
    if (!panel) return nullptr;
    addChild(panel, kPanelZ);
    panel->prepareShow();
    return panel;
}

// ---- The benefits

UnionBenefitDialog::UnionBenefitDialog()
    : SlideDialog(DialogType::UnionBenefitDialog, "KarthaneUI/game_main_ui_union_benefit_dialog.json") {}

void UnionBenefitDialog::bind() {
    setSlideDirection(DialogSlideDirection::Left);
    closeOn("img_back/btn_close");
    child<Label>("img_back/Label_17476")->setMarkupEnabled(true);
    onTap("img_back/btn_union_list", [this] {
        hideDialog();
        showJoinDialog(UnionJoinTab::Find);
    });
}

void UnionBenefitDialog::prepareShow() {
    const MemBuilding* embassy = data().getFirstBuildingInCity(BuildingKind::HongluTemple);
    const bool open = embassy && embassy->level > 0;
    setImage("img_back/img_isValid",
             open ? "KarthaneUI/common_ui/common_icon_valid.png" : "KarthaneUI/common_ui/common_icon_invalid.png");
    setUsable("img_back/btn_union_list", open);
}
