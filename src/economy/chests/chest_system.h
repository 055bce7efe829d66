#pragma once

// Every chest, wherever it is won, goes the same way: GetChestReward rolls, grants and saves it at once, and ChestPage
// only presents the result.

#include "economy/chests/chest_config.h"
#include "economy/chests/chest_reward.h"

namespace game::agents {
class SoldierSystem;
}
namespace game::base {
class BaseBuildingSystem;
}
namespace game::consumables {
class ConsumableSystem;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::chests {

class ChestSystem final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// The empty reward for an unknown key.
    ChestReward GetChestReward(const std::string& chestKey);

    /// One roll, which raises the open channels and grants nothing.
    std::optional<ChestInfo> GetChestInfo(const std::string& key);
    void SaveChestReward(const ChestInfo& chest);
    /// Ignores what has no balance.
    static void AddCurrency(CurrencyType currencyType, int amount);
    /// The owned item's card count; null when it is not owned or not in its catalogue.
    int* CardCountOf(ChestCardInfo::Type type, std::string_view key) const;

    ChestConfig* chestConfig = nullptr;

private:
    static void RollConsumables(const ChestModel& model, ChestInfo& chest);
    void RollCards(const ChestModel& model, ChestInfo& chest) const;
    /// The owned items that can still be upgraded, each once.
    std::vector<ChestCardInfo> Candidates() const;
    std::shared_ptr<CardRewardData> DescribeCard(const ChestCardInfo& card) const;

    base::BaseBuildingSystem* baseBuildingSystem = nullptr;
    EventChannel* openAnyChestEvent = nullptr;
    agents::SoldierSystem* soldierSystem = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;
    consumables::ConsumableSystem* consumableSystem = nullptr;
};

}  // namespace game::chests
