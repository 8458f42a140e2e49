/*
 * Layers occasional front tunes over a common track. play fades out the current tune and schedules
 * the next; after a random pause playFront starts it, and its end listener schedules another,
 * until a ground without a tune breaks the chain. The pause is a single action under kActionTag,
 * so scheduling again replaces a wait in progress.
 */
#include "features/city/scene/CityMusic.h"

#include "app/audio/AudioManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "ui/guide/GuideManager.h"

using namespace engine;

namespace {

constexpr int kActionTag = 0;
constexpr float kVolume = 0.6f;
constexpr float kCommonVolume = 0.15f;
constexpr float kFadeSeconds = 3;
constexpr int kPauseMin = 20;
constexpr int kPauseMax = 30;

AudioManager& audio() {
    return AudioManager::getInstance();
}

/// The newcomer's tutorial keeps the inner city quiet, and the outer city has no tune of its own.
const char* tuneOf(std::optional<CitySceneType> ground) {
    if (!ground) return nullptr;
    switch (*ground) {
        case CitySceneType::InCity: {
            const GuideManager& guide = GuideManager::getInstance();
            if (guide.isGuideState() && guide.getGuideType() == GuideType::Newcomer) return nullptr;
            // Both bounds of randomInt can come up, hence the size less one: two tracks give 0 or
            // 1.
            return CityMusic::kCityMusic[randomInt(0, static_cast<int>(CityMusic::kCityMusic.size()) - 1)];
        }
        case CitySceneType::World:
        case CitySceneType::CrossBattle: return CityMusic::kMapMusic;
        case CitySceneType::OutCity: return nullptr;
    }
    return nullptr;
}

}  // namespace

void CityMusic::play(std::optional<CitySceneType> ground) {
    ground_ = ground;
    playCommon();
    if (frontMusic_ > 0) {
        const int previous = previousFrontMusic_ = frontMusic_;
        // The id is captured by value because frontMusic_ is reset at once, while the stop comes
        // only after the three-second fade.
        audio().fadeOut(previous, kFadeSeconds, [previous] { audio().stopAudio(previous); });
        frontMusic_ = -1;
    }
    scheduleFront();
}

void CityMusic::playCommon() {
    const auto id =
        audio().playBackgroundMusic(kCommonMusic, {.restart = false, .stopOthers = false, .volume = kVolume});
    audio().setVolume(id, kCommonVolume);
}

void CityMusic::scheduleFront() {
    stopActionByTag(kActionTag);
    const int pause = randomInt(kPauseMin, kPauseMax);
    runAction(sequence(delay(static_cast<float>(pause)), call([this] { playFront(); })), kActionTag);
}

void CityMusic::playFront() {
    // Chosen when the pause is over, so the tutorial's state at that moment counts, not the one
    // when play was called.
    const char* track = tuneOf(ground_);
    previousFrontMusic_ = frontMusic_;
    if (!track) {
        frontMusic_ = -1;
        return;
    }
    frontMusic_ = audio().playBackgroundMusic(track, {.loop = false, .stopOthers = false, .volume = 0});
    // The tune can outlast this node, so the guard ties the callback to the node's lifetime.
    audio().addAudioEndEventListener(frontMusic_, lifetime().guard([this] { scheduleFront(); }));
    audio().fadeIn(frontMusic_, kFadeSeconds, kVolume);
}

void CityMusic::onExit() {
    // No tune starts once the scene has gone.
    stopActionByTag(kActionTag);
    Node::onExit();
}

void CityMusic::stop() {
    stopActionByTag(kActionTag);
    audio().stopAllBackgroundMusic();
}
