/*
 * Fades the exposure meter in while the player aims during an alarm and out otherwise. It listens
 * to nothing: Update reads the shared variables every frame and moves the opacity towards its
 * goal.
 */
#include "combat/player/character_state.h"
#include "platform/ui/ui.h"

namespace game::hud {

/// The player's exposure meter, shown while he aims under alarm.
class PlayerSpotView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("isPlaying", isPlaying);
        fields.Shared("isAlarm", isAlarm, "alarm");
        fields.Shared("playerSpotPercent", playerSpotPercent);
        fields.Shared("characterState", characterState);
        fields.Child("spotImageCanvas", spotImageCanvas, ".");
        fields.Child("spotImage", spotImage, "Fill");
        fields.Child("spotInfo", spotInfo);
    }

private:
    static constexpr float FadeRate = 5;
    static constexpr float Unseen = 0.01F;

    void OnCreate() override {
        // Starts fully hidden, so that the first frames do not show whatever the scene was saved
        // with.
        spotInfo->SetActive(false);
        spotImageCanvas->alpha = 0;
    }

    void Update() override {
        const bool isExposed =
            isAlarm->Get() && isPlaying->Get() && characterState->Get() == player::CharacterState::Aim;
        // Outside exposure the fill keeps its last value, so the meter fades out as it stood
        // instead of jumping.
        if (isExposed) spotImage->fillAmount = playerSpotPercent->Get();
        spotInfo->SetActive(isExposed && playerSpotPercent->Get() >= 1);

        float& alpha = spotImageCanvas->alpha;
        // With a frame of 0.02 a tenth of the gap is closed: 0, 0.1, 0.19. Such steps only creep
        // up on the goal, which is why the line below cuts a faint remainder to exactly 0.
        alpha = Lerp(alpha, isExposed ? 1 : 0, Time::Delta() * FadeRate);
        if (!isExposed && alpha < Unseen) alpha = 0;
    }

    BoolVariable* isPlaying = nullptr;
    BoolVariable* isAlarm = nullptr;
    FloatVariable* playerSpotPercent = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    Ref<CanvasGroup> spotImageCanvas;
    Ref<Image> spotImage;
    Ref<Object> spotInfo;
};
REGISTER_COMPONENT(PlayerSpotView);

}  // namespace game::hud
