/*
 * Sends the stored push id to the server when a check was asked for, and compares a login reply
 * with what is stored here.
 */
#include "platform/GCMManager.h"

#include "app/Subscriber.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "platform/SupportPlatform.h"
#include "protocol/Event.h"

void GCMManager::checkNeedRegister() {
    // The flag is cleared even when no id is stored and nothing is sent.
    if (std::exchange(needCheckRegister_, false)) notifyGCMRegisterInServer();
}

void GCMManager::notifyGCMRegisterInServer() {
    const std::string regId = Settings::kPushRegisterId.get();
    if (regId.empty()) return;
    sendRequest(
        VTProtocol::Event::SaveGcmRegRequest{.regId = regId, .gcmPackageName = SupportPlatform::getPackageName()});
    // Remembers whose id was sent, so that isRegistered fails once another player logs in on the
    // device.
    Settings::kPushRegisteredUserId.set(playerStore().user.uid);
}

void GCMManager::checkRegisterGCM(const std::string& regId, const std::string& packageName) {
    if (!isRegistered(regId, packageName)) callPlatformRegisterGCM();
}

bool GCMManager::isRegistered(const std::string& regId, const std::string& packageName) const {
    return !regId.empty() && regId == Settings::kPushRegisterId.get() &&
           Settings::kPushRegisteredUserId.get() == playerStore().user.uid &&
           packageName == SupportPlatform::getPackageName();
}
