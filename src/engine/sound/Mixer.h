#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

struct PlayOptions {
    float volume = 1;
    bool loop = false;
    bool muted = false;
};

/// Plays Ogg files, effects and music alike, up to 32 at once. Without a sound device everything plays in silence
/// and still ends on time. Operations on a sound that has ended do nothing.
class Mixer {
public:
    /// Names one playing of a file. Ids start at 1 and are never reused.
    using SoundId = int;

    /// The director's.
    static Mixer& get();

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Opens the device; the first sound does so by itself. False when not even silent playing is possible.
    bool open();

    /// Decodes a file ahead of its first playing. False when it is missing or damaged.
    bool preload(const std::string& path);

    /// Nothing when the file cannot be played or all channels are busy.
    std::optional<SoundId> play(const std::string& path, PlayOptions options = {});
    void stop(SoundId id);
    void stopAll();
    /// Also true while suspended.
    bool isPlaying(SoundId id) const;

    /// From 0 to 1. Muting leaves it as it is.
    void setVolume(SoundId id, float volume);
    float volume(SoundId id) const;
    void setMuted(SoundId id, bool muted);
    bool isMuted(SoundId id) const;

    /// Holds all sounds, also those started meanwhile, until `resume`.
    void suspend();
    void resume();

private:
    static constexpr int kChannels = 32;

    struct Channel {
        SoundId id = 0;
        PlayOptions options;
        std::shared_ptr<Mix_Chunk> samples;
    };

    struct Clip {
        std::shared_ptr<Mix_Chunk> samples;  ///< null for a file that could not be decoded
        uint64_t lastUse = 0;
    };

    std::shared_ptr<Mix_Chunk> samplesOf(const std::string& path);
    void trimClips();
    std::optional<int> channelOf(SoundId id) const;
    void applyVolume(int channel);

    std::optional<bool> opened_;  ///< unset until tried
    bool suspended_ = false;
    SoundId lastId_ = 0;
    uint64_t uses_ = 0;
    std::array<Channel, kChannels> channels_;
    std::unordered_map<std::string, Clip> clips_;
};

}  // namespace engine
