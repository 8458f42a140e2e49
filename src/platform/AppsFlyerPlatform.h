#pragma once

#include <string>

/// Install attribution.
class AppsFlyerPlatform {
public:
    static void sendAppsFlyerEvent(const std::string& name);
    static void saveNativeUUID(const std::string& passport);
    /// The stored passport, for the shell.
    static std::string getUUID();
};
