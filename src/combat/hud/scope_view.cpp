/*
 * Shows a full-screen sight while the character state is Aim and the current weapon is a sniper
 * rifle, and hides it on a change to any other state. The picture comes from the
 * ScopeDataContainer on the weapon in hand, so a rifle brings its own sight. Shared variables
 * drive it all through listeners set in OnStart; nothing is polled per frame.
 */
#include "combat/player/player_controller.h"
#include "combat/weapons/player_fire_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/ui/ui.h"
#include "shell/ui/page.h"

namespace game::hud {

using player::CharacterState;

/// On a sniper rifle: the picture of its sight.
class ScopeDataContainer final : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("scope", scope); }

    Sprite scope;
};
REGISTER_COMPONENT(ScopeDataContainer);

/// The sniper's sight, which swings up to the eye as he leans out.
class ScopeView final : public ui::Page {
public:
    void Describe(Fields& fields) override {
        fields.Shared("characterState", characterState);
        fields.Shared("currentWeaponType", currentWeaponType);
        fields.Shared("aimOnTarget", aimOnTarget);
        fields.Shared("isBulletTime", isBulletTime);
        fields.Child("aimImage", aimImage);
        fields.Child("dotImage", dotImage);
    }

private:
    static constexpr float SlideDuration = 0.4F;
    static constexpr Vec3 SlideStart{1850, -850, 0};

    void OnStart() override {
        // The dot borrows the sight's starting opacity, because its listener replaces the whole
        // colour: green on a target, black off it.
        _alpha = aimImage->color.a;
        characterState->OnChanged.Listen(this, &ScopeView::OnStateChanged);
        aimOnTarget->OnChanged.Listen(this, [this](bool isOn) { dotImage->color = {0, isOn ? 1.0F : 0, 0, _alpha}; });
        // Just the start of bullet time acts here. Its end leaves the sight hidden until the state
        // next changes to Aim.
        isBulletTime->OnChanged.Listen(this, [this](bool isOn) {
            if (isOn) View().Hide();
        });
    }

    void OnStateChanged(CharacterState state) {
        if (state != CharacterState::Aim || currentWeaponType->Get() != weapons::WeaponType::Sniper) {
            return View().Hide();
        }
        const auto* weapon = player::PlayerController::Instance()->weaponController->CurrentFireController();
        // A weapon without a container keeps the sprite that was set before.
        if (const auto* sight = weapon->Get<ScopeDataContainer>()) aimImage->sprite = sight->scope;
        View().Show();

        // A slide still under way from an earlier aim would pull at the same image, so it ends
        // before the image goes back to its start.
        _slide.Kill();
        aimImage->GetObject().SetPosition(SlideStart);
        _slide = TweenAnchoredPosition(this, aimImage->GetRect(), Vec2(0), SlideDuration);
    }

    player::CharacterStateVariable* characterState = nullptr;
    weapons::WeaponTypeVariable* currentWeaponType = nullptr;
    BoolVariable* aimOnTarget = nullptr;
    BoolVariable* isBulletTime = nullptr;
    Ref<Image> aimImage, dotImage;
    float _alpha = 1;
    Tween _slide;
};
REGISTER_COMPONENT(ScopeView);

}  // namespace game::hud
