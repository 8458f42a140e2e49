#pragma once

#include <string>
#include <string_view>

/// What the device and the package can tell, and the ways out to the store, the forum and the browser.
class SupportPlatform {
public:
    static void openMarketLink();
    static void openForum();
    /// Links come from the server and from other players, so only one that `isWebLink` is opened.
    static void openLinkInBrowser(const std::string& link);
    /// Whether it is an http or https address without spaces or control characters.
    static bool isWebLink(std::string_view link);
    /// Tells the player how to reach the publisher.
    static void sendReportEMail() { sendReportEMailAbout({}); }
    /// The same, with the subject that the player chose as its title.
    static void sendReportEMailAbout(std::string_view subject);

    static std::string getPackageName();
    static std::string getPackageChannel();
    /// As players see it: "v1.2.3".
    static std::string getVersionName();
    static bool isApplicationInstalled(const std::string& packageName);

    static int getDpi();
    static bool isNetworkAvailable();
    static std::string getModel();
    static std::string getOS();
    static std::string getCountry();
    static std::string getLanguage();
};

/// The kind of client that the servers take this one for.
inline std::string getDeviceOsName() {
    return "android";
}
