/*
 * Shows the pop-ups around a level one at a time and keeps a saved list of crates that were won
 * but not opened. OweLevelEndCrates records them, and both AfterLevelProgression and
 * ShowOwedCrates lead to ShowCrate, which strikes a crate off before fetching its reward. Because
 * both routes use that one list, a crate opened by the first is no longer owed to the second.
 */
#include "campaign/levels/progression_manager.h"

#include "campaign/levels/level_controller.h"
#include "combat/bullets/elemental_bullet_page.h"
#include "combat/bullets/special_bullet_upsell_page.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "roster/trial/try_weapon_panel.h"
#include "shell/save/records.h"

namespace game::levels {

REGISTER_COMPONENT(ProgressionManager);

using bullets::BulletType;
using ui::NavigationBarView;
using ui::PanelManager;

namespace {

constexpr float CrateDelay = 0.5F;
/// The chest keys of crates won with a mission and not opened yet.
constexpr std::string_view OwedCratesKey = "owed_crates";

bool Contains(std::string_view word, std::string_view part) {
    return word.find(part) != std::string_view::npos;
}

bool IsBulletOffer(std::string_view word) {
    // The plural matters: "ElementalBullet" does not match and so reaches its own branch in
    // ShowSteps.
    return Contains(word, "Bullets");
}

/// As the sequence reads it: a bullet offer comes first.
bool IsCrate(std::string_view word) {
    return !IsBulletOffer(word) && Contains(word, "Crate");
}

std::vector<std::string> OwedCrates() {
    return save::Records::Load<std::vector<std::string>>(OwedCratesKey).value_or(std::vector<std::string>{});
}

/// Saved with the grant that follows in the same frame.
void Settle(const std::string& chestKey) {
    std::vector<std::string> owed = OwedCrates();
    const auto found = std::ranges::find(owed, chestKey);
    // A crate from LevelStart was never recorded as owed, so there may be nothing to strike off.
    if (found == owed.end()) return;
    // Removes one entry only, since the same key can be owed for several wins.
    owed.erase(found);
    save::Records::Save(OwedCratesKey, owed, true);
}

BulletType SpecialBulletOf(std::string_view key) {
    if (Contains(key, "RapidFire")) return BulletType::RapidFire;
    // A key that names neither kind gives the default bullet.
    return Contains(key, "Explosive") ? BulletType::Explosive : BulletType::Default;
}

}  // namespace

void ProgressionManager::Describe(Fields& fields) {
    fields.Shared("progressionConfig", progressionConfig);
    fields.Shared("chestSystem", chestSystem);
    fields.Shared("elementalBulletEnabled", elementalBulletEnabled);
    fields.Shared("currentMissionIndex", currentMissionIndex);
}

void ProgressionManager::OnCreate() {
    // A second manager removes itself and leaves the first as the instance.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

Routine ProgressionManager::BeforeLevelProgression() {
    co_await ShowSteps(progressionConfig->StepsFor(currentMissionIndex->Get(), &ProgressionSteps::LevelStart));
}

Routine ProgressionManager::AfterLevelProgression() {
    // Counts on the mission index having moved on since the win: at 8 it shows the events of
    // mission 7. OweLevelEndCrates is given the won mission itself and needs no such shift.
    co_await ShowSteps(progressionConfig->StepsFor(currentMissionIndex->Get() - 1, &ProgressionSteps::LevelEnd));
}

void ProgressionManager::OweLevelEndCrates(int wonMissionIndex) const {
    std::vector<std::string> owed = OwedCrates();
    const std::size_t before = owed.size();
    for (std::string& word : progressionConfig->StepsFor(wonMissionIndex, &ProgressionSteps::LevelEnd)) {
        // Other pages are not recorded. New keys go behind those still owed from earlier wins, and
        // an unchanged list is not saved again.
        if (IsCrate(word)) owed.push_back(std::move(word));
    }
    if (owed.size() != before) save::Records::Save(OwedCratesKey, owed, false);
}

bool ProgressionManager::HasOwedCrates() const {
    return !OwedCrates().empty();
}

Routine ProgressionManager::ShowOwedCrates() {
    // A copy, because each ShowCrate shortens the saved list while this loop runs.
    const std::vector<std::string> owed = OwedCrates();
    // At once: while it waited, the Mission tab under it could already be tapped.
    for (const std::string& chestKey : owed) co_await ShowCrate(chestKey, 0);
}

// The list is taken by value so that the routine owns it while it is suspended between pages.
Routine ProgressionManager::ShowSteps(StepList stepList) {
    for (const std::string& word : stepList) {
        // Asked anew for each word, as the level may have gone while a page was open.
        const bool isInLevel = LevelController::Instance() != nullptr;
        if (IsBulletOffer(word)) {
            // Outside a level the offer is dropped here and tries no other branch.
            if (isInLevel) co_await ShowBulletUpsell(word);
        } else if (IsCrate(word)) {
            co_await ShowCrate(word, CrateDelay);
        } else if (isInLevel && Contains(word, "ElementalBullet")) {
            co_await ShowElementalBullets();
        } else if (isInLevel && Contains(word, "TryWeaponUpsell")) {
            co_await PanelManager::Get<trial::TryWeaponPanel>()->ShowAndWaitUntilClose();
        }
    }
}

Routine ProgressionManager::ShowBulletUpsell(std::string key) {
    // Once elemental bullets are enabled, their page replaces the special bullet offer, whatever
    // the key names.
    if (elementalBulletEnabled->Get()) {
        co_await ShowElementalBullets();
        co_return;
    }
    auto* page = PanelManager::Get<bullets::SpecialBulletUpsellPage>();
    page->Show(SpecialBulletOf(key));
    co_await ui::UntilHidden(page);
}

Routine ProgressionManager::ShowElementalBullets() {
    auto* page = PanelManager::Get<bullets::ElementalBulletPage>();
    page->Show();
    co_await ui::UntilHidden(page);
}

Routine ProgressionManager::ShowCrate(std::string chestKey, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Stands after the delay, so a routine that ends during the wait leaves the crate owed. No
    // wait separates it from fetching the reward.
    Settle(chestKey);
    const chests::ChestReward reward = chestSystem->GetChestReward(chestKey);
    // An empty reward shows no page, yet the crate stays struck off.
    if (reward.IsEmpty()) co_return;
    const bool isInMenu = PanelManager::IsLoaded<NavigationBarView>();
    auto* page = PanelManager::Get<chests::ChestPage>();
    // Only in the menu does closing the page lead back to the Mission tab; elsewhere the callback
    // is empty.
    page->Show(reward, isInMenu ? chests::ChestPage::BackTo(NavigationBarView::Tab::Mission) : Callback<>());
    co_await ui::UntilHidden(page);
}

}  // namespace game::levels
