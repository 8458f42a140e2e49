#pragma once

#include <string>
#include <string_view>

#include <json/json.h>

/// The parameters handed to the next scene: a few scalars by key. Reading never fails; what is missing or of another
/// type reads as zero, false or empty.
class BundleData {
public:
    void addInt(std::string_view key, int value);
    void addFloat(std::string_view key, float value);
    void addBool(std::string_view key, bool value);
    void addString(std::string_view key, const std::string& value);

    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    bool getBool(std::string_view key) const;
    std::string getString(std::string_view key) const;
    bool isMember(std::string_view key) const;

private:
    Json::Value values_;
};

/// Every key in use. Writers and readers live in different features and meet only here.
namespace BundleKey {

// For the city scene: the ground to show first.
inline constexpr std::string_view kCitySceneType = "cityscenetype";

// For the logon scene, which acts on the first of these four that is present.
inline constexpr std::string_view kRelogin = "relogin";
inline constexpr std::string_view kChangeServer = "changeserver";
inline constexpr std::string_view kMaintenance = "maintenance";
inline constexpr std::string_view kVacation = "vacation";
// With kChangeServer.
inline constexpr std::string_view kIp = "ip";
inline constexpr std::string_view kPort = "port";
inline constexpr std::string_view kServerId = "serverId";
// With kVacation.
inline constexpr std::string_view kStartTime = "starttime";
inline constexpr std::string_view kEndTime = "endtime";
inline constexpr std::string_view kServerTime = "servertime";

// For the loading and logon scenes, when the publisher has asked for another account.
inline constexpr std::string_view kZKSwitchAccount = "zkswitchaccount";

// For the city-lost scene.
inline constexpr std::string_view kLastCityLost = "last_city_lost";
inline constexpr std::string_view kCurrentCityLost = "current_city_lost";

}  // namespace BundleKey
