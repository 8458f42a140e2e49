/*
 * Builds login requests from the stored `LoginInfo` and opens the connection they are meant for.
 * The two are separate steps: connecting sets host and port and sends no login by itself. A change
 * of server therefore writes the login info first and connects second, because the connection
 * reads its address from there.
 */
#include "app/Login.h"

#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/events/LogicMessageController.h"
#include "app/events/Login.h"
#include "net/NetSocketManager.h"
#include "platform/SupportPlatform.h"
#include "protocol/RetCode.h"
#include "util/LocalizationManager.h"
#include "util/json/Convert.h"

using namespace VTProtocol::User;

namespace {

const LoginInfo& loginInfo() {
    return AccountManager::getInstance().getLoginInfo();
}

/// Adds what every login says about the client.
template <class Request>
Request completed(Request request) {
    request.locale = LocalizationManager::getInstance().getCurrentLocaleString();
    request.version = GameController::kGameVersion;
    request.phoneOs = getDeviceOsName();
    // Read when the request is built, so a request made earlier keeps the server id of that
    // moment.
    request.serverId = loginInfo().serverId;
    return request;
}

template <class Request>
Request loginByName(const std::string& name) {
    return completed(Request{.username = name, .passport = loginInfo().passport});
}

}  // namespace

LoginRequest makeLoginRequest() {
    const LoginInfo& info = loginInfo();
    switch (info.kind) {
        case LoginKind::Email:
            return completed(
                LoginByEmailRequest{.email = info.email, .password = info.password, .passport = info.passport});
        case LoginKind::Facebook: return loginByName<LoginByFacebookRequest>(info.facebookName);
        case LoginKind::GooglePlay: return loginByName<LoginByGooglePlayRequest>(info.googleName);
        case LoginKind::ZK: return loginByName<LoginByZKAccountRequest>(info.zkAccount);
        // A kind without a case of its own logs in with the passport alone.
        default: return makePassportLoginRequest(info.passport);
    }
}

DoLoginRequest makePassportLoginRequest(std::string passport) {
    return completed(DoLoginRequest{.passport = std::move(passport)});
}

void connectToLoginServer() {
    NetSocketManager& socket = NetSocketManager::getInstance();
    socket.setHost(loginInfo().host, static_cast<std::uint16_t>(loginInfo().port));
    socket.connect();
}

void retryLogin() {
    // Without a host there is nothing to connect to, so listeners get the event and the socket is
    // left alone.
    if (loginInfo().host.empty()) return trigger<LogicTriggerEvent::LoginRetried>();
    connectToLoginServer();
}

bool canReturnToLastServer() {
    const AccountManager& accounts = AccountManager::getInstance();
    if (!accounts.isLoginInfoSet() || !accounts.isLastServerLogined()) return false;
    // The cast narrows the comparison to the server's address, so another name or password on the
    // same server does not count as a change.
    return accounts.getLastServerLogined() != static_cast<const ServerAddress&>(loginInfo());
}

void returnToLastServer() {
    AccountManager& accounts = AccountManager::getInstance();
    accounts.changeLoginInfoServer(accounts.getLastServerLogined());
    connectToLoginServer();
}

std::optional<BundleData> vacationBundle(const VTProtocol::ErrorResponse& refusal) {
    if (refusal.getRetCode() != VTProtocol::RetCode::kOnVacation) return std::nullopt;
    // The times go into the bundle as the server gave them, with its own time beside them to
    // measure against.
    const auto seconds = [&](std::string_view key) { return json::toInt(json::member(refusal.getData(), key)); };
    BundleData bundle;
    bundle.addBool(BundleKey::kVacation, true);
    bundle.addInt(BundleKey::kStartTime, seconds("startime"));
    bundle.addInt(BundleKey::kEndTime, seconds("endtime"));
    bundle.addInt(BundleKey::kServerTime, seconds("serverTime"));
    return bundle;
}
