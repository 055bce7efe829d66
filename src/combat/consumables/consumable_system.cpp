/*
 * Copies the remote consumable settings into shared variables that other components read, and adds
 * grenades or medkits by key while the switch among those settings is on.
 */
#include "combat/consumables/consumable_system.h"

#include "shell/remote_config/dvr.h"

namespace game::consumables {

REGISTER_ASSET(ConsumableSystem);

namespace {

// The shape of the remote config value. It lives only while LoadRemoteConfig copies it, and its
// numbers start at 0.
struct ConsumableConfig {
    void Describe(Fields& fields) {
        fields.Add("StartIndex", StartIndex);
        fields.Add("GrenadeRVRewardCount", GrenadeRVRewardCount);
        fields.Add("MedkitRVRewardCount", MedkitRVRewardCount);
    }

    int StartIndex = 0, GrenadeRVRewardCount = 0, MedkitRVRewardCount = 0;
};

}  // namespace

void ConsumableSystem::Describe(Fields& fields) {
    fields.Shared("grenadeAmount", grenadeAmount);
    fields.Shared("medKitAmount", medKitAmount, "reviveKitAmount");
    fields.Shared("grenadeRvRewardAmount", grenadeRvRewardAmount);
    fields.Shared("medKitRvRewardAmount", medKitRvRewardAmount);
    fields.Shared("consumableStartIndex", consumableStartIndex);
    fields.Shared("consumableEnabled", consumableEnabled);
}

void ConsumableSystem::LoadRemoteConfig() {
    const auto config = remote_config::DVR::ConsumableConfig().Parse<ConsumableConfig>();
    // Negative numbers are raised to 0, here and for both rewards: a reward of -3 is stored as 0,
    // so a video cannot take items away.
    consumableStartIndex->Set(std::max(config.StartIndex, 0));
    grenadeRvRewardAmount->Set(std::max(config.GrenadeRVRewardCount, 0));
    medKitRvRewardAmount->Set(std::max(config.MedkitRVRewardCount, 0));
    consumableEnabled->Set(remote_config::DVR::ConsumableEnabled().Get());
}

void ConsumableSystem::AddItem(std::string_view key, int amount) {
    if (!consumableEnabled->Get()) return;
    // The amount is passed on as it stands, without a lower limit.
    if (key == GrenadeKey) grenadeAmount->Add(amount);
    if (key == MedkitKey) medKitAmount->Add(amount);
}

}  // namespace game::consumables
