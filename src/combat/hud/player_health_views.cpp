/*
 * Gives feedback on the player's health in two independent views: a number on a coloured plate,
 * and a full flash with sounds. Both listen to the same shared health and compare the value before
 * with the value now, to tell a loss from a gain.
 */
#include "platform/services/haptics.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/game.h"

namespace game::hud {

/// The player's health as a number, on a plate that flashes with every change.
class PlayerHealthView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("health", health, "playerHealth");
        fields.Child("healthValueText", healthValueText, "Label");
        fields.Child("backgroundImage", backgroundImage);
    }

private:
    static constexpr Color Loss{1, 0, 0};
    static constexpr Color Gain{0, 1, 0};
    static constexpr float FlashHold = 0.5F;
    static constexpr float FlashFade = 0.5F;
    /// Below this the plate stays red.
    static constexpr int CriticalHealth = 4;

    void OnStart() override {
        // Taken before any flash can recolour the plate, as later fades return to it.
        _defaultColor = backgroundImage->color;
        health->OnChangedFrom.Listen(this, &PlayerHealthView::OnHealthChanged);
        ShowNumber();
    }

    void OnHealthChanged(int before, int now) {
        if (now < before) Use<Haptics>().Play(HapticPreset::LightImpact);
        // From 5 to 3 the plate turns red and stays so, because 3 is below the critical 4. From 3
        // to 4 it flashes green and then fades to its default colour.
        backgroundImage->color = now < before ? Loss : Gain;
        // Without this an older fade would compete with the new one for the same colour.
        _flash.Kill();
        _flash = TweenColor(this, *backgroundImage, now < CriticalHealth ? Loss : _defaultColor, FlashFade)
                     .SetDelay(FlashHold);
        ShowNumber();
    }

    // A blow may take the health below zero, but the plate then reads 0.
    void ShowNumber() { healthValueText->SetText(std::to_string(std::max(health->Get(), 0))); }

    IntVariable* health = nullptr;
    Ref<Text> healthValueText;
    Ref<Image> backgroundImage;
    Color _defaultColor;
    Tween _flash;
};
REGISTER_COMPONENT(PlayerHealthView);

/// The red flash and the cry when the player is hurt.
class DamageEffect final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("damagePanel", damagePanel, ".");
        fields.Shared("playerHealth", playerHealth);
    }

    void Play() {
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("headshot"));
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("player_hurt"));
        // Ends a fade still under way, so that hits in quick succession each start from the full
        // flash.
        Stop();
        damagePanel->alpha = 1;
        // InQuad starts slowly: halfway through, only a quarter of the fade is done and the alpha
        // is still 0.75.
        _fade = TweenFade(this, *damagePanel, 0, FadeDuration).SetEase(Ease::InQuad);
    }

    void Stop() {
        _fade.Kill();
        damagePanel->alpha = 0;
    }

private:
    static constexpr float FadeDuration = 0.2F;

    void OnStart() override {
        playerHealth->OnChangedFrom.Listen(this, [this](int before, int now) {
            if (now < before) Play();
        });
    }

    Ref<CanvasGroup> damagePanel;
    IntVariable* playerHealth = nullptr;
    Tween _fade;
};
REGISTER_COMPONENT(DamageEffect);

}  // namespace game::hud
