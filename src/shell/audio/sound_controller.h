#pragma once

#include "shell/game.h"

namespace platform {
class AudioSource;
}

namespace game::audio {

/// One playing sound. It destroys its object when the sound is over or has faded to nothing; fades take real time.
class SoundController final : public Component {
public:
    /// Which setting silences it.
    enum class Kind { Effect, Music, Unswitched };

    void Play(std::string key, Callback<SoundController*> onFinished, float pitch);
    /// Fades out.
    void Stop() { _volumeTarget = 0; }
    /// Silent now, gone in the next frame.
    void Kill();
    /// Fades to that share (0 to 1) of its first volume, by `fadeSpeed` a second.
    void SetVolumeLevel(float volumeLevelPercent, float fadeSpeed);
    void SetPitch(float pitch);

    const std::string& Key() const { return _key; }
    bool IsStopping() const { return _volumeTarget <= 0; }
    /// Seconds into the sound.
    float GetCurrentTime() const;

    Ref<AudioSource> source;
    Kind kind = Kind::Unswitched;

private:
    void Update() override;

    std::string _key;
    Callback<SoundController*> _onFinished;
    bool _isRun = false;
    float _volumeValue = 0;
    float _volumeTarget = 0;
    float _fadeSpeed = 1;
};

}  // namespace game::audio
