#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class TextNode;
}

/// The capital city's picture while the national war is open, with the state of the war and the time until it turns.
class RomaMarker : public engine::Sprite {
public:
    struct State {
        std::string textKey;
        std::int64_t remaining = 0;
        engine::Color3 colour;
    };
    /// By the server's time and the war's three times, in seconds.
    static State stateAt(std::int64_t now, std::int64_t start, std::int64_t end, std::int64_t nextStart);
    /// Long waits as a duration, short ones as a clock, the last second as "coming soon".
    static std::string countdownText(std::int64_t remaining);

    bool init() override;
    void updateRomaTime();
    std::string stateText() const;
    std::string countdown() const;

private:
    engine::TextNode* state_ = nullptr;
    engine::TextNode* countdown_ = nullptr;
};
