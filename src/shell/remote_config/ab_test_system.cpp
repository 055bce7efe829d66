/*
 * Passes remote values on to the systems, three shared switches and the enemy rows. Init and
 * SetConfigs both lead to OnConfigInitialized. If SetConfigs hands over defaults, the listener
 * left by Init repeats the whole handover when the real values arrive, so LoadRemoteConfig must
 * bear being run twice.
 */
#include "shell/remote_config/ab_test_system.h"

#include "combat/enemies/enemy_config.h"
#include "platform/services/remote_config.h"
#include "shell/level_flow/global_binder.h"
#include "shell/remote_config/dvr.h"
#include "shell/remote_config/enemy_difficulty_data.h"

namespace game::remote_config {

REGISTER_ASSET(AbTestSystem);

void AbTestSystem::Describe(Fields& fields) {
    fields.Add("systems", systems);
    fields.Shared("isReloadButtonEnabled", isReloadButtonEnabled);
    fields.Shared("elementalBulletEnabled", elementalBulletEnabled);
    fields.Shared("loadoutEnabled", loadoutEnabled);
}

void AbTestSystem::Init() {
    auto& service = Use<RemoteConfig>();
    if (service.IsReady()) return OnConfigInitialized();
    service.OnReady.Listen(this, &AbTestSystem::OnConfigInitialized);
}

void AbTestSystem::SetConfigs() {
    if (!Use<RemoteConfig>().IsReady()) OnConfigInitialized();
}

void AbTestSystem::OnConfigInitialized() {
    for (System* system : systems) system->LoadRemoteConfig();
    isReloadButtonEnabled->Set(DVR::ReloadButtonEnabled().Get());
    elementalBulletEnabled->Set(DVR::ElementalBulletEnabled().Get());
    // The two switches above take the value of this moment; this one also follows later changes.
    DVR::LoadoutEnabled().Drive(*loadoutEnabled);
    LoadRemoteEnemyConfigData();
}

void AbTestSystem::LoadRemoteEnemyConfigData() {
    const auto data = DVR::EnemyConfig().Read<EnemyDifficultyData>();
    // When the text is refused there is no data, and the enemies keep the rows they have.
    if (data) enemies::EnemyConfig::Override(level_flow::GlobalBinder::Instance()->enemyConfigs, *data);
}

}  // namespace game::remote_config
