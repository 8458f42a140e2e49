/*
 * Takes in the player's whole state at a login, a role creation, a city reload or a catch-up, and
 * keeps parts of it current in between. The logins share onLogin, which sets the clocks, reads the
 * state and only then marks the game as logged in. State that cannot be read throws, so the steps
 * after it do not run. Smaller replies write their values to the stores before triggering an event
 * about them. Purchases are confirmed locally and then passed to the platform classes.
 */
#include <utility>

#include <spdlog/spdlog.h>

#include "app/AccountManager.h"
#include "app/ChatUtil.h"
#include "app/CountryUtil.h"
#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "app/StateRefresh.h"
#include "app/events/Login.h"
#include "app/events/Player.h"
#include "app/events/Troops.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/ScrollNewsManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "platform/GCMManager.h"
#include "platform/PurchasePlatform.h"
#include "platform/ZKSDKManager.h"
#include "protocol/User.h"
#include "routes/Screen.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::User;

namespace {

constexpr int kCentsPerMidasCoin = 10;
constexpr int kMidasPaid = 0;
constexpr int kMidasBalanceTooLow = 1004;

GameController& game() {
    return GameController::getInstance();
}

// ---- The whole state

/// The dispatcher catches this and tells the waiting scene of a failure, so that it does not go on with a stale state.
void requireRead(bool wasRead) {
    // The refresh functions report failure only by their result. Throwing here spares each caller
    // a check and stops it before it announces or uses a state that was not read.
    if (!wasRead) throw json::TypeError("the player's state is malformed");
}

// Runs before the state is read, both at a login and on catching up. If that read then fails, the
// clocks and the resource growth have already been restarted.
void restartClocks(const Json::Value& reply) {
    ServerClock::getInstance().calibrateTimeOffset(json::get<int64_t>(reply, "serverTime"),
                                                   json::get<int64_t>(reply, "gameTime"));
    game().resourceGrowth().reset();
}

// Must follow takeLoginState, since the passport is taken from the player store and has to be the
// one just received. Test logins leave the saved server and passport untouched, and an empty
// passport does not replace a stored one.
void rememberLogin() {
    AccountManager& account = AccountManager::getInstance();
    if (account.getLoginInfo().kind == LoginKind::Test) return;
    account.saveSuccessLoginServer(account.getLoginInfo());
    // The stored passport may be the only way back into the account.
    if (!playerStore().user.passport.empty()) account.savePassportToFile(playerStore().user.passport);
}

/// The refreshes of the whole state set counters back without a word; screens open across one read them again.
void takeLoginState(const Json::Value& data) {
    requireRead(refreshLoginState(data));
    announceRefreshedState();
}

void takeCityState(const Json::Value& data) {
    requireRead(refreshCityState(data));
    announceRefreshedState();
}

template <class Reply>
void onLogin(const Reply& reply) {
    // The push values are taken from the reply at the start but used last: registration is checked
    // only when the login has gone through.
    const auto pushId = json::get<std::string>(reply.data, "gcmRegId");
    const auto pushPackage = json::get<std::string>(reply.data, "gcmPackageName");
    restartClocks(reply.data);
    takeLoginState(reply.data);
    // Reached only if the state could be read; a throw above leaves the login state as it was.
    game().setLoginState(LoginState::LoggedIn);
    ScrollNewsManager::getInstance().clear();
    rememberLogin();
    GCMManager::getInstance().checkRegisterGCM(pushId, pushPackage);
}

void onPassportLogin(const DoLoginResponse& reply) {
    onLogin(reply);
    // These steps belong to the passport login alone; the publisher's login shares only the
    // report. If onLogin throws, the network dialog is not hidden here.
    ViewController::getInstance().hideNetworkDialog();
    game().loginGPServiceNextFrame();
    ZKSDKManager::getInstance().summitUserData(PlayerReportKind::LoggedIn);
}

void onPublisherLogin(const LoginByZKAccountResponse& reply) {
    onLogin(reply);
    ZKSDKManager::getInstance().summitUserData(PlayerReportKind::LoggedIn);
}

void onRoleCreated(const CreateRoleResponse& reply) {
    // Unlike a login, this sets neither the clocks nor the login state. The state is read before
    // the scene changes, so that the city opens with the new role's data.
    takeLoginState(reply.data);
    ViewController::getInstance().gotoCityScene(CitySceneType::InCity);
}

void onCityInfo(const GetCityInfoResponse& reply) {
    // The queues are cleared only after a successful read, so a malformed reply leaves them in
    // place. Afterwards they are empty until other replies, such as the one for all queues, fill
    // them again.
    takeCityState(reply.data);
    writableQueues().clearQueues();
    game().resourceGrowth().reset();
}

void onCaughtUp(const SyncGame2LongWaitResponse& reply) {
    restartClocks(reply.data);
    // As at a login, the tables come only with a state that could be read.
    takeCityState(reply.data);
    ConfigManager::getInstance().refresh(reply.data);
}

template <class Reply>
void onServerVersion(const Reply& reply) {
    game().setRemoteVersion(reply.version);
}

void onVacationStarted(const StartVacationRespons&) {
    routes::logOnAgain();
}

// ---- Queues

void onAllQueues(const GetAllQueueResponse& reply) {
    queues().refreshAllQueues(reply.data);
    // Buildings at work are added from the city store and not from this reply, so the city state
    // has to be loaded first. The order matters as well: the reply's queues are refreshed before
    // the buildings are put in.
    for (const MemBuilding& building : cityStore().buildings) {
        if (building.state != BuildingState::Idle) writableQueues().refreshBuildingQueue(building, true);
    }
}

void onAllTroopQueues(const GetAllTroopQueueResponse& reply) {
    queues().refreshAllTroopQueues(reply.troopQueue);
}

void onQueueChecked(const CompleteQueueResponse& reply) {
    // Troop queue and building are optional in the reply, and a null pointer stands for an absent
    // one. The pointers lead into the reply and must not be kept beyond its life.
    queues().handleCompleteQueue(static_cast<QueueKind>(reply.queueType), reply.queueId, reply.needTry,
                                 reply.troopQueue ? &*reply.troopQueue : nullptr,
                                 reply.building ? &*reply.building : nullptr);
}

// ---- The player

void onNameChanged(const ChangeUserNameResponse& reply) {
    // The name is in the store before the event. The event carries the former value of
    // userRenamed, as std::exchange returns what it replaces: false at the first renaming, true at
    // later ones.
    writablePlayer().user.name = reply.newName;
    // Only a renaming after the first spends a good.
    trigger<UserRenamed>(std::exchange(writablePlayer().userRenamed, true));
    toastSuccess("toast_message_user_change_name_success");
    ChatUtil::onChangeUserName(reply.newName);
}

void onFaceChanged(const ChangeUserFaceResponse& reply) {
    setMoney(reply.money);
    writablePlayer().user.face = reply.face;
    trigger<UserFaceChanged>(reply.face);
    toastSuccess("toast_message_user_change_face_success");
}

/// True when that changed the rank.
bool storeNobility(std::optional<MemNobilityInfo>& stored, const MemNobilityInfo& nobility) {
    // The new record is stored in any case, and the old one is kept only for the comparison. With
    // nothing stored before, the rank counts as changed; with id 3 before and after it does not,
    // even if other fields differ.
    const auto before = std::exchange(stored, nobility);
    return !before || before->id != nobility.id;
}

template <class Reply>
void onNobility(const Reply& reply) {
    // Both records are stored before either event is triggered, so a listener to one finds the
    // other up to date too. The events are separate: nobilityInfo leads to NobilityInfoChanged,
    // realNobilityInfo to NobilityChanged.
    const bool changed = storeNobility(writablePlayer().nobilityInfo, reply.nobilityInfo);
    const bool realChanged = storeNobility(writablePlayer().realNobilityInfo, reply.realNobilityInfo);
    if (changed) trigger<NobilityInfoChanged>();
    if (realChanged) trigger<NobilityChanged>();
}

void onNobilityRaised(const LevelUpNobilityRespons& reply) {
    // Stores and announces the ranks just as a plain nobility reply does. The report after it is
    // sent whether or not a rank id differed.
    onNobility(reply);
    ZKSDKManager::getInstance().summitUserData(PlayerReportKind::NobilityRaised);
}

void onNobilityReward(const GetNobilityRewardRespons&) {
    // Lowered before the event, so that listeners no longer find a reward to collect.
    writablePlayer().couldGetNobilityReward = false;
    trigger<NobilityRewardCollected>();
    syncResource();
}

void onStamina(const getUserPhRespons& reply) {
    writablePlayer().userPh = reply.userPh;
    writablePlayer().maxUserPh = reply.maxUserPh;
    writablePlayer().userPhRecoverTime = reply.recoverTime;
}

void onStaminaRefilled(const recoverUserPhFullRespons& reply) {
    writablePlayer().userPh = reply.userPh;
    // After a full refill there is nothing to wait for, so the recovery time is cleared. The
    // maximum stays as onStamina last stored it.
    writablePlayer().userPhRecoverTime = 0;
    setMoney(reply.money);
}

void onUnionTroopCount(const GetUnionTroopCountWithMeResponse& reply) {
    writableAlliance().totalUnionTroopCount = reply.totalUnionTroopCount;
    trigger<UnionTroopCountChanged>();
}

// ---- Bindings

void onEmailBound(const BindEmailResponse& reply) {
    // This reply brings the whole binding record and replaces the stored one. The Facebook and
    // Google replies bring a user name, so those handlers change the stored record in place and
    // keep its other bindings.
    writablePlayer().accountBinding = reply.mailBinding;
    trigger<EmailBound>(reply.mailBinding);
}

void onFacebookBound(const BindFacebookResponse& reply) {
    MemAccountBinding& binding = writablePlayer().accountBinding;
    binding.facebookBound = true;
    binding.facebook = reply.username;
    trigger<FacebookBound>(binding);
}

void onGoogleBound(const BindGooglePlayResponse& reply) {
    MemAccountBinding& binding = writablePlayer().accountBinding;
    binding.googleBound = true;
    binding.google = reply.username;
    // The Google binding is also written to the settings, ahead of the event, so that store and
    // settings agree when listeners run.
    Settings::kGoogleBound.set(true);
    trigger<GoogleBound>(binding);
}

// ---- Purchases

void confirmStorePurchase(const VTProtocol::PurchaseResult& result, const std::string& proof) {
    // Google and Apple purchases share this path and differ only in which field serves as proof.
    // The purchase is confirmed locally before the proof is handed to the platform.
    confirmPurchase(result.user, result.dollar);
    // The amount is in cents in spite of its name: 499 becomes 4.99. Casting before the division
    // keeps the fraction that whole numbers would lose.
    PurchasePlatform::getInstance().verifySuccess(proof, static_cast<float>(result.dollar) / kCentsPerDollar);
}

void onGooglePurchase(const UserPaymoneyVerifyByMeRespons& reply) {
    confirmStorePurchase(reply, reply.signedData);
}

void onApplePurchase(const UserPayMoneyVerifyAppleRespons& reply) {
    confirmStorePurchase(reply, reply.receipt);
}

void onPaid(const UserPayMoneyResponse& reply) {
    // This payment has no proof to hand on, so it refreshes the user and toasts without going
    // through confirmStorePurchase.
    refreshUser(reply.user);
    toastSuccess("purchase_ui_success");
}

void onPayInfo(const GetPayInfoResponse& reply) {
    CountryUtil::payssionCountry = reply.payssionCountry;
}

void onMidasBalance(const MidasBalanceRespons& reply) {
    spdlog::debug("xxxpppxxx MidasBalance222: {}", reply.balance);
    ZKSDKManager::getInstance().midasBalance = reply.balance;
}

void onMidasPay(const MidasPayRespons& reply) {
    spdlog::debug("xxxpppxxx MidasBalance: {}, ret: {}", reply.balance, reply.retCode);
    ZKSDKManager& publisher = ZKSDKManager::getInstance();
    // Only a paid result updates the balance and confirms the purchase. A balance that is too low
    // leads to a top-up for the same product, and any other code changes nothing.
    if (reply.retCode == kMidasPaid) {
        publisher.midasBalance = reply.balance;
        confirmPurchase(reply.user, reply.price);
        reportPurchase(reply.productId, reply.price);
    } else if (reply.retCode == kMidasBalanceTooLow) {
        // The price is in cents and the top-up is asked for in coins, so a price of 500 gives 50.
        // It covers the whole price, not just what the balance lacks.
        publisher.tryToBuyTopupMidasBalance(AccountManager::getInstance().getLoginInfo().serverId,
                                            reply.price / kCentsPerMidasCoin, reply.productId);
    }
}

}  // namespace

// Handlers that are templates are listed with their reply type spelled out, because the bare name
// would not say which reply they serve. A new login reply needs its own onLogin entry here.
UserHandler::UserHandler()
    : BaseNetHandler("User", {onPassportLogin,
                              onPublisherLogin,
                              onLogin<LoginByEmailResponse>,
                              onLogin<LoginByFacebookResponse>,
                              onLogin<LoginByGooglePlayResponse>,
                              onRoleCreated,
                              onCityInfo,
                              onCaughtUp,
                              onServerVersion<GetServerVersionResponse>,
                              onServerVersion<GetCnServerVersionResponse>,
                              onVacationStarted,
                              onAllQueues,
                              onAllTroopQueues,
                              onQueueChecked,
                              onNameChanged,
                              onFaceChanged,
                              onNobility<GetNobilityInfoRespons>,
                              onNobilityRaised,
                              onNobilityReward,
                              onStamina,
                              onStaminaRefilled,
                              onUnionTroopCount,
                              onEmailBound,
                              onFacebookBound,
                              onGoogleBound,
                              onGooglePurchase,
                              onApplePurchase,
                              onPaid,
                              onPayInfo,
                              onMidasBalance,
                              onMidasPay}) {}
