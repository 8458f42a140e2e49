/*
 * Lays one tutorial sub-step at a time over the screen and decides which touches pass through.
 * `show` keeps a copy of the sub-step, and the words, arrow, voice and hit test read that copy
 * until the next one replaces it. `setLandscape` has to come before `show`, because the place of
 * the words and the presence of the adviser follow the orientation it stores. While the layer
 * waits, no touch passes and the next button stays off.
 */
#include "ui/guide/GuideLayer.h"

#include "app/audio/AudioManager.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "platform/SupportPlatform.h"
#include "ui/guide/GuideArrow.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"

using namespace engine;

namespace {

constexpr int kZOrder = 100;
constexpr int kBeforeAllWidgets = -1000;
constexpr float kDelaySeconds = 0.1f;

// The bubble's position is in the layer's space; the next button, the words and the replay button
// are the bubble's children and are placed in its space.
struct Arrangement {
    Vec2 bubblePosition;
    Size bubbleSize;
    const char* bubblePicture;
    Vec2 nextPosition;
    Size nextSize;
    const char* nextPicture;
    Vec2 wordsPosition;
    Vec2 replayPosition;
    float replayScale;
};

constexpr Arrangement kPortrait{.bubblePosition = {439, 475},
                                .bubbleSize = {576, 252},
                                .bubblePicture = "KarthaneUI/guide_ui/guide_ui_word_back.png",
                                .nextPosition = {195, -90},
                                .nextSize = {150, 64},
                                .nextPicture = "KarthaneUI/guide_ui/guide_ui_btn_next.png",
                                .wordsPosition = {-243, 58},
                                .replayPosition = {-198, -89},
                                .replayScale = 1};
constexpr Arrangement kLandscape{.bubblePosition = {640, 126},
                                 .bubbleSize = {576, 162},
                                 .bubblePicture = "KarthaneUI/guide_ui/guide_ui_word_back_landspace.png",
                                 .nextPosition = {205, -45},
                                 .nextSize = {64, 64},
                                 .nextPicture = "KarthaneUI/guide_ui/guide_ui_btn_next_icon.png",
                                 .wordsPosition = {-248, 45},
                                 .replayPosition = {-228, -44},
                                 .replayScale = 0.7f};

/// How far above a low rectangle the words keep.
constexpr float kHeadingRoom = 48;

/// The side of the rectangle on which an arrow of this rotation stands. Unturned, it points down from above.
Vec2 sideOf(int rotation) {
    // Angles turn clockwise: an arrow turned by 90 points left, so it stands to the right of the
    // rectangle, at {1, 0}. Any other angle than these three counts as unturned.
    switch (rotation) {
        case 90: return {1, 0};
        case 180: return {0, -1};
        case 270: return {-1, 0};
        default: return {0, 1};
    }
}

}  // namespace

GuideLayer::GuideLayer() : GameWidget("KarthaneUI/game_guide_pnl.json") {}

void GuideLayer::bind() {
    adviser_ = child("pnl_beauty");
    // Kept as the layout gives it, so that `keepAdviserClear` can measure each lift from here.
    adviserPosition_ = adviser_->position();
    shadow_ = child("pnl_shadow");
    frame_ = child("pbl_touch_rect");
    arrow_ = child<ImageView>("img_arrow");
    bubble_ = child<ImageView>("img_word_back");
    taskIcon_ = child("img_word_back/img_task");
    words_ = child<Label>("img_word_back/lbl_word");
    next_ = child<Button>("img_word_back/btn_next");
    replay_ = child<Button>("img_word_back/btn_replay");

    auto* figure = create<SkeletonNode>("Animation/guide_small.json", "Animation/guide_small.atlas");
    figure->setPosition({-90, 0});
    figure->setScale(1.1f);
    figure->setAnimation(0, "animation", true);
    adviser_->addNode(figure);

    // The words go first, because the signal may show the next sub-step before it returns; hiding
    // them afterwards would hide that sub-step's words and stop its voice.
    next_->setTapListener([this] {
        showWords(false);
        guideSignal("guide_layer_press_next");
    });
    replay_->setTapListener([this] { playVoice(); });
    onTap("img_word_back/lbl_skip", [] { GuideManager::getInstance().forceHideNewerGuide(); });
    setZOrder(kZOrder);
    setTouchEnabled(true);
}

void GuideLayer::onEnter() {
    GameWidget::onEnter();
    // Set before the spy is registered, since `onTouchBegan` uses it without a check.
    spy_.layer = this;
    Director::get().touches().add(&spy_, stageLifetime(), kBeforeAllWidgets, false);
}

bool GuideLayer::TouchSpy::onTouchBegan(const Touch& touch) {
    // Unless the finger is on the button that lies over the rectangle, the words have done their job.
    const bool onNext = layer->next_->isShown() && layer->next_->hitTest(touch.location);
    // A finger on the next button is left to that button's listener, which hides the words itself
    // and also sends the signal.
    if (!onNext && layer->letsThrough(touch.location)) layer->showWords(false);
    return false;
}

void GuideLayer::onExit() {
    // The voice outlives a sub-step unless it is stopped, so a script that ends in mid-sentence is
    // silenced here.
    if (AudioManager::exists()) AudioManager::getInstance().stopAudio(voice_);
    GameWidget::onExit();
}

void GuideLayer::setLandscape(bool landscape) {
    landscape_ = landscape;
    const Size screen = Director::get().designSize();
    // Width and height change places and the layer turns about the lower right corner. On a screen
    // of 640 by 1136 it becomes 1136 by 640, stands at x = 640, and its x axis runs up the screen.
    setSize(landscape ? Size{screen.height, screen.width} : screen);
    setPosition({landscape ? screen.width : 0, 0});
    setRotation(landscape ? -90 : 0);

    const Arrangement& arrangement = landscape ? kLandscape : kPortrait;
    bubble_->loadTexture(arrangement.bubblePicture);
    bubble_->setSize(arrangement.bubbleSize);
    bubble_->setPosition(arrangement.bubblePosition);
    next_->loadTextures(arrangement.nextPicture, {});
    next_->setPosition(arrangement.nextPosition);
    next_->setSize(arrangement.nextSize);
    words_->setPosition(arrangement.wordsPosition);
    replay_->setPosition(arrangement.replayPosition);
    replay_->setScale(arrangement.replayScale);
}

void GuideLayer::show(const MemGuideSubStep& subStep) {
    // Stored first, because everything called below reads the member and not the parameter.
    subStep_ = subStep;
    if (subStep.showWords) words_->setText(tr(subStep.content));
    // Comes before `setWaiting`, which enables the next button only if the bubble is on.
    showWords(subStep.showWords);
    keepAdviserClear();
    subStep.showArrow ? showArrow() : hideArrow();
    // Any positive delay gives the same wait of `kDelaySeconds`; its size makes no difference.
    setWaiting(subStep.showNextDelay > 0);
    if (waiting_) scheduleOnce("delay", kDelaySeconds, [this] { setWaiting(false); });
    // Comes after `showWords`, which stops the voice when there are no words; a sub-step without
    // words can still speak.
    playVoice();
}

void GuideLayer::showWords(bool shown) {
    bubble_->setEnabled(shown);
    adviser_->setEnabled(shown && !landscape_);
    shadow_->setEnabled(shown && !landscape_);
    // The widgets set below belong to the bubble, so they can stay as they are while it is off.
    if (!shown) return AudioManager::getInstance().stopAudio(voice_);
    taskIcon_->setEnabled(landscape_);
    replay_->setEnabled(!subStep_.soundEffect.empty());
    setShown("img_word_back/lbl_name", !landscape_);
    // Only test builds of the shell let the tutorial be skipped.
    setShown("img_word_back/lbl_skip", getDeviceOsName() == "betatest");
}

/// A rectangle below the words leaves the words, and the adviser beside them, above the heading of the panel that
/// holds it, such as the queue panel's count of free builders.
void GuideLayer::keepAdviserClear() {
    const Arrangement& arrangement = landscape_ ? kLandscape : kPortrait;
    // In portrait the bubble's lower edge is 475 - 252 / 2 = 349. A rectangle whose top is at 320
    // gives a lift of 320 + 48 - 349 = 19; one at 290 is low enough to give none, and one that
    // reaches above 349 is left alone.
    const float bottom = arrangement.bubblePosition.y - arrangement.bubbleSize.height / 2;
    const float top = subStep_.touchRect().maxY();
    const float lift =
        !landscape_ && subStep_.showArrow && top <= bottom ? std::max(0.f, top + kHeadingRoom - bottom) : 0;
    // Both places are set from their fixed origins, so repeated calls as the rectangle moves do
    // not add up.
    bubble_->setPosition(arrangement.bubblePosition + Vec2{0, lift});
    adviser_->setPosition(adviserPosition_ + Vec2{0, lift});
}

void GuideLayer::showArrow() {
    const Rect rect = subStep_.touchRect();
    frame_->setEnabled(true);
    frame_->setPosition(rect.origin());
    frame_->setSize(rect.size());
    // An unwanted border is made transparent rather than disabled, because `letsThrough` lets
    // touches in only while the frame is enabled.
    frame_->setOpacity(subStep_.moveGround || subStep_.hideTouchRectBorder ? 0 : 255);

    const Vec2 side = sideOf(subStep_.arrowRotation);
    // The middle of the side where the arrow stands. For a rectangle at (100, 200) of 80 by 40 and
    // a rotation of 90, the centre (140, 220) moves by half the width to (180, 220).
    const Vec2 rest = rect.center() + Vec2{side.x * rect.width / 2, side.y * rect.height / 2};
    arrow_->setEnabled(subStep_.extraOption != GuideExtraOption::SwitchCityEffect);
    arrow_->setRotation(static_cast<float>(subStep_.arrowRotation));
    arrow_->setPosition(rest);
    // The bounce never ends by itself; without this, the old one would go on pulling the arrow to
    // its former place.
    arrow_->stopAllActions();
    arrow_->runAction(bounceOutward(rest, side));
}

// Leaves the words, the voice and the waiting state as they are, so a target that moves does not
// start the sub-step again.
void GuideLayer::moveTouchRect(const MemGuideSubStep& subStep) {
    subStep_ = subStep;
    keepAdviserClear();
    if (subStep_.showArrow) showArrow();
}

void GuideLayer::hideArrow() {
    // With the frame off `letsThrough` refuses every point, so from here on the layer takes all
    // touches.
    frame_->setEnabled(false);
    arrow_->setEnabled(false);
}

void GuideLayer::setWaiting(bool waiting) {
    waiting_ = waiting;
    arrow_->setBright(!waiting);
    next_->setEnabled(!waiting && bubble_->isEnabled());
    // Read after the button has been set just above. In landscape the button's picture is an icon,
    // and these two parts stay hidden.
    setShown("img_word_back/btn_next/lbl_next", next_->isEnabled() && !landscape_);
    setShown("img_word_back/btn_next/ImageView_37", next_->isEnabled() && !landscape_);
}

bool GuideLayer::letsThrough(Vec2 world) const {
    // The script's rectangle is in the layer's own space, so the point is converted first; this
    // also holds while the layer is turned for landscape.
    return frame_->isEnabled() && !waiting_ && subStep_.extraOption != GuideExtraOption::SwitchCityEffect &&
           subStep_.touchRect().contains(convertToNodeSpace(world));
}

bool GuideLayer::hitTest(Vec2 world) const {
    // A hit means that the layer keeps the touch, so the answer is the reverse of `letsThrough`.
    return !letsThrough(world);
}

void GuideLayer::playVoice() {
    if (subStep_.soundEffect.empty()) return;
    auto& audio = AudioManager::getInstance();
    // Keeps a replay from sounding over the voice still running. The new handle is what
    // `showWords` and `onExit` stop later.
    audio.stopAudio(voice_);
    voice_ = audio.playEffect(subStep_.soundEffect);
}
