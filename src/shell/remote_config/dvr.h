/*
 * Gives each remote key one typed accessor, so that callers need not spell a key or pick its type.
 * An accessor stores nothing: it asks one of the four private helpers, which look the key up with
 * its built-in default. The result is a view, and Get on it reads the present value.
 */
#pragma once

#include "shell/remote_config/remote_value.h"

namespace game::remote_config {

/// The remote keys that the game knows. Their built-in defaults are content/remote_defaults.json.
class DVR {
public:
    // The prefix of a key goes with the helper: I_ with Int, F_ with Number, B_ with Flag and S_
    // with Document. A new key needs a built-in default as well, since the helpers read it on each
    // call.
    static RemoteValue<int> IsStartLevel() { return Int("I_IS_START_LEVEL"); }
    static RemoteValue<int> IsInterval() { return Int("I_IS_INTERVAL"); }
    static RemoteValue<int> RvCooldownIs() { return Int("I_RV_COOLDOWN_IS"); }
    static RemoteValue<double> SkipButtonDelay() { return Number("F_SKIP_BUTTON_DELAY"); }

    static RemoteValue<bool> IsEnabled() { return Flag("B_IS_ENABLED"); }
    static RemoteValue<bool> IsLevelStartEnabled() { return Flag("B_IS_LEVEL_START_ENABLED"); }
    static RemoteValue<bool> SpecialBulletEnabled() { return Flag("B_SPECIAL_BULLET_ENABLED"); }
    // AbTestSystem copies this one, like ElementalBulletEnabled, into a shared variable at the
    // handover and does not follow it afterwards.
    static RemoteValue<bool> ReloadButtonEnabled() { return Flag("B_RELOAD_BUTTON_ENABLED"); }
    static RemoteValue<bool> EnergySystemEnabled() { return Flag("B_ENERGY_SYSTEM_ENABLED"); }
    static RemoteValue<bool> UpgradeSuggestionEnabled() { return Flag("B_UPGRADE_SUGGESTION_ENABLED"); }
    static RemoteValue<bool> ConsumableEnabled() { return Flag("B_CONSUMABLE_ENABLED"); }
    static RemoteValue<bool> TaskSystemEnabled() { return Flag("B_TASK_SYSTEM_ENABLED"); }
    static RemoteValue<bool> SlowMotionKillEnabled() { return Flag("B_SLOW_MOTION_KILL_ENABLED"); }
    static RemoteValue<bool> NewTutorialEnabled() { return Flag("B_NEW_TUTORIAL_ENABLED"); }
    static RemoteValue<bool> ElementalBulletEnabled() { return Flag("B_ELEMENTAL_BULLET_ENABLED"); }
    static RemoteValue<bool> HvaEnable() { return Flag("B_HVA_ENABLE"); }
    static RemoteValue<bool> BannerAdsEnabled() { return Flag("B_BANNER_ADS_ENABLED"); }
    static RemoteValue<bool> LoadoutEnabled() { return Flag("B_LOADOUT_ENABLED"); }
    static RemoteValue<bool> UnlimitedEnergyEnabled() { return Flag("B_UNLIMITED_ENERGY_ENABLED"); }
    static RemoteValue<bool> BaseBuildingEnabled() { return Flag("B_BASE_BUILDING_ENABLED"); }
    static RemoteValue<bool> ChestroomEnabled() { return Flag("B_CHESTROOM_ENABLED"); }
    static RemoteValue<bool> LeagueEnabled() { return Flag("B_LEAGUE_ENABLED"); }
    static RemoteValue<bool> TryweaponEnabled() { return Flag("B_TRYWEAPON_ENABLED"); }
    static RemoteValue<bool> BattlepassEnabled() { return Flag("B_BATTLEPASS_ENABLED"); }

    // These return text that is still unparsed. Read or Parse turns it into a record, and a
    // malformed text shows only there.
    static RemoteJson EnergySystemConfig() { return Document("S_ENERGY_SYSTEM_CONFIG"); }
    static RemoteJson ConsumableConfig() { return Document("S_CONSUMABLE_CONFIG"); }
    static RemoteJson TaskSystemConfig() { return Document("S_TASK_SYSTEM_CONFIG"); }
    static RemoteJson EnemyConfig() { return Document("S_ENEMY_CONFIG"); }
    static RemoteJson ChestroomConfig() { return Document("S_CHESTROOM_CONFIG"); }
    static RemoteJson OfferConfig() { return Document("S_OFFER_CONFIG"); }

    // Public because RemoteJson takes the first usable text of a key from it.
    static Node BuiltInDefault(std::string_view key);

private:
    static RemoteValue<int> Int(std::string_view key);
    static RemoteValue<double> Number(std::string_view key);
    static RemoteValue<bool> Flag(std::string_view key);
    // The result keeps a view of the key, not a copy, so the key must outlive it, as the string
    // literals above do.
    static RemoteJson Document(std::string_view key);
};

}  // namespace game::remote_config
