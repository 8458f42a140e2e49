#pragma once

#include <functional>
#include <string>

#include "platform/shell/DeviceShell.h"
#include "platform/shell/SupportShell.h"

/// The computer, described as the phone that the game expects.
class DesktopDevice : public DeviceShell {
public:
    /// Tests turn it off.
    bool networkAvailable = true;

    /// The design size on a screen of about five inches.
    int getDpi() override { return 320; }
    bool isNetworkAvailable() override { return networkAvailable; }
    std::string getModel() override { return "Desktop"; }
    std::string getOS() override;
    std::string getCountry() override { return getCurrentCountry(); }
    std::string getCurrentLanguage() override;
    std::string getCurrentCountry() override;
    std::int64_t getTimeZoneRawOffset() override;
    std::string getPackageName() override { return "com.quorvelin.valtorre"; }
    std::optional<std::string> getVersionName() override { return "1.0.0"; }
    void showQuitConfirmDialog() override;
    /// The frame turns, and the window follows it.
    void setLandscape(bool landscape) override;
};

/// Opens a web link outside the game.
using Browser = std::function<void(const std::string& link)>;

/// Links go to the browser. There is no store page, forum or help desk, so those only log.
class DesktopSupport : public SupportShell {
public:
    explicit DesktopSupport(Browser browser) : browser_(std::move(browser)) {}

    void openMarketLink() override;
    void openForum() override;
    void openLinkInBrowser(const std::string& link) override { browser_(link); }
    void showConversation(const std::string& topic) override;

private:
    Browser browser_;
};
