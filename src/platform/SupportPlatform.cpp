/*
 * Passes questions about the device and the package to the shell, and opens its ways out of the
 * game. Most methods only forward; the others check a link, fill in a missing channel or version,
 * or choose a text. No state is kept, so each answer is asked of the shell anew.
 */
#include "platform/SupportPlatform.h"

#include <algorithm>

#include <boost/algorithm/string/predicate.hpp>
#include <spdlog/spdlog.h>

#include "platform/CountlyPlatform.h"
#include "platform/Shell.h"
#include "routes/Screen.h"
#include "util/LocalizationManager.h"

namespace {

constexpr const char* kDefaultChannel = "QV";

}  // namespace

void SupportPlatform::openMarketLink() {
    currentShell().support().openMarketLink();
}

void SupportPlatform::openForum() {
    CountlyPlatform::sendEventClickForum();
    currentShell().support().openForum();
}

void SupportPlatform::openLinkInBrowser(const std::string& link) {
    // The log line leaves the link itself out.
    if (!isWebLink(link)) return spdlog::warn("A link that is not http or https was not opened");
    currentShell().support().openLinkInBrowser(link);
}

bool SupportPlatform::isWebLink(std::string_view link) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == '\x7f'; };
    return (boost::istarts_with(link, "http://") || boost::istarts_with(link, "https://")) &&
           std::ranges::none_of(link, isBlankOrControl);
}

void SupportPlatform::sendReportEMailAbout(std::string_view subject) {
    const std::string package = getPackageName();
    // Matches anywhere in the name, so a part that only begins with "uc" counts as well.
    const bool soldByUc = boost::contains(package, ".uc") || boost::contains(package, ".wdj");
    // No mail is sent: the player gets a message box. The empty subject from `sendReportEMail`
    // takes the general title.
    routes::showMessageBox(subject.empty() ? tr("loading_ui_txt_contact_us") : std::string(subject),
                           tr(soldByUc ? "game_contact_us_for_zk_uc" : "game_contact_us_for_zk"));
}

std::string SupportPlatform::getPackageName() {
    return currentShell().device().getPackageName();
}

std::string SupportPlatform::getPackageChannel() {
    const std::string channel = currentShell().device().getPackageChannel();
    // Callers never see an empty channel.
    return channel.empty() ? kDefaultChannel : channel;
}

std::string SupportPlatform::getVersionName() {
    const auto version = currentShell().device().getVersionName();
    // A shell that has no version to give yields this fixed text instead.
    return version ? "v" + *version : "Error Get VersionName";
}

bool SupportPlatform::isApplicationInstalled(const std::string& packageName) {
    return currentShell().device().isApplicationInstalled(packageName);
}

int SupportPlatform::getDpi() {
    return currentShell().device().getDpi();
}

bool SupportPlatform::isNetworkAvailable() {
    return currentShell().device().isNetworkAvailable();
}

std::string SupportPlatform::getModel() {
    return currentShell().device().getModel();
}

std::string SupportPlatform::getOS() {
    return currentShell().device().getOS();
}

std::string SupportPlatform::getCountry() {
    return currentShell().device().getCountry();
}

std::string SupportPlatform::getLanguage() {
    return currentShell().device().getCurrentLanguage();
}
