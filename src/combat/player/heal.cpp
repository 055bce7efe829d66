/*
 * Heals the soldier over about 2.15 seconds: 0.5 of ducking, 0.15 before the glow starts to pulse,
 * then 1.5 of pulsing. Damage is shut out from before the duck until the glow is hidden, and the
 * state goes from Cover to Heal and back.
 */
#include "combat/player/heal.h"

#include "combat/hits/damage_receiver.h"
#include "combat/player/player_controller.h"
#include "platform/ui/ui_tweens.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_manager.h"

namespace game::player {

namespace {

constexpr float HealDuration = 1.5F;
constexpr float GlowDelay = 0.15F;
constexpr float GlowPulse = 0.5F;

// Changes the state only if it is still the expected one, so a run begun during the duck keeps
// Running.
void Advance(CharacterStateVariable& state, CharacterState from, CharacterState to) {
    if (state.Get() == from) state.Set(to);
}

}  // namespace

Routine Heal(Component* host, int fromHealth, int toHealth) {
    const Ref<PlayerController> player = PlayerController::Instance();
    IntVariable& health = *player->damageReceiver->health;
    player->damageReceiver->damageProf = true;
    player->StopAllRoutines();
    co_await player->BackToCover();

    Advance(*player->characterState, CharacterState::Cover, CharacterState::Heal);
    const Ref<ui::PanelView> glow = ui::PanelManager::Get("HealEffectView");
    glow->Show();
    TweenValue(host, fromHealth, toHealth, HealDuration, [&health](int value) { health.Set(value); });
    co_await Seconds(GlowDelay);

    const Tween pulse = TweenFade(host, glow->Group(), 0, GlowPulse).SetLoops(Tween::Forever, LoopType::Yoyo);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("heal"));
    co_await Seconds(HealDuration);

    pulse.Kill();
    glow->Hide();
    player->damageReceiver->damageProf = false;
    // The count began 0.15 seconds before the wait above, so it has run its time by now and this
    // settles the end value.
    health.Set(toHealth);
    Advance(*player->characterState, CharacterState::Heal, CharacterState::Cover);
}

}  // namespace game::player
