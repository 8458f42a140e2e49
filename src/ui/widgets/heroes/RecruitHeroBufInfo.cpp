#include "ui/widgets/heroes/RecruitHeroBufInfo.h"

#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

enum class Source { Bravery, Affairs, Wisdom };

struct BuffLine {
    const char* label;
    const char* key;
    Source source;
    /// The troops' buffs stand in the left column, the chief's in the right.
    bool chief;
};

constexpr BuffLine kLines[] = {
    {"pnl_buf_info/lbl_troop_atk", "starhero_rumor_txt_attackadd", Source::Bravery, false},
    {"pnl_buf_info/lbl_troop_def", "starhero_rumor_txt_defenceadd", Source::Wisdom, false},
    {"pnl_buf_info/lbl_chief_res", "starhero_rumor_txt_resourceadd", Source::Affairs, true},
    {"pnl_buf_info/lbl_chief_train", "starhero_rumor_txt_trainadd", Source::Bravery, true},
    {"pnl_buf_info/lbl_chief_build", "starhero_rumor_txt_buildadd", Source::Affairs, true},
    {"pnl_buf_info/lbl_chief_study", "starhero_rumor_txt_scienceadd", Source::Wisdom, true},
};

constexpr float kColumn = 35;
constexpr auto kPictures = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_";

}  // namespace

// ---- A skill

void RecruitHeroBufInfoSkillItem::prepareShow(const MemHeroTalent& talent) {
    const std::string icon = RecruitUtil::getSkillIconById(talent.talentId);
    if (!icon.empty()) setImage("pnl_icon/img_icon", icon);
    if (const MemCfgTalentInfo* skill = ConfigManager::getInstance().getCfgHeroSkill(talent.talentId))
        setText("lbl_name", skill->name);
}

// ---- The box

void RecruitHeroBufInfo::bind() {
    skills_ = child<DynamicVListView>("pnl_skill_info/list_skill");
    for (const BuffLine& line : kLines) child<Label>(line.label)->setMarkupEnabled(true);
    onTap("btn_buf", [this] { switchToBuf(); });
    onTap("btn_skill", [this] { switchToSkill(); });
    for (const char* part : {"pnl_buf_info", "pnl_skill_info", "btn_buf", "btn_skill"}) setShown(part, false);
}

void RecruitHeroBufInfo::setInfoSize(Size size) {
    setSize(size);
    if (auto* back = find<Widget>("img_des_back")) {
        back->setSize(size);
        LayoutUtil::layoutInParent(*back, LayoutUtil::kLeftBottom);
    }
    for (const BuffLine& line : kLines) {
        if (auto* label = find<Widget>(line.label)) label->setPositionX(kColumn + (line.chief ? size.width * 0.5f : 0));
    }
    if (auto* title = find<Widget>("pnl_buf_info/lbl_troop_titlt")) title->setPositionX(kColumn);
    if (auto* title = find<Widget>("pnl_buf_info/lbl_chief_title")) title->setPositionX(kColumn + size.width * 0.5f);
    if (auto* button = find<Widget>("btn_buf")) button->setPositionX(size.width - 10);
    if (auto* button = find<Widget>("btn_skill")) button->setPositionX(size.width - 70);
    skills_->setSize({size.width, skills_->size().height});
}

void RecruitHeroBufInfo::prepareShow(int bravery, int affairs, int wisdom) {
    for (const BuffLine& line : kLines) {
        const int value = line.source == Source::Bravery ? bravery : line.source == Source::Affairs ? affairs : wisdom;
        setText(line.label, "<font color='#e8d3b5'>" + escapeMarkup(tr(line.key)) + " </font><font color='#36ff00'>+" +
                                std::to_string(value) + "%</font>");
    }
    setShowSkill(false);
}

void RecruitHeroBufInfo::prepareShow(const MemHotelGuest& guest) {
    showHero(guest.braveryAdd + guest.braveryBase, guest.affairsAdd + guest.affairsBase,
             guest.wisdomAdd + guest.wisdomBase, guest.icTalentList);
}

void RecruitHeroBufInfo::prepareShow(const MemHero& hero) {
    showHero(RecruitUtil::getActualBravery(hero), RecruitUtil::getActualAffairs(hero),
             RecruitUtil::getActualWisdom(hero), hero.icTalentList);
}

void RecruitHeroBufInfo::prepareShowRank(const MemHero& hero) {
    showHero(hero.braveryBase + hero.braveryAdd + hero.braveryArmorAdd,
             hero.affairsBase + hero.affairsAdd + hero.affairsArmorAdd,
             hero.wisdomBase + hero.wisdomAdd + hero.wisdomArmorAdd, hero.icTalentList);
}

void RecruitHeroBufInfo::showHero(int bravery, int affairs, int wisdom, const std::vector<MemHeroTalent>& talents) {
    prepareShow(bravery, affairs, wisdom);
    talents_ = talents;
    skills_->setRows<RecruitHeroBufInfoSkillItem>(talents_.size(), [this](RecruitHeroBufInfoSkillItem& row, int index) {
        row.prepareShow(talents_[static_cast<std::size_t>(index)]);
    });
    setShowSkill(!talents_.empty());
}

void RecruitHeroBufInfo::setShowSkill(bool show) {
    setShown("btn_buf", show);
    setShown("btn_skill", show);
    if (show) {
        switchToSkill();
    } else {
        switchToBuf();
    }
}

void RecruitHeroBufInfo::dressTabs(const char* buffs, const char* skills) {
    if (auto* button = find<Button>("btn_buf")) button->loadTextureNormal(std::string(kPictures) + buffs);
    if (auto* button = find<Button>("btn_skill")) button->loadTextureNormal(std::string(kPictures) + skills);
}

void RecruitHeroBufInfo::switchToSkill() {
    dressTabs("info_btn.png", "skill_btn_on.png");
    setShown("pnl_buf_info", false);
    setShown("pnl_skill_info", true);
}

void RecruitHeroBufInfo::switchToBuf() {
    dressTabs("info_btn_on.png", "skill_btn.png");
    setShown("pnl_buf_info", true);
    setShown("pnl_skill_info", false);
}
