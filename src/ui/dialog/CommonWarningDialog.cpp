/*
 * Shows a confirm box that takes a question with its callbacks, dresses the layout to suit, and
 * calls at most one callback per tap before it hides. `bind` wires the buttons to `answer`, and
 * their handlers read `warning_` only when tapped, so `prepareShow` may fill it in later.
 */
#include "ui/dialog/CommonWarningDialog.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Common.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr auto kCancel = "img_back/btn_cancel";
constexpr auto kTitle = "img_back/lbl_title";
constexpr auto kBlueButton = "KarthaneUI/common_ui/common_ui_button_scale9_blue.png";
constexpr Color3 kWarningRed{143, 12, 12};
constexpr float kOkBesideCancelX = -148;
constexpr int kWarningSigns = 4;

}  // namespace

CommonWarningDialog::CommonWarningDialog(std::string layoutFile)
    : BaseDialog(DialogType::CommonWarningDialog, std::move(layoutFile), DialogMotion::popUp()) {}

void CommonWarningDialog::bind() {
    ok_ = child<Button>("img_back/btn_ok");
    content_ = child<Label>("img_back/txt_context");
    ok_->setTapListener([this] { answer(warning_.onConfirm); });
    onTap("img_back/btn_close", [this] { answer(warning_.onCancel); });
    if (childByPath(kCancel)) onTap(kCancel, [this] { answer(warning_.onCancel); });

    // On the battle screen the box is turned a quarter, so its sides swap and half of each becomes
    // the offset from the centre: a box 600 wide and 400 high moves by (200, -300).
    if (ViewController::getInstance().getScreenType() == ScreenType::Battle) {
        setRotation(-90);
        setPosition(Director::get().designSize().center() + Vec2{size().height / 2, -size().width / 2});
    }
}

void CommonWarningDialog::prepareShow(const Node& owner, Warning warning) {
    warning_ = std::move(warning);
    owner_ = owner.stageLifetime().watch();
    // The callbacks may hold a pointer to the owner, so the box goes at once, without animation or
    // answer, when the owner leaves the stage.
    schedule("owner", 0, [this] {
        if (!owner_.alive()) instantHideDialog();
    });

    setText(kTitle, warning_.title.empty() ? tr("union_warning_lbl_title") : warning_.title);
    if (warning_.title.empty()) setTextColor(kTitle, kWarningRed);
    content_->setMarkupEnabled(!warning_.plainText);
    content_->setText(warning_.content);
    if (warning_.alignment) content_->setHorizontalAlignment(*warning_.alignment);

    Widget* cancel = childByPath(kCancel);
    if (cancel) cancel->setEnabled(warning_.showCancel);
    // The button moves aside only if the layout has a cancel button and the warning wants it;
    // lacking either, x is 0.
    ok_->setPositionX(cancel && warning_.showCancel ? kOkBesideCancelX : 0);
    if (warning_.plainQuestion) setDialogNormal();
}

void CommonWarningDialog::setDialogNormal() {
    for (int n = 1; n <= kWarningSigns; ++n) setShown(fmt::format("img_back/img_warning_{}", n), false);
    ok_->loadTextures(kBlueButton, {});
}

// A dead owner's callback is skipped, but the box hides either way.
void CommonWarningDialog::answer(const std::function<void()>& callback) {
    if (callback && owner_.alive()) callback();
    hideDialog();
}

CommonWarningDialog* showWarning(const Node& owner, Warning warning) {
    return openDialog<CommonWarningDialog>(owner, std::move(warning));
}
