/*
 * Fetches the player's horses from the server and lays them out in a grid of reused cells, and
 * plays a flourish over the screen when a horse evolves. Events for evolving, breaking down and
 * taking off drive it: the first two replace the set of new aids, then the list is asked for
 * again, at once or after the flourish. Each reply goes to the shared HorseDataManager first and
 * then into the cells, where horses from that set get the new mark.
 */
#include "features/heroes/stable/HorseList.h"

#include <fmt/format.h>

#include "app/events/Heroes.h"
#include "data/HorseDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "features/heroes/stable/HorseRules.h"
#include "features/heroes/stable/StableHorseItem.h"
#include "protocol/Armor.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/Saturate.h"

using namespace engine;
namespace Armor = VTProtocol::Armor;

namespace {

constexpr auto kDarkBack = "KarthaneUI/common_ui/common_ui_back_black.jpg";
constexpr auto kSide = "KarthaneUI/workshop_ui/workshop_hero_book_pnl_side.png";
constexpr float kBackHeight = 870;
constexpr float kLeastGridHeight = 626;
constexpr int kAnimationZ = 100;
constexpr int kFlourishZ = 10;
constexpr Vec2 kFlourishAt{360, 500};
constexpr float kEvolveSeconds = 3.5f;
constexpr float kVeilSeconds = 0.3f;
constexpr Color4 kVeil{0, 0, 0, 180};

// Takes the last digit of cfgId, then cfgId without its last two digits: 40213 gives
// equipment_icon_3_402, and the tens digit plays no part.
std::string iconOf(const MemUserArmorInfo& horse) {
    return fmt::format("equipment_icon_{}_{}", horse.cfgId % 10, horse.cfgId / 100);
}

std::string frameOf(int colour) {
    return fmt::format("equipment_color_{}", colour);
}

}  // namespace

// ---- The flourish of an evolve

void StableEvolveAnimationPanel::bind() {
    veil_ = require<Layout>();
    veil_->setSize({720, 1280});
    veil_->setBackgroundColor(kVeil);
    veil_->setTouchEnabled(true);
    veil_->setVisible(false);
    addChild(veil_);
    flourish_ = require<SkeletonNode>("Animation/equipment_upgrade.json", "Animation/equipment_upgrade.atlas");
    flourish_->setPosition(kFlourishAt);
    flourish_->setToSetupPose();
    addChild(flourish_, kFlourishZ);
}

// For colour 3 the upper and lower frames are equipment_color_3 and the middle one
// equipment_color_4. The saturated sum keeps that step up from overflowing.
void StableEvolveAnimationPanel::setHorse(int colour, const std::string& imageBefore, const std::string& imageAfter) {
    flourish_->setAttachment("image_up", imageBefore);
    flourish_->setAttachment("image_middle", imageBefore);
    flourish_->setAttachment("image_down", imageAfter);
    flourish_->setAttachment("kuang_up", frameOf(colour));
    flourish_->setAttachment("kuang_down", frameOf(colour));
    flourish_->setAttachment("kuang_middle", frameOf(saturatedSum(colour, 1)));
}

void StableEvolveAnimationPanel::showAnimation() {
    veil_->setVisible(true);
    // An earlier run leaves the veil faded in, so it starts from 0 again; clearing the tracks
    // likewise restarts the skeleton. Nothing here takes the veil down: the owner disables the
    // whole panel.
    veil_->setOpacity(0);
    veil_->runAction(fadeIn(kVeilSeconds));
    flourish_->clearTracks();
    flourish_->setAnimation(0, "animation", false);
}

// ---- The tab of horses

void StableHorseInfoPanel::bind() {
    if (auto* back = CommonDialogBack::createWithImgAndHeight(kDarkBack, kBackHeight)) addChild(back, -1);
    for (const char* side : {"img_back/pnl_side_1", "img_back/pnl_side_2"}) {
        Widget* panel = child(side);
        auto* picture = require<ImageView>(kSide);
        picture->setAnchorPoint({0, 0});
        // Stretches the picture to the panel's size; the floor of 1 avoids a division by zero when
        // the picture has no size.
        picture->setScaleX(panel->size().width / std::max(1.0f, picture->size().width));
        picture->setScaleY(panel->size().height / std::max(1.0f, picture->size().height));
        panel->addChild(picture);
    }
    // Flips the panel together with the picture added to it, so one image serves both sides.
    if (auto* mirrored = find<Widget>("img_back/pnl_side_2")) mirrored->setScaleX(-1);
    grid_ = child<ScrollView>("pnl_item");
    evolving_ = require<StableEvolveAnimationPanel>();
    evolving_->setEnabled(false);
    addChild(evolving_, kAnimationZ);

    listen<LogicTriggerEvent::HorseEvolved>(
        [this](const MemUserArmorInfo& evolved, const MemUserArmorInfo& material, const MemUserArmorInfo& result) {
            // Marked before the wait: the list is fetched when the flourish ends 3.5 seconds
            // later, and show reads the set then.
            markNew({result.aid});
            evolving_->setEnabled(true);
            evolving_->setHorse(evolved.type, iconOf(evolved), iconOf(material));
            evolving_->showAnimation();
            scheduleOnce("evolve", kEvolveSeconds, [this](float) {
                evolving_->setEnabled(false);
                prepareShow(0);
            });
        });
    listen<LogicTriggerEvent::HorsesBrokenDown>([this](const std::vector<MemUserArmorInfo>& horses) {
        std::set<int> aids;
        for (const MemUserArmorInfo& horse : horses) aids.insert(horse.aid);
        markNew(std::move(aids));
        prepareShow(0);
    });
    listen<LogicTriggerEvent::HorseTakenOff>([this] { prepareShow(0); });
}

// Replaces the earlier set rather than adding to it, so marks from one event give way to those of
// the next.
void StableHorseInfoPanel::markNew(std::set<int> aids) {
    newAids_ = std::move(aids);
    marking_ = true;
}

// The building id is ignored, which is why the event handlers can pass 0.
void StableHorseInfoPanel::prepareShow(int) {
    request(Armor::GetUserHorseListRequest{},
            [this](const Armor::GetUserHorseListRespons& reply) { show(reply.armorList); });
}

void StableHorseInfoPanel::show(const std::vector<MemUserArmorInfo>& horses) {
    HorseDataManager::getInstance().setHorseList(horses);
    const int count = static_cast<int>(horses.size());
    const int cellCount = horseRules::listCells(count);
    const float height = horseRules::gridHeight(cellCount, kLeastGridHeight);
    grid_->setInnerSize({horseRules::kGridWidth, height});
    // Cells are kept between calls and added only when the list outgrows them. If one can't be
    // made, the method stops before placing or filling any, and those already made stay for the
    // next call.
    while (static_cast<int>(cells_.size()) < cellCount) {
        auto* cell = engine::create<StableHorseItem>();
        if (!cell) return;
        grid_->addChild(cell);
        cells_.push_back(cell);
    }
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        StableHorseItem& cell = *cells_[index];
        cell.setPosition(horseRules::cellPosition(static_cast<int>(index), height));
        // Cells past the last horse are emptied, as they may still hold one from a longer list.
        if (index >= horses.size()) {
            cell.removeIcon();
            continue;
        }
        cell.prepareShow(horses[index], true);
        if (marking_ && newAids_.contains(horses[index].aid)) cell.showNewIcon();
    }
}
