/*
 * Builds the full-screen resource dialog in code: a background, a title bar and an empty holder,
 * into which prepareShow puts a new resource panel. The show type decides whether that panel has
 * figures and packs or packs alone, and switchResourcePanel passes a tab on to it. Opening, the
 * back button and closing each signal the tutorial. The second dialog is a page loaded from a
 * layout, with markup turned on in its labels.
 */
#include "features/cityadmin/CityInfoDialog.h"

#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/dialog/types/Common.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr Size kScreen{720, 1280};
constexpr float kTitleHeight = 98;
constexpr int kDescriptions = 8;

}  // namespace

CityInfoDialog::CityInfoDialog()
    : BaseDialog(DialogType::CityInfoDialog, {}, DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {
}

void CityInfoDialog::bind() {
    setContentSize(kScreen);
    setPosition({0, 0});
    // At -1 the background lies behind the content holder, while 1 and 2 put the title strip and
    // then the title bar over it.
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kScreen.height), -1);
    auto* titleBack = create<ImageView>();
    titleBack->loadTexture("KarthaneUI/common_ui/common_ui_main_title_back.png");
    titleBack->setContentSize({kScreen.width, kTitleHeight});
    // The height of the centre is 1280 - 98 / 2 = 1231.
    titleBack->setPosition({kScreen.width / 2, kScreen.height - kTitleHeight / 2});
    addChild(titleBack, 1);
    content_ = create<Widget>();
    addChild(content_);
    auto* title = require<GeneralTitleBar>();
    title->setPositionY(kScreen.height - title->contentSize().height);
    addChild(title, 2);
    title->setText(tr("main_cityinfo_title"));
    title->toggleInAppPurchaseBtn(true);
    title->getButtonBack()->setTapListener([this] {
        // Leaving by this button sends two signals: this one at the tap and the one in
        // onHideDidEnd after the dialog has gone.
        guideSignal("touch_resource_detail_dialog_close");
        hideDialog();
    });
}

void CityInfoDialog::prepareShow(CityInfoShowType type) {
    type_ = type;
    // A repeated call replaces the panel; without the removal the old one would stay in the holder
    // beside the new one.
    if (panel_) panel_->removeFromParent();
    panel_ = create<NewResourcePanel>();
    if (!panel_) return;
    content_->addChild(panel_);
    switch (type) {
        case CityInfoShowType::Inspect: return panel_->prepareShow(NewResourceShowType::FiguresAndPacks);
        case CityInfoShowType::TopUp: return panel_->prepareShow(NewResourceShowType::PacksOnly);
    }
}

void CityInfoDialog::switchResourcePanel(resourceRules::NewResourceTabIndex tab) {
    if (panel_) panel_->switchTo(tab);
}

void CityInfoDialog::onShowDidEnd() {
    guideSignal("open_resource_detail_dialog");
}

void CityInfoDialog::onHideDidEnd() {
    guideSignal("close_resource_detail_dialog");
}

IntroductionDialog::IntroductionDialog()
    : BaseDialog(DialogType::IntroductionDialog, "KarthaneUI/game_cityinfo_ui_resource_detail.json",
                 DialogMotion::slide()) {}

void IntroductionDialog::bind() {
    closeOn("img_back/btn_close");
    for (int n = 1; n <= kDescriptions; ++n)
        child<Label>(fmt::format("img_back/lbl_cityinfo_description_{}", n))->setMarkupEnabled(true);
}
