/*
 * Fills the weapon, agent and consumable items of the loadout panel and handles their taps. Each
 * Show reads the shared state afresh and writes it to the labels and icons; the items do not
 * listen for changes, so what they display is as old as the last Show. The agent and consumable
 * items pass their lock state to a LoadoutLock, and ask it first when tapped. An accepted tap
 * leads on to the armory, a navigation tab or the store.
 */
#include "roster/loadout/loadout_items.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/store/store_page.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/armory/armory_page.h"
#include "roster/loadout/loadout_panel_view.h"
#include "roster/loadout/upgrade_suggestion_system.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/line_info_manager.h"
#include "shell/ui/navigation/navigation_bar_view.h"

namespace game::loadout {

REGISTER_COMPONENT(LoadoutLock);
REGISTER_COMPONENT(LoadoutWeaponItem);
REGISTER_COMPONENT(LoadoutSoldierItem);
REGISTER_COMPONENT(LoadoutConsumableItem);

namespace {

using audio::SoundManager;

/// By weapon type.
constexpr std::array TypeKeys{TEXT_KEY("smg"), TEXT_KEY("sniper"), TEXT_KEY("machinegun")};

}  // namespace

void LoadoutLock::Describe(Fields& fields) {
    fields.Child("lockInfoText", lockInfoText);
}

void LoadoutLock::OnCreate() {
    // The lock text is put together in code from a number and a translation, so it has to be
    // rebuilt when the language changes.
    Use<Localization>().OnLanguageChanged.Listen(this, &LoadoutLock::FillLockData);
}

// The count is stored before the text is built, because FillLockData also runs later without
// arguments, on a language change. An unlocked item may pass zero or less; the text is then filled
// but hidden with the cover.
void LoadoutLock::Show(bool isLocked, int remainingLevel) {
    GetObject().SetActive(isLocked);
    _remainingLevel = remainingLevel;
    FillLockData();
}

void LoadoutLock::FillLockData() {
    lockInfoText->SetText(
        FormatText("{0} {1}", _remainingLevel,
                   Translate(_remainingLevel > 1 ? TEXT_KEY("missions_left") : TEXT_KEY("mission_left"))));
}

// The cover's own active flag is the lock state; there is no separate field. Whatever switches
// this object on or off therefore also decides whether taps are refused.
bool LoadoutLock::RefusesTap() const {
    if (!GetObject().IsActiveSelf()) return false;
    const std::string reason =
        Translate(_remainingLevel > 1 ? TEXT_KEY("missions_to_unlock") : TEXT_KEY("mission_to_unlock"));
    ui::LineInfoManager::Show(FormatText("{0} {1}", _remainingLevel, reason));
    return true;
}

void LoadoutWeaponItem::Describe(Fields& fields) {
    fields.Child("itemNameText", itemNameText);
    fields.Child("levelInfoText", levelInfoText);
    fields.Child("weaponIcon", weaponIcon, "Icon");
    fields.Child("upgradeInfo", upgradeInfo);
    fields.Child("button", button, ".");
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("currentMissionIndex", currentMissionIndex);
}

void LoadoutWeaponItem::OnCreate() {
    button->onClick.Listen(this, &LoadoutWeaponItem::OnButtonClicked);
}

void LoadoutWeaponItem::Show() {
    // The type is kept for the tap, so that the armory opens on the weapon type shown here. It
    // changes only with the next Show, even if the mission index moves on before that.
    _suggestionWeapon = Asset<UpgradeSuggestionSystem>().SuggestedWeapon(currentMissionIndex->Get());
    const std::string& key = weaponSystem->EquippedKey(_suggestionWeapon).Get();
    const weapons::WeaponInfo& owned = *weaponSystem->GetWeaponInfo(key);
    // The type's numeric value is the index into TypeKeys, so the order of both must agree. A type
    // beyond the three entries makes at() throw.
    itemNameText->SetKey(TypeKeys.at(static_cast<std::size_t>(_suggestionWeapon)));
    weaponIcon->sprite = Sprite::Find(weaponSystem->GetModel(key).iconPath);
    levelInfoText->SetText(std::to_string(owned.level));
    // The cards alone, not the money, light the hint; at the top level there is nothing left to upgrade.
    upgradeInfo->SetActive(!weaponSystem->IsMaxLevel(key) && owned.cardCount >= weaponSystem->GetTargetCardCount(key));
}

void LoadoutWeaponItem::OnButtonClicked() {
    armory::ArmoryPage::Open(_suggestionWeapon);
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

void LoadoutSoldierItem::Describe(Fields& fields) {
    fields.Child("levelInfoText", levelInfoText);
    fields.Child("soldierIcon", soldierIcon, "Icon");
    fields.Child("upgradeInfo", upgradeInfo);
    fields.Child("button", button, ".");
    fields.Child("lockObject", lockObject);
    fields.Shared("soldierSystem", soldierSystem);
}

void LoadoutSoldierItem::OnCreate() {
    button->onClick.Listen(this, &LoadoutSoldierItem::OnButtonClicked);
}

void LoadoutSoldierItem::Show() {
    const std::string& key = soldierSystem->currentSoldierKey->Get();
    const agents::SoldierInfo& owned = *soldierSystem->GetAgentInfo(key);
    soldierIcon->sprite = Sprite::Find(soldierSystem->GetModel(key).iconPath);
    levelInfoText->SetText(std::to_string(owned.level));
    // IsActive alone decides the lock, while the difference only feeds the text: a start level of
    // 5 at level 3 gives 2 missions. Icon, level and upgrade hint are filled in either case.
    lockObject->Show(!soldierSystem->IsActive(),
                     soldierSystem->agentStartLevelIndex->Get() - soldierSystem->currentLevelIndex->Get());
    upgradeInfo->SetActive(!soldierSystem->IsMaxLevel(key) &&
                           owned.cardCount >= soldierSystem->GetTargetCardCount(key));
}

void LoadoutSoldierItem::OnButtonClicked() {
    if (lockObject->RefusesTap()) return;
    ui::PanelManager::Get<ui::NavigationBarView>()->Show(ui::NavigationBarView::Tab::Soldier);
    SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
}

void LoadoutConsumableItem::Describe(Fields& fields) {
    fields.Child("countText", countText);
    fields.Child("lockObject", lockObject);
    fields.Child("itemButton", itemButton, ".");
    fields.Require("itemCount", itemCount);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("consumableStartIndex", consumableStartIndex);
}

void LoadoutConsumableItem::OnCreate() {
    itemButton->onClick.Listen(this, &LoadoutConsumableItem::OnButtonClicked);
}

void LoadoutConsumableItem::Show() {
    // The item opens when the current index reaches the start index: with a start of 4, index 3
    // leaves 1 and stays locked, index 4 leaves 0 and opens.
    const int remaining = consumableStartIndex->Get() - currentMissionIndex->Get();
    lockObject->Show(remaining > 0, remaining);
    // A locked item shows no count, which also clears one left from an earlier Show.
    if (remaining > 0) return countText->SetText({});
    countText->SetText(itemCount->Get() > 0 ? FormatText("x{0}", itemCount->Get()) : "<color=red>x0</color>");
}

void LoadoutConsumableItem::OnButtonClicked() {
    if (lockObject->RefusesTap()) return;
    StartRoutine(StoreProgress());
}

// Waits for the store pop-up, and only then looks for the panel, which may have been hidden
// meanwhile; in that case nothing is refreshed, as its next Show reads everything again. The
// refresh covers all four items, not just this one.
Routine LoadoutConsumableItem::StoreProgress() {
    co_await store::StorePage::ShowPopupAndWait(store::StorePage::Category::Consumable);
    // He went there to stock up: what he bought must show on his return.
    if (auto* panel = GetInParent<LoadoutPanelView>(); panel && panel->IsVisible()) panel->Refresh();
}

}  // namespace game::loadout
