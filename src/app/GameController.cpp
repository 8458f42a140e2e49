/*
 * Drives the running game from two timers, one for each frame and one for each second, and turns
 * reports of the socket into connection states and events. The frame timer moves the clock,
 * handles at most one kind of network report, then lets the messages and queues do their work. The
 * handlers set their state before they trigger an event, so that listeners see the new one. The
 * close reason is gathered from earlier reports and handed out with the close.
 */
#include "app/GameController.h"

#include "app/ProgressQueueController.h"
#include "app/ResourceIncreaseController.h"
#include "app/audio/AudioManager.h"
#include "app/events/App.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/scene/Director.h"
#include "net/NetMessageController.h"
#include "platform/GCMManager.h"
#include "platform/GPServiceManager.h"
#include "platform/PurchasePlatform.h"
#include "platform/ZKSDKManager.h"
#include "routes/Screen.h"
#include "util/ServerClock.h"

namespace {

/// A delay of no time runs on every frame, or once on the next.
constexpr float kEveryFrame = 0;
constexpr float kNextFrame = 0;
constexpr float kEverySecond = 1;
constexpr double kMillisPerSecond = 1000;

}  // namespace

GameController::GameController()
    : messages_(std::make_unique<NetMessageController>()),
      queues_(std::make_unique<ProgressQueueController>()),
      resourceGrowth_(std::make_unique<ResourceIncreaseController>()) {}

// Defined here, where the three classes are included in full, since destroying a unique_ptr needs
// the complete type.
GameController::~GameController() = default;

void GameController::start() {
    resourceGrowth_->reset();
    timers_.schedule("frame", kEveryFrame, [this](float dt) { updatePerFrame(dt); });
    timers_.schedule("second", kEverySecond, [this] { updatePerSecond(); });
    // Until this is set, the switches between background and foreground are recorded without
    // triggering events.
    initComplete_ = true;
}

void GameController::exitGame() {
    engine::Director::get().end();
}

void GameController::updatePerFrame(float dt) {
    const double millis = dt * kMillisPerSecond;
    // The clock moves first, so that the queue check at the end of the frame compares with the
    // current time.
    ServerClock::getInstance().advance(millis);
    AudioManager::getInstance().update(dt);
    // Before the messages, so that a new connection has cleared its listeners and queues when this
    // frame's messages are handled.
    handleNetControlEvent();
    messages_->checkPerFrame();
    queues_->checkPerFrame(serverSeconds(), millis);
}

void GameController::updatePerSecond() {
    // Runs offline too, so that requests can time out after the connection is gone.
    messages_->checkForTimeoutResponseCallback();
    if (isOnline()) {
        resourceGrowth_->grow();
        GCMManager::getInstance().checkNeedRegister();
        PurchasePlatform::getInstance().checkWaitedVerify();
    }
    if (ZKSDKManager::getInstance().isNeedLogout()) routes::logOnWithOtherAccount();
}

void GameController::loginGPServiceNextFrame() {
    timers_.scheduleOnce("google", kNextFrame, [] { GPServiceManager::getInstance().loginGPService(true); });
}

std::optional<NetControlEvent> GameController::takeNetControlEvent() {
    // The report held back by handleNetControlEvent is older than those in the queue and has to
    // come first. The exchange empties the slot.
    if (nextNetEvent_) return std::exchange(nextNetEvent_, std::nullopt);
    NetControlEvent event{};
    return netEvents_.poll(event) ? std::optional(event) : std::nullopt;
}

void GameController::handleNetControlEvent() {
    const auto event = takeNetControlEvent();
    if (!event) return;
    auto next = takeNetControlEvent();
    while (next == event) next = takeNetControlEvent();
    nextNetEvent_ = next;

    switch (*event) {
        case NetControlEvent::Connecting: return onNetStartConnect();
        case NetControlEvent::Connected: return onNetConncted();
        case NetControlEvent::Closed:
            // The socket thread queues every message of a connection before it reports the close, and they belong
            // before it: a login reply handled after the close would mark the dead connection as logged in.
            messages_->checkPerFrame();
            return onNetClosed();
        case NetControlEvent::DuplicateLogin: closeReason_ = NetCloseReason::DuplicateLogin; return;
        // The socket reports no normal close after a duplicate login on the same connection, so that one stays the
        // reason of its close.
        case NetControlEvent::ClosedNormally: closeReason_ = NetCloseReason::Normal; return;
    }
}

void GameController::onNetStartConnect() {
    // The reason that holds unless a later report names another, so a connection that breaks
    // without one is closed as an error.
    closeReason_ = NetCloseReason::Error;
    netState_ = NetState::Connecting;
    trigger<LogicTriggerEvent::NetConnecting>();
}

void GameController::onNetConncted() {
    netState_ = NetState::Connected;
    messages_->clearResponseEventListener();
    queues_->reset();
    // Emptied before the trigger, so that listeners do not find queues of the previous connection.
    writableQueues().clearQueues();
    trigger<LogicTriggerEvent::NetConnected>();
}

void GameController::onNetClosed() {
    netState_ = NetState::Closed;
    loginState_ = LoginState::LoggedOut;
    resourceGrowth_->toggleNetSync(false);
    trigger<LogicTriggerEvent::NetClosed>(closeReason_);
}

void GameController::onEnterBackground() {
    applicationState_ = ApplicationState::Background;
    backgroundMillis_ = ServerClock::getInstance().getCurrentTimeMillis();
    if (initComplete_) trigger<LogicTriggerEvent::EnteredBackground>();
}

void GameController::onEnterForeground() {
    applicationState_ = ApplicationState::Foreground;
    // Resumed before the time is read, so that foregroundMillis_ comes from the running clock.
    ServerClock::getInstance().resume();
    foregroundMillis_ = ServerClock::getInstance().getCurrentTimeMillis();
    if (initComplete_) trigger<LogicTriggerEvent::EnteredForeground>();
}
