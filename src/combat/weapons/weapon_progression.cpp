// The two ways in which the weapons of the WeaponSystem grow: upgrades, and the unlocking of new ones.

#include "combat/levelling.h"
#include "combat/weapons/weapon_system.h"
#include "shell/analytics/analytics_controller.h"

namespace game::weapons {

namespace {
constexpr int FullBar = 100;
}

int WeaponSystem::GetTargetCardCount(std::string_view weaponKey) const {
    return levelling::CardTarget(upgradeCardStartValue->Get(), upgradeCardIncrementValue->Get(), LevelOf(weaponKey));
}

int WeaponSystem::GetUpgradePrice(std::string_view weaponKey) const {
    return upgradeStartPriceCards->Get() + weaponUpgradePriceIncrementCards->Get() * (LevelOf(weaponKey) - 1);
}

bool WeaponSystem::CanPurchaseUpgrade(std::string_view weaponKey) const {
    const WeaponInfo* info = GetWeaponInfo(weaponKey);
    return info && !IsMaxLevel(weaponKey) && money->Get() >= GetUpgradePrice(weaponKey) &&
           info->cardCount >= GetTargetCardCount(weaponKey);
}

bool WeaponSystem::IsAnyUpgradeAvailable() const {
    return IsUpgradeAvailable(currentRifleKey->Get()) || IsUpgradeAvailable(currentSniperKey->Get()) ||
           IsUpgradeAvailable(currentMachineGunKey->Get());
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the key may lie in a list that changes meanwhile
void WeaponSystem::Upgrade(std::string weaponKey) {
    WeaponInfo* info = GetWeaponInfo(weaponKey);
    if (!info || IsMaxLevel(weaponKey)) return;
    info->cardCount = SaturatingAdd(info->cardCount, -GetTargetCardCount(weaponKey));
    ++info->level;

    const WeaponModel& model = GetModel(weaponKey);
    analytics::AnalyticsController::TrackUpgradeEvent(SaturatingAdd(currentMissionIndex->Get(), 1), model.name,
                                                      info->level);
    if (model.type == WeaponType::Rifle) rifleUpgradeEvent->Raise();
    if (model.type == WeaponType::Sniper) sniperUpgradeEvent->Raise();
    if (model.type == WeaponType::MachineGun) machineGunUpgradeEvent->Raise();
    OnUpgrade.Raise();
    SaveData(true);
}

bool WeaponSystem::IsWaitingToUnlock(const WeaponModel& model) const {
    return !model.premium && !unlockedWeaponKeys->Contains(model.key) && !IsOwnedForGood(model.key);
}

std::string WeaponSystem::UnlockWeaponKey() const {
    const WeaponModel* next = weaponModels->Find([this](const WeaponModel& model) { return IsWaitingToUnlock(model); });
    return next ? next->key : std::string();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the key may lie in a list that changes meanwhile
void WeaponSystem::WeaponUnlockProgression(std::string weaponKey) {
    if (weaponKey.empty()) return;
    weaponUnlockStep->Add(weaponUnlockFillRate->Get());
    if (weaponUnlockStep->Get() < FullBar) return;
    Unlock(weaponKey);
    weaponUnlockStep->Set(0);
    // The first one is free. It is his with the win, and not only once the unlock page shows it, so that leaving the
    // game before then cannot lose it. A weapon he holds on loan is left to the page, once the loan has ended.
    if (EarnedWeaponCount() == 0 && !GetWeaponInfo(weaponKey)) {
        _freeUnlockKey = weaponKey;
        return AddWeapon(weaponKey);
    }
    DownloadWeaponMesh(weaponKey);
}

void WeaponSystem::LevelResultProgression() {
    WeaponUnlockProgression(UnlockWeaponKey());
}

bool WeaponSystem::TakeFreeUnlock(std::string_view weaponKey) {
    if (_freeUnlockKey.empty() || _freeUnlockKey != weaponKey) return false;
    _freeUnlockKey.clear();
    return true;
}

int WeaponSystem::CalculateRemainingLevelCount(std::string_view key) const {
    const int fill = weaponUnlockFillRate->Get();
    if (fill == 0) return 0;
    int count = (FullBar - weaponUnlockStep->Get()) / fill;
    for (const WeaponModel& model : *weaponModels) {
        if (model.key == key) break;
        if (IsWaitingToUnlock(model)) count += FullBar / fill;
    }
    return count;
}

}  // namespace game::weapons
