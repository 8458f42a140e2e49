/*
 * Fills the pop-ups that explain hero rules. Most only name their dialog type and layout, and take
 * closing and motion from HeroHelpDialog. The command pop-up alone needs a hero, so it has a
 * prepareShow, which popUpFrom calls when it is given arguments.
 */
#include "features/heroes/Help.h"

#include "engine/widgets/Label.h"
#include "features/heroes/HeroRules.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/dialog/types/Heroes.h"
#include "util/LocalizationManager.h"

using namespace engine;

CommandIntroductionDialog::CommandIntroductionDialog()
    : HeroHelpDialog(DialogType::CommandIntroductionDialog,
                     "KarthaneUI/city_recruithall_dlg_command_introduction_dlg.json") {}

// Shows the plain sum and the two percents side by side without combining them: a
// leadSkillAddPercent of 15 reads "15%" after its caption. The hero is only read during the call,
// so later changes to it do not appear.
void CommandIntroductionDialog::prepareShow(const MemHero& hero) {
    setText("img_back/lbl_base", tr("recruithall_command_intro_command") + " " +
                                     std::to_string(heroRules::plainSum(hero, heroRules::Command)));
    setText("img_back/lbl_research",
            tr("main_resource_detail_txt_techniqueadd") + " " + std::to_string(hero.leadSkillAddPercent) + "%");
    setText("img_back/lbl_good",
            tr("main_resource_detail_txt_itemadd") + " " + std::to_string(hero.leadGoodsAddPercent) + "%");
    if (auto* content = find<Label>("img_back/lbl_content")) {
        content->setMarkupEnabled(true);
        content->setText(tr("command_introduction_content") + "\n\n" + tr("command_introduction_content1") + "\n\n" +
                         tr("command_introduction_content2"));
    }
}

NotCapturedHeroIntroductionDialog::NotCapturedHeroIntroductionDialog()
    : HeroHelpDialog(DialogType::NotCapturedHeroIntroductionDialog,
                     "KarthaneUI/city_recruithall_not_captured_dialog.json") {}

RecallHeroIntroductionDialog::RecallHeroIntroductionDialog()
    : HeroHelpDialog(DialogType::RecallHeroIntroductionDialog,
                     "KarthaneUI/city_recruithall_dlg_recall_hero_introduction_dlg.json") {}

HeroAttrHelpDialog::HeroAttrHelpDialog()
    : HeroHelpDialog(DialogType::HeroAttrHelpDialog, "KarthaneUI/city_hotel_dlg_recruit_pnl_hero_attr_help_dlg.json") {}

void HeroAttrHelpDialog::bind() {
    // Without the base call the close button would do nothing.
    HeroHelpDialog::bind();
    for (const char* text : {"img_back/lbl_des_loyalty", "img_back/lbl_des_affair", "img_back/lbl_des_bravery",
                             "img_back/lbl_des_wisdom", "img_back/lbl_des_command"}) {
        // Each label is used unchecked, so the layout must contain all five paths.
        child<Label>(text)->setMarkupEnabled(true);
    }
}
