/*
 * Picks the uid for a battle: the player's own, or for kCrossBattleProtocol one joined with the
 * login's server id.
 */
#include "features/battle/BattlePlayer.h"

#include "app/AccountManager.h"
#include "data/stores/PlayerStore.h"
#include "features/battle/BattleRules.h"

int battlePlayerUid(std::string_view protocolType) {
    const int uid = playerStore().user.uid;
    if (protocolType != kCrossBattleProtocol) return uid;
    return battleRules::crossServerUid(uid, AccountManager::getInstance().getLoginInfo().serverId);
}
