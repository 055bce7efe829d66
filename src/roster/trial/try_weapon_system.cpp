/*
 * Picks a weapon to offer, lends it and takes it back. TryGetWeapon stores the drawn key,
 * StartTrial reads that key and swaps the weapon in for the equipped one, and
 * DisableLastTriedWeapon reverses the swap. The state lies in three shared variables, a flag and
 * two keys, which are saved after each of these steps and restored by LoadData.
 */
#include "roster/trial/try_weapon_system.h"

#include "combat/weapons/weapon_system.h"
#include "economy/offers/offer_config.h"
#include "shell/remote_config/dvr.h"
#include "shell/save/records.h"

namespace game::trial {

REGISTER_ASSET(TryWeaponSystem);

namespace {

constexpr std::string_view SaveDataKey = "TryWeaponSaveData";

struct TryWeaponSaveData {
    bool isTryingWeapon = false;
    std::string equippedWeaponBeforeTrying, lastTriedWeaponKey;

    void Describe(Fields& fields) {
        fields.Add("isTryingWeapon", isTryingWeapon);
        fields.Add("equippedWeaponBeforeTrying", equippedWeaponBeforeTrying);
        fields.Add("lastTriedWeaponKey", lastTriedWeaponKey);
    }
};

// The list must not be empty. The size is passed as the upper bound, so this relies on Range
// leaving it out: three keys give an index from 0 to 2.
std::string Draw(const std::vector<std::string>& keys) {
    return keys[static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(keys.size())))];
}

}  // namespace

void TryWeaponConfig::Describe(Fields& fields) {
    fields.Add("ShouldTryWithRV", ShouldTryWithRV);
    fields.Add("WeaponKeys", WeaponKeys);
}

void TryWeaponSystem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("offerConfig", offerConfig);
    fields.Add("weaponInfo", weaponInfo);
    fields.Require("defaultTryWeaponConfig", defaultTryWeaponConfig);
    fields.Shared("isTryWeaponSystemEnabled", isTryWeaponSystemEnabled);
    fields.Shared("isTryingWeapon", isTryingWeapon);
    fields.Shared("equippedWeaponBeforeTrying", equippedWeaponBeforeTrying);
    fields.Shared("lastTriedWeaponKey", lastTriedWeaponKey);
}

void TryWeaponSystem::Check() const {
    for (const std::string& key : defaultTryWeaponConfig.WeaponKeys) {
        // Stops at the first default key without a model. CanOffer would quietly leave such a key
        // out of the draw.
        if (!weaponSystem->FindModel(key)) throw ContentError("WeaponKeys: there is no weapon " + key);
    }
}

void TryWeaponSystem::LoadData() {
    const auto record = save::Records::Load<TryWeaponSaveData>(SaveDataKey).value_or(TryWeaponSaveData{});
    // A loan that cannot be undone is no loan: the player must be left with a weapon of that type.
    const weapons::WeaponModel* lent = weaponSystem->FindModel(record.lastTriedWeaponKey);
    const weapons::WeaponModel* own = weaponSystem->FindModel(record.equippedWeaponBeforeTrying);
    // Both weapons must exist, differ and share a type, and the player's own must still have an
    // info entry. If the lent one has no model any more, a saved true becomes false here, while
    // the keys are kept, so the next draw still knows the last offer.
    const bool canUndo = lent && own && lent != own && lent->type == own->type && weaponSystem->GetWeaponInfo(own->key);
    isTryingWeapon->Set(record.isTryingWeapon && canUndo);
    equippedWeaponBeforeTrying->Set(record.equippedWeaponBeforeTrying);
    lastTriedWeaponKey->Set(record.lastTriedWeaponKey);
}

void TryWeaponSystem::SaveData(bool saveImmediately) {
    // The values go by position, in the member order of TryWeaponSaveData. Swapping the two
    // strings would still compile, and would mix up the lent weapon and the player's own.
    const TryWeaponSaveData record{isTryingWeapon->Get(), equippedWeaponBeforeTrying->Get(), lastTriedWeaponKey->Get()};
    save::Records::Save(SaveDataKey, record, saveImmediately);
}

void TryWeaponSystem::LoadRemoteConfig() {
    // The weapon list and the video rule are reset to the defaults; the remote value drives just
    // the switch that turns offers on.
    Config = defaultTryWeaponConfig;
    remote_config::DVR::TryweaponEnabled().Drive(*isTryWeaponSystemEnabled);
}

// Refuses a key that has no model, is of another type, already has an info entry, or is part of
// one of the offers.
bool TryWeaponSystem::CanOffer(const std::string& key, weapons::WeaponType type) const {
    const weapons::WeaponModel* model = weaponSystem->FindModel(key);
    if (!model || model->type != type || weaponSystem->GetWeaponInfo(key)) return false;
    return std::ranges::count(offerConfig->offers, key, &offers::OfferData::weaponKey) == 0;
}

std::optional<std::string> TryWeaponSystem::TryGetWeapon(weapons::WeaponType type) {
    // During a trial a new draw would overwrite lastTriedWeaponKey, which is needed to take the
    // borrowed weapon back.
    if (!isTryWeaponSystemEnabled->Get() || isTryingWeapon->Get()) return std::nullopt;

    // Filtered as a copy, so that Config keeps its full list for the next type.
    std::vector<std::string> keys = Config.WeaponKeys;
    std::erase_if(keys, [&](const std::string& key) { return !CanOffer(key, type); });
    if (keys.empty()) return std::nullopt;

    std::string key = Draw(keys);
    // With a, b and c left and b offered last, drawing b leads to a second draw from a and c. With
    // b alone, the list becomes empty and b is offered again.
    if (key == lastTriedWeaponKey->Get()) {
        std::erase(keys, key);
        if (!keys.empty()) key = Draw(keys);
    }
    // Stored when offered, not when accepted, so a declined weapon also counts as the last one.
    lastTriedWeaponKey->Set(key);
    SaveData(true);
    return key;
}

Sprite TryWeaponSystem::GetWeaponIcon(std::string_view weaponKey) const {
    const auto special = weaponInfo.find(weaponKey);
    return special != weaponInfo.end() ? special->second : Sprite::Find(weaponSystem->GetModel(weaponKey).iconPath);
}

void TryWeaponSystem::StartTrial() {
    // A second run would record the borrowed weapon as the player's own, and the real one could
    // not be put back.
    if (isTryingWeapon->Get()) return;
    const std::string key = lastTriedWeaponKey->Get();
    const std::string own = weaponSystem->EquippedKey(weaponSystem->GetModel(key).type).Get();
    isTryingWeapon->Set(true);
    equippedWeaponBeforeTrying->Set(own);
    // Saved before the weapons change: if the game closes in between, the record already tells
    // what to undo. The own key is copied above, because EquipWeapon replaces the equipped one.
    SaveData(true);
    weaponSystem->AddTemporaryWeapon(key, weaponSystem->GetWeaponInfo(own)->level);
    weaponSystem->EquipWeapon(key);
}

void TryWeaponSystem::DisableLastTriedWeapon() {
    if (!isTryingWeapon->Get()) return;
    weaponSystem->RemoveTemporaryWeapon(lastTriedWeaponKey->Get());
    weaponSystem->EquipWeapon(equippedWeaponBeforeTrying->Get());
    // Cleared after the swap back, so that closing the game earlier leaves the trial on record to
    // be undone later. lastTriedWeaponKey stays, as WeaponUpsellPage reads it afterwards.
    isTryingWeapon->Set(false);
    SaveData(true);
}

}  // namespace game::trial
