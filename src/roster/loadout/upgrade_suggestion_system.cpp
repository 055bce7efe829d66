/*
 * Judges whether the equipped weapon of the type that a mission's level suggests does enough
 * damage for that point in the campaign. The mission index gives both the type, through the
 * level's template, and the progress, which picks the required damage from that type's range.
 */
#include "roster/loadout/upgrade_suggestion_system.h"

#include "campaign/chapters/chapter_config.h"
#include "campaign/levels/level_controller.h"
#include "combat/weapons/weapon_system.h"
#include "shell/remote_config/dvr.h"

namespace game::loadout {

REGISTER_ASSET(UpgradeSuggestionSystem);

void WeaponDamageRange::Describe(Fields& fields) {
    fields.Require("weaponType", weaponType);
    fields.Require("min", min);
    fields.Require("max", max);
}

// The fraction is dropped: a range of 10 to 15 at 0.5 gives 12.5, and so 12.
int WeaponDamageRange::GetDamageInRange(float t) const {
    return TruncateToInt(static_cast<float>(min) + Clamp(t, 0.0F, 1.0F) * static_cast<float>(max - min));
}

void UpgradeSuggestionSystem::Describe(Fields& fields) {
    fields.Add("damageRanges", damageRanges);
    fields.Shared("chapterConfig", chapterConfig);
    fields.Shared("weaponSystem", weaponSystem);
    fields.Shared("currentMissionIndex", currentMissionIndex);
    fields.Shared("upgradeSuggestionEnabled", upgradeSuggestionEnabled);
}

void UpgradeSuggestionSystem::LoadRemoteConfig() {
    upgradeSuggestionEnabled->Set(remote_config::DVR::UpgradeSuggestionEnabled().Get());
}

weapons::WeaponType UpgradeSuggestionSystem::SuggestedWeapon(int missionIndex) const {
    const chapters::LevelInfo info = chapterConfig->Locate(missionIndex);
    const chapters::LevelConfig& level = chapterConfig->GetLevelConfig(info.chapterIndex, info.levelIndex, info.isUniq);
    // The result of Get is used unchecked, so every level template needs a LevelController where
    // this finds it.
    return InspectTemplate(level.levelPath).Get<levels::LevelController>()->SuggestionWeapon;
}

UpgradeSuggestion UpgradeSuggestionSystem::CheckUpgradeSuggestion() const {
    if (!upgradeSuggestionEnabled->Get()) return {};

    const int index = currentMissionIndex->Get();
    const int total = chapterConfig->TotalUniqueLevelCount();
    // The mission to play, also in the looping chapters: past the unique levels, only the advised damage stops growing.
    const weapons::WeaponType type = SuggestedWeapon(index);
    // Dividing by total - 1 puts the last unique mission at exactly 1: of 21, index 10 gives 0.5.
    // Index 30 gives 1.5, which GetDamageInRange clamps. The test avoids dividing by zero with a
    // single level.
    const float progress = total > 1 ? static_cast<float>(index) / static_cast<float>(total - 1) : 0;
    const auto range = std::ranges::find(damageRanges, type, &WeaponDamageRange::weaponType);
    // A type without a range requires 0.
    const int required = range == damageRanges.end() ? 0 : range->GetDamageInRange(progress);
    const std::string& key = weaponSystem->EquippedKey(type).Get();
    // Damage equal to the requirement is enough.
    return {weaponSystem->GetStats(key).damage < required, required, key};
}

}  // namespace game::loadout
