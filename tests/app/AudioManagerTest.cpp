#include "app/audio/AudioManager.h"
#include "engine/sound/Mixer.h"
#include "support/game/UiTest.h"

namespace {

constexpr auto kCity = "music/city_bgm_1.ogg";
constexpr auto kCommon = "music/common_bgm.ogg";

class AudioManagerTest : public UiTest {
protected:
    AudioManagerTest() { audio.init(); }

    AudioManager& audio = AudioManager::getInstance();
    engine::Mixer& mixer = engine::Mixer::get();
};

}  // namespace

TEST_F(AudioManagerTest, ARunningTrackGoesOnAndStopsTheOthers) {
    const auto city = audio.playBackgroundMusic(kCity);
    audio.playBackgroundMusic(kCommon, {.stopOthers = false});
    EXPECT_EQ(audio.playBackgroundMusic(kCity), city);
    EXPECT_THAT(audio.getCurrentBackgroundMusics(), testing::ElementsAre(kCity));
    EXPECT_NE(audio.playBackgroundMusic(kCity, {.restart = true}), city);
    EXPECT_EQ(audio.playEffect("music/no_such.ogg"), AudioManager::kFailed);
}

TEST_F(AudioManagerTest, TheAlarmSilencesAllMusicUntilItEnds) {
    const auto before = audio.playBackgroundMusic(kCity);
    const auto alarm = audio.playEffect("music/battle_alarm.ogg", 1, true);
    const auto during = audio.playBackgroundMusic(kCommon, {.stopOthers = false});
    audio.toggleMusicMute(false);
    EXPECT_TRUE(mixer.isMuted(before) && mixer.isMuted(during));
    EXPECT_FALSE(mixer.isMuted(alarm));

    mixer.stop(alarm);
    step();
    EXPECT_FALSE(mixer.isMuted(before) || mixer.isMuted(during));
}

TEST_F(AudioManagerTest, AFadeEndsOnItsVolumeAndItsCallbackMayStopTheSound) {
    const auto city = audio.playBackgroundMusic(kCity);
    audio.fadeIn(city, 1, 0.6f);
    advance(0.5f);
    EXPECT_NEAR(audio.getVolume(city), 0.3f, 0.02f);
    advance(0.6f);
    EXPECT_FLOAT_EQ(audio.getVolume(city), 0.6f);

    audio.fadeOut(city, 1, [&] { audio.stopAudio(city); });
    advance(1.1f);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying(kCity));
}
