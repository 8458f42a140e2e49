/*
 * Sends each Facebook request through leaveForFacebook, so that the game is always left before the
 * shell is asked. Login and binding differ only in the kind they pass.
 */
#include "platform/FacebookManager.h"

#include "app/events/Login.h"
#include "platform/Shell.h"

namespace {

// Callers use the returned shell at once, which keeps the two steps in order.
SocialShell& leaveForFacebook() {
    leaveGameForShell();
    return currentShell().social();
}

}  // namespace

void FacebookManager::loginFacebook() {
    connectFacebook(FacebookConnectKind::Login);
}

void FacebookManager::bindFacebook() {
    connectFacebook(FacebookConnectKind::Bind);
}

void FacebookManager::connectFacebook(FacebookConnectKind kind) {
    leaveForFacebook().connectFacebook(kind);
}

void FacebookManager::share(const FacebookPost& post) {
    leaveForFacebook().shareOnFacebook(post);
}

void FacebookManager::invite(const std::string& title, const std::string& message) {
    leaveForFacebook().inviteByFacebook(title, message);
}
