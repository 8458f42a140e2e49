/*
 * Places a settings page above the foot of the screen and gives it a background, a title and a
 * back button.
 */
#include "ui/dialog/SettingPage.h"

#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"

// Reads the edge from the parameter, because `frame_` is not yet constructed while the base class
// is.
SettingPage::SettingPage(DialogKind kind, std::string layout, SettingPageFrame frame, DialogTraits traits)
    : BaseDialog(kind, std::move(layout), DialogMotion::slide(frame.edge), traits), frame_(frame) {}

void SettingPage::bind() {
    setPositionY(frame_.offset);
    // An offset of 220 leaves a background 1060 high; 0 gives the full 1280.
    addChild(CommonDialogBack::createWithImgAndHeight(frame_.background, kScreenHeight - frame_.offset), -1);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr(frame_.title));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
}
