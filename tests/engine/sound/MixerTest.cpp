/*
 * Plays steady tones through the mixer without a sound device and checks the level of what comes
 * out. A hook at the end of mixing hands the first sample of each buffer from the audio thread to
 * the test, under a lock. As every sample of a tone is the same, levels simply add up.
 */
#include <condition_variable>
#include <mutex>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Missing.h"
#include "engine/sound/Mixer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A WAV file whose samples all have one level, so that a mix of several is easy to predict.
std::string steadyWave(int level, int samples) {
    std::string file;
    const auto put = [&](std::initializer_list<int> values, int bytes) {
        for (const int value : values) {
            // Lowest byte first, as WAV files store numbers.
            for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
        }
    };
    file += "RIFF";
    put({36 + 4 * samples}, 4);
    file += "WAVEfmt ";
    // Two values of 16 bits share one number here: 0x20001 is format 1 with 2 channels, and
    // 0x100004 is 4 bytes a frame with 16 bits a sample.
    put({16, 0x20001, 44100, 44100 * 4, 0x100004}, 4);
    file += "data";
    put({4 * samples}, 4);
    for (int i = 0; i < samples; ++i) put({level, level}, 2);
    return file;
}

/// Has no sound device, and listens to what the mixer would send to one.
class MixerTest : public EngineTest {
protected:
    MixerTest() {
        // Has to be set before the mixer opens, as SDL looks for its driver then. No driver has
        // this name.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
        writeFile("low.wav", steadyWave(1000, 500));
        writeFile("high.wav", steadyWave(8000, 500));
        EXPECT_TRUE(mixer.open());
        Mix_SetPostMix(
            [](void* context, Uint8* samples, int) {
                auto& test = *static_cast<MixerTest*>(context);
                const std::lock_guard lock(test.mutex_);
                test.levels_.push_back(*reinterpret_cast<Sint16*>(samples));
                test.mixed_.notify_one();
            },
            this);
    }
    // The hook points at this object, so it is taken off before the lock and the list are
    // destroyed.
    ~MixerTest() override { Mix_SetPostMix(nullptr, nullptr); }

    /// The level of a buffer that was begun after this call.
    int level() {
        std::unique_lock lock(mutex_);
        levels_.clear();
        // The first buffer may have been under way when the list was cleared; the second was
        // surely begun later.
        mixed_.wait(lock, [this] { return levels_.size() >= 2; });
        return levels_.back();
    }

    Mixer& mixer = Mixer::get();

private:
    std::mutex mutex_;
    std::condition_variable mixed_;
    std::vector<int> levels_;
};

TEST_F(MixerTest, TracksPlayTogetherEachWithItsVolumeAndMute) {
    const auto low = mixer.play("low.wav", {.loop = true}).value();
    const auto high = mixer.play("high.wav", {.volume = 0.5f, .loop = true}).value();
    // 1000 + 8000 * 0.5 = 5000.
    EXPECT_EQ(level(), 5000);

    mixer.setMuted(high, true);
    // A volume set while muted stays unheard and counts once the mute is lifted: 8000 * 0.25 =
    // 2000.
    mixer.setVolume(high, 0.25f);
    EXPECT_EQ(level(), 1000);
    mixer.setMuted(high, false);
    mixer.stop(low);
    EXPECT_EQ(level(), 2000);
}

TEST_F(MixerTest, ASoundWaitsWhileSuspendedAndItsIdDiesWithIt) {
    mixer.suspend();
    const auto effect = mixer.play("high.wav").value();
    EXPECT_EQ(level(), 0);
    EXPECT_TRUE(mixer.isPlaying(effect));
    mixer.resume();
    // Waits for buffers to pass; the sound's 500 samples last only about 11 ms.
    level();
    EXPECT_FALSE(mixer.isPlaying(effect));

    mixer.play("low.wav", {.loop = true});
    mixer.stop(effect);
    EXPECT_EQ(level(), 1000) << "the channel's next sound is not the old id's";
}

TEST_F(MixerTest, DamagedFilesAreReportedAndDoNotPlay) {
    clearMissingThings();
    const std::string whole = director.files().read("music/loading_bgm.ogg").value();
    // The whole file plays, so it is the cutting that makes the next one fail.
    EXPECT_TRUE(mixer.play(writeFile("whole.ogg", whole)));
    writeFile("cut.ogg", whole.substr(0, whole.size() / 2));
    writeFile("empty.ogg", "");
    for (const char* path : {"absent.ogg", "cut.ogg", "empty.ogg"}) EXPECT_FALSE(mixer.play(path)) << path;
    EXPECT_THAT(missingThings(), testing::ElementsAre("file absent.ogg", "sound cut.ogg", "sound empty.ogg"));
}

}  // namespace
