/*
 * Runs one sound from its start to the destruction of its object, moving the source's volume
 * towards a target in each update until playback ends or the volume reaches zero.
 */
#include "shell/audio/sound_controller.h"

#include "platform/audio/audio_source.h"

namespace game::audio {

REGISTER_COMPONENT(SoundController);

void SoundController::Play(std::string key, Callback<SoundController*> onFinished, float pitch) {
    _key = std::move(key);
    _onFinished = std::move(onFinished);
    source->pitch = pitch;
    source->Play();
    // The target must be set here: left at its default of 0, it would start fading the sound out.
    _volumeValue = _volumeTarget = source->volume;
    _isRun = true;
}

void SoundController::Kill() {
    source->volume = _volumeTarget = 0;
}

void SoundController::SetVolumeLevel(float volumeLevelPercent, float fadeSpeed) {
    // Taken from the first volume, so calls don't compound: from 0.8, a share of 0.5 aims at 0.4,
    // and a later share of 1 at 0.8 again.
    _volumeTarget = _volumeValue * volumeLevelPercent;
    _fadeSpeed = fadeSpeed;
}

void SoundController::SetPitch(float pitch) {
    source->pitch = pitch;
}

float SoundController::GetCurrentTime() const {
    return source->Position();
}

void SoundController::Update() {
    if (!_isRun) return;
    if (source->IsPlaying() && source->volume > 0) {
        source->volume = MoveTowards(source->volume, _volumeTarget, Time::RealDelta() * _fadeSpeed);
        return;
    }
    _isRun = false;
    GetObject().Destroy();
    _onFinished(this);
}

}  // namespace game::audio
