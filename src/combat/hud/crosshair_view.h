#pragma once

#include "combat/player/character_state.h"
#include "combat/weapons/weapon_type.h"
#include "shell/ui/page.h"

namespace platform {
class CanvasGroup;
class Image;
}  // namespace platform
namespace game::weapons {
class WeaponSystem;
}

namespace game::hud {

/// A piece of a crosshair that slides between an open and a tight place.
class CrosshairPart final : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 is tight, 1 open.
    void SetSpread(float spread);

private:
    Vec2 startPosition{0}, endPosition{0};
};

/// One design of crosshair: the parts and images below it.
class CrosshairItemContainer final : public Component {
public:
    void SetSpread(float spread);
    void Tint(Color color);

private:
    void OnCreate() override;

    std::vector<Ref<CrosshairPart>> pieces;
    std::vector<Ref<Image>> crosshairImages;
};

/// The crosshair, which opens with shots and with movement and turns green on a target, and the hit marker.
class CrosshairView final : public ui::Page {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;
    void OnLevelCreated();
    void OnStateChanged();
    void OnAimOnTarget(bool isOnTarget);
    void OnTargetReceiveHit();
    void Select(int index);

    player::CharacterStateVariable* characterState = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    weapons::WeaponTypeVariable* currentWeaponType = nullptr;
    IntEventChannel* levelCreateEvent = nullptr;
    EventChannel* fireEvent = nullptr;
    EventChannel* targetReceiveHit = nullptr;
    BoolVariable* aimOnTarget = nullptr;
    BoolVariable* isBulletTime = nullptr;
    Ref<CanvasGroup> hitFeedback;
    /// The aiming one, the machine gun's, and then those that rifles show in cover.
    std::vector<Ref<CrosshairItemContainer>> containers;
    Ref<CrosshairItemContainer> _crosshairItem;
    float _spread = 0;
    Tween _fadeTween;
};

}  // namespace game::hud
