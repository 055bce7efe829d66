#pragma once

// The menu's guided walks. The pointer never blocks anything: leaving the page that it points at ends the walk.

#include "shell/system.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::agents {
class SoldierSystem;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::tutorials {

class TutorialSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void LoadRemoteConfig() override;

    /// Runs the first walk that is due, if any.
    Routine ShowTutorials();
    Routine ShowWeaponSwitchTutorial();
    Routine ShowWeaponUpgradeTutorial();
    Routine ShowAgentUpgradeTutorial();

private:
    bool HasUpgradedWeapon() const;
    bool HasUpgradedAgent() const;

    weapons::WeaponSystem* weaponSystem = nullptr;
    agents::SoldierSystem* soldierSystem = nullptr;
    IntVariable* upgradeTutorialStartIndex = nullptr;
    IntVariable* currentLevelIndex = nullptr;
    BoolVariable* NewTutorialEnabled = nullptr;
    BoolVariable* equipTutorial = nullptr;
};

}  // namespace game::tutorials
