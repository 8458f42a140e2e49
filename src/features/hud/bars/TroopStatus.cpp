/*
 * Places two animated buttons with their sparks on a top bar, switches each between a calm and an
 * alarmed look, and fills three troop counters. The buttons take their size and place from holder
 * widgets but are children of the bar itself. build has to run before any glow is started or
 * stopped, because those methods use the buttons at once. The owning bar passes on its events:
 * queue changes refresh the counters, a reload also judges the alarm, and a used stratagem may
 * start the second glow.
 */
#include "features/hud/bars/TroopStatus.h"

#include <fmt/format.h>

#include "app/audio/AudioManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/widgets/Label.h"
#include "routes/Troops.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/SpineButton.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr Vec2 kOffset{45, 45};
constexpr int kButtonZ = 10000;
constexpr int kSparkZ = 20000;
/// Stratagem kinds that glow: one used on the player, and one used on the current city.
constexpr int kTrickOnPlayer = 9;
constexpr int kTrickOnCity = 8;

/// The holder's lower left corner in the bar's space.
Vec2 inBar(const Widget& bar, const Widget& holder) {
    // The place is worked out once, through world space, so a holder that moves later does not
    // take its button along.
    return bar.convertToNodeSpace(holder.convertToWorldSpace({}));
}

SpineButton* placeButton(GameWidget& bar, Widget& holder, const char* name) {
    auto* button = GameWidget::require<SpineButton>(fmt::format("Animation/{}.json", name),
                                                    fmt::format("Animation/{}.atlas", name));
    button->setAnchorPoint({0.5f, 0.5f});
    button->setWidgetsize(holder.size());
    // The button is anchored at its middle: a holder whose corner is at (300, 20) in the bar puts
    // that middle at (345, 65).
    button->setPosition(inBar(bar, holder) + kOffset);
    bar.addChild(button, kButtonZ);
    return button;
}

SkeletonNode* placeSpark(GameWidget& bar, Widget& holder) {
    auto* spark = GameWidget::require<SkeletonNode>("Animation/troopspark.json", "Animation/troopspark.atlas");
    spark->setPosition(inBar(bar, holder) + kOffset);
    bar.addNode(spark, kSparkZ);
    return spark;
}

// Clears what the last look left behind. Calm and alarm clips may run on different tracks, so a
// new clip would not replace the old one by itself, and clearing the tracks alone would leave the
// skeleton in its last pose.
void restart(SpineButton& button) {
    button.skeleton()->setToSetupPose();
    button.skeleton()->clearTracks();
}

}  // namespace

void TroopStatus::build(GameWidget& bar, Widget& troopHolder, Widget& trickHolder, CalmTrack calmTrack) {
    calmTrack_ = calmTrack;
    troop_ = placeButton(bar, troopHolder, "xingjun");
    troop_->setName("btn_troop");
    troopSpark_ = placeSpark(bar, troopHolder);
    trick_ = placeButton(bar, trickHolder, "qingbao");
    trick_->setName("btn_trick");
    trick_->skeleton()->setSkin("default");
    trickSpark_ = placeSpark(bar, trickHolder);

    // The listeners keep a pointer to this object, so it must stay where it is for as long as the
    // buttons can be tapped.
    troop_->setTapListener([this] {
        GuideManager& guide = GuideManager::getInstance();
        if (guide.isGuideState() && guide.getGuideType() == GuideType::Battle) {
            guideSignal("touch_battle_button");
            stopGlowTroopInfo();
            routes::showBattleGuide();
        } else {
            routes::showTroopInfo();
        }
    });
    // The alarm flag is read at the time of the tap, not when the listener is made.
    trick_->setTapListener([this] { routes::showBuffs(trickAlarm_); });
    // Both buttons start out calm. This comes last because it needs the skeletons and the calm
    // track set above.
    stopGlowTroopInfo();
    stopTrickGlow();
}

void TroopStatus::setCounters(Label* red, Label* green, Label* blue) {
    red_ = red;
    green_ = green;
    blue_ = blue;
}

void TroopStatus::startGlowTroopInfo() {
    troopAlarm_ = true;
    restart(*troop_);
    // The spark plays once, while the red clip below loops until the alarm is stopped. Each
    // further call starts both again, and the sound with them outside the tutorial.
    troopSpark_->setAnimation(0, "animation", false);
    troop_->skeleton()->setSkin("red");
    troop_->skeleton()->setAnimation(0, "red", true);
    if (!GuideManager::getInstance().isGuideState()) playEffect("music/battle_alarm.ogg");
}

void TroopStatus::stopGlowTroopInfo() {
    troopAlarm_ = false;
    restart(*troop_);
    troop_->skeleton()->setSkin("default");
    // A calm button on the city bar plays on track 1, on the world bar on track 0, whereas the
    // alarm takes track 0 on both.
    troop_->skeleton()->setAnimation(static_cast<int>(calmTrack_), "animation", true);
}

void TroopStatus::startTrickGlow() {
    trickAlarm_ = true;
    restart(*trick_);
    trick_->skeleton()->setAnimation(0, "red", true);
    trickSpark_->setAnimation(0, "animation", false);
}

void TroopStatus::stopTrickGlow() {
    trickAlarm_ = false;
    restart(*trick_);
    trick_->skeleton()->setAnimation(1, "animation", true);
}

void TroopStatus::refreshTroopItem() {
    int marches = 0;
    int occupations = 0;
    for (const MemReportTroop& troop : queueStore().troopQueues) {
        // Whatever is not an occupation counts as a march: of three troops with one occupying, red
        // shows 2 and green 1.
        ++(troop.task == StartTroopOrder::Occupy ? occupations : marches);
    }
    if (red_) red_->setText(StringUtil::intToString(marches));
    if (green_) green_->setText(StringUtil::intToString(occupations));
    refreshUnionTroops();
}

void TroopStatus::refreshUnionTroops() {
    // This number comes from the alliance store rather than the player's queues, so it can be
    // refreshed alone. A counter without a label is skipped.
    if (blue_) blue_->setText(StringUtil::intToString(allianceStore().totalUnionTroopCount));
}

void TroopStatus::judgeTroopAlarm() {
    const QueueStore& data = queueStore();
    const int fighting =
        data.getTroopQueueCountByState(TroopState::WaitBattle) + data.getTroopQueueCountByState(TroopState::InBattle);
    if (fighting < 1) {
        stopGlowTroopInfo();
    } else {
        startGlowTroopInfo();
    }
}

void TroopStatus::onTrickUsed(int kind, int cityId, int targetUserId) {
    if (targetUserId != playerStore().user.uid) return;
    // Kind 9 glows whichever city is named; kind 8 only when it hits the city that is current as
    // the event arrives. Other kinds change nothing, and a glow already on is not put out.
    if (kind == kTrickOnPlayer || (kind == kTrickOnCity && cityId == cityStore().getCurrentCityId())) startTrickGlow();
}
