/*
 * Shows one hero's card from either of two sources. Given an id, it asks the server, keeps the
 * hero and his lord's name, and refresh fills every part, including a newly built armour panel.
 * Given an offered hero, it fills the card at once from his base values, switches off the lord and
 * salary parts and builds no armour panel. Both ways share the helpers for name, attributes and
 * the placing of the talents. The armour panel keeps its own copy of the pieces, so that a tap on
 * a slot can find the piece to open.
 */
#include "features/player/cards/HeroRankInfoDialog.h"

#include <algorithm>

#include "data/RecruitUtil.h"
#include "engine/widgets/Label.h"
#include "protocol/User.h"
#include "routes/Chat.h"
#include "routes/Heroes.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/equipment/EquipmentIcons.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

constexpr auto kInfo = "img_back/pnl_infor/img_head_back/pnl_info/";
/// A hero whom nobody can capture.
constexpr int kUncapturable = 9999;
constexpr float kGap = 5;
constexpr int kPanelsZ = 2;
/// Our card is taller than the 261 and 247 points of a smaller card put its equipment and talents at: these places fit
/// our layout of it.
constexpr float kPanelsLeft = 60;
/// The top of the talents below the salary, and with no salary, equipment or lord, as an offered hero shows.
constexpr float kBuffsTop = 432;
constexpr float kOfferedBuffsTop = 786;
constexpr Vec2 kArmourCorner{kPanelsLeft, 500};
constexpr int kHorsePart = 6;
/// Where an offered hero's card has nothing to show.
constexpr auto kBlank = " ";
constexpr auto kNoSalary = "--";

std::string info(const char* name) {
    return std::string(kInfo) + name;
}

}  // namespace

HeroRankInfoDialog::HeroRankInfoDialog()
    : BaseDialog(DialogType::HeroRankInfoDialog, "KarthaneUI/game_main_ui_rank_dialog_hero_info_dlg.json",
                 DialogMotion::popUp()) {}

void HeroRankInfoDialog::bind() {
    for (const char* name : {"txt_hero_level_label", "text_hero_name", "txt_hero_level", "text_hero_politic",
                             "text_hero_strength", "text_hero_intelligence", "text_hero_command"}) {
        child<Label>(info(name));
    }
    for (const char* path :
         {"img_salary_back/lbl_capture_info", "img_salary_back/lbl_not_captured", "img_back/img_user_back/lbl_user",
          "img_back/img_user_back/lbl_user_title", "img_back/lbl_intro"}) {
        child<Label>(path);
    }
    child("img_salary_back/lbl_not_captured")->setEnabled(false);
    closeOn("img_back/btn_close");
    // The lord's name is read at the moment of the tap, so the button does nothing until the hero
    // has loaded.
    onTap("img_back/img_user_back/btn_mail", [this] {
        if (!owner_.empty()) routes::writeMail(owner_);
    });
    auto* place = child(info("pnl_face"));
    face_ = require<HeroFace>();
    place->addChild(face_);
    face_->setFaceSize(place->size());
    buffs_ = require<RecruitHeroBufInfo>();
    addChild(buffs_, kPanelsZ);
    // Hidden until placeBuffs, because the panel's place depends on its height once it is filled.
    buffs_->setVisible(false);
}

void HeroRankInfoDialog::prepareShow(std::int64_t hid) {
    request(User::LoadHeroDetailRequest{.hid = hid}, [this](const User::LoadHeroDetailRespons& reply) {
        hero_ = reply.heroDetail.hero;
        owner_ = reply.heroDetail.userName;
        refresh();
    });
}

// Works from the argument alone and leaves hero_ and owner_ as they were, so hero() does not
// return the offered hero.
void HeroRankInfoDialog::prepareShow(const MemOneYearHero& hero) {
    child("img_salary_back/lbl_not_captured")->setEnabled(false);
    showNameAndLevel(hero.name, hero.level);
    showAttributes(hero.affairsBase, hero.braveryBase, hero.wisdomBase, hero.commandBase);
    setText("img_salary_back/lbl_capture_info", kNoSalary);
    for (const char* path :
         {"img_back/img_user_back/lbl_user", "img_back/img_user_back/lbl_user_title", "img_back/lbl_intro"}) {
        // The layout's own texts are overwritten with a blank, as nothing else on this path fills
        // these labels.
        setText(path, kBlank);
    }
    for (const char* path : {"img_back/img_user_back", "img_salary_back"}) {
        if (auto* part = find<Widget>(path)) part->setEnabled(false);
    }
    buffs_->prepareShow(hero);
    placeBuffs(kOfferedBuffsTop);
    face_->refresh(hero.face, hero.star);
}

void HeroRankInfoDialog::showNameAndLevel(const std::string& name, int level) {
    setText(info("text_hero_name"), name);
    setText(info("txt_hero_level"), "(" + tr("hotel_herocheck_txt_level") + " " + std::to_string(level) + ")");
    // The level is placed beside the name only after both texts are set, since its place follows
    // from how wide the name has become.
    if (auto* shown = find<Widget>(info("txt_hero_level")); shown && find<Widget>(info("text_hero_name")))
        LayoutUtil::layoutBeside(*shown, *find<Widget>(info("text_hero_name")), LayoutUtil::kRight);
}

void HeroRankInfoDialog::showAttributes(int affairs, int bravery, int wisdom, int command) {
    setText(info("text_hero_politic"), StringUtil::formatIntWithComma(affairs));
    setText(info("text_hero_strength"), StringUtil::formatIntWithComma(bravery));
    setText(info("text_hero_intelligence"), StringUtil::formatIntWithComma(wisdom));
    setText(info("text_hero_command"), StringUtil::formatIntWithComma(command));
}

// Takes the top edge, while the panel is anchored at its lower left corner, so the height is
// subtracted: a top of 432 and a height of 200 put it at y 232. Fill the panel first, or the
// height read here is not the final one.
void HeroRankInfoDialog::placeBuffs(float top) {
    buffs_->setAnchorPoint({0, 0});
    buffs_->setPosition({kPanelsLeft, top - buffs_->size().height});
    buffs_->setVisible(true);
}

void HeroRankInfoDialog::refresh() {
    const MemHero& hero = hero_;
    // The label shows only for a hero whose npcid is exactly 9999; with any other value it stays
    // off.
    child("img_salary_back/lbl_not_captured")->setEnabled(hero.npcid == kUncapturable);
    showNameAndLevel(hero.name, hero.level);
    // These sums are what the card shows as attributes. The salary below is worked out apart from
    // them, from level, affairs, bravery and wisdom; command plays no part in it.
    const RecruitUtil::AttributeSums sums = RecruitUtil::getAttributeSums(hero);
    showAttributes(sums.affairs, sums.bravery, sums.wisdom, sums.command);
    // The salary leaves the equipment out.
    const int salary = RecruitUtil::getSalary(hero.level, hero.affairsBase + hero.affairsAdd,
                                              hero.braveryBase + hero.braveryAdd, hero.wisdomBase + hero.wisdomAdd);
    setText("img_salary_back/lbl_capture_info", tr("recruithall_hero_info_txt_perhour", std::to_string(salary)));
    setText("img_back/img_user_back/lbl_user", owner_);
    if (auto* user = find<Widget>("img_back/img_user_back/lbl_user"))
        LayoutUtil::layoutBeside(*user, *find<Widget>("img_back/img_user_back/lbl_user_title"), LayoutUtil::kRight,
                                 {kGap, 0});
    setText("img_back/lbl_intro", hero.introduce);
    // addArmor puts a new item into a slot without clearing the old one, so each refresh drops the
    // whole panel and builds another instead of filling the same one twice.
    if (armour_) armour_->removeFromParent();
    armour_ = engine::create<RankHeroArmorPanel>();
    // If the panel cannot be made, the card goes on without it, and armourPanel() returns null.
    if (armour_) {
        armour_->prepareShow(hero);
        armour_->setAnchorPoint({0, 0});
        armour_->setPosition(kArmourCorner);
        addChild(armour_, kPanelsZ);
    }
    buffs_->prepareShowRank(hero);
    placeBuffs(kBuffsTop);
    face_->refresh(hero.face, hero.star);
}

// ---- What the hero wears

void RankHeroArmorPanel::prepareShow(const MemHero& hero) {
    // Pieces and name are kept because the taps come later, when onButtonClick needs both.
    armour_ = hero.armorList;
    heroName_ = hero.name;
    for (const MemUserArmorInfo& piece : armour_) addArmor(piece);
}

void RankHeroArmorPanel::addArmor(const MemUserArmorInfo& piece) {
    // Parts run from 1 to 6 and name the slot directly: part 3 goes into pnl_armor_3. A piece with
    // any other part is skipped.
    if (piece.part < 1 || piece.part > kSlots) return;
    Widget* slot = find<Widget>("pnl_armor_" + std::to_string(piece.part));
    if (!slot) return;
    auto* item = engine::create<BlackSmithMyEquipItem>();
    if (!item) return;
    // The item lies on top of the slot, so its own touch is switched off and the tap goes to the
    // slot's listener.
    item->setTouchEnabled(false);
    slot->addChild(item);
    const int part = piece.part;
    slot->setTouchEnabled(true);
    // The listener keeps the part's number and not the piece, which is looked up again on each
    // tap.
    slot->setTapListener([this, part] { onButtonClick(part); });
    item->prepareShow(piece);
    item->removeEquipIcon();
    item->setItemSize(slot->size().height);
    // Centring comes last because it depends on the size set just before.
    LayoutUtil::layoutInParent(*item, LayoutUtil::kCenter);
}

void RankHeroArmorPanel::onButtonClick(int part) {
    const auto found = std::ranges::find(armour_, part, &MemUserArmorInfo::part);
    if (found == armour_.end()) return;
    // A copy, so that the wearer's name can be written into it without changing the kept list.
    MemUserArmorInfo piece = *found;
    // Only part 6, the horse, goes on to the horse detail, and it takes the hero's name along; the
    // others open the equipment detail as they are.
    if (part != kHorsePart) return routes::showEquipmentDetail(piece);
    piece.equipHeroName = heroName_;
    routes::showHorseDetail(piece);
}
