#pragma once

#include <string>

/// The places outside the game to which a player can be sent.
class SupportShell {
public:
    virtual ~SupportShell() = default;

    virtual void openMarketLink() {}
    virtual void openForum() {}
    /// Only ever given an http or https address.
    virtual void openLinkInBrowser(const std::string& /*link*/) {}
    /// A talk with the support staff.
    virtual void showConversation(const std::string& /*topic*/) {}
};
