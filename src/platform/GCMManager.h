#pragma once

#include <string>

#include "util/Singleton.h"

/// Makes sure that the server knows the id under which the shell has registered this device for push messages.
class GCMManager : public Singleton<GCMManager> {
public:
    void setNeedCheckRegister(bool need) { needCheckRegister_ = need; }
    /// Sends a registration that the shell has reported. For use while logged in.
    void checkNeedRegister();
    /// Takes what a login reply says that the server holds.
    void checkRegisterGCM(const std::string& regId, const std::string& packageName);
    /// Whether the server holds this device's registration, for this player and package.
    bool isRegistered(const std::string& regId, const std::string& packageName) const;

    // The shell registers by itself and takes no notification switches, so these two have nothing to ask of it.
    void callPlatformRegisterGCM() {}
    void callPlatformSaveGcmSetting(int, int, int, int, int, int) {}

private:
    void notifyGCMRegisterInServer();

    bool needCheckRegister_ = false;
};
