/*
 * Keeps an entry in `playing_` for each sound it started, with its kind, its actions and its end
 * listener. `playAudio` adds entries, `stopAudio` and the sweep in `update` remove them, and each
 * such change reapplies the mutes, because one kind of effect silences the music. An entry is made
 * only once `mixer_` has played the sound, so code that has found an entry uses `mixer_` without a
 * null check. Fades are actions that `update` steps.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/settings/Settings.h"
#include "engine/sound/Mixer.h"

bool AudioManager::init() {
    musicMute_ = Settings::kMusicMute.get() != 0;
    effectMute_ = Settings::kEffectMute.get() != 0;
    auto& mixer = engine::Mixer::get();
    mixer_ = mixer.open() ? &mixer : nullptr;
    return mixer_ != nullptr;
}

void AudioManager::commitSetting() const {
    Settings::kMusicMute.set(musicMute_ ? 1.f : 0.f);
    Settings::kEffectMute.set(effectMute_ ? 1.f : 0.f);
}

void AudioManager::onEnterBackground() {
    if (mixer_) mixer_->suspend();
}

void AudioManager::onEnterForegound() {
    if (mixer_) mixer_->resume();
}

void AudioManager::update(float dt) {
    // Callbacks start and stop sounds, so they run after the sweep.
    std::vector<std::function<void()>> due;
    const size_t before = playing_.size();
    for (auto sound = playing_.begin(); sound != playing_.end();) {
        if (mixer_->isPlaying(sound->first)) {
            ++sound;
            continue;
        }
        // The listener is moved out because erasing the entry destroys it. The sound's actions go
        // with the entry, without a call to their own end listeners.
        if (sound->second.onEnd) due.push_back(std::move(sound->second.onEnd));
        sound = playing_.erase(sound);
    }
    // The sweep only removes, so a different size means that a sound has ended. If it was the last
    // effect over music, the music is heard again from here.
    if (playing_.size() != before) applyMutes();
    for (const auto& callback : due) callback();
    // Comes after the callbacks, so a fade that one of them starts is already stepped in this
    // frame.
    updateSoundActions(dt);
}

void AudioManager::updateSoundActions(float dt) {
    // These references keep an action alive while its listener runs, even if the listener starts
    // another fade and thereby clears the sound's actions. Listeners wait until the loops are over
    // because they may change `playing_` or an action list; for the same reason a `step` must not
    // add or remove actions.
    std::vector<engine::Ref<BaseAudioAction>> ended;
    for (auto& [id, data] : playing_) {
        for (const auto& action : data.actions) {
            if (action->isDone()) {
                ended.push_back(action);
            } else {
                action->step(dt);
            }
        }
    }
    for (const auto& action : ended) {
        action->fireActionEndEvent();
        stopAction(action->soundId(), action);
    }
}

AudioManager::SoundId AudioManager::playAudio(const std::string& path, Kind kind, float volume, bool loop) {
    const auto id =
        mixer_ ? mixer_->play(path, {.volume = volume, .loop = loop, .muted = shouldMute(kind)}) : std::nullopt;
    if (!id) return kFailed;
    playing_[*id] = {.path = path, .kind = kind};
    // The new sound already started with its own mute state; this is for the others, since an
    // effect over music must now silence the tracks that are running.
    applyMutes();
    return *id;
}

AudioManager::SoundId AudioManager::playEffect(const std::string& path, float volume, bool mutesMusic) {
    return playAudio(path, mutesMusic ? Kind::EffectOverMusic : Kind::Effect, volume, false);
}

AudioManager::SoundId AudioManager::playBackgroundMusic(const std::string& path, MusicOptions options) {
    // Looked up before the other tracks are stopped, so that this one can be spared. If it goes
    // on, its id is returned and the volume and loop options are not applied; with `restart` it is
    // stopped and gets the id of a new playback.
    const SoundId running = getSoundIdByName(path);
    if (options.stopOthers) stopMusicExcept(running);
    if (running != kNotPlaying && !options.restart) return running;
    stopAudio(running);
    return playAudio(path, Kind::Music, options.volume, options.loop);
}

void AudioManager::stopAudio(SoundId id) {
    // An unknown id, such as `kNotPlaying` from a failed lookup, has no entry and ends here.
    // Erasing first also drops the end listener and actions.
    if (!playing_.erase(id)) return;
    mixer_->stop(id);
    applyMutes();
}

void AudioManager::stopMusicExcept(SoundId kept) {
    // Ids are collected first because `stopAudio` erases from `playing_`, which would break a loop
    // still walking it.
    std::vector<SoundId> others;
    for (const auto& [id, data] : playing_) {
        if (data.kind == Kind::Music && id != kept) others.push_back(id);
    }
    for (const SoundId id : others) stopAudio(id);
}

AudioManager::SoundId AudioManager::getSoundIdByName(const std::string& path) const {
    for (const auto& [id, data] : playing_) {
        // The mixer is asked too, since a sound that has ended keeps its entry until the next
        // `update`. If a path plays several times, the lowest id wins, as the map is ordered by
        // id.
        if (data.path == path && mixer_->isPlaying(id)) return id;
    }
    return kNotPlaying;
}

bool AudioManager::isBackgroundMusicPlaying(const std::string& path) const {
    return getSoundIdByName(path) != kNotPlaying;
}

std::set<std::string> AudioManager::getCurrentBackgroundMusics() const {
    std::set<std::string> paths;
    for (const auto& [id, data] : playing_) {
        if (data.kind == Kind::Music) paths.insert(data.path);
    }
    return paths;
}

void AudioManager::setVolume(SoundId id, float volume) {
    if (playing_.contains(id)) mixer_->setVolume(id, volume);
}

float AudioManager::getVolume(SoundId id) const {
    return playing_.contains(id) ? mixer_->volume(id) : 0;
}

void AudioManager::fadeIn(SoundId id, float seconds, float volume, std::function<void()> onEnd) {
    startFade(id, VolumeFadeinAction::createWithDurationVolume(seconds, volume), std::move(onEnd));
}

void AudioManager::fadeOut(SoundId id, float seconds, std::function<void()> onEnd) {
    startFade(id, VolumeFadeoutAction::createWithDuration(seconds), std::move(onEnd));
}

void AudioManager::startFade(SoundId id, BaseAudioAction* fade, std::function<void()> onEnd) {
    // Clears the old actions before `runAction` sets the new target, and their end listeners are
    // not called. The volume they reached stays, so a fade-out that interrupts a fade-in at 0.3
    // starts from 0.3.
    stopAllActions(id);
    if (onEnd) fade->addActionEndListener({[onEnd = std::move(onEnd)](SoundId) { onEnd(); }});
    runAction(id, fade);
}

void AudioManager::runAction(SoundId id, BaseAudioAction* action) {
    const auto sound = playing_.find(id);
    if (sound == playing_.end() || !action) return;
    action->setTarget(ChannelControl(*mixer_, id));
    sound->second.actions.emplace_back(action);
}

void AudioManager::stopAction(SoundId id, const BaseAudioAction* action) {
    if (const auto sound = playing_.find(id); sound != playing_.end()) {
        std::erase_if(sound->second.actions, [action](const auto& running) { return running.get() == action; });
    }
}

void AudioManager::stopAllActions(SoundId id) {
    if (const auto sound = playing_.find(id); sound != playing_.end()) sound->second.actions.clear();
}

std::vector<BaseAudioAction*> AudioManager::getActions(SoundId id) const {
    std::vector<BaseAudioAction*> actions;
    if (const auto sound = playing_.find(id); sound != playing_.end()) {
        // The pointers are borrowed: the references in the sound's entry own the actions, so don't
        // keep a pointer past a change to that list.
        for (const auto& action : sound->second.actions) actions.push_back(action.get());
    }
    return actions;
}

void AudioManager::addAudioEndEventListener(SoundId id, std::function<void()> onEnd) {
    // A sound has one end listener, so a second call replaces the first.
    if (const auto sound = playing_.find(id); sound != playing_.end()) sound->second.onEnd = std::move(onEnd);
}

void AudioManager::toggleMusicMute(bool mute) {
    // Changes the running session only; `commitSetting` must be called to store the switch.
    musicMute_ = mute;
    applyMutes();
}

void AudioManager::toggleEffectMute(bool mute) {
    effectMute_ = mute;
    applyMutes();
}

bool AudioManager::shouldMute(Kind kind) const {
    if (kind != Kind::Music) return effectMute_;
    // Depends on the entries in `playing_`, not just on the switch, so `applyMutes` has to follow
    // every insertion and removal.
    return musicMute_ ||
           std::ranges::any_of(playing_, [](const auto& sound) { return sound.second.kind == Kind::EffectOverMusic; });
}

void AudioManager::applyMutes() {
    for (const auto& [id, data] : playing_) mixer_->setMuted(id, shouldMute(data.kind));
}

void playEffect(const std::string& path) {
    AudioManager::getInstance().playEffect(path);
}
