#pragma once

#include "shell/game.h"

namespace platform {
class Animator;
class RigidBody;
}  // namespace platform

namespace game::agents {

class SoldierSystem;

/// On the root of an agent's body: what the rest of the game needs to find on it.
class SoldierItem final : public Component {
public:
    void Describe(Fields& fields) override;

    const std::string& Key() const { return _key; }
    void SetSoldierKey(std::string key) { _key = std::move(key); }
    Vec3 CameraOffset(bool isRight) const { return isRight ? rightCameraOffset : leftCameraOffset; }
    /// Moves the hands that hold no weapon away from where this frame's animation put them, in world space.
    void ShiftFreeHands(Vec3 shift);

    /// Added to a cover's camera points, by the side on which he leans out.
    Vec3 leftCameraOffset{0}, rightCameraOffset{0};
    Ref<RigidBody> headRigidbody;
    Ref<Animator> animator;
    Ref<Object> primaryRightWeaponPivot, primaryLeftWeaponPivot;
    Ref<Object> grenadePivot, leftHandGrenadePivot;
    /// For previews.
    Ref<Object> storeWeaponPivot, sniperPivot, pistolPivot;
    Ref<Object> headPivot, chestPivot, hudPivot;

private:
    std::string _key;
};

/// Shows one agent's body below itself, in a level or in a preview.
class SoldierView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Removes a body that was placed with the scene.
    void Init();
    /// Keeps the body when it is that agent's already.
    void Show(const std::string& key);
    /// Null while there is no body.
    SoldierItem* CurrentSoldier() const { return _currentSoldier; }

private:
    SoldierSystem* soldierSystem = nullptr;
    /// Off where the ground turns with him, as on a preview's turntable: his feet then go with it.
    bool plantsFeet = true;
    Ref<SoldierItem> _currentSoldier;
};

}  // namespace game::agents
