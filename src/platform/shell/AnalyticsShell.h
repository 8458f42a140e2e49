#pragma once

#include <optional>
#include <string>

struct AnalyticsEvent {
    struct Segment {
        std::string key;
        std::string value;
    };

    std::string name;
    std::optional<Segment> segment;
    int count = 1;
    std::optional<float> sum;
};

/// Usage statistics and install attribution.
class AnalyticsShell {
public:
    virtual ~AnalyticsShell() = default;

    virtual void recordEvent(const AnalyticsEvent&) {}
    virtual void sendAppFlyerEvent(const std::string& /*name*/) {}
    /// The passport opens the player's account, so it is never logged.
    virtual void onSaveNativeUUID(const std::string& /*passport*/) {}
};
