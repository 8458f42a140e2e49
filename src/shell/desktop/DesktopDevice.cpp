/*
 * Answers the game's questions about its device from SDL and the C library, and passes its
 * requests on to the desktop's views, the director or the log.
 */
#include "shell/desktop/DesktopDevice.h"

#include <ctime>
#include <memory>

#include <SDL_locale.h>
#include <SDL_platform.h>
#include <spdlog/spdlog.h>

#include "engine/scene/Director.h"
#include "shell/desktop/views/ShellViews.h"

namespace {

std::string localePart(const char* SDL_Locale::*part, const char* fallback) {
    // SDL gives the list in order of preference, or null. The chosen part is copied into the
    // result before the list is freed.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // A locale may name a language without a country, so the part itself can be null too.
    return locales && (*locales).*part ? (*locales).*part : fallback;
}

}  // namespace

std::string DesktopDevice::getOS() {
    return SDL_GetPlatform();
}

std::string DesktopDevice::getCurrentLanguage() {
    return localePart(&SDL_Locale::language, "en");
}

std::string DesktopDevice::getCurrentCountry() {
    return localePart(&SDL_Locale::country, "US");
}

std::int64_t DesktopDevice::getTimeZoneRawOffset() {
    tzset();
    // `timezone` counts seconds west of UTC, hence the minus, and leaves out summer time. One hour
    // east gives -3600, so the result is 3600000 milliseconds.
    return std::int64_t{-timezone} * 1000;
}

void DesktopDevice::showQuitConfirmDialog() {
    ShellViews::get().askWhetherToQuit();
}

void DesktopDevice::setLandscape(bool landscape) {
    engine::Director::get().setTurned(landscape);
}

void DesktopSupport::openMarketLink() {
    spdlog::info("The game's store page would open now");
}

void DesktopSupport::openForum() {
    spdlog::info("The forum would open now");
}

void DesktopSupport::showConversation(const std::string& topic) {
    spdlog::info("A talk with the support staff would open now, about \"{}\"", topic);
}
