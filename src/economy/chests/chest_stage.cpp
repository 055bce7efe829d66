/*
 * Runs the scene in which a chest lands and opens, and sounds the events of its clip. The calls
 * come in order: Prepare creates the chest unseen, Drop starts its clip, LightUp and PullBack
 * follow, and Clear switches the stage off until the next Prepare. The stage's tweens are
 * registered to it, so that Clear can end them together.
 */
#include "economy/chests/chest_stage.h"

#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/particles/world_sprite.h"
#include "platform/render/camera.h"
#include "shell/audio/sound_manager.h"

namespace game::chests {

REGISTER_COMPONENT(ChestDropListener);
REGISTER_COMPONENT(ChestStage);

namespace {
constexpr float ShadowInSeconds = 1.5F;
constexpr float ShadowOutSeconds = 0.5F;
constexpr float PullBackSeconds = 0.75F;
}  // namespace

void ChestDropListener::OnCreate() {
    // The names must match the clip's events exactly; other events pass without a sound.
    Get<Animator>()->OnEvent.Listen(this, [this](std::string_view event) {
        if (event == "ChestDrop") OnChestDrop();
        if (event == "ChestOpen") OnChestOpen();
    });
}

void ChestDropListener::OnChestDrop() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chest_drop"));
}

void ChestDropListener::OnChestOpen() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chest_open"));
}

void ChestStage::Describe(Fields& fields) {
    fields.Child("camera", camera);
    fields.Child("insideLight", insideLight);
    fields.Child("dust", dust);
    fields.Child("crateShadow", crateShadow);
    fields.Require("cameraEndPosition", cameraEndPosition);
}

void ChestStage::OnCreate() {
    // Taken before PullBack can move the camera, so that Prepare can put it back for the next
    // chest.
    _cameraDefaultPosition = camera->GetObject().LocalPosition();
    Clear();
}

void ChestStage::Prepare(const std::string& chestKey) {
    camera->GetObject().SetLocalPosition(_cameraDefaultPosition);
    _chest = Instantiate(chestKey, &GetObject());
    _chestAnimator = _chest->GetInChildren<Animator>(true);
    // The animator is switched off before the stage is switched on, so the clip cannot run ahead
    // of Drop.
    _chestAnimator->GetObject().SetActive(false);
    GetObject().SetActive(true);
    dust->Play();
    FadeShadow(1, ShadowInSeconds);
}

void ChestStage::Drop() {
    _chestAnimator->GetObject().SetActive(true);
    _chestAnimator->SetTrigger("start");
}

void ChestStage::LightUp() {
    insideLight->GetObject().SetActive(true);
    insideLight->Stop(false);
}

void ChestStage::PullBack() {
    FadeShadow(0, ShadowOutSeconds);
    TweenLocalMove(this, camera->GetObject(), cameraEndPosition, PullBackSeconds);
}

void ChestStage::Clear() {
    KillTweens(this);
    insideLight->GetObject().SetActive(false);
    GetObject().SetActive(false);
    // OnCreate calls this too, when there is no chest yet.
    if (_chest) _chest->Destroy();
}

void ChestStage::FadeShadow(float alpha, float seconds) {
    // Starts from the shadow's present alpha, so a fade begins without a jump.
    TweenValue(this, crateShadow->color.a, alpha, seconds, [this](float value) { crateShadow->color.a = value; });
}

}  // namespace game::chests
