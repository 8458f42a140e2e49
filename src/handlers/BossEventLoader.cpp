#include "handlers/BossEventLoader.h"

#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "protocol/Boss.h"

using namespace VTProtocol::Boss;

void BossEventLoader::initBossData() {
    BossEventDataManager::getInstance().curState = BossEventState::Over;
    request(GetBossListRequest{}, [this](const GetBossListRespons& reply) {
        BossEventDataManager& event = BossEventDataManager::getInstance();
        event.nextBossFreshTime = reply.nextBossFreshTime;
        event.refreshBoss(reply.bossList);
        trigger<LogicTriggerEvent::BossesRefreshed>();
        initRewardData();
    });
}

void BossEventLoader::initRewardData() {
    request(GetBossRewardsRequest{}, [](const GetBossRewardsRespons& reply) {
        BossEventDataManager::getInstance().eventRewardList = reply.eventRewardList;
        BossEventDataManager::getInstance().bossRewardList = reply.bossRewardList;
    });
}
