/*
 * Loads the boss event in two steps, the boss list and then the reward lists, into the shared boss
 * data. The rewards are requested only from the list's reply handler, so they arrive after the
 * bosses have been announced.
 */
#include "handlers/BossEventLoader.h"

#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "protocol/Boss.h"

using namespace VTProtocol::Boss;

void BossEventLoader::initBossData() {
    // Set before the request goes out, so an earlier state does not linger while the reply is
    // awaited.
    writableWorld().bosses().curState = BossEventState::Over;
    request(GetBossListRequest{}, [this](const GetBossListRespons& reply) {
        BossEventDataManager& event = writableWorld().bosses();
        event.nextBossFreshTime = reply.nextBossFreshTime;
        event.refreshBoss(reply.bossList);
        trigger<LogicTriggerEvent::BossesRefreshed>();
        initRewardData();
    });
}

void BossEventLoader::initRewardData() {
    request(GetBossRewardsRequest{}, [](const GetBossRewardsRespons& reply) {
        writableWorld().bosses().eventRewardList = reply.eventRewardList;
        writableWorld().bosses().bossRewardList = reply.bossRewardList;
    });
}
