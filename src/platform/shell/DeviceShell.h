#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What only the device and the installed package know, and the window that the game is drawn in.
class DeviceShell {
public:
    virtual ~DeviceShell() = default;

    virtual int getDpi() { return 0; }
    virtual bool isNetworkAvailable() { return false; }
    virtual std::string getModel() { return {}; }
    virtual std::string getOS() { return {}; }
    /// Where the device is, which decides the shop's offers.
    virtual std::string getCountry() { return {}; }
    /// The two codes of the user's locale, such as "zh" and "TW".
    virtual std::string getCurrentLanguage() { return {}; }
    virtual std::string getCurrentCountry() { return {}; }
    /// Milliseconds east of UTC, without summer time.
    virtual std::int64_t getTimeZoneRawOffset() { return 0; }

    virtual std::string getPackageName() { return {}; }
    virtual std::string getPackageChannel() { return {}; }
    virtual std::optional<std::string> getVersionName() { return std::nullopt; }
    virtual bool isApplicationInstalled(const std::string& /*packageName*/) { return false; }

    /// The director is given the same interval.
    virtual void setAnimationInterval(double /*seconds*/) {}
    /// A landscape screen is up, drawn sideways on the upright screen: a phone's player turns it by hand, and a
    /// window turns itself.
    virtual void setLandscape(bool /*landscape*/) {}
    /// What follows the player's answer is up to the shell.
    virtual void showQuitConfirmDialog() {}
};
