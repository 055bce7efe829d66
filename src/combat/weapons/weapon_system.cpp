/*
 * Turns the catalogue and the saved record into the player's state: the weapons he owns with their
 * levels, the unlocked keys and the weapon in each of three slots. That state lives in shared
 * lists and variables, which the methods look up afresh by key. LoadData fills the lists before
 * the slots, because a slot accepts only an owned weapon. EquipWeapon and AddWeapon change the
 * shared state and then write the whole record through SaveData. A lent weapon sits in the same
 * list as the owned ones, and only IsOwnedForGood tells them apart.
 */
#include "combat/weapons/weapon_system.h"

#include "combat/levelling.h"
#include "combat/weapons/async_mesh_loader.h"
#include "platform/ui/sprite.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/save/records.h"

namespace game::weapons {

REGISTER_ASSET(WeaponSystem);

namespace {

constexpr std::string_view RecordKey = "weapon_data";
/// In the order in which a new player owns them.
constexpr std::array StartingTypes{WeaponType::Sniper, WeaponType::Rifle, WeaponType::MachineGun};
/// Keeps the best weapon's bars from being quite full.
constexpr WeaponSystem::StatLimits BarHeadroom{.damage = 50, .fireRate = 5, .magazineSize = 3};

// The names in Describe are the keys of the stored record, so a renamed one no longer matches what
// earlier saves hold.
struct WeaponSaveData {
    int weaponUnlockStep = 0;
    std::vector<WeaponInfo> availableWeapons;
    std::vector<std::string> unlockedWeaponKeys;
    std::string currentRifleKey, currentSniperKey, currentMachineGunKey;

    void Describe(Fields& fields) {
        fields.Add("weaponUnlockStep", weaponUnlockStep);
        fields.Add("availableWeapons", availableWeapons);
        fields.Add("unlockedWeaponKeys", unlockedWeaponKeys);
        fields.Add("currentRifleKey", currentRifleKey);
        fields.Add("currentSniperKey", currentSniperKey);
        fields.Add("currentMachineGunKey", currentMachineGunKey);
    }
};

}  // namespace

void WeaponSystem::Describe(Fields& fields) {
    fields.Shared("weaponModels", weaponModels);
    fields.Shared("availableWeapons", availableWeapons);
    fields.Shared("unlockedWeaponKeys", unlockedWeaponKeys);
    fields.Shared("currentRifleKey", currentRifleKey);
    fields.Shared("currentSniperKey", currentSniperKey);
    fields.Shared("currentMachineGunKey", currentMachineGunKey);
    fields.Shared("weaponUnlockStep", weaponUnlockStep);
    fields.Shared("weaponUnlockFillRate", weaponUnlockFillRate);
    fields.Require("upgradeStartPriceCards", upgradeStartPriceCards);
    fields.Require("weaponUpgradePriceIncrementCards", weaponUpgradePriceIncrementCards);
    fields.Require("upgradeCardStartValue", upgradeCardStartValue);
    fields.Require("upgradeCardIncrementValue", upgradeCardIncrementValue);
    fields.Shared("rifleUpgradeEvent", rifleUpgradeEvent);
    fields.Shared("sniperUpgradeEvent", sniperUpgradeEvent);
    fields.Shared("machineGunUpgradeEvent", machineGunUpgradeEvent);
    fields.Shared("isTryingWeapon", isTryingWeapon);
    fields.Shared("lastTriedWeaponKey", lastTriedWeaponKey);
    fields.Shared("money", money);
    fields.Shared("currentMissionIndex", currentMissionIndex);
}

void WeaponSystem::Check() const {
    levelling::CheckCatalogue(*weaponModels, "weaponModels");
    // RestoreSlot uses the result of FirstOfType without a null test and relies on this check.
    for (const WeaponType type : StartingTypes) {
        if (!FirstOfType(type)) throw ContentError("weaponModels: no " + std::string(EnumName(type)));
    }
    for (const WeaponModel& model : *weaponModels) {
        if (!Sprite::Find(model.iconPath)) throw ContentError("weaponModels: no picture " + model.iconPath);
        for (const WeaponStat& stat : model.upgradeStats) {
            // The smallest of the three decides, so a single zero is enough to reject the level.
            if (std::min({stat.damage, stat.magazineSize, stat.fireRate}) <= 0) {
                throw ContentError("weaponModels: every number of " + model.key + " must be positive");
            }
        }
    }
}

void WeaponSystem::Init(Component&) {
    CheckUnlockedWeaponList();
}

// Adds the key of each weapon owned for good to the unlocked list. A lent weapon is left out, so a
// trial does not count as an unlock.
void WeaponSystem::CheckUnlockedWeaponList() {
    for (const WeaponModel& model : *weaponModels) {
        if (IsOwnedForGood(model.key)) Unlock(model.key);
    }
}

// The last tried key matters only while a trial runs. Once isTryingWeapon is false, a weapon still
// in the list counts as owned for good, whatever that key says.
bool WeaponSystem::IsOwnedForGood(std::string_view key) const {
    return GetWeaponInfo(key) && !(isTryingWeapon->Get() && key == lastTriedWeaponKey->Get());
}

int WeaponSystem::EarnedWeaponCount() const {
    const auto owned =
        std::ranges::count_if(*availableWeapons, [this](const WeaponInfo& info) { return IsOwnedForGood(info.key); });
    // With five weapons in the list, one of them lent, this gives 4 - 3 = 1.
    return static_cast<int>(owned - std::ssize(StartingTypes));
}

void WeaponSystem::LoadData() {
    const auto record = save::Records::Load<WeaponSaveData>(RecordKey);
    if (!record) return InitializeData();
    weaponUnlockStep->Set(Clamp(record->weaponUnlockStep, 0, 100));
    unlockedWeaponKeys->Silently() = record->unlockedWeaponKeys;
    availableWeapons->Silently() = levelling::Repaired(record->availableWeapons, *weaponModels);
    // The slots come after the list, since RestoreSlot checks each saved key against it and may
    // add to it.
    RestoreSlot(WeaponType::Sniper, record->currentSniperKey);
    RestoreSlot(WeaponType::Rifle, record->currentRifleKey);
    RestoreSlot(WeaponType::MachineGun, record->currentMachineGunKey);
}

void WeaponSystem::InitializeData() {
    weaponUnlockStep->Set(0);
    unlockedWeaponKeys->Silently().clear();
    availableWeapons->Silently().clear();
    // No saved key is passed, so each slot gets the first weapon of its type, at level 1 and
    // without cards.
    for (const WeaponType type : StartingTypes) RestoreSlot(type, {});
}

void WeaponSystem::RestoreSlot(WeaponType type, const std::string& savedKey) {
    // Ownership is tested first because GetModel is fatal for a key that the catalogue lacks. The
    // type test refuses, for example, a rifle's key saved in the sniper slot.
    const bool isUsable = GetWeaponInfo(savedKey) && GetModel(savedKey).type == type;
    const std::string& key = isUsable ? savedKey : FirstOfType(type)->key;
    // Only the fallback can be missing here. The test keeps it from being listed twice when the
    // player already owns it.
    if (!GetWeaponInfo(key)) availableWeapons->Silently().push_back({key});
    EquippedKey(type).Set(key);
}

void WeaponSystem::SaveData(bool saveImmediately) {
    // The values follow the member order of WeaponSaveData. The three equipped keys share one
    // type, so swapping two of them would still compile and would save them under the wrong slots.
    const WeaponSaveData record{weaponUnlockStep->Get(), availableWeapons->Items(), unlockedWeaponKeys->Items(),
                                currentRifleKey->Get(),  currentSniperKey->Get(),   currentMachineGunKey->Get()};
    save::Records::Save(RecordKey, record, saveImmediately);
}

const WeaponModel* WeaponSystem::FindModel(std::string_view key) const {
    return levelling::FindByKey(*weaponModels, key);
}

const WeaponModel& WeaponSystem::GetModel(std::string_view key) const {
    const WeaponModel* model = FindModel(key);
    if (!model) Fatal("There is no weapon \"" + std::string(key) + "\"");
    return *model;
}

const WeaponModel* WeaponSystem::FirstOfType(WeaponType type) const {
    return weaponModels->Find([&](const WeaponModel& model) { return model.type == type; });
}

WeaponInfo* WeaponSystem::GetWeaponInfo(std::string_view weaponKey) const {
    return levelling::FindByKey(*availableWeapons, weaponKey);
}

// Whatever is neither Rifle nor Sniper gets the machine gun slot, so a new WeaponType needs its
// own case here.
StringVariable& WeaponSystem::EquippedKey(WeaponType type) const {
    if (type == WeaponType::Rifle) return *currentRifleKey;
    return type == WeaponType::Sniper ? *currentSniperKey : *currentMachineGunKey;
}

int WeaponSystem::LevelOf(std::string_view key) const {
    return levelling::LevelOf(GetWeaponInfo(key));
}

WeaponStat WeaponSystem::GetStats(std::string_view key, bool isUpgradeStep) const {
    return levelling::StatsAt(GetModel(key), LevelOf(key) + (isUpgradeStep ? 1 : 0));
}

// A weapon at level 2 compared with itself gives its levels 2 and 3. Compared with one that is not
// owned, it gives level 2 and the other's level 1.
std::pair<WeaponStat, WeaponStat> WeaponSystem::GetCompareData(std::string_view currentKey,
                                                               std::string_view selectedKey) const {
    return {GetStats(currentKey), GetStats(selectedKey, selectedKey == currentKey)};
}

// Each limit is found on its own, so the three may come from different weapons. If the highest
// damage at any level is 200, the damage bar ends at 250.
WeaponSystem::StatLimits WeaponSystem::GetMaxValues() const {
    StatLimits most;
    for (const WeaponModel& model : *weaponModels) {
        for (const WeaponStat& stat : model.upgradeStats) {
            most.damage = std::max(most.damage, stat.damage + BarHeadroom.damage);
            most.fireRate = std::max(most.fireRate, stat.fireRate + BarHeadroom.fireRate);
            most.magazineSize = std::max(most.magazineSize, stat.magazineSize + BarHeadroom.magazineSize);
        }
    }
    return most;
}

int WeaponSystem::GetMaxLevel() const {
    return levelling::LevelCount((*weaponModels)[0]);
}

bool WeaponSystem::IsMaxLevel(std::string_view weaponKey) const {
    return LevelOf(weaponKey) >= levelling::LevelCount(GetModel(weaponKey));
}

void WeaponSystem::EquipWeapon(std::string weaponKey) {
    // The slot is found while the key is still intact; the next line moves it away.
    StringVariable& equipped = EquippedKey(GetModel(weaponKey).type);
    equipped.Set(std::move(weaponKey));
    SaveData(true);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the key may lie in a list that changes meanwhile
void WeaponSystem::AddWeapon(std::string weaponKey) {
    // A lent weapon is in this list too, so it must be taken out with RemoveTemporaryWeapon before
    // it can be added for good.
    if (GetWeaponInfo(weaponKey)) return;
    Unlock(weaponKey);
    availableWeapons->Add({weaponKey});
    SaveData(true);
    // Counted after the weapon has joined the list: the fourth weapon owned for good reports
    // "unlocked_1_weapon". Starting weapons enter through RestoreSlot and are not reported.
    const int earned = EarnedWeaponCount();
    if (earned > 0)
        analytics::AnalyticsController::TrackAttributionEvent("unlocked_" + std::to_string(earned) + "_weapon");
    DownloadWeaponMesh(weaponKey);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the key may lie in a list that changes meanwhile
void WeaponSystem::AddTemporaryWeapon(std::string weaponKey, int weaponLevel) {
    if (GetWeaponInfo(weaponKey)) return;
    // The level is held between 1 and the level count of the first catalogue entry: with five
    // levels there, a request for 9 lends the weapon at 5.
    availableWeapons->Add({weaponKey, Clamp(weaponLevel, 1, GetMaxLevel())});
    DownloadWeaponMesh(weaponKey);
}

void WeaponSystem::RemoveTemporaryWeapon(std::string_view weaponKey) {
    // Remove gets a copy because info points into the list that is about to change.
    if (const WeaponInfo* info = GetWeaponInfo(weaponKey)) availableWeapons->Remove(WeaponInfo(*info));
}

void WeaponSystem::DownloadWeaponMesh(std::string_view weaponKey) const {
    // A template without an AsyncMeshLoader is passed over.
    if (auto* loader = InspectTemplate(GetModel(weaponKey).templatePath).GetInChildren<AsyncMeshLoader>()) {
        loader->Preload();
    }
}

void WeaponSystem::Unlock(const std::string& key) {
    // Keeps each key in the list once, so CheckUnlockedWeaponList can run again without adding
    // duplicates.
    if (!unlockedWeaponKeys->Contains(key)) unlockedWeaponKeys->Add(key);
}

}  // namespace game::weapons
