/*
 * Plays music, ambience and effects through SoundManager and looks them up by key to see whether
 * they sound, fade or are gone. The settings are shared variables that the manager and music
 * system follow, so tests switch them and then let time run. Fades and removal need frames, while
 * volume and pitch can change within a call.
 */
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "shell/audio/music_system.h"
#include "shell/audio/sound_controller.h"
#include "shell/audio/sound_manager.h"
#include "tests/support/services_test.h"

namespace game::audio {

namespace {

using namespace std::string_view_literals;  // a key of a test is no key of the code

class ShellSoundTest : public ServicesTest {
protected:
    ShellSoundTest() {
        // The manager comes before Init, because the music system plays through it and both react
        // to the same settings.
        Install<SoundManager>(isMusicOn, Shared<BoolVariable>("isSoundOn"));
        music.Init();
    }

    BoolVariable& isMusicOn = Shared<BoolVariable>("isMusicOn");
    MusicSystem& music = Asset<MusicSystem>();
};

TEST_F(ShellSoundTest, MusicSwitchedOffAndOnWithinTheFadePlaysOn) {
    Shared<BoolVariable>("isPlaying").Set(true);
    music.PlayAmbienceSound("ambience_beach");
    // The key is already playing, and asking for it again starts no second one.
    EXPECT_FALSE(SoundManager::PlayMusic("ambience_beach"sv));
    isMusicOn.Set(false);
    // Two frames are far shorter than the fade, so the sound is still on its way out when the
    // switch comes back. The fade has to be called off, or the sound would be gone after the three
    // seconds.
    RunFrames(2);
    isMusicOn.Set(true);
    RunSeconds(3);
    EXPECT_TRUE(SoundManager::GetSound("ambience_beach"));

    music.StopAmbienceSound();
    RunSeconds(1.1F);
    EXPECT_FALSE(SoundManager::GetSound("ambience_beach"));
}

// A loop or the warning's tension, playing when its switch goes off, would otherwise go on under the pause page.
TEST_F(ShellSoundTest, ASwitchTurnedOffSilencesWhatItCoversAndNothingElse) {
    BoolVariable& isSoundOn = Shared<BoolVariable>("isSoundOn");
    const auto playing = [](std::string_view key) {
        const SoundController* sound = SoundManager::GetSound(key);
        // A sound that is fading out can still be found by its key, so being found is not enough.
        return sound && !sound->IsStopping();
    };
    struct Case {
        BoolVariable* setting;
        std::string_view silenced, kept;
    };
    // The music switch covers PlayMusic and the sound switch covers PlaySoundEffect; a plain Play
    // obeys neither.
    for (const Case& test : {Case{&isMusicOn, "tension", "flame_loop"}, {&isSoundOn, "flame_loop", "tension"}}) {
        SoundManager::PlayMusic("tension"sv);
        SoundManager::PlaySoundEffect("flame_loop"sv);
        SoundManager::Play("ambience_beach"sv, 1);
        test.setting->Set(false);
        RunSeconds(2);
        EXPECT_FALSE(SoundManager::GetSound(test.silenced)) << test.silenced;
        EXPECT_TRUE(playing(test.kept)) << test.kept;
        EXPECT_TRUE(playing("ambience_beach")) << "played whatever the settings say";

        test.setting->Set(true);
        RunFrames(2);
        EXPECT_FALSE(SoundManager::GetSound(test.silenced)) << "not started again";
        // Clears all three keys so that the next pass starts from silence; the frames let the
        // killed sounds disappear.
        for (const std::string_view key : {"tension"sv, "flame_loop"sv, "ambience_beach"sv}) SoundManager::Kill(key);
        RunFrames(2);
    }
}

TEST_F(ShellSoundTest, BulletTimeLowersTheMusicButNotTheAmbience) {
    music.PlayMenuMusic();
    music.PlayAmbienceSound("ambience_beach");
    Shared<BoolVariable>("isBulletTime").Set(true);
    EXPECT_EQ(SoundManager::GetSound("menu_music")->source->pitch, 0.5F);
    EXPECT_EQ(SoundManager::GetSound("ambience_beach")->source->pitch, 1);
}

TEST_F(ShellSoundTest, EveryButtonClicksOnceUnlessItIsSilentOrRefuses) {
    struct Case {
        bool isSilent;
        std::string ownSound;
        int clicks;
    };
    // A button without a sound of its own gets the click. Its own click is not doubled, an error
    // sound replaces the click, and a silent button makes none.
    for (const Case& test : {Case{false, "", 1}, {false, "ui_click", 1}, {false, "ui_error", 0}, {true, "", 0}}) {
        auto* button = Build(R"({ "components": { "Button": {} } })")->Get<Button>();
        button->silent = test.isSilent;
        button->onClick.Listen(button, [&test] { SoundManager::PlaySoundEffect(test.ownSound); });
        button->OnClick();
        int clicks = 0;
        // RunFrames stands in the initialiser and runs once. The loop itself runs no frame, so it
        // ends only because a destroyed sound is no longer found.
        for (RunFrames(); const SoundController* click = SoundManager::GetSound("ui_click"); ++clicks) {
            click->GetObject().Destroy();
        }
        EXPECT_EQ(clicks, test.clicks) << test.ownSound;
    }
}

TEST_F(ShellSoundTest, EffectsVaryEndAndObeyTheSetting) {
    int repeats = 0, last = -1;
    for (int i = 0; i < 100; ++i) {
        const int variant = SoundManager::PlaySoundEffect("footstep"sv)->source->Variant();
        // Exchange stores the new variant and returns the one before it. Starting at -1 keeps the
        // first step from counting as a repeat.
        repeats += std::exchange(last, variant) == variant;
    }
    // Independent draws would repeat more often: with five variants, about 20 times in 100.
    EXPECT_LT(repeats, 10);
    RunSeconds(3);
    EXPECT_FALSE(SoundManager::GetSound("footstep"));

    EXPECT_FALSE(SoundManager::PlaySoundEffect("no_such_sound"sv));
    Shared<BoolVariable>("isSoundOn").Set(false);
    EXPECT_FALSE(SoundManager::PlaySoundEffect("footstep"sv));
}

TEST_F(ShellSoundTest, ASoundFadesToAShareOfItsFirstVolumeOrIsSilencedAndEnds) {
    SoundController& sound = *SoundManager::PlayMusic("ambience_beach"sv);
    const float full = sound.source->volume;
    SoundManager::SetVolumeLevel("ambience_beach"sv, 0.5F, full);
    RunSeconds(0.25F);
    // Halfway through a half-second fade from 1 to 0.5 of the volume, the share is 0.75.
    EXPECT_NEAR(sound.source->volume, full * 0.75F, 0.02F);
    RunSeconds(0.5F);
    EXPECT_FLOAT_EQ(sound.source->volume, full * 0.5F);
    SoundManager::SetVolumeLevel("ambience_beach"sv, 0.8F, full);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(sound.source->volume, full * 0.8F) << "a share of the first volume, not of the last";
    // The playing time runs on through both fades, so a volume change must not restart the sound.
    EXPECT_GT(sound.GetCurrentTime(), 1);

    SoundManager::Kill("ambience_beach"sv);
    // Kill silences at once but removes the sound only in the following frames, so the reference
    // can be read here and no later than this.
    EXPECT_EQ(sound.source->volume, 0);
    RunFrames(2);
    EXPECT_FALSE(SoundManager::GetSound("ambience_beach"));
}

}  // namespace

}  // namespace game::audio
