#include "features/battle/BattlePlayer.h"

#include "app/AccountManager.h"
#include "data/DataManager.h"
#include "features/battle/BattleRules.h"

int battlePlayerUid(std::string_view protocolType) {
    const int uid = DataManager::getInstance().user.uid;
    if (protocolType != kCrossBattleProtocol) return uid;
    return battleRules::crossServerUid(uid, AccountManager::getInstance().getLoginInfo().serverId);
}
