#pragma once

#include "campaign/levels/progression_config.h"

namespace game::chests {
class ChestSystem;
}

namespace game::levels {

/// Shows the pop-ups that go with a mission, one after another.
class ProgressionManager final : public Component, public Singleton<ProgressionManager> {
public:
    void Describe(Fields& fields) override;

    /// In the loaded level, before play starts.
    Routine BeforeLevelProgression();
    /// In the menu, for the mission just won.
    Routine AfterLevelProgression();
    /// At the win, before it is saved. Its crates stay owed until each is opened, so that a game that ends on the
    /// way back to the menu, after the win was saved, does not lose them.
    void OweLevelEndCrates(int wonMissionIndex) const;
    bool HasOwedCrates() const;
    /// In the menu at start-up: the crates that an earlier run won and never opened.
    Routine ShowOwedCrates();
    /// Skips unknown words, and those that need a level while none is loaded.
    Routine ShowSteps(StepList stepList);

private:
    void OnCreate() override;
    Routine ShowBulletUpsell(std::string key);
    Routine ShowElementalBullets();
    Routine ShowCrate(std::string chestKey, float delay);

    ProgressionConfig* progressionConfig = nullptr;
    chests::ChestSystem* chestSystem = nullptr;
    BoolVariable* elementalBulletEnabled = nullptr;
    IntVariable* currentMissionIndex = nullptr;
};

}  // namespace game::levels
