#pragma once

#include "combat/player/character_state.h"
#include "combat/weapons/weapon_type.h"

namespace game::weapons {
class WeaponController;
}

namespace game::player {

/// Turns the view at a cover by the drag of the finger, and by the recoil of the shots fired meanwhile.
class LookAroundController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// How far a drag of one canvas unit turns the view in the present state, at any frame rate.
    float DegreesPerUnit() const;

    Ref<Object> cameraPivot;

private:
    void OnStart() override;
    void Update() override;
    void OnPlayerStateChanged(CharacterState state);
    /// Per cent.
    float AimSpeed() const;

    CharacterStateVariable* characterState = nullptr;
    weapons::WeaponTypeVariable* currentWeaponType = nullptr;
    FloatVariable* coverAimSpeedVariable = nullptr;
    FloatVariable* smgAimSpeedVariable = nullptr;
    FloatVariable* sniperAimSpeedVariable = nullptr;
    FloatVariable* stabilityPercent = nullptr;
    Variable<Vec2>* angleLimits = nullptr;
    BoolVariable* isTouching = nullptr;
    BoolVariable* isTouchDown = nullptr;
    VectorVariable* mousePosition = nullptr;
    Ref<weapons::WeaponController> weaponController;
    /// The middle of the limits.
    Ref<Object> stepCamera;
    Vec2 _lastMousePosition{0};
};

}  // namespace game::player
