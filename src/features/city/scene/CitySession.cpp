/*
 * Answers events of the connection, the login, the language and the application's state with
 * requests, dialogs or a change of scene. `init` subscribes to them; a new connection or language
 * leads to `relogin`, which logs in with the stored passport and enters the current city again, or
 * schedules a logout when there is no passport. Refused logins and resyncs go through
 * `leaveForMaintenance`, which tries `leaveForVacation` first. The session holds no state of its
 * own: it reads the net state, the login state and the passport from the singletons when it needs
 * them, so `catchUp` can make up for missed events.
 */
#include "features/city/scene/CitySession.h"

#include <spdlog/spdlog.h>

#include "app/AccountManager.h"
#include "app/GameController.h"
#include "app/Login.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/App.h"
#include "app/events/Login.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "net/NetSocketManager.h"
#include "platform/GPServiceManager.h"
#include "platform/ZKSDKManager.h"
#include "protocol/RetCode.h"
#include "protocol/User.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/json/Convert.h"

using namespace LogicTriggerEvent;
using namespace VTProtocol;

namespace {

GameController& controller() {
    return GameController::getInstance();
}

/// Stores a passport that a reply hands over, and never replaces the stored one with nothing.
void keepPassport(const ErrorResponse& refusal) {
    // A member that is not a string counts as empty, so such a reply leaves the file as it was.
    const Json::Value& passport = json::member(refusal.getData(), "passport");
    const std::string text = passport.isString() ? json::toString(passport) : std::string();
    if (!text.empty()) AccountManager::getInstance().savePassportToFile(text);
}

void enterCurrentCity() {
    ViewController::getInstance().gotoCurrentCityScene();
}

}  // namespace

bool CitySession::init() {
    if (!GameNode::init()) return false;
    // The locale is set before the texts are loaded, and both come before the login, since its
    // success enters the city again.
    listen<LanguageChosen>([this](LanguageZoneType language) {
        auto& texts = LocalizationManager::getInstance();
        Settings::kLanguage.set(LocalizationManager::getLocaleString(language));
        texts.setLocale(language);
        texts.load();
        relogin("change language, but no passport");
    });
    listen<NetConnecting>([] { ViewController::getInstance().showConnecting(); });
    listen<NetConnected>([this] {
        ViewController::getInstance().hideConnecting();
        relogin("net connected, but no passport");
    });
    listen<NetClosed>([this] { onConnectionLost(); });
    // A request that times out counts as a lost connection: the socket is closed here, then the
    // same path is taken as for NetClosed.
    listen<RequestTimedOut>([this] {
        NetSocketManager::getInstance().close();
        onConnectionLost();
    });
    listen<EnteredBackground>([] {
        if (controller().getNetState() == NetState::Connected) sendRequest(User::SetGameToBackgroundRequest{});
    });
    listen<EnteredForeground>([this] { onForeground(); });
    listen<GoogleSignedIn>([this](const std::string& accountId) { onGoogleSignedIn(accountId); });
    return true;
}

// Mirrors the listeners of `init` for the state found now. One case differs: the NetConnected
// event logs in again without asking, while here a connection that is already logged in is left
// alone.
void CitySession::catchUp() {
    // While one city scene gives way to the next, nobody hears of the connection.
    switch (controller().getNetState()) {
        case NetState::Closed: return onConnectionLost();
        case NetState::Connecting: return ViewController::getInstance().showConnecting();
        case NetState::Connected:
            ViewController::getInstance().hideConnecting();
            if (controller().getLoginState() == LoginState::LoggedOut) relogin("net connected, but no passport");
            return;
    }
}

// `withoutPassport` is only the text to log when no passport is stored; it has no influence on the
// login.
void CitySession::relogin(const char* withoutPassport) {
    const std::string passport = AccountManager::getInstance().getPassportFromFile();
    if (passport.empty()) {
        spdlog::warn(withoutPassport);
        // The delay of 0 moves the logout out of the event handler that called this and into the
        // scheduler.
        scheduleOnce("logout", 0, [](float) { ZKSDKManager::getInstance().logoutZK(); });
        return;
    }
    // Net sync of the resource growth is switched on before the city is entered. A refusal that is
    // neither vacation nor maintenance leaves the player where he is.
    request(makePassportLoginRequest(passport),
            [] {
                controller().resourceGrowth().toggleNetSync(true);
                enterCurrentCity();
            },
            {.onError = [this](const ErrorResponse& refusal) { leaveForMaintenance(refusal); }});
}

void CitySession::onConnectionLost() {
    // In the background no dialog is shown; `onForeground` finds the closed state on the return
    // and shows it then.
    if (controller().getApplicationState() != ApplicationState::Foreground) return;
    auto& view = ViewController::getInstance();
    view.hideConnecting();
    view.showNetworkDialog();
}

void CitySession::onForeground() {
    const NetState state = controller().getNetState();
    if (state == NetState::Connected) sendRequest(User::SetGameToForegroundRequest{});
    // The flag is read before the branches, so this return uses it up even when the connection
    // turns out to be closed.
    const bool resync = controller().getAndSetReleadWhenResumeNextTimeToTrue();
    spdlog::info("onEnterForeground isReloadWhenResumeNextTime:{}", resync ? "true" : "false");
    // A closed connection comes before a resync: the dialog is shown and no request is sent.
    if (state == NetState::Closed) {
        ViewController::getInstance().hideConnecting();
        ViewController::getInstance().showNetworkDialog();
    } else if (resync) {
        request(User::SyncGame2LongWaitRequest{}, [] { enterCurrentCity(); },
                {.onError = [this](const ErrorResponse& refusal) { leaveForMaintenance(refusal); }});
    }
}

void CitySession::onGoogleSignedIn(const std::string& accountId) {
    spdlog::info("GPServiceConnectSuccess");
    // Once the account is bound, a repeated sign-in sends nothing.
    if (playerStore().accountBinding.googleBound) return;
    const std::string serverId = AccountManager::getInstance().getLoginInfo().serverId;
    request(User::BindGooglePlayRequest{.username = accountId, .serverId = serverId},
            [] { showToast(ToastType::Success, tr("toast_message_bind_gpservice_success")); },
            {.onError = [this](const ErrorResponse& refusal) {
                // A vacation leaves the scene; any other refusal signs out of the service and in
                // again.
                if (!leaveForVacation(refusal)) GPServiceManager::getInstance().logoutAndReloginGPService();
            }});
}

// Without a vacation bundle this returns before anything is stored, so callers can go on to test
// the refusal for other causes.
bool CitySession::leaveForVacation(const ErrorResponse& refusal) {
    const auto bundle = vacationBundle(refusal);
    if (!bundle) return false;
    keepPassport(refusal);
    AccountManager& accounts = AccountManager::getInstance();
    // A test login is not recorded as a successful login server.
    if (accounts.getLoginInfo().kind != LoginKind::Test) {
        accounts.saveSuccessLoginServer(accounts.getLoginInfo());
        keepPassport(refusal);
    }
    ViewController::getInstance().gotoScene(SubSceneType::Logon, *bundle);
    return true;
}

void CitySession::leaveForMaintenance(const ErrorResponse& refusal) {
    // When the first test is true the scene change has already been asked for, so the return also
    // prevents a second one.
    if (leaveForVacation(refusal) || refusal.getRetCode() != RetCode::kServerInMaintenance) return;
    BundleData bundle;
    bundle.addBool(BundleKey::kMaintenance, true);
    ViewController::getInstance().gotoScene(SubSceneType::Logon, bundle);
}
