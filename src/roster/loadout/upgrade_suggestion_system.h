#pragma once

#include "combat/weapons/weapon_type.h"
#include "shell/system.h"

namespace game::chapters {
class ChapterConfig;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::loadout {

/// The damage that a type of weapon should have at the first and at the last unique mission.
struct WeaponDamageRange {
    void Describe(Fields& fields);
    /// `t` is clamped to 0 to 1.
    int GetDamageInRange(float t) const;

    weapons::WeaponType weaponType = weapons::WeaponType::Rifle;
    int min = 0, max = 0;
};

struct UpgradeSuggestion {
    bool suggest = false;
    int requiredDamage = 0;
    std::string weaponKey;
};

/// Notices when the weapon that the next mission calls for has fallen behind the campaign.
class UpgradeSuggestionSystem final : public System {
public:
    void Describe(Fields& fields) override;
    void LoadRemoteConfig() override;

    UpgradeSuggestion CheckUpgradeSuggestion() const;
    /// The type of weapon that the level of that mission suggests.
    weapons::WeaponType SuggestedWeapon(int missionIndex) const;

private:
    std::vector<WeaponDamageRange> damageRanges;
    chapters::ChapterConfig* chapterConfig = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    BoolVariable* upgradeSuggestionEnabled = nullptr;
};

}  // namespace game::loadout
