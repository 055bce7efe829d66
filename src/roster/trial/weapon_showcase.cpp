/*
 * Shows a weapon's icon and name and makes the icon pop in. Prepare must run before Pop: it
 * shrinks the icon to nothing, and Pop grows it from whatever scale it has.
 */
#include "roster/trial/weapon_showcase.h"

#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::trial {

REGISTER_COMPONENT(WeaponShowcase);

namespace {
constexpr float PopScale = 1.5F, GrowSeconds = 0.25F, SettleSeconds = 0.15F;
}

void WeaponShowcase::Describe(Fields& fields) {
    fields.Child("weaponIcon", weaponIcon);
    fields.Child("weaponNameLabel", weaponNameLabel);
    fields.Child("weaponShiny", weaponShiny, "WeaponIcon");
}

void WeaponShowcase::Prepare(Sprite icon, std::string name) {
    weaponIcon->sprite = icon;
    weaponIcon->GetObject().SetLocalScale(0);
    weaponNameLabel->SetText(std::move(name));
}

void WeaponShowcase::Pop() {
    Object& icon = weaponIcon->GetObject();
    // Grows to 1.5 in 0.25 seconds, plays the sound and the shine at the peak, then settles at 1
    // in 0.15. Pop itself returns at once.
    Sequence(this)
        .Append(TweenScale(this, icon, PopScale, GrowSeconds))
        .AppendCallback([this] {
            audio::SoundManager::PlaySoundEffect(SOUND_KEY("level_bonus"));
            weaponShiny->Play();
        })
        .Append(TweenScale(this, icon, 1, SettleSeconds));
}

}  // namespace game::trial
