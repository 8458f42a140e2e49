#pragma once

#include <memory>
#include <optional>

#include "app/events/App.h"
#include "engine/scene/Scheduler.h"
#include "net/ConcurrentQueue.h"
#include "net/transport/SocketHandlers.h"
#include "util/Singleton.h"

class NetMessageController;
class ProgressQueueController;
class ResourceIncreaseController;

enum class NetState { Connecting, Connected, Closed };
enum class LoginState { LoggedIn, LoggedOut };
enum class ApplicationState { Foreground, Background };

/// Runs the game's loop: advances the `ServerClock`, turns the socket thread's reports into connection and login
/// state, and drives the dispatcher, the queue timers and the growth of resources.
class GameController : public Singleton<GameController> {
public:
    static constexpr int kGameVersion = 5661;

    GameController();
    ~GameController();

    /// Starts the loop.
    void start();
    bool isInitComplete() const { return initComplete_; }
    void exitGame();

    NetMessageController& messages() { return *messages_; }
    ProgressQueueController& queues() { return *queues_; }
    ResourceIncreaseController& resourceGrowth() { return *resourceGrowth_; }

    NetState getNetState() const { return netState_; }
    LoginState getLoginState() const { return loginState_; }
    void setLoginState(LoginState state) { loginState_ = state; }
    void loginGPServiceNextFrame();
    bool isOnline() const { return netState_ == NetState::Connected && loginState_ == LoginState::LoggedIn; }
    int getRemoteVersion() const { return remoteVersion_; }
    void setRemoteVersion(int version) { remoteVersion_ = version; }

    /// Usable from any thread.
    void pushNetControlEvent(NetControlEvent event) { netEvents_.put(event); }
    /// Handles the oldest report and drops the repeats right behind it. A close comes after the messages that the
    /// connection delivered before it.
    void handleNetControlEvent();

    ApplicationState getApplicationState() const { return applicationState_; }
    void onEnterBackground();
    void onEnterForeground();
    /// In milliseconds of the server's clock.
    double getLastEnterBackgroundTimestamp() const { return backgroundMillis_; }
    double getLastEnterForegroundTimestamp() const { return foregroundMillis_; }

    /// Cleared before the game hands over to a screen of the platform, from which a return is no reason to reload.
    void setReleadWhenResumeNextTime(bool reload) { reloadOnResume_ = reload; }
    bool getAndSetReleadWhenResumeNextTimeToTrue() { return std::exchange(reloadOnResume_, true); }

private:
    void updatePerFrame(float dt);
    void updatePerSecond();
    std::optional<NetControlEvent> takeNetControlEvent();
    void onNetStartConnect();
    void onNetConncted();
    void onNetClosed();

    std::unique_ptr<NetMessageController> messages_;
    std::unique_ptr<ProgressQueueController> queues_;
    std::unique_ptr<ResourceIncreaseController> resourceGrowth_;
    engine::Timers timers_;

    ConcurrentQueue<NetControlEvent> netEvents_;
    /// Taken from the queue while looking for repeats.
    std::optional<NetControlEvent> nextNetEvent_;
    NetState netState_ = NetState::Closed;
    NetCloseReason closeReason_ = NetCloseReason::Error;
    LoginState loginState_ = LoginState::LoggedOut;
    int remoteVersion_ = 0;

    ApplicationState applicationState_ = ApplicationState::Foreground;
    double backgroundMillis_ = 0;
    double foregroundMillis_ = 0;
    bool reloadOnResume_ = true;
    bool initComplete_ = false;
};
