/*
 * Runs the icon effects of one card in the defence list. The flash is an endless action kept under
 * a tag, by which it is later stopped or queried, while the hit tint is a one-shot that ends by
 * itself. The show, hide and hit methods work on the icon that bind looks up.
 */
#include "features/battle/BattleStrategyDefenceItem.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "features/battle/BattleStrategyUtil.h"
#include "ui/GraphicsUtil.h"
#include "ui/widgets/Tweens.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr int kFlashTag = 2345;
constexpr float kFlashHalf = 0.25f, kFlashBrightness = 2.0f;
constexpr float kHitFade = 0.5f;
constexpr Color3 kHitRed{255, 0, 0};

}  // namespace

BattleStrategyDefenceItem::BattleStrategyDefenceItem()
    : GameWidget("KarthaneUI/game_battlecontrol_ui_battlecontrol_dialog_defence_item.json") {}

void BattleStrategyDefenceItem::bind() {
    icon_ = child<ImageView>("imageview_icon");
    child<Widget>("imageview_count_bg/text_count");
}

void BattleStrategyDefenceItem::prepareShow(int number, int count) {
    number_ = number;
    setText("imageview_count_bg/text_count", StringUtil::intToFormatString(count, 1));
    icon_->loadTexture(BattleStrategyUtil::getDefenceCardIcon(number));
}

void BattleStrategyDefenceItem::showFlashEffect() {
    // Any flash already running is stopped first, so that two loops under one tag don't drive the
    // brightness together.
    hideFlashEffect();
    icon_->runAction(repeatForever(sequence(create<ChangeBrightnessAction>(kFlashHalf, 1.0f, kFlashBrightness),
                                            create<ChangeBrightnessAction>(kFlashHalf, kFlashBrightness, 1.0f))),
                     kFlashTag);
}

void BattleStrategyDefenceItem::hideFlashEffect() {
    icon_->stopActionByTag(kFlashTag);
    // Stopping the loop leaves the brightness wherever it had got to, up to 2.0, so it is set back
    // by hand.
    icon_->setBrightness(1);
    GraphicsUtil::setDefaultShader(*icon_);
}

bool BattleStrategyDefenceItem::isFlashing() const {
    return icon_->actionByTag(kFlashTag) != nullptr;
}

void BattleStrategyDefenceItem::showHitEffect() {
    icon_->setColor(kHitRed);
    // White is the untinted colour, so the icon ends as it began.
    icon_->runAction(tintTo(kHitFade, engine::kWhite));
}
