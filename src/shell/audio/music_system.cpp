/*
 * Keeps two sounds going independently: the last music started and the ambience. Each has its own
 * controller, so replacing one leaves the other alone. Init only connects the listeners and plays
 * nothing. After that, switching music on picks the ambience during play and the menu music
 * otherwise.
 */
#include "shell/audio/music_system.h"

#include "shell/audio/sound_controller.h"
#include "shell/audio/sound_manager.h"

namespace game::audio {

REGISTER_ASSET(MusicSystem);

namespace {
constexpr float BulletTimePitch = 0.5F;
}

void MusicSystem::Describe(Fields& fields) {
    fields.Shared("isBulletTime", isBulletTime);
    fields.Shared("isMusicOn", isMusicOn);
    fields.Shared("isPlaying", isPlaying);
    fields.Add("menuMusic", menuMusic);
}

void MusicSystem::Init() {
    isBulletTime->OnChanged.Listen(this, &MusicSystem::OnBulletTimeChanged);
    isMusicOn->OnChanged.Listen(this, &MusicSystem::OnMusicSettingChanged);
}

void MusicSystem::PlayMenuMusic() {
    if (!menuMusic.empty()) PlayMusic(menuMusic);
}

void MusicSystem::PlayMusic(std::string_view key) {
    // A request made while music is off is dropped and its key is not kept.
    if (!isMusicOn->Get()) return;
    if (_lastPlayedMusic) _lastPlayedMusic->Stop();
    _lastPlayedMusic = SoundManager::PlayMusic(key, 1);
}

void MusicSystem::PlayAmbienceSound(std::string_view key) {
    // Stored before the attempt to start, so the key is kept even if nothing can play now.
    _ambienceKey = key;
    StartAmbience();
}

void MusicSystem::StartAmbience() {
    // The new sound is started before the old one is stopped, so if none starts, the old ambience
    // and its controller stay as they are.
    if (SoundController* started = SoundManager::PlayMusic(_ambienceKey)) {
        if (_ambianceSound) _ambianceSound->Stop();
        _ambianceSound = started;
    }
}

void MusicSystem::StopAmbienceSound() {
    if (_ambianceSound) _ambianceSound->Stop();
    _ambianceSound = nullptr;
    _ambienceKey.clear();
}

// Switched off, the sound manager fades out every music, the ambience among them.
void MusicSystem::OnMusicSettingChanged(bool isOn) {
    if (!isOn) return;
    if (isPlaying->Get()) {
        StartAmbience();
    } else {
        PlayMenuMusic();
    }
}

void MusicSystem::OnBulletTimeChanged(bool isRunning) {
    // Slows only the last music to half pitch and then restores it to 1. The ambience keeps its
    // pitch.
    if (_lastPlayedMusic) _lastPlayedMusic->SetPitch(isRunning ? BulletTimePitch : 1);
}

}  // namespace game::audio
