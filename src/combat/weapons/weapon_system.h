#pragma once

// Owns the weapon catalogue and the player's weapons. The order of the catalogue carries rules: the first weapon of
// each type is owned from the start, and winning unlocks the others that are not premium in that order.
//
// An operation that reads a weapon's level treats one that is not owned as level 1 without cards. A key that is not in
// the catalogue is a programming error wherever its model is needed.

#include "combat/weapons/weapon_model.h"
#include "shell/system.h"

namespace game::weapons {

class WeaponSystem final : public System {
public:
    struct StatLimits {
        int damage = 0, fireRate = 0, magazineSize = 0;
    };

    void Describe(Fields& fields) override;
    void Check() const override;
    void Init(Component& host) override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void InitializeData();
    void CheckUnlockedWeaponList();

    /// Null for an unknown key.
    const WeaponModel* FindModel(std::string_view key) const;
    const WeaponModel& GetModel(std::string_view key) const;
    /// Null when it is not owned. Good until the owned list changes.
    WeaponInfo* GetWeaponInfo(std::string_view weaponKey) const;
    StringVariable& EquippedKey(WeaponType type) const;

    /// At its level, or with `isUpgradeStep` at the next one.
    WeaponStat GetStats(std::string_view key, bool isUpgradeStep = false) const;
    /// The current weapon's numbers and the selected one's; the next level's when both are the same.
    std::pair<WeaponStat, WeaponStat> GetCompareData(std::string_view currentKey, std::string_view selectedKey) const;
    /// The full lengths of the stat bars.
    StatLimits GetMaxValues() const;
    int GetMaxLevel() const;
    bool IsMaxLevel(std::string_view weaponKey) const;

    void EquipWeapon(std::string weaponKey);
    void AddWeapon(std::string weaponKey);
    /// Lends it: owned but not unlocked, and nothing is saved.
    void AddTemporaryWeapon(std::string weaponKey, int weaponLevel);
    void RemoveTemporaryWeapon(std::string_view weaponKey);
    void DownloadWeaponMesh(std::string_view weaponKey) const;

    int GetTargetCardCount(std::string_view weaponKey) const;
    int GetUpgradePrice(std::string_view weaponKey) const;
    bool CanPurchaseUpgrade(std::string_view weaponKey) const;
    bool IsUpgradeAvailable(std::string_view weaponKey) const { return CanPurchaseUpgrade(weaponKey); }
    /// For one of the equipped weapons.
    bool IsAnyUpgradeAvailable() const;
    /// Takes the cards, even below zero, but no money. Does nothing at the last level.
    void Upgrade(std::string weaponKey);

    /// The weapon that winning unlocks next; empty when there is none left. Always worked out from the lists, so a
    /// weapon that was granted in another way is passed over.
    std::string UnlockWeaponKey() const;
    /// At a full bar the weapon is unlocked; while only the starting weapons are owned it is also given, saved at once.
    void WeaponUnlockProgression(std::string weaponKey);
    void LevelResultProgression();
    /// True, once, for the weapon that winning last gave for nothing: the unlock page then shows it as the gift.
    bool TakeFreeUnlock(std::string_view weaponKey);
    /// Whether winning has given a weapon for nothing that the unlock page has not shown yet.
    bool HasFreeUnlock() const { return !_freeUnlockKey.empty(); }
    /// The missions still to be won before that locked weapon unlocks.
    int CalculateRemainingLevelCount(std::string_view key) const;

    WeaponModelValueList* weaponModels = nullptr;
    WeaponInfoValueList* availableWeapons = nullptr;
    ValueList<std::string>* unlockedWeaponKeys = nullptr;
    StringVariable* currentRifleKey = nullptr;
    StringVariable* currentSniperKey = nullptr;
    StringVariable* currentMachineGunKey = nullptr;
    /// Both in per cent.
    IntVariable* weaponUnlockStep = nullptr;
    IntVariable* weaponUnlockFillRate = nullptr;
    Signal<> OnUpgrade;

private:
    const WeaponModel* FirstOfType(WeaponType type) const;
    /// Owned, and not just lent for a trial.
    bool IsOwnedForGood(std::string_view key) const;
    /// Owned beyond the starting ones, not counting a lent one.
    int EarnedWeaponCount() const;
    int LevelOf(std::string_view key) const;
    bool IsWaitingToUnlock(const WeaponModel& model) const;
    /// Equips the saved weapon, or the first of the type when that one is not owned or does not fit.
    void RestoreSlot(WeaponType type, const std::string& savedKey);
    void Unlock(const std::string& key);

    /// Both are money.
    IntReference upgradeStartPriceCards, weaponUpgradePriceIncrementCards;
    IntReference upgradeCardStartValue, upgradeCardIncrementValue;
    EventChannel* rifleUpgradeEvent = nullptr;
    EventChannel* sniperUpgradeEvent = nullptr;
    EventChannel* machineGunUpgradeEvent = nullptr;
    /// Together they tell which owned weapon is only lent.
    BoolVariable* isTryingWeapon = nullptr;
    StringVariable* lastTriedWeaponKey = nullptr;
    IntVariable* money = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    /// Given for nothing by the last unlock and not yet shown as the gift.
    std::string _freeUnlockKey;
};

}  // namespace game::weapons
