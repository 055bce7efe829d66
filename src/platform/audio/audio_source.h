#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays one sound, without position in space. It runs on real frame time whatever the time scale, and what it reports
/// never depends on whether there is a device to hear it on. It stops when it is disabled or destroyed.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops, and takes `volume` and `loop` from the sound.
    void SetSound(const Sound* sound, int variant = 0);
    const Sound* GetSound() const { return _sound; }
    int Variant() const { return _variant; }

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    /// Seconds into the clip.
    float Position() const { return _position; }
    void SetPosition(float seconds);

    /// These may be changed at any time. `volume` runs from 0 to 1; at a `pitch` of 0 the sound stands still.
    float volume = 1;
    float pitch = 1;
    bool loop = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    bool playOnEnable = false;
    const Sound* _sound = nullptr;
    int _variant = 0;
    float _position = 0;
    bool _isPlaying = false;
    bool _isFresh = false;
};

}  // namespace platform
