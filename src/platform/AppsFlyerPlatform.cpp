/*
 * Hands events and the passport on to the shell's analytics without writing any setting, while
 * getUUID reads the passport from the settings.
 */
#include "platform/AppsFlyerPlatform.h"

#include "app/settings/Settings.h"
#include "platform/Shell.h"

void AppsFlyerPlatform::sendAppsFlyerEvent(const std::string& name) {
    currentShell().analytics().sendAppFlyerEvent(name);
}

void AppsFlyerPlatform::saveNativeUUID(const std::string& passport) {
    currentShell().analytics().onSaveNativeUUID(passport);
}

std::string AppsFlyerPlatform::getUUID() {
    return Settings::kPassport.get();
}
