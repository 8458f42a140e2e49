/*
 * Takes a reply with the player's whole state into the stores first, and only if that succeeds
 * brings the device's settings and the chat messages into step. A reply that is refused thus
 * changes no setting.
 */
#include "app/StateRefresh.h"

#include "app/ChatUtil.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/stores/GameState.h"

namespace {

void storeSettingsOf(const Json::Value& reply) {
    if (json::has(reply, "holidayUI")) Settings::kSpecialUi.set(json::get<int>(reply, "holidayUI"));
    // Only a new role starts the guide and its offers afresh; other replies leave their progress
    // alone.
    if (json::get<int>(reply, "isCreateRole") != 1) return;
    Settings::kGuideStep.set(0);
    Settings::kRenameOffered.set(false);
    Settings::kAllianceOffered.set(false);
    Settings::kChatBarChannel.set(static_cast<int>(ChatChannelType::World));
}

void forgetPromptsOfOtherAccount(int uid) {
    if (Settings::kUserId.get() == uid) return;
    Settings::kUserId.set(uid);
    Settings::kPromotedOfferEnd.set(0);
    Settings::kShopPromoteTime.set(0);
}

}  // namespace

bool refreshLoginState(const Json::Value& reply) {
    if (!gameState().refreshLogin(reply)) return false;
    // Neither store reads the other while it refreshes, so the tables can wait until the state is known to be sound.
    ConfigManager::getInstance().refresh(reply);
    storeSettingsOf(reply);
    // The uid comes from the store, so this must follow the refresh; before it, the previous
    // account would be compared.
    forgetPromptsOfOtherAccount(playerStore().user.uid);
    ChatUtil::loadMessages();
    return true;
}

bool refreshCityState(const Json::Value& reply) {
    if (!gameState().refreshChangeCity(reply)) return false;
    storeSettingsOf(reply);
    ChatUtil::loadMessages();
    return true;
}
