/*
 * Builds the ranking dialog: a title bar, four tabs and a ranking panel for each. TabbedPages
 * links tabs to panels, and switchToTab and getCurrentPanel go through it, so both allow for
 * pages_ being null.
 */
#include "features/player/ranks/RankDialog.h"

#include "features/player/ranks/RankPanels.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

/// The dialog leaves the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr float kHeight = 1060;
// Below kTabsZ, so the tabs are drawn over the pages.
constexpr int kPanelZ = 5;
constexpr int kTabsZ = 8;
constexpr auto kBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";

}  // namespace

RankDialog::RankDialog()
    : SlideDialog(DialogType::RankDialog, "KarthaneUI/game_main_ui_rank_dialog.json", {.needsMask = false}) {}

void RankDialog::bind() {
    setSlideDirection(DialogSlideDirection::Bottom);
    setPositionY(kAboveBottomBar);
    addChild(CommonDialogBack::createWithImgAndHeight(kBack, kHeight), -1);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("rank_txt_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    tabs_ = require<General4TabGroup>();
    addChild(tabs_, kTabsZ);
    tabs_->setText(
        {tr("rank_tab_txt_user"), tr("rank_tab_txt_union"), tr("rank_tab_txt_hero"), tr("rank_tab_txt_city")});
    pages_ = TabbedPages::placeIn(*this, kPanelZ);
    if (pages_) {
        // Listed in the order of the tab titles above: user, union, hero, city.
        pages_->setPages(tabs_, {pages_->filledInPlace<UserRankPanel>(), pages_->filledInPlace<UnionRankPanel>(),
                                 pages_->filledInPlace<HeroRankPanel>(), pages_->filledInPlace<CityRankPanel>()});
    }
    // The platform's own leaderboard is not offered.
    setShown("btn_google_rank", false);
}

void RankDialog::switchToTab(RankTabIndex tab) {
    // Tab values count from 1 and pages from 0, so tab 1 opens page 0.
    if (pages_) pages_->showPage(static_cast<int>(tab) - 1);
}

// Gives null when bind got no pages, so a caller has to check before using the panel.
RankPanel* RankDialog::getCurrentPanel() const {
    return pages_ ? pages_->current<RankPanel>() : nullptr;
}
