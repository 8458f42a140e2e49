/*
 * Drives the alarm button from two facts, whether hostile troops are coming and whether the player
 * is at war. The listeners set up in bind keep these facts current, judgePlayAnimation joins them
 * with the store's dismissed flag into one look, and play puts that look on the skeleton.
 */
#include "features/hud/bars/EnemyInfoEntryPanel.h"

#include "app/events/Troops.h"
#include "data/stores/PlayerStore.h"
#include "handlers/asks/Player.h"
#include "routes/Troops.h"
#include "ui/widgets/SpineButton.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr Size kPanelSize{90, 90};
constexpr float kButtonScale = 0.66f;
constexpr float kTouchScale = 1.5f;
constexpr Vec2 kButtonPosition{55, 40};
constexpr Vec2 kSparkPosition{45, 40};
constexpr int kButtonZ = 10000;
constexpr int kSparkZ = 20000;

}  // namespace

void EnemyInfoEntryPanel::bind() {
    setSize(kPanelSize);
    battle_ = require<SpineButton>("Animation/battle.json", "Animation/battle.atlas", kButtonScale);
    battle_->setAnchorPoint({0.5f, 0.5f});
    // The widget is given 135 by 135, which is 90 times 1.5, so it reaches beyond the panel's own
    // 90 by 90.
    battle_->setWidgetsize(kPanelSize * kTouchScale);
    battle_->setPosition(kButtonPosition);
    battle_->setName("btn_enemy");
    battle_->setTapListener([this] { routes::showEnemyInfo(enemiesComing_); });
    addChild(battle_, kButtonZ);
    spark_ = require<SkeletonNode>("Animation/troopspark.json", "Animation/troopspark.atlas");
    spark_->setPosition(kSparkPosition);
    addNode(spark_, kSparkZ);
    play(bars::EnemyAlarmLook::Quiet);

    listen<WarDeclared>([this] {
        atWar_ = true;
        judgePlayAnimation();
    });
    listenToAll<EnemyTroopsChanged, EnemyTroopRefreshed>([this] {
        enemiesComing_ = playerStore().attackTroopCount() > 0;
        judgePlayAnimation();
    });
    // Quiet is played without touching the two facts, so the next troop or war event judges them
    // again together with the dismissed flag.
    listen<EnemyInfoRead>([this] {
        asks::dismissWarAlert();
        play(bars::EnemyAlarmLook::Quiet);
    });
    // The marches that the login told of are warned of from the first frame, before the bar is filled.
    prepareShow();
}

// Reads both facts afresh. The war event can only raise atWar_, so this is the one place where it
// can fall back to false.
void EnemyInfoEntryPanel::prepareShow() {
    const PlayerStore& data = playerStore();
    enemiesComing_ = data.attackTroopCount() > 0;
    atWar_ = data.isWar;
    judgePlayAnimation();
}

void EnemyInfoEntryPanel::judgePlayAnimation() {
    play(bars::judgeEnemyAlarm(enemiesComing_, atWar_, playerStore().warAlertDismissed));
}

void EnemyInfoEntryPanel::play(bars::EnemyAlarmLook look) {
    look_ = look;
    SkeletonNode& skeleton = *battle_->skeleton();
    // Each look loops on a track of its own, so without this reset the loop of the previous look
    // would run on beside the new one.
    skeleton.setToSetupPose();
    skeleton.clearTracks();
    switch (look) {
        case bars::EnemyAlarmLook::Enemy: skeleton.setAnimation(1, "fight", true); break;
        case bars::EnemyAlarmLook::War: skeleton.setAnimation(0, "red", true); break;
        // Returns early, so the spark goes off once for Enemy and War but not for Quiet.
        case bars::EnemyAlarmLook::Quiet: skeleton.setAnimation(2, "animation", true); return;
    }
    spark_->setAnimation(0, "animation", false);
}
