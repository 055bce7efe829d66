#pragma once

// The hub of the player's soldier. It answers each change of the character state with cameras, the exposure meter and
// the cover and aim routines, and runs him to every new cover. All those routines run on this component, so that
// StopAllRoutines ends whatever he was doing.

#include "combat/player/character_state.h"
#include "shell/level_flow/cover_model.h"

namespace platform {
class VirtualCamera;
}
namespace game::agents {
class SoldierController;
}
namespace game::enemies {
class PointContainer;
}
namespace game::hits {
class DamageReceiver;
}
namespace game::levels {
class LevelController;
class LevelStep;
}  // namespace game::levels
namespace game::weapons {
class FireRateCalculator;
class WeaponController;
}  // namespace game::weapons

namespace game::player {

class MovementController;
class SpotController;

class PlayerController final : public Component, public Singleton<PlayerController> {
public:
    void Describe(Fields& fields) override;

    /// Places and arms him for that level, and follows its steps from now on.
    void SetSpawnPosition(const Object& spawnPoint, levels::LevelController& targetLevel);
    void MoveToCover(const enemies::PointContainer& pointContainer, bool shouldSwitchToCover);
    /// Ducks, and ends in Cover.
    Routine BackToCover();
    /// The reload's animation and sound only.
    void ReloadWeapon();
    void ResetStates();

    /// Where enemies look for him and aim.
    Vec3 HeadPosition() const;

    CharacterStateVariable* characterState = nullptr;
    BoolVariable* isTouching = nullptr;
    Ref<hits::DamageReceiver> damageReceiver;
    Ref<SpotController> spotController;
    Ref<weapons::WeaponController> weaponController;
    Ref<agents::SoldierController> soldierController;
    /// Behind him as he runs; over his shoulder at a cover; and the resting view of that cover.
    Ref<VirtualCamera> farCamera, aimCamera, stepCamera;
    Ref<Object> stepCameraFollowPivot, stepCameraAimPivot;
    /// The running aim routine.
    RoutineHandle FiringCoroutine;

private:
    void OnCreate() override;
    void OnCreateLevel();
    void OnRestartLevel();
    void OnStepStarted(levels::LevelStep* step);
    void OnPlayerStateChanged(CharacterState state);
    void EnterRunning();
    void EnterCover(bool hasJustArrived);
    Routine CoverCoroutine();
    Routine AimCoroutine();
    /// Ends when it is time to duck.
    Routine KeepFiring();

    weapons::FireRateCalculator* fireRateCalculator = nullptr;
    level_flow::CoverVariable* coverModelVariable = nullptr;
    BoolVariable* alarm = nullptr;
    BoolVariable* isAlive = nullptr;
    BoolVariable* isBulletTime = nullptr;
    IntVariable* bulletCount = nullptr;
    IntVariable* basePlayerHealth = nullptr;
    IntVariable* playerHealth = nullptr;
    IntEventChannel* levelCreateEvent = nullptr;
    EventChannel* levelCompletedEvent = nullptr;
    EventChannel* restartEvent = nullptr;
    Ref<MovementController> movementController;
    /// Seconds to lean out before he can shoot.
    float takeAimPoseDuration = 0.3F;
    Ref<Object> _farCameraFollowPivot, _farCameraLookAtPivot;
    CharacterState _lastCharacterState = CharacterState::Idle;
};

}  // namespace game::player
