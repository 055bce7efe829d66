#pragma once

// A level is a tree: a LevelController at its root, a StepController below it, its LevelSteps in the order of play, and
// below each step its SubSteps (the covers) with their enemies.

#include "combat/weapons/weapon_type.h"

namespace game::levels {

class LevelStep;
class StepController;

/// Instance() is the level that was last prepared.
class LevelController : public Component, public Singleton<LevelController> {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Prepares the level and places the player; the game scene must be loaded.
    virtual void Init();
    void StartFirstStep();
    /// Places the end camera and reports the win, once.
    void Finish();
    /// Whether it leaves the global alarm for the enemy to raise.
    bool BeginsByStealth() const;
    StepController& GetStepController() const { return *_stepController; }

    Ref<Object> playerSpawnPoint;
    weapons::WeaponType WeaponToUse = weapons::WeaponType::Rifle;
    /// What the menu suggests upgrading before this level.
    weapons::WeaponType SuggestionWeapon = weapons::WeaponType::Rifle;
    /// At the end of a subclass's Init.
    Signal<> onLevelInit;
    /// As each sub-step begins.
    Signal<LevelStep*> OnStepStarted;

protected:
    void OnCreate() override;

    BoolVariable* shouldBlockBulletTime = nullptr;

private:
    void PlaceEndCamera();

    /// Switched on at the start. A level that begins by stealth gives it a value of its own.
    BoolReference alarm;
    IntVariable* currentHeadshotCount = nullptr;
    IntVariable* currentKillCount = nullptr;
    IntVariable* currentStepIndex = nullptr;

    Ref<StepController> _stepController;
    bool _isFinished = false;
};

}  // namespace game::levels
