#include "features/player/cards/HeroRankInfoDialog.h"

#include "data/RecruitUtil.h"
#include "engine/widgets/Label.h"
#include "protocol/User.h"
#include "routes/Chat.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/LayoutUtil.h"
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
constexpr int kBuffsZ = 2;
constexpr Vec2 kBuffsCorner{60, 492};

std::string info(const char* name) {
    return std::string(kInfo) + name;
}

}  // namespace

HeroRankInfoDialog::HeroRankInfoDialog()
    : PopupDialog(DialogType::HeroRankInfoDialog, "KarthaneUI/game_main_ui_rank_dialog_hero_info_dlg.json") {}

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
    onTap("img_back/img_user_back/btn_mail", [this] {
        if (!owner_.empty()) routes::writeMail(owner_);
    });
    auto* place = child(info("pnl_face"));
    face_ = require<HeroFace>();
    place->addChild(face_);
    face_->setFaceSize(place->size());
    buffs_ = require<RecruitHeroBufInfo>();
    addChild(buffs_, kBuffsZ);
    buffs_->setVisible(false);
}

void HeroRankInfoDialog::prepareShow(int hid) {
    request(User::LoadHeroDetailRequest{.hid = hid}, [this](const User::LoadHeroDetailRespons& reply) {
        hero_ = reply.heroDetail.hero;
        owner_ = reply.heroDetail.userName;
        refresh();
    });
}

void HeroRankInfoDialog::refresh() {
    const MemHero& hero = hero_;
    child("img_salary_back/lbl_not_captured")->setEnabled(hero.npcid == kUncapturable);
    setText(info("text_hero_name"), hero.name);
    setText(info("txt_hero_level"), "(" + tr("hotel_herocheck_txt_level") + " " + std::to_string(hero.level) + ")");
    if (auto* level = find<Widget>(info("txt_hero_level")); level && find<Widget>(info("text_hero_name")))
        LayoutUtil::layoutBeside(*level, *find<Widget>(info("text_hero_name")), LayoutUtil::kRight);
    const RecruitUtil::AttributeSums sums = RecruitUtil::getAttributeSums(hero);
    setText(info("text_hero_politic"), StringUtil::formatIntWithComma(sums.affairs));
    setText(info("text_hero_strength"), StringUtil::formatIntWithComma(sums.bravery));
    setText(info("text_hero_intelligence"), StringUtil::formatIntWithComma(sums.wisdom));
    setText(info("text_hero_command"), StringUtil::formatIntWithComma(sums.command));
    // The salary leaves the equipment out.
    const int salary = RecruitUtil::getSalary(hero.level, hero.affairsBase + hero.affairsAdd,
                                              hero.braveryBase + hero.braveryAdd, hero.wisdomBase + hero.wisdomAdd);
    setText("img_salary_back/lbl_capture_info", tr("recruithall_hero_info_txt_perhour", std::to_string(salary)));
    setText("img_back/img_user_back/lbl_user", owner_);
    if (auto* user = find<Widget>("img_back/img_user_back/lbl_user"))
        LayoutUtil::layoutBeside(*user, *find<Widget>("img_back/img_user_back/lbl_user_title"), LayoutUtil::kRight,
                                 {kGap, 0});
    setText("img_back/lbl_intro", hero.introduce);
    if (buffs_) {
        buffs_->prepareShowRank(hero);
        buffs_->setAnchorPoint({0, 0});
        buffs_->setPosition({kBuffsCorner.x, kBuffsCorner.y - buffs_->size().height});
        buffs_->setVisible(true);
    }
    if (face_) face_->refresh(hero.face, hero.star);
}
