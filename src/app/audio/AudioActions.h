#pragma once

#include <functional>

#include "engine/base/Ref.h"

namespace engine {
class Mixer;
}

using AudioSoundId = int;

/// The channel of one playing sound, through which an action changes it.
class ChannelControl {
public:
    ChannelControl() = default;
    ChannelControl(engine::Mixer& mixer, AudioSoundId id) : mixer_(&mixer), id_(id) {}

    AudioSoundId soundId() const { return id_; }
    void setVolume(float volume) const;
    float getVolume() const;

private:
    engine::Mixer* mixer_ = nullptr;
    AudioSoundId id_ = 0;
};

/// Whom to tell when a sound or an action on it ends. Wrap the callback in its owner's `Lifetime::guard`.
struct AudioCallbackHolder {
    std::function<void(AudioSoundId)> callback;

    explicit operator bool() const { return static_cast<bool>(callback); }
    void operator()(AudioSoundId id) const {
        if (callback) callback(id);
    }
};

/// A change to a playing sound over a time, which `AudioManager::runAction` advances every frame. Subclasses say what
/// a progress between 0 and 1 does.
class BaseAudioAction : public engine::RefCounted {
public:
    virtual void update(float /*progress*/) {}
    /// The sound that the action changes, before its first step.
    virtual void setTarget(const ChannelControl& channel) { channel_ = channel; }
    virtual bool isDone() const { return elapsed_ >= duration_; }
    /// Advances the time; the step that reaches the end puts the sound at the end.
    virtual void step(float dt);
    /// Takes the action off its sound.
    virtual void stop();

    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    AudioSoundId soundId() const { return channel_.soundId(); }

    void addActionEndListener(AudioCallbackHolder listener) { onEnd_ = std::move(listener); }
    void fireActionEndEvent() const { onEnd_(soundId()); }
    void clearEventListener() { onEnd_ = {}; }

protected:
    const ChannelControl& channel() const { return channel_; }

private:
    ChannelControl channel_;
    float duration_ = 0;
    float elapsed_ = 0;
    AudioCallbackHolder onEnd_;
};

/// Brings a sound up from silence to a volume.
class VolumeFadeinAction : public BaseAudioAction {
public:
    static VolumeFadeinAction* createWithDurationVolume(float seconds, float volume);

    void update(float progress) override;
    void setTarget(const ChannelControl& channel) override;

private:
    float volume_ = 0;
};

/// Takes a sound from its volume down to silence.
class VolumeFadeoutAction : public BaseAudioAction {
public:
    static VolumeFadeoutAction* createWithDuration(float seconds);

    void update(float progress) override;
    void setTarget(const ChannelControl& channel) override;

private:
    float startVolume_ = 0;
};
