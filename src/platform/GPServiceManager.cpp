/*
 * Asks the shell to sign in to Google and turns its answer into events. loginGPService first
 * leaves the game and announces the sign-in, while connectGPService asks silently. The connected
 * state changes only when the shell reports success or failure, not when a request is made.
 */
#include "platform/GPServiceManager.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/events/LogicMessageController.h"
#include "app/events/Login.h"
#include "platform/Shell.h"

namespace {

// The tasks that have an achievement; task 390 maps to achievement_task_390.
constexpr std::array kAchievementTasks{390, 392, 182,  185, 189,  193,  197,  201,  205,  30,   35,  104, 106,
                                       107, 108, 109,  110, 111,  50,   51,   53,   54,   56,   57,  58,  59,
                                       60,  61,  62,   63,  64,   65,   146,  147,  148,  149,  176, 144, 150,
                                       151, 152, 2210, 166, 1701, 1725, 5001, 5005, 5010, 5015, 5020};

}  // namespace

void GPServiceManager::loginGPService(bool automatic) {
    announceSignIn();
    connectGPService(automatic);
}

void GPServiceManager::connectGPService(bool automatic) {
    currentShell().social().connectGoogle(automatic);
}

void GPServiceManager::logoutAndReloginGPService() {
    // The flag starts false, so the first call announces, the second does not and the third does
    // again. No connection is asked for here.
    reloginTried_ = !reloginTried_;
    if (reloginTried_) announceSignIn();
}

void GPServiceManager::announceSignIn() {
    leaveGameForShell();
    trigger<LogicTriggerEvent::GoogleSignInStarted>();
}

void GPServiceManager::onConnectSuccess(const std::string& account) {
    connected_ = true;
    trigger<LogicTriggerEvent::GoogleSignedIn>(account);
}

void GPServiceManager::onConnectFail() {
    connected_ = false;
    trigger<LogicTriggerEvent::GoogleSignInFailed>();
}

void GPServiceManager::unlockAchievementTid(int tid) {
    // Availability is tested first, so while it is false no task gets as far as the list.
    if (isServiceAvailable() && std::ranges::count(kAchievementTasks, tid) > 0) {
        unlockAchievement(fmt::format("achievement_task_{}", tid));
    }
}
