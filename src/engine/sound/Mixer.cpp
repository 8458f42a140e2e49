/*
 * Plays decoded sounds on a fixed set of channels and hands out ids to control them. The device
 * opens on the first preload or play. Samples are shared between the cache in `clips_` and the
 * channels that play them, and their use count tells which clips are idle and may be dropped.
 * Channels are reused, so each call with an id first looks for the channel that still plays it and
 * does nothing when there is none.
 */
#include "engine/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "engine/base/Missing.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

/// Decoded sounds that are not playing are kept up to this size: all effects and a few minutes of music.
constexpr size_t kIdleClipBytes = 32 << 20;

/// The library marks a paused channel with the tick at which it paused, and takes tick 0 for "not paused". The clock
/// starts with the audio system, so a pause in its first millisecond would be lost.
void waitForTheFirstTick() {
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
        waitForTheFirstTick();
        return true;
    }
    // Undoes the start above, so a failed attempt leaves nothing running and the silent driver can
    // be chosen afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool openSilentDevice() {
    spdlog::info("No sound device ({}); playing in silence", SDL_GetError());
    // SDL picks its driver when the audio subsystem starts, so the hint must be set before
    // `openDevice` starts it again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

/// The decoder takes an Ogg file that was cut short for a shorter sound. A whole one ends with a page that says so.
bool isTruncatedOgg(std::string_view bytes) {
    constexpr std::string_view kPageMark = "OggS";
    constexpr size_t kFlagsAt = 5;
    constexpr size_t kHeaderSize = 27;
    constexpr char kLastPage = 0x04;

    if (!bytes.starts_with(kPageMark)) return false;
    while (bytes.size() >= kHeaderSize && bytes.starts_with(kPageMark)) {
        const size_t segments = static_cast<unsigned char>(bytes[kHeaderSize - 1]);
        // The header's last byte counts the segments, and that many length bytes follow it. Two
        // segments of 255 and 100 bytes make a page of 27 + 2 + 355 = 384 bytes.
        size_t pageSize = kHeaderSize + segments;
        for (const unsigned char length : bytes.substr(kHeaderSize, segments)) pageSize += length;
        // A page that claims more bytes than are left was cut off, which counts as truncated, as
        // does running out of pages before one is marked last.
        if (pageSize > bytes.size()) break;
        if (bytes[kFlagsAt] & kLastPage) return false;
        bytes.remove_prefix(pageSize);
    }
    return true;
}

/// Music is decoded whole like an effect, because the library streams only one track at a time.
std::shared_ptr<Mix_Chunk> decode(const std::string& path) {
    const auto bytes = Director::get().files().read(path);
    if (!bytes) return nullptr;
    SDL_RWops* stream =
        isTruncatedOgg(*bytes) ? nullptr : SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The stream reads from `bytes` without copying, so `bytes` has to live until the decoding
    // here is done. `SDL_TRUE` makes the library close the stream. The deleter also runs for a
    // null chunk, which `Mix_FreeChunk` accepts.
    const std::shared_ptr<Mix_Chunk> samples(stream ? Mix_LoadWAV_RW(stream, SDL_TRUE) : nullptr, Mix_FreeChunk);
    if (samples && samples->alen > 0) return samples;
    reportMissing("sound", path);
    return nullptr;
}

// Written so that NaN, for which the comparison is false, becomes 0 just like a negative volume.
float validVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

}  // namespace

Mixer& Mixer::get() {
    return Director::get().service<Mixer>();
}

Mixer::~Mixer() {
    if (!opened_.value_or(false)) return;
    // Playback stops before the samples are released, and the samples are freed before the library
    // that made them closes.
    stopAll();
    channels_ = {};
    clips_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
    // Opening is tried once. A failure is remembered too, and every later call gives false without
    // another attempt.
    if (!opened_) {
        opened_ = openDevice() || openSilentDevice();
        if (*opened_) Mix_AllocateChannels(kChannels);
    }
    return *opened_;
}

bool Mixer::preload(const std::string& path) {
    return samplesOf(path) != nullptr;
}

std::optional<Mixer::SoundId> Mixer::play(const std::string& path, PlayOptions options) {
    // This also opens the device and allocates the channels, so it must come before the search for
    // a free one.
    auto samples = samplesOf(path);
    if (!samples) return std::nullopt;
    const int channel = Mix_GroupAvailable(kAllChannels);
    if (channel < 0 || channel >= kChannels) return std::nullopt;

    options.volume = validVolume(options.volume);
    // The channel's share keeps the samples alive while they play. It replaces that of the sound
    // that ended here, whose id is then no longer found.
    channels_[channel] = {++lastId_, options, std::move(samples)};
    // A channel keeps the volume of its previous sound, so the new one is set before playing
    // starts.
    applyVolume(channel);
    Mix_PlayChannel(channel, channels_[channel].samples.get(), options.loop ? kForever : 0);
    // A sound started while suspended waits at its beginning until `resume`.
    if (suspended_) Mix_Pause(channel);
    return lastId_;
}

void Mixer::stop(SoundId id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void Mixer::stopAll() {
    if (opened_.value_or(false)) Mix_HaltChannel(kAllChannels);
}

bool Mixer::isPlaying(SoundId id) const {
    return channelOf(id).has_value();
}

void Mixer::setVolume(SoundId id, float volume) {
    if (const auto channel = channelOf(id)) {
        channels_[*channel].options.volume = validVolume(volume);
        applyVolume(*channel);
    }
}

float Mixer::volume(SoundId id) const {
    const auto channel = channelOf(id);
    return channel ? channels_[*channel].options.volume : 0;
}

void Mixer::setMuted(SoundId id, bool muted) {
    if (const auto channel = channelOf(id)) {
        channels_[*channel].options.muted = muted;
        applyVolume(*channel);
    }
}

bool Mixer::isMuted(SoundId id) const {
    const auto channel = channelOf(id);
    return channel && channels_[*channel].options.muted;
}

void Mixer::suspend() {
    suspended_ = true;
    if (opened_.value_or(false)) Mix_Pause(kAllChannels);
}

void Mixer::resume() {
    suspended_ = false;
    if (opened_.value_or(false)) Mix_Resume(kAllChannels);
}

std::shared_ptr<Mix_Chunk> Mixer::samplesOf(const std::string& path) {
    if (!open()) return nullptr;
    if (!clips_.contains(path)) {
        // Runs only when a new clip is about to be decoded, and before it is added. A failed
        // decode is stored as null, so the same path is neither read nor reported again.
        trimClips();
        clips_[path].samples = decode(path);
    }
    Clip& clip = clips_[path];
    clip.lastUse = ++uses_;
    return clip.samples;
}

void Mixer::trimClips() {
    // A finished sound still has its share in `channels_`, and its clip would never count as idle
    // unless that is released first.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) channels_[channel] = {};
    }
    std::vector<decltype(clips_)::iterator> idle;
    for (auto clip = clips_.begin(); clip != clips_.end(); ++clip) {
        // A count of 1 means that only the cache holds the samples. A failed clip's null has a
        // count of 0, so it is passed over and the size can be read below.
        if (clip->second.samples.use_count() == 1) idle.push_back(clip);
    }
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastUse > b->second.lastUse; });
    size_t bytes = 0;
    for (const auto clip : idle) {
        bytes += clip->second.samples->alen;
        // The most recently used come first. With idle clips of 20, 10 and 5 MiB in that order,
        // the sum reaches 35 at the third, which is over the 32 allowed, so that one goes, and so
        // do all older ones.
        if (bytes > kIdleClipBytes) clips_.erase(clip);
    }
}

std::optional<int> Mixer::channelOf(SoundId id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // `Mix_Playing` also counts paused channels, so a suspended sound keeps its id.
        if (channels_[channel].id == id && channels_[channel].samples && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

void Mixer::applyVolume(int channel) {
    const PlayOptions& options = channels_[channel].options;
    // Muting leaves the stored volume alone, so unmuting restores it. The library's scale ends at
    // 128: a volume of 0.5 becomes 64.
    Mix_Volume(channel, options.muted ? 0 : static_cast<int>(std::lround(options.volume * MIX_MAX_VOLUME)));
}

}  // namespace engine
