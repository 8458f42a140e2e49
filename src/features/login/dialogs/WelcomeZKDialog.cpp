/*
 * Runs the publisher's login as soon as the dialog has been shown. A success locks the buttons
 * and, after a short delay, is announced as ZKLoggedIn; the dialog listens for that event itself
 * and turns it into the game's own login.
 */
#include "features/login/dialogs/WelcomeZKDialog.h"

#include <spdlog/spdlog.h>

#include "app/events/Login.h"
#include "platform/ZKSDKManager.h"
#include "ui/dialog/types/Login.h"

using namespace LogicTriggerEvent;

namespace {

constexpr float kAnnounceDelay = 0.1f;

}  // namespace

WelcomeZKDialog::WelcomeZKDialog()
    : BaseDialog(DialogType::WelcomeZKDialog, "KarthaneUI/game_new_welcome_zk.json", DialogMotion::popUp(),
                 {.backable = false}) {}

void WelcomeZKDialog::bind() {
    onTap("btn_login", [] { ZKSDKManager::getInstance().loginZK(); });
    setShown("pnl_yyb", false);
    listen<ZKLoggedIn>([](const std::string& account) { trigger<LoginByZKAccount>(account); });
}

void WelcomeZKDialog::onEnter() {
    BaseDialog::onEnter();
    // The watch begins on entering, before onShowDidEnd starts the login, so that its answer finds
    // a listener.
    ZKSDKManager::getInstance().watchLogin(stageLifetime(),
                                           [this](const std::string& account) { onLoginSuccess(account); });
}

void WelcomeZKDialog::onShowDidEnd() {
    spdlog::debug("Starting the publisher's login{}", switchAccount_ ? " on its account page" : "");
    ZKSDKManager& publisher = ZKSDKManager::getInstance();
    // The account page belongs to this automatic start alone; the button calls loginZK whatever
    // switchAccount_ says.
    switchAccount_ ? publisher.loginZKByPage() : publisher.loginZK();
}

void WelcomeZKDialog::onLoginSuccess(const std::string& account) {
    for (const char* button : {"btn_login", "pnl_yyb/btn_qq", "pnl_yyb/btn_wx"}) setUsable(button, false);
    // The account is captured by value, because the reference need not outlive the delay.
    scheduleOnce("announce", kAnnounceDelay, [account] { trigger<ZKLoggedIn>(account); });
}
