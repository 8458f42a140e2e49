/*
 * Answers from the player store and the login data at the moment of each call, so the shell sees
 * current values and nothing is cached here.
 */
#include "platform/HelpShiftUtil.h"

#include "app/AccountManager.h"
#include "data/stores/PlayerStore.h"
#include "platform/Shell.h"

void HelpShiftUtil::showConversation(const std::string& topic) {
    currentShell().support().showConversation(topic);
}

std::string HelpShiftUtil::getUUID() {
    return playerStore().gameUUID;
}

std::string HelpShiftUtil::getServerID() {
    return AccountManager::getInstance().getLoginInfo().serverId;
}

std::string HelpShiftUtil::getUserName() {
    return playerStore().user.name;
}

// The rank goes out as its number in text, not as a title.
std::string HelpShiftUtil::getNobility() {
    return std::to_string(playerStore().user.nobility);
}

int HelpShiftUtil::getPayGold() {
    return playerStore().user.paymoney;
}

bool HelpShiftUtil::isBindEmail() {
    return playerStore().accountBinding.emailBound;
}

bool HelpShiftUtil::isBindFacebook() {
    return playerStore().accountBinding.facebookBound;
}

// The binding flag decides, so an address stored without a binding is not given out.
std::string HelpShiftUtil::getBindEmail() {
    return isBindEmail() ? playerStore().accountBinding.email : std::string();
}
