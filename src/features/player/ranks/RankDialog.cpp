#include "features/player/ranks/RankDialog.h"

#include "features/player/ranks/RankPanels.h"
#include "routes/Player.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

/// The dialog leaves the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr float kHeight = 1060;
constexpr int kPanelZ = 5;
constexpr int kTabsZ = 8;
constexpr auto kBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";

RankPanel* createPanel(RankTabIndex tab) {
    switch (tab) {
        case RankTabIndex::Users: return engine::create<UserRankPanel>();
        case RankTabIndex::Unions: return engine::create<UnionRankPanel>();
        case RankTabIndex::Heroes: return engine::create<HeroRankPanel>();
        case RankTabIndex::Cities: return engine::create<CityRankPanel>();
    }
    return nullptr;
}

}  // namespace

RankDialog::RankDialog()
    : BaseDialog(DialogType::RankDialog, "KarthaneUI/game_main_ui_rank_dialog.json", DialogMotion::slide(),
                 {.needsMask = false}) {}

void RankDialog::bind() {
    setPositionY(kAboveBottomBar);
    addChild(CommonDialogBack::createWithImgAndHeight(kBack, kHeight), -1);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("rank_txt_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    tabs_ = require<General4TabGroup>();
    addChild(tabs_, kTabsZ);
    tabs_->setText(
        {tr("rank_tab_txt_user"), tr("rank_tab_txt_union"), tr("rank_tab_txt_hero"), tr("rank_tab_txt_city")});
    tabs_->addSwitchTabEventLisntener([this](int, int index) { switchToTab(static_cast<RankTabIndex>(index + 1)); });
    // The platform's own leaderboard is not offered.
    setShown("btn_google_rank", false);
}

void RankDialog::switchToTab(RankTabIndex tab) {
    const int index = static_cast<int>(tab);
    if (index < 1 || index > 4) return;
    if (panel_ && shown_ == tab) return tabs_->selectButton(index - 1);
    RankPanel* panel = createPanel(tab);
    if (!panel) return;
    if (panel_) panel_->removeFromParent();
    panel_ = panel;
    shown_ = tab;
    addChild(panel_, kPanelZ);
    panel_->prepareShow();
    tabs_->selectButton(index - 1);
}

void routes::showRank() {
    openDialog<RankDialog>();
}
