#pragma once

#include "combat/player/character_state.h"
#include "combat/player/rigging_controller.h"
#include "combat/weapons/weapon_type.h"
#include "shell/level_flow/cover_model.h"

namespace game::player {
class WalkEffectHandler;
}

namespace game::agents {

class SoldierItem;
class SoldierSystem;
class SoldierView;

/// The player's body in a level: that of the current agent, animated and bent towards the aim by the player's state.
class SoldierController final : public Component {
public:
    void Describe(Fields& fields) override;

    SoldierItem& CurrentSoldier() const;
    /// Hands the agent's health and stability to the level.
    void CreateLevel();
    void RunAnimationState(const level_flow::CoverModel& cover);
    void AimState();
    void BackToCoverState();
    void IdleState();
    void ReloadState();
    void SetSpeedKey(float value);
    void ResetStates() { SetSpeedKey(0); }

private:
    void OnCreate() override;
    void OnAgentChanged(const std::string& key);
    void OnCharacterStateChanged(player::CharacterState state);

    SoldierSystem* soldierSystem = nullptr;
    FloatVariable* stabilityPercent = nullptr;
    IntVariable* playerBaseHealth = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    level_flow::CoverVariable* currentCover = nullptr;
    BoolVariable* isPlaying = nullptr;
    EventChannel* fireEvent = nullptr;
    weapons::WeaponTypeVariable* currentWeaponType = nullptr;
    Variable<player::RiggingOffsetData>* rifleRiggingOffsetData = nullptr;
    Variable<player::RiggingOffsetData>* sniperRiggingOffsetData = nullptr;
    Ref<SoldierView> soldierView;
    Ref<Object> stepCameraAimPivot;
    Ref<player::WalkEffectHandler> walkEffectHandler;
    Ref<player::RiggingController> _riggingController;
};

}  // namespace game::agents
