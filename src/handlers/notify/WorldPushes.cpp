/*
 * Keeps the world map's state in step with what the server pushes unasked. Boss and national war
 * pushes first change the stored data and then announce it, so a listener on the event bus that
 * reads the store finds the new values. March and monster pushes store nothing here and go
 * straight to the bus. addWorldPushes puts all of these functions into one handler's table, from
 * which dispatch picks by message class.
 */
#include "app/audio/AudioManager.h"
#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/NationalWar.h"
#include "ui/guide/GuideManager.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

void onMarchAppeared(const NewTroopOccurInMapRespons& push) {
    trigger<WorldTroopChanged>(push.troop);
}

void onMarchSpedUp(const TrickAccTroopSpeedRespons& push) {
    trigger<WorldTroopChanged>(push.troop);
}

void onMonsterKilled(const MonsterKilledRespons& push) {
    trigger<MonsterKilled>(push.wid);
}

void onBossList(const BossListRefreshRespons& push) {
    writableWorld().bosses().refreshBoss(push.bossList);
    trigger<BossesRefreshed>();
}

void onBossHit(const BossHpChangedRespons& push) {
    writableWorld().bosses().onBossHpChanged(push.wid, push.hp);
    trigger<BossHitPointsChanged>(push.wid);
}

void onBossKilled(const BossKilledRespons& push) {
    writableWorld().bosses().onBossKilled(push.boss, push.nextBossFreshTime);
    trigger<BossKilled>(push.boss.wid);
}

void onNationalWarAnnounced(const NationalWarStartNofityRespons& push) {
    changeNationalWar([&](NationalWarDataManager& war) {
        // Starts from the three times already known, so that a push which gives only some of them
        // keeps the rest. Only these times are copied: the other fields reach schedule with their
        // defaults.
        MemNationalWarShowInfo fresh{.starttime = war.showInfo.starttime,
                                     .endtime = war.showInfo.endtime,
                                     .nextStartTime = war.showInfo.nextStartTime};
        takeIfGiven(fresh.starttime, push.starttime);
        // Zero means not given: with a stored end of 5000, a push of 0 leaves 5000 and a push of
        // 7000 replaces it.
        if (push.endtime != 0) fresh.endtime = push.endtime;
        if (push.nextStartTime != 0) fresh.nextStartTime = push.nextStartTime;
        war.schedule(fresh);
    });
}

// Gathering and waiting change nothing on screen, and the alarm stays silent during the guide.
// Every stage not named here falls to the default, where an open convene detail dialog causes all
// dialogs to close, not just that one.
void reactToStage(NationalWarState stage) {
    ViewController& view = ViewController::getInstance();
    switch (stage) {
        case NationalWarState::Convene:
        case NationalWarState::Wait: break;
        case NationalWarState::Battling:
            if (!GuideManager::getInstance().isGuideState()) {
                AudioManager::getInstance().playEffect("music/battle_alarm.ogg", 1, /*mutesMusic=*/true);
            }
            break;
        default:
            // The camp has been struck.
            if (view.getDialog(DialogType::NationalWarConveneDetailDialog)) view.removeAllDialogs();
    }
}

void onNationalWarStage(const NationalWarStateChangedNofityRespons& push) {
    changeNationalWar([&](NationalWarDataManager& war) {
        MemNationalWarShowInfo& summary = war.showInfo;
        takeIfGiven(summary.starttime, push.starttime);
        if (push.endtime != 0) summary.endtime = push.endtime;
        summary.state = push.state;
        summary.battleOperation = 0;
        summary.battleId = push.battleId;
    });
    // Runs after the change above, so the screen reacts when the summary already holds the new
    // stage.
    reactToStage(push.state);
}

}  // namespace

void addWorldPushes(BaseNetHandler& handler) {
    handler.add({
        onMarchAppeared,
        onMarchSpedUp,
        onMonsterKilled,
        announce<MonsterRefreshRespons, MonstersRefreshed>,
        onBossList,
        onBossHit,
        onBossKilled,
        onNationalWarAnnounced,
        onNationalWarStage,
    });
}
