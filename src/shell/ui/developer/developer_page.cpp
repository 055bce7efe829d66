/*
 * Wires cheat buttons to direct changes of the game's shared variables and systems. Changes to
 * currency and the level index are flushed to the records at once; the counters are then told to
 * count, while the level texts follow by listening to the index. The weapon reward opens another
 * page, and a routine keeps this one out of the way until that page is hidden.
 */
#include "shell/ui/developer/developer_page.h"

#include <optional>
#include <utility>

#include "campaign/levels/level_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/armory/armory_page.h"
#include "roster/unlock/weapon_unlock_page.h"
#include "shell/save/records.h"
#include "shell/ui/currency/currency_view.h"

namespace game::ui {

REGISTER_COMPONENT(DeveloperPage);

namespace {
constexpr int MoneyGift = 100'000;
constexpr int GoldGift = 10'000;
constexpr int ShownUnlockStep = 4, SavedUnlockStep = 5;
constexpr int MissionsPerChapter = 10;
// Counted from zero: with 10 missions to a chapter, 69 is mission 10 of chapter 7.
constexpr int LastMissionIndex = 69;
}  // namespace

void DeveloperPage::Describe(Fields& fields) {
    fields.Child("creditButton", creditButton);
    fields.Child("goldButton", goldButton);
    fields.Child("creditLabel", creditLabel, "CreditButton/Content/Label");
    fields.Child("goldLabel", goldLabel, "GoldButton/Content/Label");
    fields.Child("clearCurrencyButton", clearCurrencyButton);
    fields.Child("nextLevelButton", nextLevelButton);
    fields.Child("previousLevelButton", previousLevelButton);
    fields.Child("nextChapterButton", nextChapterButton);
    fields.Child("previousChapterButton", previousChapterButton);
    fields.Child("endButton", endButton);
    fields.Child("dieButton", dieButton);
    fields.Child("unlockWeaponsButton", unlockWeaponsButton);
    fields.Child("nextWeaponRewardButton", nextWeaponRewardButton);
    fields.Child("exitButton", exitButton);
    fields.Child("infoChapterText", infoChapterText);
    fields.Child("infoLevelText", infoLevelText);
    fields.Shared("money", money);
    fields.Shared("gold", gold);
    fields.Shared("currentLevelIndex", currentLevelIndex, "currentMissionIndex");
    fields.Shared("playerHealth", playerHealth);
    fields.Shared("isPlaying", isPlaying);
}

void DeveloperPage::OnCreate() {
    creditButton->onClick.Listen(this, [this] { AddCurrency(*money, MoneyGift); });
    goldButton->onClick.Listen(this, [this] { AddCurrency(*gold, GoldGift); });
    clearCurrencyButton->onClick.Listen(this, &DeveloperPage::ClearAllCurrency);
    nextLevelButton->onClick.Listen(this, [this] { MoveLevelIndex(1); });
    previousLevelButton->onClick.Listen(this, [this] { MoveLevelIndex(-1); });
    nextChapterButton->onClick.Listen(this, [this] { MoveLevelIndex(MissionsPerChapter); });
    previousChapterButton->onClick.Listen(this, [this] { MoveLevelIndex(-MissionsPerChapter); });
    endButton->onClick.Listen(this, &DeveloperPage::EndLevel);
    dieButton->onClick.Listen(this, [this] { playerHealth->Set(0); });
    unlockWeaponsButton->onClick.Listen(this, &DeveloperPage::UnlockAllWeapons);
    nextWeaponRewardButton->onClick.Listen(this, &DeveloperPage::NextWeaponReward);
    exitButton->onClick.Listen(this, &DeveloperPage::Hide);
    currentLevelIndex->OnChanged.Listen(this, &DeveloperPage::CurrentLevelInfo);
    // The listener runs on later changes, so the first texts have to be written here.
    CurrentLevelInfo();
    // The page is made anew each time it opens, so its language cannot change while it lives.
    creditLabel->SetText(FormatText("+{0:n0}", MoneyGift));
    goldLabel->SetText(FormatText("+{0:n0}", GoldGift));
}

void DeveloperPage::AddCurrency(IntVariable& balance, int amount) {
    balance.Add(amount);
    // On disk at once, as any other gift is: a crash a moment later must not take it back.
    save::Records::Flush();
    UpdateCurrencyView();
}

void DeveloperPage::ClearAllCurrency() {
    money->Set(0);
    gold->Set(0);
    save::Records::Flush();
    UpdateCurrencyView();
}

void DeveloperPage::UnlockAllWeapons() {
    const auto& weaponSystem = Asset<weapons::WeaponSystem>();
    for (const weapons::WeaponModel& model : *weaponSystem.weaponModels) {
        // Keys already held are skipped, so this adds no duplicate and can be tapped again without
        // effect on the list.
        if (!weaponSystem.unlockedWeaponKeys->Contains(model.key)) weaponSystem.unlockedWeaponKeys->Add(model.key);
    }
    save::Records::Flush();
    if (auto* page = PanelManager::Find<armory::ArmoryPage>()) page->UpdateState();
}

void DeveloperPage::NextWeaponReward() {
    auto& weaponSystem = Asset<weapons::WeaponSystem>();
    // Kept as a copy taken before the progression runs, so the page shows the weapon that was next
    // at the tap, whatever the system moves on to. An empty key ends the cheat with no step
    // changed.
    const std::string key = weaponSystem.UnlockWeaponKey();
    if (key.empty()) return;
    auto* unlockPage = PanelManager::Get<unlock::WeaponUnlockPage>();
    // The page is given step 4 while the shared step is set to 5, both before the progression runs
    // and the page is shown.
    unlockPage->stepValue = ShownUnlockStep;
    weaponSystem.weaponUnlockStep->Set(SavedUnlockStep);
    weaponSystem.WeaponUnlockProgression(key);
    unlockPage->Show(key);
    if (auto* page = PanelManager::Find<armory::ArmoryPage>()) page->UpdateState();
    // Started after Show, since the routine waits for that page to be hidden.
    StartRoutine(StepAsideFor(&unlockPage->View()));
}

Routine DeveloperPage::StepAsideFor(Ref<PanelView> page) {
    // The settings, from which the cheats are opened, lie above it too: it is lifted to the cheats' place meanwhile.
    const std::optional<int> order = std::exchange(Rect::Of(page->GetObject()).order, Rect::Of(GetObject()).order);
    View().Hide(false);
    co_await UntilHidden(page.Get());
    // The page may be gone after the wait, hence the test. Its former order, which may be unset,
    // is put back so that the lift lasts for this one showing.
    if (page) Rect::Of(page->GetObject()).order = order;
    View().Show();
}

void DeveloperPage::UpdateCurrencyView() {
    const auto* bar = PanelManager::Get<CurrencyView>();
    // Both counters are started even when one balance changed; the other then counts between equal
    // numbers.
    bar->moneyView->FillAfterReward();
    bar->goldView->FillAfterReward();
}

void DeveloperPage::MoveLevelIndex(int missions) {
    const int index = currentLevelIndex->Get() + missions;
    // A step out of range is refused, not shortened: from 65, +10 would give 75, so the index
    // stays at 65. Only the bound in the direction of travel is tested, so an index above 69 can
    // still be stepped down.
    if (missions > 0 ? index > LastMissionIndex : index < 0) return;
    currentLevelIndex->Set(index);
    save::Records::Flush();
}

void DeveloperPage::EndLevel() {
    // Outside play there is no level to finish, and the tap does nothing.
    if (isPlaying->Get()) levels::LevelController::Instance()->Finish();
}

void DeveloperPage::CurrentLevelInfo() {
    // The index counts from zero and the texts from one: 23 reads C3 L4, from 23 / 10 + 1 and 23 %
    // 10 + 1.
    const int index = currentLevelIndex->Get();
    infoChapterText->SetText("C" + std::to_string(index / MissionsPerChapter + 1));
    infoLevelText->SetText(" L" + std::to_string(index % MissionsPerChapter + 1));
}

}  // namespace game::ui
