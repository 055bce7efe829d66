/*
 * Keeps a playing sound's position by its own clock and tells `AudioOutput`, if there is one,
 * about starts and jumps.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_output.h"
#include "platform/core/time.h"

namespace platform {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    SoundKey sound;
    fields.Add("sound", sound);
    // Comes before the fields below, because `SetSound` overwrites volume and loop. The sound's
    // values thus serve as defaults for what is not authored.
    if (!sound.empty()) SetSound(FindSound(sound));
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("playOnEnable", playOnEnable);
}

void AudioSource::SetSound(const Sound* sound, int variant) {
    Stop();
    _sound = sound;
    if (!sound) return;
    _variant = std::clamp(variant, 0, sound->variants - 1);
    volume = sound->volume;
    loop = sound->loop;
}

void AudioSource::Play() {
    // Set first, since `SetPosition` ignores a source that is not playing.
    _isPlaying = _sound != nullptr;
    SetPosition(0);
}

void AudioSource::Stop() {
    _isPlaying = false;
    _position = 0;
}

void AudioSource::SetPosition(float seconds) {
    if (!_isPlaying) return;
    _position = std::clamp(seconds, 0.0F, _sound->duration);
    _isFresh = true;
    if (auto* output = FindModule<AudioOutput>()) output->Start(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
    // The time of the frame in which it started had passed before it did.
    if (!_isPlaying || std::exchange(_isFresh, false)) return;
    _position += Time::RealDelta() * std::max(pitch, 0.0F);
    if (_position < _sound->duration) return;
    if (!loop) return Stop();
    // Keeps the overshoot: 2.1 seconds into a sound of 2 becomes 0.1. The output is not told, as
    // its channel loops by itself.
    _position = std::fmod(_position, _sound->duration);
}

}  // namespace platform
