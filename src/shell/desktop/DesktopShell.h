#pragma once

#include <filesystem>

#include "platform/Shell.h"
#include "shell/desktop/DesktopDevice.h"
#include "shell/desktop/FilePreferences.h"
#include "shell/desktop/PretendServices.h"
#include "shell/desktop/views/ViewShells.h"

/// The shell of the program that people run on a computer.
class DesktopShell : public Shell {
public:
    DesktopShell(const std::filesystem::path& dataDir, Browser browser)
        : preferences_(dataDir), support_(std::move(browser)) {}

    FilePreferences& preferences() override { return preferences_; }
    // Returning the desktop's own type lets a holder of a `DesktopShell` set `networkAvailable`
    // without a cast.
    DesktopDevice& device() override { return device_; }
    DesktopSupport& support() override { return support_; }
    PretendStore& store() override { return store_; }
    PretendPublisher& publisher() override { return publisher_; }
    PretendSocial& social() override { return social_; }
    LoggedAnalytics& analytics() override { return analytics_; }
    DrawnEditBoxShell& editBox() override { return editBox_; }
    DrawnWebViewShell& webView() override { return webView_; }

private:
    FilePreferences preferences_;
    DesktopDevice device_;
    DesktopSupport support_;
    PretendStore store_;
    // Members are built in the order they are declared, so `preferences_` and `store_` must stay
    // above the members that are built from them.
    PretendPublisher publisher_{preferences_, store_};
    PretendSocial social_{preferences_};
    LoggedAnalytics analytics_;
    DrawnEditBoxShell editBox_;
    DrawnWebViewShell webView_;
};
