#include "campaign/levels/progression_manager.h"

#include "campaign/levels/level_controller.h"
#include "combat/bullets/elemental_bullet_page.h"
#include "combat/bullets/special_bullet_upsell_page.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "roster/trial/try_weapon_panel.h"

namespace game::levels {

REGISTER_COMPONENT(ProgressionManager);

using bullets::BulletType;
using ui::NavigationBarView;
using ui::PanelManager;

namespace {

constexpr float CrateDelay = 0.5F;

bool Contains(std::string_view word, std::string_view part) {
    return word.find(part) != std::string_view::npos;
}

BulletType SpecialBulletOf(std::string_view key) {
    if (Contains(key, "RapidFire")) return BulletType::RapidFire;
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
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
}

Routine ProgressionManager::BeforeLevelProgression() {
    co_await ShowSteps(progressionConfig->StepsFor(currentMissionIndex->Get(), &ProgressionSteps::LevelStart));
}

Routine ProgressionManager::AfterLevelProgression() {
    co_await ShowSteps(progressionConfig->StepsFor(currentMissionIndex->Get() - 1, &ProgressionSteps::LevelEnd));
}

Routine ProgressionManager::ShowSteps(StepList stepList) {
    for (const std::string& word : stepList) {
        const bool isInLevel = LevelController::Instance() != nullptr;
        if (Contains(word, "Bullets")) {
            if (isInLevel) co_await ShowBulletUpsell(word);
        } else if (Contains(word, "Crate")) {
            co_await ShowCrate(word);
        } else if (isInLevel && Contains(word, "ElementalBullet")) {
            co_await ShowElementalBullets();
        } else if (isInLevel && Contains(word, "TryWeaponUpsell")) {
            co_await PanelManager::Get<trial::TryWeaponPanel>()->ShowAndWaitUntilClose();
        }
    }
}

Routine ProgressionManager::ShowBulletUpsell(std::string key) {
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

Routine ProgressionManager::ShowCrate(std::string chestKey) {
    co_await Seconds(CrateDelay);
    const chests::ChestReward reward = chestSystem->GetChestReward(chestKey);
    if (reward.IsEmpty()) co_return;
    const bool isInMenu = PanelManager::IsLoaded<NavigationBarView>();
    auto* page = PanelManager::Get<chests::ChestPage>();
    page->Show(reward, isInMenu ? chests::ChestPage::BackTo(NavigationBarView::Tab::Mission) : Callback<>());
    co_await ui::UntilHidden(page);
}

}  // namespace game::levels
