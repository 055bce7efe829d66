/*
 * Starts sounds by key, each on an object of its own under one parent that outlives scenes, and
 * finds them again by searching that parent's children. The static calls look the manager up first
 * and do nothing without it. Play creates the sound; the effect and music calls check their
 * setting before it and mark the result with its kind, by which a setting that goes off picks the
 * sounds to fade. A click that still has no sound is remembered in a flag and answered in the
 * Effects phase.
 */
#include "shell/audio/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "shell/audio/sound_controller.h"

namespace game::audio {

namespace {
constexpr int MaxVariantDraws = 5;
constexpr std::string_view ClickSound = SOUND_KEY("ui_click");
constexpr std::string_view ErrorSound = SOUND_KEY("ui_error");

// Passes null through, since Play gives none for an empty or unknown key.
SoundController* Mark(SoundController* sound, SoundController::Kind kind) {
    if (sound) sound->kind = kind;
    return sound;
}

void FadeOutAll(const Ref<Object>& parent, SoundController::Kind kind) {
    if (!parent) return;
    for (SoundController* sound : parent->GetAllInChildren<SoundController>()) {
        // Sounds started through Play alone stay Unswitched, so neither setting fades them.
        if (sound->kind == kind) sound->Stop();
    }
}
}  // namespace

SoundManager::SoundManager(BoolVariable& isMusicOn, BoolVariable& isSoundEffectsOn)
    : _isMusicOn(&isMusicOn), _isSoundEffectsOn(&isSoundEffectsOn), _soundParent(Object::Create("SoundParent")) {
    _soundParent->KeepAcrossScenes();
    Use<Interface>().onAnyClick.Listen(this, [this](const Button* button) { _isClickUnheard = !button->silent; });
    isMusicOn.OnChanged.Listen(this, [this](bool isOn) {
        if (!isOn) FadeOutAll(_soundParent, SoundController::Kind::Music);
    });
    isSoundEffectsOn.OnChanged.Listen(this, [this](bool isOn) {
        if (!isOn) FadeOutAll(_soundParent, SoundController::Kind::Effect);
    });
}

void SoundManager::Run(Phase phase) {
    // The exchange clears the flag as it reads it, so a click is answered once at most, and one
    // made with effects off is not kept for later.
    if (phase == Phase::Effects && std::exchange(_isClickUnheard, false)) PlaySoundEffect(ClickSound);
}

SoundController* SoundManager::PlaySoundEffect(std::string_view key, float pitch, Finished onFinished) {
    auto* manager = FindModule<SoundManager>();
    // A handler that asks for either sound cancels the automatic click, even with effects off.
    // This relies on the click having been noted before the handler asks.
    if (manager && (key == ClickSound || key == ErrorSound)) manager->_isClickUnheard = false;
    if (!manager || !manager->_isSoundEffectsOn->Get()) return nullptr;
    return Mark(Play(key, pitch, std::move(onFinished)), SoundController::Kind::Effect);
}

SoundController* SoundManager::PlayMusic(std::string_view key) {
    // The test holds for an empty list, so music that isn't playing starts; it also starts over a
    // copy that is still fading out.
    return std::ranges::all_of(SoundsWith(key), &SoundController::IsStopping) ? PlayMusic(key, 1) : nullptr;
}

SoundController* SoundManager::PlayMusic(std::string_view key, float pitch, Finished onFinished) {
    const auto* manager = FindModule<SoundManager>();
    if (!manager || !manager->_isMusicOn->Get()) return nullptr;
    return Mark(Play(key, pitch, std::move(onFinished)), SoundController::Kind::Music);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved
SoundController* SoundManager::Play(std::string_view key, float pitch, Finished onFinished) {
    auto* manager = FindModule<SoundManager>();
    if (!manager || !manager->_soundParent || key.empty()) return nullptr;
    const Sound* sound = FindSound(key);
    if (!sound) return nullptr;

    Object* object = Object::Create(sound->key, manager->_soundParent);
    auto* source = object->Add<AudioSource>();
    source->SetSound(sound, manager->PickVariant(key, sound->variants));
    auto* controller = object->Add<SoundController>();
    // Set before Play, which uses the source at once.
    controller->source = source;
    controller->Play(sound->key, std::move(onFinished), pitch);
    return controller;
}

int SoundManager::PickVariant(std::string_view key, int count) {
    if (count <= 1) return 0;
    // A new key gets -1, which matches no index, so its first draw stands.
    int& last = _lastPlayedIndex.try_emplace(std::string(key), -1).first->second;
    int index = _random.Range(0, count);
    // The first draw counts, so at most four redraws follow; if all five give the last variant, it
    // is played again.
    for (int draws = 1; index == last && draws < MaxVariantDraws; ++draws) index = _random.Range(0, count);
    return last = index;
}

std::vector<SoundController*> SoundManager::SoundsWith(std::string_view key) {
    const auto* manager = FindModule<SoundManager>();
    if (!manager || !manager->_soundParent) return {};
    auto sounds = manager->_soundParent->GetAllInChildren<SoundController>();
    // A sound that has ended may still be among the children, doomed but with its target above 0;
    // kept in the list, it would stop PlayMusic from starting that key again.
    std::erase_if(sounds,
                  [key](const SoundController* sound) { return sound->Key() != key || sound->GetObject().IsDoomed(); });
    return sounds;
}

void SoundManager::SetVolumeLevel(std::string_view key, float volumeLevelPercent, float fadeSpeed) {
    for (SoundController* sound : SoundsWith(key)) sound->SetVolumeLevel(volumeLevelPercent, fadeSpeed);
}

void SoundManager::StopSound(std::string_view key) {
    std::ranges::for_each(SoundsWith(key), &SoundController::Stop);
}

void SoundManager::Kill(std::string_view key) {
    std::ranges::for_each(SoundsWith(key), &SoundController::Kill);
}

SoundController* SoundManager::GetSound(std::string_view key) {
    const auto sounds = SoundsWith(key);
    return sounds.empty() ? nullptr : sounds.front();
}

}  // namespace game::audio
