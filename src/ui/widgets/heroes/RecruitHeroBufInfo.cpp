/*
 * Turns a hero's bravery, affairs and wisdom into six percentage lines, shown either in a box with
 * a second page for skills or alone inside a popup. Both forms share the kLines table and the
 * helpers that write, place and enable markup for its labels. The prepareShow overloads reduce
 * each kind of hero record to three numbers; in the box, showHero also keeps the talents and lets
 * them decide which page opens. The widgets found in bind are used later without a check, so bind
 * has to come first.
 */
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"

#include "data/ConfigManager.h"
#include "data/RecruitUtil.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "routes/Heroes.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

enum class Source { Bravery, Affairs, Wisdom };

// One line of the display: the label's path, the translation key of its text and the attribute
// that gives its number.
struct BuffLine {
    const char* label;
    const char* key;
    Source source;
    /// The troops' buffs stand in the left column, the chief's in the right.
    bool chief;
};

// Each attribute feeds two lines: bravery attack and training, wisdom defence and study, affairs
// resources and building. The paths serve the box and the popup's content alike, so a path changed
// here must change in both layouts.
constexpr BuffLine kLines[] = {
    {"pnl_buf_info/lbl_troop_atk", "starhero_rumor_txt_attackadd", Source::Bravery, false},
    {"pnl_buf_info/lbl_troop_def", "starhero_rumor_txt_defenceadd", Source::Wisdom, false},
    {"pnl_buf_info/lbl_chief_res", "starhero_rumor_txt_resourceadd", Source::Affairs, true},
    {"pnl_buf_info/lbl_chief_train", "starhero_rumor_txt_trainadd", Source::Bravery, true},
    {"pnl_buf_info/lbl_chief_build", "starhero_rumor_txt_buildadd", Source::Affairs, true},
    {"pnl_buf_info/lbl_chief_study", "starhero_rumor_txt_scienceadd", Source::Wisdom, true},
};

constexpr float kColumn = 35;
constexpr Vec2 kContentAt{20, 40};
constexpr int kContentZ = 2;
constexpr auto kPictures = "KarthaneUI/recruit_ui/recruit_ui_hero_buf_";

int valueOf(Source source, int bravery, int affairs, int wisdom) {
    // Whatever is neither bravery nor affairs is read as wisdom, so a further source would need a
    // case of its own here.
    return source == Source::Bravery ? bravery : source == Source::Affairs ? affairs : wisdom;
}

void writeLines(GameWidget& root, int bravery, int affairs, int wisdom) {
    // The attribute is used as the percentage itself: a bravery of 12 ends its two lines with
    // "+12%". Only the translated text is escaped, since the font tags around it must stay markup;
    // they need enableMarkup to have run on the labels.
    for (const BuffLine& line : kLines) {
        root.setText(line.label, "<font color='#e8d3b5'>" + escapeMarkup(tr(line.key)) +
                                     " </font><font color='#36ff00'>+" +
                                     std::to_string(valueOf(line.source, bravery, affairs, wisdom)) + "%</font>");
    }
}

/// The troops' column at the left edge, the chief's from the middle; `titles` is the folder of the two titles.
void placeLines(GameWidget& root, Size size, const std::string& titles) {
    // The root takes its size first, before the background is laid out within its parent.
    root.setSize(size);
    if (auto* back = root.find<Widget>("img_des_back")) {
        back->setSize(size);
        LayoutUtil::layoutInParent(*back, LayoutUtil::kLeftBottom);
    }
    // Both columns keep the same margin: at a width of 600 the troops' lines stand at 35 and the
    // chief's at 300 + 35 = 335.
    const auto column = [size](bool chief) { return kColumn + (chief ? size.width * 0.5f : 0); };
    for (const BuffLine& line : kLines) {
        if (auto* label = root.find<Widget>(line.label)) label->setPositionX(column(line.chief));
    }
    // The box passes "pnl_buf_info/" as the folder and the popup's content an empty string,
    // because its titles lie at the top of its layout.
    if (auto* title = root.find<Widget>(titles + "lbl_troop_titlt")) title->setPositionX(column(false));
    if (auto* title = root.find<Widget>(titles + "lbl_chief_title")) title->setPositionX(column(true));
}

void enableMarkup(GameWidget& root) {
    for (const BuffLine& line : kLines) root.child<Label>(line.label)->setMarkupEnabled(true);
}

}  // namespace

// ---- A skill

void RecruitHeroBufInfoSkillItem::bind() {
    // The skill's picture opens its card, told at its present level.
    child("pnl_icon")->setTouchEnabled(true);
    // talent_ is read when the tap comes, so the row opens the talent it was last given, not the
    // one it had when bound.
    onTap("pnl_icon", [this] { routes::showSkillInfo(talent_, true); });
}

void RecruitHeroBufInfoSkillItem::prepareShow(const MemHeroTalent& talent) {
    talent_ = talent;
    const std::string icon = RecruitUtil::getSkillIconById(talent.talentId);
    // A talent without an icon path, or below without a configured skill, leaves that part of the
    // row as it is.
    if (!icon.empty()) setImage("pnl_icon/img_icon", icon);
    if (const MemCfgTalentInfo* skill = ConfigManager::getInstance().getCfgHeroSkill(talent.talentId))
        setText("lbl_name", skill->name);
}

// ---- The box

void RecruitHeroBufInfo::bind() {
    skills_ = child<DynamicVListView>("pnl_skill_info/list_skill");
    enableMarkup(*this);
    onTap("btn_buf", [this] { switchToBuf(); });
    onTap("btn_skill", [this] { switchToSkill(); });
    // Everything stays hidden until a prepareShow call picks the page.
    for (const char* part : {"pnl_buf_info", "pnl_skill_info", "btn_buf", "btn_skill"}) setShown(part, false);
}

void RecruitHeroBufInfo::setInfoSize(Size size) {
    placeLines(*this, size, "pnl_buf_info/");
    // Both tabs are placed from the right edge: at a width of 600 they stand at 590 and 530, so
    // they stay 60 apart at any width.
    if (auto* button = find<Widget>("btn_buf")) button->setPositionX(size.width - 10);
    if (auto* button = find<Widget>("btn_skill")) button->setPositionX(size.width - 70);
    // Only the width follows the box; the list keeps the height it has.
    skills_->setSize({size.width, skills_->size().height});
}

void RecruitHeroBufInfo::prepareShow(int bravery, int affairs, int wisdom) {
    writeLines(*this, bravery, affairs, wisdom);
    // Bare numbers bring no talents, so the tabs are hidden and the buffs' page opens.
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
    // The equipment's share is added here by hand: a base of 40 with 5 added and 10 from armour
    // gives 55, written as "+55%".
    showHero(hero.braveryBase + hero.braveryAdd + hero.braveryArmorAdd,
             hero.affairsBase + hero.affairsAdd + hero.affairsArmorAdd,
             hero.wisdomBase + hero.wisdomAdd + hero.wisdomArmorAdd, hero.icTalentList);
}

void RecruitHeroBufInfo::prepareShow(const MemOneYearHero& hero) {
    showHero(hero.braveryBase, hero.affairsBase, hero.wisdomBase, hero.talentList);
}

void RecruitHeroBufInfo::showHero(int bravery, int affairs, int wisdom, const std::vector<MemHeroTalent>& talents) {
    // This call settles on the buffs' page for now; the last line of the method turns to the
    // skills when there are any.
    prepareShow(bravery, affairs, wisdom);
    // The copy must be made before the rows are set. The row callback reads this member by index,
    // so it does not depend on the caller's list, which may be gone when a row is filled.
    talents_ = talents;
    skills_->setRows<RecruitHeroBufInfoSkillItem>(talents_.size(), [this](RecruitHeroBufInfoSkillItem& row, int index) {
        row.prepareShow(talents_[static_cast<std::size_t>(index)]);
    });
    setShowSkill(!talents_.empty());
}

// Showing the skills also opens their page at once; hiding them falls back to the buffs, so that
// no page without a tab stays open.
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
    // Each name completes the shared prefix, as "info_btn.png" gives
    // "KarthaneUI/recruit_ui/recruit_ui_hero_buf_info_btn.png". Both tabs are dressed together, so
    // that one alone carries an "on" picture.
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

// ---- The popup's six lines

void RecruitHeroBufInfoDialogContent::bind() {
    enableMarkup(*this);
}

void RecruitHeroBufInfoDialogContent::setInfoSize(Size size) {
    placeLines(*this, size, "");
}

void RecruitHeroBufInfoDialogContent::prepareShow(int bravery, int affairs, int wisdom) {
    writeLines(*this, bravery, affairs, wisdom);
}

void RecruitHeroBufInfoDialogContent::prepareShow(const MemHotelGuest& guest) {
    // The guest's talents are left out, as this form has no page for skills.
    prepareShow(guest.braveryAdd + guest.braveryBase, guest.affairsAdd + guest.affairsBase,
                guest.wisdomAdd + guest.wisdomBase);
}

void RecruitHeroBufInfoDialogContent::prepareShow(const MemHero& hero) {
    prepareShow(RecruitUtil::getActualBravery(hero), RecruitUtil::getActualAffairs(hero),
                RecruitUtil::getActualWisdom(hero));
}

// ---- The popup

RecruitHeroBufInfoDialog::RecruitHeroBufInfoDialog()
    : BaseDialog(DialogType::RecruitHeroBufInfoDialog, "KarthaneUI/city_hotel_dlg_recruit_hero_buf_info_dialog.json",
                 DialogMotion::popUp()) {}

void RecruitHeroBufInfoDialog::bind() {
    closeOn("img_back/btn_close");
    content_ = require<RecruitHeroBufInfoDialogContent>();
    auto* back = child("img_back");
    // From the back's lower left corner, wherever its anchor is.
    const Vec2 corner{back->size().width * back->anchorPoint().x, back->size().height * back->anchorPoint().y};
    // With a back of 400 by 300 and its anchor in the middle, the corner is {200, 150} and the
    // content goes to {-180, -110}.
    content_->setPosition({kContentAt.x - corner.x, kContentAt.y - corner.y});
    back->addChild(content_, kContentZ);
}

void RecruitHeroBufInfoDialog::prepareShow(const MemHero& hero) {
    // content_ is null until bind has made it, so the dialog must be bound before it is given a
    // hero.
    content_->prepareShow(hero);
}
