#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/AccountManager.h"
#include "app/GameNode.h"
#include "engine/scene/Node.h"

/// Turns the player's choice of an account into a session: finds the server, connects, checks the client's version,
/// logs in, and leaves for the city or for role creation. The choices reach it as events, and a step that fails ends
/// in a dialog. It draws nothing, and works while the logon scene has it on stage.
class LoginFlow : public GameNode<engine::Node> {
public:
    /// `showConnecting` is told when a connection starts, and when the attempt is given up.
    explicit LoginFlow(std::function<void(bool)> showConnecting);

    /// Takes the account that is being played to another server.
    void changeToServer(const ServerAddress& server);

private:
    void listenToChoices();
    void listenToConnection();

    // Choosing the account
    void loginOldAccount();
    void createNewAccount();
    void loginByEmail(const std::string& email, const std::string& password);
    void loginByFacebook(const std::string& name);
    void loginByGooglePlay(const std::string& name);
    void loginByZK(const std::string& account);
    void testLogin(const std::string& host, int port, const std::string& passport);

    // Finding its server
    void findLastServer();
    void checkServer();
    void startNetworkConnect();

    // The session
    void checkVersion();
    void checkUpdate(int serverVersion, const std::string& url);
    void sendLoginRequest();
    void onLoggedIn();
    void onRefused(const VTProtocol::ErrorResponse& refusal);

    /// `await`, for the one step that is under way. Without an `onError`, a refusal goes to `onRefused`.
    template <class Reply, class OnReply>
    void awaitStep(OnReply onReply, ReplyOptions options = {});
    void stopAwaitingStep();
    void onStepTimedOut();
    void stopConnecting();
    /// Gives the attempt up, and leaves the player with this dialog alone.
    template <class Dialog, class... Args>
    void stopWith(const Args&... args);

    std::function<void(bool)> showConnecting_;
    std::string_view awaitedAction_;
};
