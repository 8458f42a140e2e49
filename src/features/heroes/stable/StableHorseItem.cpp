/*
 * Draws one horse cell and answers its tap. The constructor picks the plain or the extended
 * layout, bind adds the hidden flourish, and then prepareShow or one of the empty-slot methods
 * fills the cell, as often as it is reused. The horse, its owner flag and the tap callback are
 * kept between calls. prepareShow puts the default callback back and hides the mark of a new
 * horse, so setClickCallback and showNewIcon belong after it.
 */
#include "features/heroes/stable/StableHorseItem.h"

#include "data/EquipmentUtil.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "features/heroes/stable/HorseDetail.h"
#include "features/heroes/stable/HorseRules.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

constexpr auto kPlainLayout = "KarthaneUI/stable_dialog_horse_item.json";
constexpr auto kExtendedLayout = "KarthaneUI/stable_dialog_horse_item_new.json";
constexpr auto kAddHorse = "KarthaneUI/stable_ui/stable_ui_add_horse.jpg";
constexpr auto kEmptyCell = "KarthaneUI/battlecontrol_ui/battlecontrol_ui_result_dialog_rect_brown.png";
constexpr std::string_view kExtendedMarks[] = {"img_new", "img_quality", "img_upgrade", "img_training", "lbl_growth"};
constexpr int kFlourishZ = 10;
constexpr Vec2 kFlourishAt{81, 81};
constexpr float kFlourishSeconds = 1.25f;

}  // namespace

// The layout is fixed here, so a later change of the extended form leaves this item as it is. The
// base class is built before extended_, which is why the rule is asked twice.
StableHorseItem::StableHorseItem()
    : GameWidget(horseRules::isExtended() ? kExtendedLayout : kPlainLayout), extended_(horseRules::isExtended()) {}

void StableHorseItem::bind() {
    child("img_equip");
    child("img_color");
    child("img_icon");
    if (extended_) {
        for (std::string_view mark : kExtendedMarks) child(mark);
    }
    hideNewUI();
    flourish_ = require<SkeletonNode>("Animation/zuoqishengji.json", "Animation/zuoqishengji.atlas");
    flourish_->setPosition(kFlourishAt);
    flourish_->setToSetupPose();
    flourish_->setVisible(false);
    addChild(flourish_, kFlourishZ);
    setTouchEnabled(true);
    setTapListener([this] { tapped(); });
}

void StableHorseItem::prepareShow(const MemUserArmorInfo& horse, bool owned) {
    horse_ = horse;
    owned_ = owned;
    setShown("img_color", true);
    setShown("img_icon", true);
    // The last digit of cfgId is passed as the part and the digits above the last two as the
    // group: 1234 gives part 4 and group 12.
    setImage("img_icon", EquipmentUtil::getEquipmentImageByPartAndGroup(horse.cfgId % 10, horse.cfgId / 100));
    setImage("img_color", EquipmentUtil::getBorderImageByColor(horse.type));
    // markEnabled_ survives a refill, so a cell whose mark was switched off stays without it for
    // the next horse too.
    setShown("img_equip", horse.hid > 0 && markEnabled_);
    onClick_ = defaultClickCallback;
    if (extended_) refreshNewUI();
}

void StableHorseItem::refreshNewUI() {
    const bool quality = horseRules::showsQuality(horse_);
    setShown("img_quality", quality);
    if (quality)
        setImage("img_quality", "KarthaneUI/stable_ui/stable_ui_quality_" + std::to_string(horse_.quality) + ".png");
    setShown("img_training", horse_.state == 1);
    // Either the growth text or the evolve mark shows, so the two calls below take opposite
    // values.
    const bool evolves = horseRules::canEvolve(horse_);
    setShown("lbl_growth", !evolves);
    setShown("img_upgrade", evolves);
    if (!evolves) setText("lbl_growth", horseRules::growthText(horse_));
    setShown("img_new", false);
}

void StableHorseItem::hideNewUI() {
    if (!extended_) return;
    for (std::string_view mark : kExtendedMarks) setShown(mark, false);
}

void StableHorseItem::showNewIcon() {
    if (extended_) setShown("img_new", true);
}

void StableHorseItem::setStatePreForAdd() {
    setShown("img_color", false);
    setShown("img_icon", true);
    setImage("img_icon", kAddHorse);
    setShown("img_equip", false);
    onClick_ = nullptr;
    hideNewUI();
}

void StableHorseItem::setCommonBackGround() {
    setShown("img_equip", false);
    setShown("img_color", false);
    setShown("img_icon", true);
    setImage("img_icon", kEmptyCell);
    hideNewUI();
}

void StableHorseItem::removeIcon() {
    setShown("img_icon", false);
    setShown("img_equip", false);
    setShown("img_color", false);
    onClick_ = nullptr;
    hideNewUI();
}

void StableHorseItem::setBorderColor(int colour) {
    setShown("img_color", true);
    setImage("img_color", EquipmentUtil::getBorderImageByColor(colour));
}

void StableHorseItem::setEquipIconEnable(bool enabled) {
    markEnabled_ = enabled;
    setShown("img_equip", enabled && horse_.hid > 0);
}

void StableHorseItem::setItemSize(float side) {
    // The height alone sets the scale and the width follows: a side of 50 on a height of 100 gives
    // 0.5. The check avoids a division by zero.
    if (size().height > 0) setScale(side / size().height);
}

void StableHorseItem::tapped() {
    if (!onClick_) return;
    if (extended_) setShown("img_new", false);
    // The callback may fill this item anew.
    const ClickCallback callback = onClick_;
    // The callback gets a reference; without this copy, a prepareShow inside it would change the
    // horse it is still reading.
    const MemUserArmorInfo horse = horse_;
    callback(*this, horse);
}

void StableHorseItem::showImmediateTrainAnimation() {
    flourish_->setVisible(true);
    flourish_->stopAllActions();
    flourish_->clearTracks();
    flourish_->setAnimation(0, "animation", false);
    // The clip does not loop, so the skeleton is hidden again after 1.25 seconds.
    scheduleOnce("flourish", kFlourishSeconds, [this](float) {
        flourish_->setVisible(false);
        flourish_->clearTracks();
    });
}

void StableHorseItem::defaultClickCallback(StableHorseItem& item, const MemUserArmorInfo& horse) {
    auto* detail = openDialog<StableHorseDetailDialog>(horse, true, item.owned_);
    if (!detail) return;
    const bool ridden = item.owned_ && horse.hid > 0;
    detail->setTakeOffEnabled(ridden);
    detail->setHandleTakeOffSelf(ridden);
}
