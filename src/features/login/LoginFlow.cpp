/*
 * Runs a login as a chain of asynchronous steps. Choosing an account fills the login info in
 * AccountManager, and the later steps read it back from there instead of passing it along. A
 * server lookup over HTTP may follow, then startNetworkConnect; from there the NetConnected
 * listener carries on with checkVersion or sendLoginRequest. awaitStep keeps one step waiting at a
 * time, and a new step cancels the wait of the one before. Failures that end in a dialog go
 * through stopWith, which closes the socket, while a refusal because of a vacation keeps it open.
 */
#include "features/login/LoginFlow.h"

#include <spdlog/spdlog.h>

#include "app/GameController.h"
#include "app/Login.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "features/login/dialogs/CommonLoginFailDialog.h"
#include "features/login/dialogs/LoginConnectFailDialog.h"
#include "features/login/dialogs/LoginPasswordInvalidDialog.h"
#include "features/login/dialogs/RequireUpgradeDialog.h"
#include "features/login/dialogs/ServerInMaintenanceDialog.h"
#include "net/NetHttpManager.h"
#include "net/NetSocketManager.h"
#include "platform/SupportPlatform.h"
#include "platform/ZKSDKManager.h"
#include "protocol/Http.h"
#include "protocol/RetCode.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/json/Convert.h"

using namespace LogicTriggerEvent;
using namespace VTProtocol;

namespace {

constexpr int kMarketId = 2;
constexpr int kVersionsBehindToForceUpgrade = 100;
constexpr int64_t kLoginTimeoutMillis = 30'000;
constexpr const char* kStepTimer = "step";
constexpr int kServerInMaintenance = -2;

/// An account as the server list knows it.
struct Binding {
    std::string name;
    int passType = 0;
};

// Pairs the account's name with the number that getLastLoginServer takes for its kind. Kinds
// without a case of their own, such as a Test login, are looked up by zkAccount with type 3.
Binding bindingOf(const LoginInfo& info) {
    switch (info.kind) {
        case LoginKind::Email: return {info.email, 0};
        case LoginKind::Facebook: return {info.facebookName, 1};
        case LoginKind::GooglePlay: return {info.googleName, 2};
        default: return {info.zkAccount, 3};
    }
}

AccountManager& accounts() {
    return AccountManager::getInstance();
}

const LoginInfo& loginInfo() {
    return accounts().getLoginInfo();
}

ServerAddress addressOf(const ServerItem& server) {
    return {server.ip, server.port, server.serverId};
}

void logOutForLackOfPassport(std::string_view why) {
    spdlog::warn(why);
    ZKSDKManager::getInstance().logoutZK();
}

/// Only together with the account's passport, since the next launch takes the two for a pair.
void rememberZKAccount() {
    if (loginInfo().kind == LoginKind::ZK) Settings::kZKAccount.set(loginInfo().zkAccount);
}

void rememberVacationer(const ErrorResponse& refusal) {
    // The refusal may carry a passport. When it is absent, empty or not a string, the passport
    // file and the remembered ZK account stay as they were.
    const Json::Value& passport = json::member(refusal.getData(), "passport");
    if (passport.isString() && !json::toString(passport).empty()) {
        accounts().savePassportToFile(json::toString(passport));
        rememberZKAccount();
    }
    // A Test login never becomes the device's last server here.
    if (loginInfo().kind != LoginKind::Test) accounts().saveSuccessLoginServer(loginInfo());
}

// The codes count only as an answer to the email login; the same codes from another action lead to
// the common failure dialog.
bool isWrongPassword(const ErrorResponse& refusal) {
    return refusal.getAction() == User::LoginByEmailResponse::kAction &&
           (refusal.getRetCode() == RetCode::kUnknownEmail || refusal.getRetCode() == RetCode::kWrongPassword);
}

void sendDeviceInfo() {
    sendRequest(User::SetUserPhoneInfoRequest{.country = SupportPlatform::getCountry(),
                                              .phoneOs = SupportPlatform::getOS(),
                                              .phoneModel = SupportPlatform::getModel()});
}

}  // namespace

// Call this right after sending the request. The reply type names the action to wait for, and
// cancelling the earlier wait first keeps a late reply from running the handler of a step that is
// over.
template <class Reply, class OnReply>
void LoginFlow::awaitStep(OnReply onReply, ReplyOptions options) {
    stopAwaitingStep();
    awaitedAction_ = Reply::kAction;
    auto onError = options.onError ? std::move(options.onError)
                                   : std::function([this](const ErrorResponse& refusal) { onRefused(refusal); });
    // The timer is stopped before the handler runs, because a handler may start the next step,
    // whose timer has the same name and would be stopped in its place.
    options.onError = [this, onError = std::move(onError)](const ErrorResponse& refusal) {
        unschedule(kStepTimer);
        onError(refusal);
    };
    // A wait behind the busy overlay expires by itself; one without it never does, so the step keeps its own time.
    if (!options.busy) {
        // The timer counts in seconds: 30'000 milliseconds become 30.
        scheduleOnce(kStepTimer, static_cast<float>(options.timeoutMillis) / 1000, [this](float) { onStepTimedOut(); });
    }
    await<Reply>(
        [this, onReply = std::move(onReply)](const Reply& reply) mutable {
            // This has to come before onReply for the same reason: the version reply leads
            // straight into sendLoginRequest, which schedules a timer of its own.
            unschedule(kStepTimer);
            // A handler may leave out the reply, as the login's does, since its reply type changes
            // with the kind of account.
            if constexpr (std::is_invocable_v<OnReply&>) {
                onReply();
            } else {
                onReply(reply);
            }
        },
        std::move(options));
}

void LoginFlow::stopAwaitingStep() {
    unschedule(kStepTimer);
    stopAwaitingReplies();
}

void LoginFlow::onStepTimedOut() {
    spdlog::warn("No reply to the login's {} in time", awaitedAction_);
    // stopWith does not cancel the wait itself, so without this call a late reply could still
    // carry the login on behind the dialog.
    stopAwaitingStep();
    stopWith<LoginConnectFailDialog>();
}

template <class Dialog, class... Args>
void LoginFlow::stopWith(const Args&... args) {
    stopConnecting();
    // The old dialogs go before the new one opens, or it would be removed with them.
    ViewController::getInstance().removeAllDialogs();
    openDialog<Dialog>(args...);
}

void LoginFlow::stopConnecting() {
    showConnecting_(false);
    NetSocketManager::getInstance().close();
}

LoginFlow::LoginFlow(std::function<void(bool)> showConnecting) : showConnecting_(std::move(showConnecting)) {
    listenToChoices();
    listenToConnection();
}

void LoginFlow::listenToChoices() {
    // Every choice of the player turns the version check on; the NetConnected listener reads the
    // flag later. changeToServer does not touch it, so a change of server keeps the value that was
    // set before.
    listenToAll<LoginRetried, LoginAsNewAccount, LoginByEmail, LoginAsDeveloper, LoginByFacebook, LoginByGoogle,
                LoginByZKAccount>([] { accounts().setIsCheckVersion(true); });

    // A login that is set, yet has to be retried from here, has not found its server.
    listen<LoginRetried>([this] { accounts().isLoginInfoSet() ? findLastServer() : loginOldAccount(); });
    listen<LoginAsNewAccount>([this] { createNewAccount(); });
    listen<LoginByEmail>(std::bind_front(&LoginFlow::loginByEmail, this));
    listen<LoginAsDeveloper>(std::bind_front(&LoginFlow::testLogin, this));
    listen<LoginByFacebook>([this](const std::string& name, const std::string&) { loginByFacebook(name); });
    listen<LoginByGoogle>(std::bind_front(&LoginFlow::loginByGooglePlay, this));
    listen<LoginByZKAccount>(std::bind_front(&LoginFlow::loginByZK, this));
}

void LoginFlow::listenToConnection() {
    listen<NetConnecting>([this] {
        spdlog::info("Start Connect");
        ViewController::getInstance().removeAllDialogs();
        showConnecting_(true);
    });
    listen<NetConnected>([this] {
        ViewController::getInstance().removeAllDialogs();
        accounts().isCheckVersion() ? checkVersion() : sendLoginRequest();
    });
    listen<NetClosed>([this](NetCloseReason reason) {
        spdlog::info("Connect Closed");
        // A Normal close starts nothing, so only a connection that was lost leads to a server
        // check.
        if (reason != NetCloseReason::Normal) checkServer();
    });
    listen<RequestTimedOut>([this](const std::string&, const std::string& action) {
        // Time-outs of requests other than the current step's do not disturb the login.
        if (action == awaitedAction_) stopWith<LoginConnectFailDialog>();
    });
    // Starts over, which asks for the default server again unless a last server is known by now.
    listen<DefaultServerTimedOut>([this] { createNewAccount(); });
}

// Needs both a last server and a passport on the device. Without the server a new account is made;
// with the server but no passport the ZK account is logged out and no connection is started.
void LoginFlow::loginOldAccount() {
    if (!accounts().isLastServerLogined()) return createNewAccount();
    if (!accounts().isPassportExists()) return logOutForLackOfPassport("try to login old account, but no passport");
    accounts().setPassportLoginInfo(accounts().getLastServerLogined(), accounts().getPassportFromFile());
    startNetworkConnect();
}

void LoginFlow::createNewAccount() {
    // Held by value in the reply handler below, which runs after this method has returned. Each
    // call creates a new passport, for the last server or for the default one.
    const auto startOn = [this](const ServerAddress& server) {
        accounts().setPassportLoginInfo(server, AccountManager::createPassport());
        startNetworkConnect();
    };
    if (accounts().isLastServerLogined()) return startOn(accounts().getLastServerLogined());

    NetHttpManager::getInstance().getDefaultServer(LocalizationManager::getInstance().getCurrentLocaleString());
    awaitStep<Http::GetDefaultServerResponse>(
        [startOn](const Http::GetDefaultServerResponse& reply) { startOn(addressOf(reply.server)); });
}

// The last server is only a first guess, which the answer to findLastServer replaces. If that
// request is refused, the guess is used, and if its host is empty, startNetworkConnect ends in the
// connect failure dialog. The Facebook and Google logins work the same way.
void LoginFlow::loginByEmail(const std::string& email, const std::string& password) {
    accounts().setEmailLoginInfo(accounts().getLastServerLogined(), {}, email, password);
    findLastServer();
}

void LoginFlow::loginByFacebook(const std::string& name) {
    accounts().setFacebookLoginInfo(accounts().getLastServerLogined(), {}, name);
    findLastServer();
}

void LoginFlow::loginByGooglePlay(const std::string& name) {
    accounts().setGooglePlayLoginInfo(accounts().getLastServerLogined(), {}, name);
    findLastServer();
}

void LoginFlow::loginByZK(const std::string& account) {
    // The passport on the device is used only if the account is the one remembered in the
    // settings. For another account it is left out, and the server is looked up by name.
    const bool known = accounts().isPassportExists() && !account.empty() && account == Settings::kZKAccount.get();
    spdlog::debug(known ? "xxxpppxxx loginCPP old" : "xxxpppxxx loginCPP new");
    accounts().setZKLoginInfo(accounts().getLastServerLogined(), known ? accounts().getPassportFromFile() : "",
                              account);
    // A last server that cannot be read from the device (a setting lost, or of another type) is asked for instead.
    known&& accounts().isLastServerLogined() ? startNetworkConnect() : findLastServer();
}

// Connects straight to the given host, without a lookup; the login info gets no serverId.
void LoginFlow::testLogin(const std::string& host, int port, const std::string& passport) {
    accounts().setTestLoginInfo({.host = host, .port = port}, passport);
    startNetworkConnect();
}

void LoginFlow::changeToServer(const ServerAddress& server) {
    const std::string passport = accounts().getPassportFromFile();
    const MemAccountBinding& binding = playerStore().accountBinding;
    // With several bindings the first match wins: email, then Google, then Facebook. Only an
    // account with no binding is turned away for an empty passport.
    if (binding.emailBound) {
        accounts().setZKLoginInfo(server, passport, binding.email);
    } else if (binding.googleBound) {
        accounts().setGooglePlayLoginInfo(server, passport, binding.google);
    } else if (binding.facebookBound) {
        accounts().setFacebookLoginInfo(server, passport, binding.facebook);
    } else if (!passport.empty()) {
        accounts().setPassportLoginInfo(server, passport);
    } else {
        return logOutForLackOfPassport("try to change server, but no passport");
    }
    startNetworkConnect();
}

/// Asks where the account last played. Without an answer, the device's last server has to do.
void LoginFlow::findLastServer() {
    const Binding binding = bindingOf(loginInfo());
    NetHttpManager::getInstance().getLastLoginServer(binding.name, binding.passType);
    awaitStep<Http::GetServerLastLoginResponse>(
        [this](const Http::GetServerLastLoginResponse& reply) {
            accounts().changeLoginInfoServer(addressOf(reply.server));
            startNetworkConnect();
        },
        {.onError = [this](const ErrorResponse&) { startNetworkConnect(); }});
}

/// After a lost connection, asks whether the server has moved or is in maintenance.
void LoginFlow::checkServer() {
    accounts().setIsCheckVersion(true);
    // The socket is closed and the connecting display hidden before asking; the question itself
    // goes over HTTP and needs no socket.
    stopConnecting();
    NetHttpManager::getInstance().getServerByIdOld(StringUtil::toInt(loginInfo().serverId));
    awaitStep<Http::GetServerByIdResponse>([this](const Http::GetServerByIdResponse& reply) {
        // A changed address is checked before the status, so a server that has moved is tried at
        // its new address even if it is reported in maintenance.
        if (reply.server.ip != loginInfo().host || reply.server.port != loginInfo().port) {
            accounts().changeLoginInfoServer(addressOf(reply.server));
            startNetworkConnect();
        } else if (reply.server.status == kServerInMaintenance) {
            stopWith<ServerInMaintenanceDialog>(loginInfo().serverId);
        } else if (!ViewController::getInstance().getDialog<LoginPasswordInvalidDialog>()) {
            // With the password dialog already open nothing happens, since stopWith would replace
            // it and its more exact reason.
            stopWith<CommonLoginFailDialog>();
        }
    });
}

// The way to the socket for all logins here. An empty host or a missing network is caught before
// connecting; after that, the result arrives through the connection listeners and not as a return
// value.
void LoginFlow::startNetworkConnect() {
    if (loginInfo().host.empty() || !SupportPlatform::isNetworkAvailable()) return stopWith<LoginConnectFailDialog>();
    connectToLoginServer();
}

void LoginFlow::checkVersion() {
    sendRequest(User::GetCnServerVersionRequest{
        .phoneOs = getDeviceOsName(), .packageChannel = SupportPlatform::getPackageChannel(), .marketId = kMarketId});
    awaitStep<User::GetCnServerVersionResponse>(
        [this](const User::GetCnServerVersionResponse& reply) { checkUpdate(reply.version, reply.marketApkUrl); },
        {.busy = false});
}

void LoginFlow::checkUpdate(int serverVersion, const std::string& url) {
    // With a client at version 1000, a server version up to 1000 goes on to the login, 1001 to
    // 1099 offers the upgrade, and 1100 or more forces it. Both kinds of upgrade end the attempt
    // and close the connection.
    if (serverVersion <= GameController::kGameVersion) return sendLoginRequest();
    const bool forced = serverVersion - GameController::kGameVersion >= kVersionsBehindToForceUpgrade;
    stopWith<RequireUpgradeDialog>(forced ? UpgradeKind::Forced : UpgradeKind::Optional, url);
}

void LoginFlow::sendLoginRequest() {
    // makeLoginRequest returns a variant, and the visitor picks the reply type that belongs to the
    // request it holds. Only a Test login waits behind the busy overlay; the others rely on the
    // step timer of 30 seconds.
    std::visit(
        [this]<class Request>(const Request& login) {
            sendRequest(login);
            awaitStep<ReplyOf<Request>>([this] { onLoggedIn(); }, {.busy = loginInfo().kind == LoginKind::Test,
                                                                   .timeoutMillis = kLoginTimeoutMillis});
        },
        makeLoginRequest());
}

void LoginFlow::onLoggedIn() {
    rememberZKAccount();
    sendDeviceInfo();
    // An account without a role leaves here, before the syncing of resource growth is turned on.
    if (playerStore().user.state == UserState::WithoutRole) {
        return ViewController::getInstance().gotoScene(SubSceneType::CreateRole);
    }
    GameController::getInstance().resourceGrowth().toggleNetSync(true);
    ViewController::getInstance().gotoCurrentCityScene();
}

void LoginFlow::onRefused(const ErrorResponse& refusal) {
    // Checked first because both other branches use stopWith, which would close the connection.
    if (const auto vacation = vacationBundle(refusal)) {
        // The connection stays, for the request that ends the vacation.
        rememberVacationer(refusal);
        ViewController::getInstance().gotoScene(SubSceneType::Logon, *vacation);
    } else if (isWrongPassword(refusal)) {
        stopWith<LoginPasswordInvalidDialog>();
    } else {
        stopWith<CommonLoginFailDialog>();
    }
}
