#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace game::audio {

class SoundController;

/// The menu music and the chapter's ambience, both under the music setting.
class MusicSystem final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    void Init();
    void PlayMenuMusic();
    /// Fades out the music that it started last.
    void PlayMusic(std::string_view key);
    void PlayMusic(const char* key) = delete;
    /// `key` is the chapter's sound. It is remembered until StopAmbienceSound, for when the music is switched on.
    void PlayAmbienceSound(std::string_view key);
    void StopAmbienceSound();

private:
    void OnMusicSettingChanged(bool isOn);
    void OnBulletTimeChanged(bool isRunning);
    void StartAmbience();

    BoolVariable* isBulletTime = nullptr;
    BoolVariable* isMusicOn = nullptr;
    BoolVariable* isPlaying = nullptr;
    SoundKey menuMusic;

    std::string _ambienceKey;
    Ref<SoundController> _lastPlayedMusic;
    Ref<SoundController> _ambianceSound;
};

}  // namespace game::audio
