#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/audio/AudioActions.h"
#include "engine/base/Ref.h"
#include "util/Singleton.h"

namespace engine {
class Mixer;
}

struct MusicOptions {
    bool loop = true;
    /// Whether a track that is already playing starts again, or goes on.
    bool restart = false;
    bool stopOthers = true;
    float volume = 1;
};

/// Plays music and effects, which are muted apart, and fades them. Operations on a sound that has ended do nothing.
class AudioManager : public Singleton<AudioManager> {
public:
    using SoundId = AudioSoundId;
    static constexpr SoundId kNotPlaying = 0;
    static constexpr SoundId kFailed = -1;

    /// Reads the mute switches and opens the device. Until it has succeeded nothing plays.
    bool init();
    void onEnterBackground();
    void onEnterForegound();
    /// Notices ended sounds and advances fades; for every frame.
    void update(float dt);

    /// An effect that `mutesMusic` silences the music for as long as it plays.
    SoundId playEffect(const std::string& path, float volume = 1, bool mutesMusic = false);
    SoundId playBackgroundMusic(const std::string& path, MusicOptions options = {});
    /// The sound's end listener is not called.
    void stopAudio(SoundId id);
    void stopBackgroundMusic(const std::string& path) { stopAudio(getSoundIdByName(path)); }
    void stopAllBackgroundMusic() { stopMusicExcept(kNotPlaying); }

    SoundId getSoundIdByName(const std::string& path) const;
    bool isBackgroundMusicPlaying(const std::string& path) const;
    std::set<std::string> getCurrentBackgroundMusics() const;
    void setVolume(SoundId id, float volume);
    float getVolume(SoundId id) const;

    /// A new fade replaces the sound's running actions. Wrap callbacks in their owner's `Lifetime::guard`.
    void fadeIn(SoundId id, float seconds, float volume, std::function<void()> onEnd = {});
    void fadeOut(SoundId id, float seconds, std::function<void()> onEnd = {});
    void addAudioEndEventListener(SoundId id, std::function<void()> onEnd);

    /// Only on a playing sound. Its end listener is called on the frame after the action has reached its end, and
    /// then the action goes.
    void runAction(SoundId id, BaseAudioAction* action);
    void stopAction(SoundId id, const BaseAudioAction* action);
    void stopAllActions(SoundId id);
    /// The running actions of a sound.
    std::vector<BaseAudioAction*> getActions(SoundId id) const;

    bool isMusicMute() const { return musicMute_; }
    bool isEffectMute() const { return effectMute_; }
    void toggleMusicMute(bool mute);
    void toggleEffectMute(bool mute);
    /// Stores both switches on the device.
    void commitSetting() const;

private:
    enum class Kind { Effect, EffectOverMusic, Music };

    struct PlayingAudioData {
        std::string path;
        Kind kind = Kind::Effect;
        std::vector<engine::Ref<BaseAudioAction>> actions;
        std::function<void()> onEnd;
    };

    SoundId playAudio(const std::string& path, Kind kind, float volume, bool loop);
    void stopMusicExcept(SoundId kept);
    void startFade(SoundId id, BaseAudioAction* fade, std::function<void()> onEnd);
    /// Steps the running actions, and ends those that reached their end in an earlier frame.
    void updateSoundActions(float dt);
    bool shouldMute(Kind kind) const;
    void applyMutes();

    engine::Mixer* mixer_ = nullptr;
    std::map<SoundId, PlayingAudioData> playing_;
    bool musicMute_ = false;
    bool effectMute_ = false;
};

/// Plays an effect at full volume.
void playEffect(const std::string& path);
