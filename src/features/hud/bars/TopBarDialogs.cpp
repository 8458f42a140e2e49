/*
 * Fills the help dialog with a scrolling text and a checkbox that is read when its close button is
 * tapped, and gives the food warning its close button.
 */
#include "features/hud/bars/TopBarDialogs.h"

#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "handlers/asks/Player.h"
#include "ui/dialog/types/Hud.h"
#include "util/LocalizationManager.h"

using namespace engine;

MainCityTopHelpDialog::MainCityTopHelpDialog()
    : BaseDialog(DialogType::MainCityTopHelpDialog, "KarthaneUI/game_main_ui_city_top_help_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Left)) {}

void MainCityTopHelpDialog::bind() {
    neverAgain_ = child<CheckBox>("btn_checkbox");
    neverAgain_->setSelected(false);
    auto* scroll = child<ScrollView>("scr_des");
    auto* text = child<Label>("scr_des/lbl_content");
    text->setMarkupEnabled(true);
    text->setText(tr("main_top_help_content"));
    // The label first grows to the height of its whole text, because the scroll area takes its
    // inner size from the label. The text is then placed at the top of that area, so this order
    // has to stay.
    text->setSize({text->size().width, text->textSize().height});
    scroll->setInnerSize(text->size());
    text->setPosition({0, scroll->innerSize().height});
    onTap("btn_close", [this] { onClose(); });
}

void MainCityTopHelpDialog::onClose() {
    if (neverAgain_->isSelected()) asks::hideTopBarHelp();
    hideDialog();
}

FoodWarningDialog::FoodWarningDialog()
    : BaseDialog(DialogType::FoodWarningDialog, "KarthaneUI/game_main_ui_resource_food_low_dialog.json",
                 DialogMotion::popUp()) {}

void FoodWarningDialog::bind() {
    closeOn("img_back/btn_close");
}
