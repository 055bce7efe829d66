/*
 * Decides which guided walk the menu owes the player and leads him through it with a pointer.
 * ShowTutorials picks at most one walk. Each walk opens its page, introduces the pointer and then
 * runs one or more Guide calls, which aim the pointer anew each frame until their step is done or
 * the page is left. A walk whose goal was reached goes on to the play button. Conditions are read
 * from the live weapon and soldier data, so a walk follows what the player does meanwhile.
 */
#include "campaign/tutorials/tutorial_system.h"

#include "campaign/mission_menu/mission_page.h"
#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"
#include "roster/agent_page/soldier_page.h"
#include "roster/armory/armory_page.h"
#include "roster/armory/armory_tab_view.h"
#include "shell/remote_config/dvr.h"
#include "shell/ui/pointer_view.h"

namespace game::tutorials {

REGISTER_ASSET(TutorialSystem);

using mission_menu::MissionPage;
using ui::NavigationBarView;
using ui::PanelManager;
using ui::PointerView;

namespace {

constexpr float TutorialInitializeDelay = 0.2F;

// Accepts null, so the result of a Find can be passed straight in.
bool IsOpen(const ui::Page* page) {
    return page && page->IsVisible();
}

Routine IntroducePointer() {
    PanelManager::Get<PointerView>()->ShowOnCenter();
    co_await Seconds(TutorialInitializeDelay);
}

void HidePointer() {
    if (auto* pointer = PanelManager::Find<PointerView>(); pointer && pointer->IsVisible()) pointer->Hide();
}

}  // namespace

void TutorialSystem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("soldierSystem", soldierSystem);
    fields.Shared("upgradeTutorialStartIndex", upgradeTutorialStartIndex);
    fields.Shared("currentLevelIndex", currentLevelIndex, "currentMissionIndex");
    fields.Shared("NewTutorialEnabled", NewTutorialEnabled);
    fields.Shared("equipTutorial", equipTutorial);
}

void TutorialSystem::LoadRemoteConfig() {
    // Copies the remote switch into the shared variable that the mission lessons and the target
    // markers read.
    NewTutorialEnabled->Set(remote_config::DVR::NewTutorialEnabled().Get());
}

// Levels start at 1, so one weapon above that shows that the player has already upgraded
// something. With no weapons the answer is false.
bool TutorialSystem::HasUpgradedWeapon() const {
    return std::ranges::any_of(*weaponSystem->availableWeapons, [](const auto& weapon) { return weapon.level > 1; });
}

bool TutorialSystem::HasUpgradedAgent() const {
    return std::ranges::any_of(*soldierSystem->availableSoldiers, [](const auto& agent) { return agent.level > 1; });
}

Routine TutorialSystem::ShowTutorials() {
    co_await Until([] { return IsOpen(PanelManager::Find<NavigationBarView>()); });
    co_await Seconds(TutorialInitializeDelay);
    // The bar is gone when a mission was started meanwhile.
    if (!IsOpen(PanelManager::Find<NavigationBarView>())) co_return;

    if (equipTutorial->Get()) {
        // Cleared before the walk, not after it, so a walk that is broken off is not started again
        // by the same flag.
        equipTutorial->Set(false);
        co_await ShowWeaponSwitchTutorial();
    } else if (!HasUpgradedWeapon() && currentLevelIndex->Get() >= upgradeTutorialStartIndex->Get() &&
               weaponSystem->IsUpgradeAvailable(weaponSystem->currentRifleKey->Get())) {
        co_await ShowWeaponUpgradeTutorial();
    } else if (!HasUpgradedAgent() && soldierSystem->IsActive() &&
               soldierSystem->IsUpgradeAvailable(soldierSystem->currentSoldierKey->Get())) {
        co_await ShowAgentUpgradeTutorial();
    }
    HidePointer();
}

void TutorialSystem::OnHideUpgradePage() {
    HidePointer();
}

// Asks for the target again each frame, so the pointer follows a list that scrolls or a choice
// that changes. It returns nothing about why it ended; callers that need to know must test the
// condition again.
Routine TutorialSystem::Guide(Ref<ui::Page> page, std::function<Object*()> target, std::function<bool()> isDone) {
    if (!IsOpen(page)) co_return;
    // Listens on the page itself, because a routine that has been cut off can no longer hide the
    // pointer.
    page->View().onHide.Listen(this, &TutorialSystem::OnHideUpgradePage);
    while (IsOpen(page) && !isDone()) {
        Object* place = target();
        if (!place) break;
        ui::PointIfReachable(*place, *page);
        co_await NextFrame();
    }
    // The page may have gone during the wait, hence the test. The listener is dropped so that a
    // later hiding of this page does not take the pointer from another step.
    if (page) page->View().onHide.Remove(this);
}

// Goes in two stages: the bar's mission item until the mission page is open, then that page's play
// button. The second condition is never true, so that stage lasts until the page is left or the
// button is gone.
Routine TutorialSystem::LeadToPlayButton() {
    const Ref<NavigationBarView> bar = PanelManager::Get<NavigationBarView>();
    co_await Guide(
        bar, [bar] { return bar ? bar->missionItemPointTarget.Get() : nullptr; },
        [] { return IsOpen(PanelManager::Find<MissionPage>()); });
    if (const Ref<MissionPage> page = PanelManager::Find<MissionPage>()) {
        co_await Guide(
            page, [page] { return page ? page->playButtonPointTarget.Get() : nullptr; }, [] { return false; });
    }
}

template <class UpgradePage>
Routine TutorialSystem::LeadToUpgrade(NavigationBarView::Tab tab, std::function<Object*(UpgradePage&)> target,
                                      std::function<bool()> isUpgraded) {
    PanelManager::Get<NavigationBarView>()->Show(tab);
    const Ref<UpgradePage> page = PanelManager::Find<UpgradePage>();
    if (!IsOpen(page)) co_return;
    co_await IntroducePointer();
    co_await Guide(page, [page, target] { return page ? target(*page) : nullptr; }, isUpgraded);
    // Guide also ends when the player leaves, so only a real upgrade leads on to the play button.
    if (isUpgraded()) co_await LeadToPlayButton();
}

Routine TutorialSystem::ShowWeaponSwitchTutorial() {
    // The newest weapon is taken to be the last in the list. An empty list or a key without a
    // model ends the walk before any page is opened.
    const auto& owned = weaponSystem->availableWeapons->Items();
    const weapons::WeaponModel* newest = owned.empty() ? nullptr : weaponSystem->FindModel(owned.back().key);
    if (!newest) co_return;
    // Copied because the walk lasts many frames, in which the list of weapons may change.
    const std::string key = newest->key;
    const weapons::WeaponType type = newest->type;
    armory::ArmoryPage::Open(type);
    const Ref<armory::ArmoryPage> page = PanelManager::Find<armory::ArmoryPage>();
    if (!IsOpen(page)) co_return;
    co_await IntroducePointer();

    const auto isSelected = [page, key] {
        return IsOpen(page) && page->CurrentTab && page->CurrentTab->SelectedWeaponKey == key;
    };
    // A player who strays to another tab or weapon is led back to the new one, not to what lies where it was.
    const auto toWeapon = [page, key, type] { return page ? page->WayTo(type, key) : nullptr; };
    co_await Guide(page, toWeapon, isSelected);
    // The first Guide may have ended because the page was closed, in which case there is no equip
    // button to lead to.
    if (!isSelected()) co_return;
    co_await Guide(
        page, [=] { return isSelected() ? &page->CurrentTab->equipButton->GetObject() : toWeapon(); },
        [this, key, type] { return weaponSystem->EquippedKey(type).Get() == key; });
    co_await LeadToPlayButton();
}

Routine TutorialSystem::ShowWeaponUpgradeTutorial() {
    // The key is read on each call, so the pointer changes its goal if another rifle becomes the
    // current one during the walk.
    const auto target = [this](armory::ArmoryPage& page) -> Object* {
        const std::string& key = weaponSystem->currentRifleKey->Get();
        const bool isSelected = page.CurrentTab && page.CurrentTab->SelectedWeaponKey == key;
        return isSelected ? page.upgradePointTarget.Get() : page.WayTo(weapons::WeaponType::Rifle, key);
    };
    co_await LeadToUpgrade<armory::ArmoryPage>(NavigationBarView::Tab::Weapon, target,
                                               [this] { return HasUpgradedWeapon(); });
}

Routine TutorialSystem::ShowAgentUpgradeTutorial() {
    const auto target = [this](agent_page::SoldierPage& page) -> Object* {
        const std::string& key = soldierSystem->currentSoldierKey->Get();
        // The upgrade button acts as the target only while the current soldier is the one
        // selected; otherwise his own item in the list is pointed at.
        return page.SelectedItemKey == key ? page.upgradePointTarget.Get() : page.GetItemView(key);
    };
    co_await LeadToUpgrade<agent_page::SoldierPage>(NavigationBarView::Tab::Soldier, target,
                                                    [this] { return HasUpgradedAgent(); });
}

}  // namespace game::tutorials
