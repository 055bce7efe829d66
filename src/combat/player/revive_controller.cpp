#include "combat/player/revive_controller.h"

#include "combat/hits/damage_receiver.h"
#include "combat/player/player_controller.h"
#include "combat/player/player_death_controller.h"
#include "platform/ui/ui_tweens.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_manager.h"

namespace game::player {

REGISTER_COMPONENT(ReviveController);

namespace {
constexpr float HealDuration = 1.5F;
constexpr float GlowDelay = 0.15F;
constexpr float GlowPulse = 0.5F;
}  // namespace

void ReviveController::Describe(Fields& fields) {
    fields.Shared("characterState", characterState);
    fields.Shared("playerHealth", playerHealth);
    fields.Shared("playerBaseHealth", playerBaseHealth);
    fields.Child("playerController", playerController, "Player");
}

void ReviveController::OnCreate() {
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

void ReviveController::UseReviveKit() {
    if (characterState->Get() == CharacterState::Dead) StartRoutine(Revive());
}

Routine ReviveController::Revive() {
    playerController->Get<PlayerDeathController>()->Revive();
    playerController->damageReceiver->damageProf = true;
    playerController->StopAllRoutines();
    co_await playerController->BackToCover();

    Advance(CharacterState::Cover, CharacterState::Heal);
    const Ref<ui::PanelView> glow = ui::PanelManager::Get("HealEffectView");
    glow->Show();
    TweenValue(this, 1, playerBaseHealth->Get(), HealDuration, [this](int health) { playerHealth->Set(health); });
    co_await Seconds(GlowDelay);

    const Tween pulse = TweenFade(this, glow->Group(), 0, GlowPulse).SetLoops(Tween::Forever, LoopType::Yoyo);
    audio::SoundManager::PlaySoundEffect("heal");
    co_await Seconds(HealDuration);

    pulse.Kill();
    glow->Hide();
    playerController->damageReceiver->damageProf = false;
    playerHealth->Set(playerBaseHealth->Get());
    Advance(CharacterState::Heal, CharacterState::Cover);
}

void ReviveController::Advance(CharacterState from, CharacterState to) {
    if (characterState->Get() == from) characterState->Set(to);
}

}  // namespace game::player
