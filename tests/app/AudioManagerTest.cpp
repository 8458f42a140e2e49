/*
 * Drives the shared `AudioManager` and checks the outcome both through it and through the
 * `engine::Mixer` below it. Sounds are ended in two ways: `mixer.stop` stands for a sound that
 * runs out by itself, which the manager notices as frames pass, while `stopAudio` is a stop asked
 * of the manager, and end listeners stay silent for it. Fades are moved on with `advance` and
 * `step`, so the expected volumes follow from the seconds given there.
 */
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
    // Asking for a running track gives back its id instead of a new sound, but the default options
    // still stop the others, here `kCommon`.
    EXPECT_EQ(audio.playBackgroundMusic(kCity), city);
    EXPECT_THAT(audio.getCurrentBackgroundMusics(), testing::ElementsAre(kCity));
    EXPECT_NE(audio.playBackgroundMusic(kCity, {.restart = true}), city);
    EXPECT_EQ(audio.playEffect("music/no_such.ogg"), AudioManager::kFailed);
    EXPECT_THAT(takeMissing(), testing::ElementsAre("file music/no_such.ogg"));
}

TEST_F(AudioManagerTest, TheAlarmSilencesAllMusicUntilItEnds) {
    const auto before = audio.playBackgroundMusic(kCity);
    const auto alarm = audio.playEffect("music/battle_alarm.ogg", 1, true);
    // Music that starts while the alarm sounds has to be silent as well.
    const auto during = audio.playBackgroundMusic(kCommon, {.stopOthers = false});
    // Lifting the music mute must not break the silence that the alarm imposes.
    audio.toggleMusicMute(false);
    EXPECT_TRUE(mixer.isMuted(before) && mixer.isMuted(during));
    EXPECT_FALSE(mixer.isMuted(alarm));

    mixer.stop(alarm);
    // The mute is lifted as frames run, not inside `mixer.stop`, so a frame is needed before the
    // check.
    step();
    EXPECT_FALSE(mixer.isMuted(before) || mixer.isMuted(during));
}

TEST_F(AudioManagerTest, AFadeEndsOnItsVolumeAndItsCallbackMayStopTheSound) {
    const auto city = audio.playBackgroundMusic(kCity);
    audio.fadeIn(city, 1, 0.6f);
    advance(0.5f);
    // Half of the one-second fade to 0.6 gives 0.3; the tolerance allows for whole frames.
    EXPECT_NEAR(audio.getVolume(city), 0.3f, 0.02f);
    advance(0.6f);
    EXPECT_FLOAT_EQ(audio.getVolume(city), 0.6f);

    // The callback removes the very sound whose fade is just being finished.
    audio.fadeOut(city, 1, [&] { audio.stopAudio(city); });
    advance(1.1f);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying(kCity));
}

TEST_F(AudioManagerTest, AFadeStartsAtOnceAndItsListenerHearsOfTheEndAFrameLater) {
    const auto city = audio.playBackgroundMusic(kCity, {.volume = 0.8f});
    int endedFor = 0;
    auto* fadeIn = VolumeFadeinAction::createWithDurationVolume(3, 0.6f);
    fadeIn->addActionEndListener({[&](AudioManager::SoundId id) { endedFor = id; }});
    audio.runAction(city, fadeIn);
    // A fade-in begins at silence as soon as it is run, whatever the volume was; here it was 0.8.
    EXPECT_FLOAT_EQ(audio.getVolume(city), 0);

    advance(1.5f);
    EXPECT_NEAR(audio.getVolume(city), 0.3f, 0.01f);
    // With the 1.5 seconds before, this is the full 3 seconds and one frame more.
    advance(1.5f + kFrame);
    EXPECT_FLOAT_EQ(audio.getVolume(city), 0.6f);
    EXPECT_EQ(endedFor, 0) << "the end is heard on the next frame";
    step();
    EXPECT_EQ(endedFor, city);
    EXPECT_THAT(audio.getActions(city), testing::IsEmpty());

    // A fade-out starts from the volume that the sound has, and stopping it leaves the volume where it was.
    auto* fadeOut = VolumeFadeoutAction::createWithDuration(1);
    audio.runAction(city, fadeOut);
    advance(0.5f);
    EXPECT_NEAR(audio.getVolume(city), 0.3f, 0.02f);
    fadeOut->stop();
    advance(0.5f);
    EXPECT_NEAR(audio.getVolume(city), 0.3f, 0.02f);

    // With no sound to act on, the action is not kept.
    audio.runAction(AudioManager::kNotPlaying, VolumeFadeoutAction::createWithDuration(1));
    EXPECT_THAT(audio.getActions(AudioManager::kNotPlaying), testing::IsEmpty());
}

TEST_F(AudioManagerTest, ASoundThatEndsTakesItsActionsWithItAndTheirListenersStaySilent) {
    const auto city = audio.playBackgroundMusic(kCity);
    bool heard = false;
    auto* fade = VolumeFadeoutAction::createWithDuration(5);
    fade->addActionEndListener({[&](AudioManager::SoundId) { heard = true; }});
    audio.runAction(city, fade);
    audio.runAction(city, VolumeFadeinAction::createWithDurationVolume(5, 1));
    EXPECT_EQ(audio.getActions(city).size(), 2u);
    mixer.stop(city);
    // Longer than both five-second fades, so a listener that went by time alone would have been
    // called.
    advance(6);
    EXPECT_FALSE(heard);
    EXPECT_THAT(audio.getActions(city), testing::IsEmpty());
}

TEST_F(AudioManagerTest, MutedSoundsStillPlayAndOnlyThoseThatEndByThemselvesAreHeardOfAtTheirEnd) {
    audio.toggleEffectMute(true);
    const auto click = audio.playEffect("music/click_button.ogg");
    // A muted effect still gets a real id, which the listeners below need.
    ASSERT_GT(click, 0);
    EXPECT_TRUE(mixer.isMuted(click));
    const auto tab = audio.playEffect("music/click_tab_second.ogg");
    std::vector<AudioManager::SoundId> ended;
    audio.addAudioEndEventListener(click, [&] { ended.push_back(click); });
    audio.addAudioEndEventListener(tab, [&] { ended.push_back(tab); });
    // `tab` is stopped through the manager and `click` through the mixer, so only `click` counts
    // as having ended by itself.
    audio.stopAudio(tab);
    mixer.stop(click);
    step();
    EXPECT_THAT(ended, testing::ElementsAre(click));
    EXPECT_EQ(audio.getSoundIdByName("music/click_button.ogg"), AudioManager::kNotPlaying);

    // Music muted by the player stays muted after the alarm.
    audio.toggleMusicMute(true);
    const auto city = audio.playBackgroundMusic(kCity);
    const auto alarm = audio.playEffect("music/battle_alarm.ogg", 1, true);
    mixer.stop(alarm);
    step();
    EXPECT_TRUE(mixer.isMuted(city));
    audio.toggleMusicMute(false);
    audio.toggleEffectMute(false);
    EXPECT_FALSE(mixer.isMuted(city));
}
