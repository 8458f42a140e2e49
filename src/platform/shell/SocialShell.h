#pragma once

#include <string>

enum class FacebookConnectKind;

struct FacebookPost {
    std::string title;
    std::string name;
    std::string description;
    std::string link;
    std::string picture;
};

/// Facebook, and Google Play's sign-in and quests.
class SocialShell {
public:
    virtual ~SocialShell() = default;

    /// Answered, with the same kind, by `shellCallbacks::onFacebookConnected` or `onFacebookConnectFailed`.
    virtual void connectFacebook(FacebookConnectKind) {}
    virtual void shareOnFacebook(const FacebookPost&) {}
    virtual void inviteByFacebook(const std::string& /*title*/, const std::string& /*message*/) {}

    /// A shell that offers the sign-in answers with `shellCallbacks::onGoogleConnected` or `onGoogleConnectFailed`.
    /// `automatic` is set when the player has not asked for it.
    virtual void connectGoogle(bool /*automatic*/) {}
    /// Answered by `shellCallbacks::onQuestsLoaded`.
    virtual void loadQuest() {}
    virtual void showQuests() {}
    virtual void acceptQuest(const std::string& /*questId*/) {}
    virtual void submitEvent(const std::string& /*eventId*/, int /*increment*/) {}
};
