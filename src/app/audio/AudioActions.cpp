/*
 * Implements volume fades as actions that turn elapsed time into a progress and the progress into
 * a channel volume. `setTarget` prepares the channel and must come before the first `step`, which
 * calls the subclass's `update`.
 */
#include "app/audio/AudioActions.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "engine/sound/Mixer.h"

void ChannelControl::setVolume(float volume) const {
    if (mixer_) mixer_->setVolume(id_, volume);
}

float ChannelControl::getVolume() const {
    return mixer_ ? mixer_->volume(id_) : 0;
}

void BaseAudioAction::step(float dt) {
    elapsed_ += dt;
    // The cap keeps a late frame from overshooting: 0.52 s into a 0.5 s fade gives 1, not 1.04.
    update(duration_ > 0 ? std::min(elapsed_ / duration_, 1.f) : 1.f);
}

void BaseAudioAction::stop() {
    AudioManager::getInstance().stopAction(soundId(), this);
}

VolumeFadeinAction* VolumeFadeinAction::createWithDurationVolume(float seconds, float volume) {
    auto* action = engine::create<VolumeFadeinAction>();
    action->setDuration(seconds);
    action->volume_ = volume;
    return action;
}

void VolumeFadeinAction::setTarget(const ChannelControl& channel) {
    BaseAudioAction::setTarget(channel);
    // Silences the sound at once, so that it isn't heard at its old volume until the first step.
    channel.setVolume(0);
}

void VolumeFadeinAction::update(float progress) {
    channel().setVolume(progress * volume_);
}

VolumeFadeoutAction* VolumeFadeoutAction::createWithDuration(float seconds) {
    auto* action = engine::create<VolumeFadeoutAction>();
    action->setDuration(seconds);
    return action;
}

void VolumeFadeoutAction::setTarget(const ChannelControl& channel) {
    BaseAudioAction::setTarget(channel);
    startVolume_ = channel.getVolume();
}

void VolumeFadeoutAction::update(float progress) {
    // Scales the volume saved in `setTarget`, not the current one, which would compound the drop:
    // from 0.8, a progress of 0.25 gives 0.6.
    channel().setVolume((1 - progress) * startVolume_);
}
