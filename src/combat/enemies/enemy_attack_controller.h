#pragma once

#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_config.h"
#include "combat/player/character_state.h"

namespace game::enemies {

/// What an enemy does at his cover, whatever his weapon: a loop that runs while the AI is in Shooting, and sends him on
/// to his next cover after so many attacks, after a wound, or when the player runs.
class EnemyAttackController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes him change cover at the end of this pass.
    void ResetCoverStatus();
    virtual void KillAllCoroutines() { StopAllRoutines(); }

protected:
    static constexpr float SettleSeconds = 0.2F;
    static constexpr float MaxHesitation = 1;
    static constexpr float LeanOutSeconds = 0.75F;
    static constexpr float DuckSeconds = 0.5F;

    void OnStart() override;
    virtual void OnStateChange(AIState state);
    /// On death and at the end of the level; nothing starts the loop again.
    virtual void Reset();
    virtual Routine ShootingCoroutine() = 0;

    const EnemyConfig::Step& Config() const { return _configSource->Config(); }
    Animator& Body() const;
    /// The rotation that faces the player without leaning.
    Quat FacingPlayer() const;
    bool ShouldFollowRunningPlayer() const;
    Routine FollowRunningPlayer();
    void CountAttack();
    void ChangeCoverIfDue();

    IntReference health;
    /// The aim rig follows it.
    BoolReference aimState;
    player::CharacterStateVariable* playerState = nullptr;
    Ref<EnemyAIController> _enemyAI;

private:
    void OnHealthChange(int value);

    EventChannel* levelCompletedEvent = nullptr;
    Ref<EnemyConfigSource> _configSource;
    int _shootCounter = 0;
    bool _canChangeCover = false;
};

}  // namespace game::enemies
