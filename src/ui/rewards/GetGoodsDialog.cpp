/*
 * Lists received rewards, either at once or after a chest animation. bind() finds the chest panel,
 * prepareShow() fills the list before the panel pops out, and the later stages each send the guide
 * a signal.
 */
#include "ui/rewards/GetGoodsDialog.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "ui/dialog/types/Common.h"
#include "ui/guide/GuideManager.h"

using namespace engine;

namespace {

constexpr float kChestSeconds = 2.33f;
constexpr float kChestScale = 0.55f;
constexpr Vec2 kChestPosition{120, 120};

}  // namespace

GetGoodsDialog::GetGoodsDialog()
    : RewardDialog(DialogType::GetGoodsDialog, "KarthaneUI/game_main_ui_getgoods_dialog.json") {}

void GetGoodsDialog::bind() {
    RewardDialog::bind();
    chestPanel_ = child("pnl_anim");
    dismissOn("panel/btn_confirm");
}

void GetGoodsDialog::prepareShow(Rewards rewards, Chest chest) {
    // The sort is stable, so materials of equal type keep the order they came in: types 2, 5, 2
    // become 5, 2, 2.
    std::ranges::stable_sort(rewards.materials, std::greater(), &MemStuff::type);
    list(rewards);
    if (chest == Chest::Play)
        playChest();
    else
        popOutPanel();
}

void GetGoodsDialog::playChest() {
    auto* chest = create<SkeletonNode>("Animation/baoxiang.json", "Animation/baoxiang.atlas");
    chest->setScale(kChestScale);
    chest->setPosition(kChestPosition);
    chest->setAnimation(0, "animation", false);
    chestPanel_->addNode(chest);
    chestPanel_->setEnabled(true);
    playEffect("music/open_box.ogg");
    // The list is filled by now but its panel is still scaled to 0. Close taps are ignored until
    // the pop-out ends, about 2.33 + 0.2 = 2.53 seconds after this call.
    scheduleOnce("chest", kChestSeconds, [this] {
        chestPanel_->setEnabled(false);
        popOutPanel();
    });
}

void GetGoodsDialog::onPoppedOut() {
    setShown("panel/txt_empty", !hasRows());
    guideSignal("show_box_detail_dialog_complete");
}

void GetGoodsDialog::onDismissed() {
    guideSignal("touch_close_box_detail_dialog_button");
}

void GetGoodsDialog::onHideDidEnd() {
    guideSignal("close_box_detail_dialog");
}
