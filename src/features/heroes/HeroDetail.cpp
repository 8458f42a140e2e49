/*
 * Shows one hero in a pop-up and leads on to the recruit hall. Both prepareShow() overloads store
 * a copy in hero_ and end in refresh(), one at once and the other when the server's reply arrives.
 * refresh() fills every part of the dialog from hero_ alone, and manage() passes the same copy to
 * the hall's window. bind() has to run first, since it sets the face and buff widgets that
 * refresh() uses.
 */
#include "features/heroes/HeroDetail.h"

#include "data/RecruitUtil.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Label.h"
#include "features/heroes/HeroAttributeText.h"
#include "features/heroes/HeroRow.h"
#include "features/heroes/HeroRules.h"
#include "features/heroes/RecruitHall.h"
#include "protocol/User.h"
#include "routes/Heroes.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/CityAdmin.h"
#include "ui/dialog/types/Heroes.h"
#include "ui/widgets/LayoutUtil.h"
#include "ui/widgets/faces/HeroFace.h"
#include "ui/widgets/heroes/RecruitHeroBufInfo.h"
#include "util/LocalizationManager.h"

using namespace engine;
namespace User = VTProtocol::User;

namespace {

// Ends in a slash because info() joins a child's name straight onto it.
constexpr auto kInfo = "img_back/pnl_infor/img_head_back/pnl_info/";
/// The hero who cannot be captured.
constexpr int kUncapturable = 9999;
// The y value is where the top edge of the buffs belongs, not the bottom; bind() takes the
// widget's height off it.
constexpr Vec2 kBuffsCorner{55, 328};
constexpr Size kBuffsSize{530, 220};

constexpr AttributeLabels kAttributeLabels{"text_hero_command", "text_hero_politic", "text_hero_strength",
                                           "text_hero_intelligence"};

std::string info(const char* path) {
    return std::string(kInfo) + path;
}

}  // namespace

HeroDetailDialog::HeroDetailDialog()
    : BaseDialog(DialogType::HeroDetailDialog, "KarthaneUI/city_recruithall_dlg_manage_pnl_hero_detail_dlg.json",
                 DialogMotion::popUp()) {}

void HeroDetailDialog::bind() {
    face_ = placeFace(*this, info("pnl_face"));
    buffs_ = require<RecruitHeroBufInfo>();
    buffs_->setInfoSize(kBuffsSize);
    child("img_back")->addChild(buffs_, 2);
    // The layout counts from the left bottom corner, so the height is subtracted to keep the top
    // edge at 328: a widget 220 high is offset by 108. The height is read after setInfoSize().
    LayoutUtil::layoutInParent(*buffs_, LayoutUtil::kLeftBottom,
                               {kBuffsCorner.x, kBuffsCorner.y - buffs_->size().height});
    // Hidden until refresh() finds a hero whose npcid is kUncapturable.
    setShown("lbl_not_captured", false);
    closeOn("img_back/btn_close");
    onTap("img_back/btn_manage", [this] { manage(); });
}

void HeroDetailDialog::prepareShow(std::int64_t hid) {
    request(User::LoadHeroDetailRequest{.hid = hid}, [this](const User::LoadHeroDetailRespons& reply) {
        hero_ = reply.heroDetail.hero;
        refresh();
    });
}

void HeroDetailDialog::prepareShow(const MemHero& hero) {
    hero_ = hero;
    refresh();
}

void HeroDetailDialog::refresh() {
    setShown("lbl_not_captured", hero_.npcid == kUncapturable);
    setText(info("text_hero_name"), hero_.name);
    setText(info("txt_hero_level"), "(" + tr("hotel_herocheck_txt_level") + " " + std::to_string(hero_.level) + ")");
    // The level is placed beside the name only after both texts are set, because the name's width
    // decides where the level starts.
    if (auto* name = find<Widget>(info("text_hero_name")); auto* level = find<Widget>(info("txt_hero_level")))
        LayoutUtil::layoutBeside(*level, *name, LayoutUtil::kRight, {5, 0});
    if (auto* attributes = find<Widget>("img_back/pnl_infor/img_head_back/pnl_info"))
        showAttributes(*attributes, kAttributeLabels, hero_, AttributeGround::Dark);
    // The salary counts each attribute with its addition: an affairsBase of 40 and an affairsAdd
    // of 5 go in as 45.
    const int salary = RecruitUtil::getSalary(hero_.level, hero_.affairsBase + hero_.affairsAdd,
                                              hero_.braveryBase + hero_.braveryAdd, hero_.wisdomBase + hero_.wisdomAdd);
    setText(info("img_salary_back/lbl_capture_info"), tr("recruithall_hero_info_txt_perhour", salary));
    setText("img_back/lbl_intro", hero_.introduce);
    buffs_->prepareShow(hero_);
    face_->refresh(hero_.face, hero_.star, static_cast<int>(hero_.icTalentList.size()));
    // Zero points have a sentence of their own; any other number is put into the second text.
    const int points = heroRules::unassignedPoints(hero_);
    setText("img_back/lbl_point", points == 0 ? tr("recruithall_hero_detail_txt_no_point")
                                              : tr("recruithall_hero_detail_txt_have_point", points));
}

// The hall is the current city's first building of kind Office. Without one the player gets a
// message and the dialog closes.
void HeroDetailDialog::manage() {
    ViewController& view = ViewController::getInstance();
    const MemBuilding* hall = cityStore().getFirstBuildingInCity(BuildingKind::Office);
    if (!hall) {
        showToast(ToastType::Fail, tr("bottom_toast_no_recruithall_manage"));
        return hideDialog();
    }
    // Only a window opened here is given the hero; a hall window that is already there is left as
    // it is.
    if (!view.getDialog<RecruitHallDialog>()) {
        if (auto* window = openDialog<RecruitHallDialog>(hall->id, true)) window->setManagePanel(hero_);
    }
    // The summary that led here gives way to the hall as well.
    view.hideDialog(DialogType::CitySummaryInfoDialog);
    hideDialog();
}
