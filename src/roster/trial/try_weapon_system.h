#pragma once

// A trial lends a weapon for one level. The borrowed weapon is owned and equipped, and saved as such; this system's
// record is what lets the loan be undone, also after the game was closed in the middle of it.

#include "combat/weapons/weapon_type.h"
#include "platform/ui/sprite.h"
#include "shell/system.h"

namespace game::offers {
class OfferConfig;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::trial {

struct TryWeaponConfig {
    void Describe(Fields& fields);

    /// Without a video the trial is free, and cannot be declined.
    bool ShouldTryWithRV = false;
    std::vector<std::string> WeaponKeys;
};

class TryWeaponSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void LoadRemoteConfig() override;

    /// Draws a weapon of that type to offer, another than last time if it can, and remembers it. Nothing during a
    /// trial.
    std::optional<std::string> TryGetWeapon(weapons::WeaponType type);
    Sprite GetWeaponIcon(std::string_view weaponKey) const;
    /// Lends and equips the weapon that was offered last, at the level of the one that it replaces.
    void StartTrial();
    /// Ends a running trial; otherwise does nothing.
    void DisableLastTriedWeapon();

    TryWeaponConfig Config;
    BoolVariable* isTryingWeapon = nullptr;
    /// The weapon offered last, which during a trial is the borrowed one.
    StringVariable* lastTriedWeaponKey = nullptr;

private:
    bool CanOffer(const std::string& key, weapons::WeaponType type) const;

    weapons::WeaponSystem* weaponSystem = nullptr;
    offers::OfferConfig* offerConfig = nullptr;
    /// By weapon key: pictures shown in place of the weapons' own.
    std::map<std::string, Sprite, std::less<>> weaponInfo;
    TryWeaponConfig defaultTryWeaponConfig;
    BoolVariable* isTryWeaponSystemEnabled = nullptr;
    StringVariable* equippedWeaponBeforeTrying = nullptr;
};

}  // namespace game::trial
