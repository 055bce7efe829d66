/*
 * Shows the state of the magazine: a count of rounds, and a ring that follows the reload. Both
 * views listen to shared variables and redraw through a Show method, which they also call once at
 * the start, because a listener hears only of later changes.
 */
#include "combat/player/character_state.h"
#include "combat/weapons/weapon_type.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"

namespace game::hud {

/// The rounds left, for when there is no reload button to show them.
class BulletView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("valueText", valueText, "Label");
        fields.Shared("bulletCount", bulletCount);
        fields.Shared("reloadButtonEnabled", reloadButtonEnabled, "isReloadButtonEnabled");
    }

private:
    void OnStart() override {
        // Decided once, at the start: the count appears only if the reload button is disabled.
        GetObject().SetActive(!reloadButtonEnabled->Get());
        bulletCount->OnChanged.Listen(this, &BulletView::Show);
        Show(bulletCount->Get());
    }

    // Seven rounds read "x7".
    void Show(int count) { valueText->SetText(FormatText("x{0}", count)); }

    Ref<Text> valueText;
    IntVariable* bulletCount = nullptr;
    BoolVariable* reloadButtonEnabled = nullptr;
};
REGISTER_COMPONENT(BulletView);

/// The ring that fills during a reload.
class ReloadView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("canvasGroup", canvasGroup, ".");
        fields.Child("fillImage", fillImage);
        fields.Child("reloadInfo", reloadInfo);
        fields.Require("fadeOutEase", fadeOutEase);
        fields.Shared("characterState", characterState);
        fields.Shared("currentWeaponType", currentWeaponType);
        fields.Shared("isPlaying", isPlaying);
        fields.Shared("reloadPercentage", reloadPercentage);
    }

private:
    void OnStart() override {
        reloadPercentage->OnChanged.Listen(this, &ReloadView::Show);
        // The reload info depends on isPlaying too, so the last percentage is drawn again when
        // play starts or stops.
        isPlaying->OnChanged.Listen(this, [this] { Show(reloadPercentage->Get()); });
        Show(0);
    }

    void Show(float share) {
        // An aiming sniper sees no ring. The fill and the info keep their last values until a
        // later call finds him out of that state, and that call sets all three again.
        if (characterState->Get() == player::CharacterState::Aim &&
            currentWeaponType->Get() == weapons::WeaponType::Sniper) {
            canvasGroup->alpha = 0;
            return;
        }
        fillImage->fillAmount = share;
        // A share of exactly 0 stands for no reload. At 0.4 the info is shown during play and
        // hidden otherwise.
        reloadInfo->SetActive(share != 0 && isPlaying->Get());
        canvasGroup->alpha = fadeOutEase.Evaluate(share);
    }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fillImage;
    Ref<Object> reloadInfo;
    /// The opacity over the share of the reload.
    Curve fadeOutEase;
    player::CharacterStateVariable* characterState = nullptr;
    weapons::WeaponTypeVariable* currentWeaponType = nullptr;
    BoolVariable* isPlaying = nullptr;
    FloatVariable* reloadPercentage = nullptr;
};
REGISTER_COMPONENT(ReloadView);

}  // namespace game::hud
