#pragma once

#include <map>

#include "platform/core/code_keys.h"
#include "shell/game.h"

namespace game::audio {

class SoundController;

/// Plays sounds by key (content/sounds/, content/music/). They outlive scenes. An unknown key, a setting that is off or
/// a world without the manager plays nothing. The play calls give the new sound, or null.
/// A button whose handlers play neither "ui_click" nor "ui_error" gets its click from here, unless it is `silent`.
/// Switching a setting off fades out what it covers that is playing, such as a loop or the warning's tension.
class SoundManager final : public Module {
public:
    using Finished = Callback<SoundController*>;

    SoundManager(BoolVariable& isMusicOn, BoolVariable& isSoundEffectsOn);

    static SoundController* PlaySoundEffect(std::string_view key, float pitch = 1, Finished onFinished = {});
    /// Nothing while that key is already playing and not fading out.
    static SoundController* PlayMusic(std::string_view key);
    /// Also when it is already playing.
    static SoundController* PlayMusic(std::string_view key, float pitch, Finished onFinished = {});
    /// Whatever the settings say.
    static SoundController* Play(std::string_view key, float pitch, Finished onFinished = {});

    /// These act on every sound with that key.
    static void SetVolumeLevel(std::string_view key, float volumeLevelPercent, float fadeSpeed);
    static void StopSound(std::string_view key);
    static void Kill(std::string_view key);
    /// The oldest one, or null.
    static SoundController* GetSound(std::string_view key);

    // A key written in the code goes through SOUND_KEY, so that the content check sees it.
    template <class... Rest>
    static SoundController* PlaySoundEffect(const char* key, Rest&&... rest) = delete;
    template <class... Rest>
    static SoundController* PlayMusic(const char* key, Rest&&... rest) = delete;
    template <class... Rest>
    static SoundController* Play(const char* key, Rest&&... rest) = delete;
    static void SetVolumeLevel(const char* key, float volumeLevelPercent, float fadeSpeed) = delete;
    static void StopSound(const char* key) = delete;
    static void Kill(const char* key) = delete;

private:
    void Run(Phase phase) override;
    static std::vector<SoundController*> SoundsWith(std::string_view key);
    int PickVariant(std::string_view key, int count);

    BoolVariable* _isMusicOn;
    BoolVariable* _isSoundEffectsOn;
    /// Its children are the active sounds.
    Ref<Object> _soundParent;
    std::map<std::string, int, std::less<>> _lastPlayedIndex;
    Random _random;
    bool _isClickUnheard = false;
};

}  // namespace game::audio
