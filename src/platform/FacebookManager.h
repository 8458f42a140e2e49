#pragma once

#include <string>

#include "platform/shell/SocialShell.h"

/// Logging in with Facebook, binding the account to it, posting and inviting. A connection ends in the event
/// `FacebookConnected` or `FacebookConnectFailed`.
class FacebookManager {
public:
    static void loginFacebook();
    static void bindFacebook();
    static void share(const FacebookPost& post);
    static void invite(const std::string& title, const std::string& message);

private:
    static void connectFacebook(FacebookConnectKind kind);
};
