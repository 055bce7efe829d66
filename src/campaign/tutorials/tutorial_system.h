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
    /// Keeps the pointer on what `target` names, also while that scrolls or changes, until the page is left, the player
    /// has done it, or there is nothing to point at.
    Routine Guide(Ref<ui::Page> page, std::function<Object*()> target, std::function<bool()> isDone);
    /// Takes the pointer away even when the walk was cut off, as it is by the start of a mission.
    void OnHideUpgradePage();
    /// `target` names the upgrade button while the item to upgrade is selected, and the way back to it otherwise.
    template <class UpgradePage>
    Routine LeadToUpgrade(ui::NavigationBarView::Tab tab, std::function<Object*(UpgradePage&)> target,
                          std::function<bool()> isUpgraded);
    Routine LeadToPlayButton();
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
