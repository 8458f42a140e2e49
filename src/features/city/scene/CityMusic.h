#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"
#include "routes/City.h"

/// The city's music: a quiet common track that never stops across grounds, and now and then a tune of the ground
/// shown, which fades in and out over it. It lives as a node of the scene, whose actions time the tunes.
class CityMusic : public engine::Node {
public:
    static constexpr const char* kCommonMusic = "music/common_bgm.ogg";
    static constexpr std::array kCityMusic{"music/city_bgm_1.ogg", "music/city_bgm_2.ogg"};
    static constexpr const char* kMapMusic = "music/worldmap_bgm.ogg";
    /// What the scene loads before it starts.
    static constexpr std::array kTracks{kCommonMusic, kCityMusic[0], kCityMusic[1], kMapMusic};

    /// Keeps the common track, fades the current tune out and waits a while before the next tune of the ground.
    void play(std::optional<CitySceneType> ground);
    void stop();
    void onExit() override;

    int frontMusic() const { return frontMusic_; }

private:
    void playCommon();
    void playFront();
    void scheduleFront();

    std::optional<CitySceneType> ground_;
    int previousFrontMusic_ = -1;
    int frontMusic_ = -1;
};
