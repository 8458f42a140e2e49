#include "shell/desktop/PretendServices.h"

#include <random>

#include <fmt/format.h>
#include <json/value.h>
#include <spdlog/spdlog.h>

#include "app/events/Login.h"
#include "engine/scene/Director.h"
#include "platform/ShellCallbacks.h"
#include "util/MD5.h"

namespace {

void answer(std::function<void()> callback) {
    engine::Director::get().post(std::move(callback));
}

std::string randomId() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}", random(), random());
}

/// This installation's account with a service. It opens a player's city, so it is kept with the secure strings.
std::string accountWith(const std::string& service, Preferences& preferences) {
    const std::string key = "desktop_account_" + service;
    if (preferences.getSecureString(key, {}).empty()) preferences.setSecureString(key, service + "-" + randomId());
    return preferences.getSecureString(key, {});
}

}  // namespace

void PretendStore::setNeedLoadProductKeys(const std::string&) {
    // Without a price from the store, the shop shows the offer's own.
    answer([] { shellCallbacks::setLoadedProductInfo(R"({"priceList": []})"); });
}

void PretendStore::startPurchase(const std::string& productKey) {
    if (outcome == Outcome::Cancel) return;
    Json::Value purchase;
    purchase["orderId"] = "pretend-" + randomId();
    purchase["productId"] = productKey;
    const std::string receipt = purchase.toStyledString();
    const std::string signature = outcome == Outcome::Refuse ? std::string() : getExtraValue(receipt);
    answer([receipt, signature] { shellCallbacks::verifyPurchase(receipt, signature); });
}

std::string PretendStore::getExtraValue(const std::string& text) {
    return md5wrapper::getHashFromString(text);
}

void PretendPublisher::login() {
    if (!answersLogin) return;
    answer([account = accountWith("zk", preferences_)] {
        shellCallbacks::onGetNickName("Traveller");
        shellCallbacks::onPublisherLogin(account);
    });
}

void PretendPublisher::logOut() {
    answer(shellCallbacks::onSwitchAccount);
}

void PretendSocial::connectFacebook(FacebookConnectKind kind) {
    if (!signsIn) return answer([kind] { shellCallbacks::onFacebookConnectFailed(kind); });
    answer([kind, account = accountWith("facebook", preferences_)] {
        shellCallbacks::onFacebookConnected(kind, account, "pretend-token");
    });
}

void PretendSocial::shareOnFacebook(const FacebookPost& post) {
    spdlog::info("Facebook would now offer to share \"{}\"", post.title);
}

void PretendSocial::inviteByFacebook(const std::string&, const std::string& message) {
    spdlog::info("Facebook would now offer to send \"{}\"", message);
}

void PretendSocial::connectGoogle(bool automatic) {
    if (!signsIn || automatic) return answer(shellCallbacks::onGoogleConnectFailed);
    answer([account = accountWith("google", preferences_)] { shellCallbacks::onGoogleConnected(account); });
}

void PretendSocial::loadQuest() {
    answer([] { shellCallbacks::onQuestsLoaded(R"({"questList": []})"); });
}

void LoggedAnalytics::recordEvent(const AnalyticsEvent& event) {
    spdlog::debug("Analytics event {} x {}", event.name, event.count);
}

void LoggedAnalytics::sendAppFlyerEvent(const std::string& name) {
    spdlog::debug("Attribution event {}", name);
}
