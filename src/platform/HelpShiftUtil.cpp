#include "platform/HelpShiftUtil.h"

#include "app/AccountManager.h"
#include "data/DataManager.h"
#include "platform/Shell.h"

void HelpShiftUtil::showConversation(const std::string& topic) {
    currentShell().support().showConversation(topic);
}

std::string HelpShiftUtil::getUUID() {
    return DataManager::getInstance().gameUUID;
}

std::string HelpShiftUtil::getServerID() {
    return AccountManager::getInstance().getLoginInfo().serverId;
}

std::string HelpShiftUtil::getUserName() {
    return DataManager::getInstance().user.name;
}

std::string HelpShiftUtil::getNobility() {
    return std::to_string(DataManager::getInstance().user.nobility);
}

int HelpShiftUtil::getPayGold() {
    return DataManager::getInstance().user.paymoney;
}

bool HelpShiftUtil::isBindEmail() {
    return DataManager::getInstance().accountBinding.emailBound;
}

bool HelpShiftUtil::isBindFacebook() {
    return DataManager::getInstance().accountBinding.facebookBound;
}

std::string HelpShiftUtil::getBindEmail() {
    return isBindEmail() ? DataManager::getInstance().accountBinding.email : std::string();
}
