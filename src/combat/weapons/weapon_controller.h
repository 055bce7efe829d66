#pragma once

#include "combat/player/character_state.h"
#include "combat/weapons/weapon_model.h"
#include "shell/util/repeater.h"

namespace platform {
class VirtualCamera;
}

namespace game::weapons {

class PlayerFireController;
class WeaponSystem;
class WeaponViewController;

/// The carried weapon: its magazine and reload, the zoom, what lies under the crosshair, and the making of each shot.
class WeaponController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Puts the equipped weapon of that type into the soldier's hands, with a full magazine.
    void SetCarriedWeapon(WeaponType type);
    void SetFullMagazine();
    void ReloadWeapon();
    void CancelReload();
    /// Does nothing with an empty magazine.
    void Fire();
    void SwitchWeaponHand();

    /// Both are null before the first weapon is equipped.
    const WeaponModel* PrimaryWeaponModel() const;
    PlayerFireController* CurrentFireController() const;

    Ref<WeaponViewController> viewController;
    /// What shots can hit.
    LayerMask layerMask;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnStateChanged(player::CharacterState state);
    void FinishReload();
    bool IsTargetUnderCrosshair() const;

    WeaponSystem* weaponSystem = nullptr;
    Ref<VirtualCamera> aimCamera;
    player::CharacterStateVariable* characterState = nullptr;
    WeaponTypeVariable* carriedWeaponType = nullptr;
    /// Of the shot being fired; listeners of `fireEvent` may raise it.
    FloatVariable* damage = nullptr;
    IntVariable* bulletCount = nullptr;
    BoolVariable* aimOnTarget = nullptr;
    BoolVariable* isReloading = nullptr;
    BoolVariable* isTouching = nullptr;
    BoolVariable* isPlaying = nullptr;
    BoolVariable* alarm = nullptr;
    FloatVariable* smgReloadDuration = nullptr;
    FloatVariable* sniperReloadDuration = nullptr;
    FloatVariable* reloadPercentage = nullptr;
    EventChannel* fireEvent = nullptr;
    util::Repeater _repeater;
    Tween _reload, _zoom;
    bool _isAtGun = false;
};

}  // namespace game::weapons
