#pragma once

#include "combat/enemies/enemy_cover.h"
#include "combat/player/character_state.h"

namespace game::enemies {
class IMoveable;
}
namespace game::player {
class SpotController;
}

namespace game::allies {

class SupportSoldierHitSource;

/// An allied rifleman. At the alarm he runs to his cover and fires at the enemies of his step. He kills nobody, but he
/// draws their fire, and can die of it.
class SupportSoldier final : public Component, public enemies::ICoverFeeder {
public:
    void Describe(Fields& fields) override;

    void SetCoverPoints(enemies::PointContainer* container) override;
    /// Idle until he first leans out; from then on Aim or Cover.
    player::CharacterState CurrentState() const { return _currentState; }

    IntReference health;
    Ref<player::SpotController> spotController;
    Ref<Object> headPoint;
    Ref<enemies::PointContainer> coverPoints;

private:
    void OnStart() override;
    void Update() override;
    void OnStepBegin();
    void OnAlarmStateChange(bool isOn);
    void OnHealthChange(int old, int value);
    void Reset();
    void SetAiming(bool isAiming);
    Routine MoveToCover();
    Routine ShootingCoroutine();

    Ref<SupportSoldierHitSource> hitSource;
    Ref<Animator> animator;
    int fireCount = 3;
    float sprayAngle = 2;
    float fireInterval = 0.2F;
    /// Seconds hidden between volleys, and exposed after each.
    float coverInDuration = 1.5F;
    float coverOffDuration = 1.5F;
    BoolVariable* alarm = nullptr;
    EventChannel* levelCompletedEvent = nullptr;

    Ref<enemies::IMoveable> _moveController;
    Ref<Object> _currentTarget;
    std::size_t _coverIndex = 0;
    player::CharacterState _currentState = player::CharacterState::Idle;
};

}  // namespace game::allies
