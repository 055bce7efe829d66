#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"
#include "shell/ui/currency/currency_type.h"

namespace game::chests {

enum class RewardType { Currency, Weapon, Card, AgentCard, Consumable };

/// One thing that a chest gave, as its card shows it.
struct IChestRewardData {
    virtual ~IChestRewardData() = default;
    virtual RewardType Type() const = 0;
};

/// The currencies that a chest gives, in this order.
inline constexpr std::array ChestCurrencies{CurrencyType::Money, CurrencyType::Gold, CurrencyType::BaseResource};
/// The name of one on its card, "chest_currency_money"; the content check asks for each of ChestCurrencies.
std::string ChestCurrencyNameKey(CurrencyType type);

struct CurrencyRewardData final : IChestRewardData {
    RewardType Type() const override { return RewardType::Currency; }

    CurrencyType currencyType = CurrencyType::Money;
    int amount = 0;
};

struct WeaponRewardData final : IChestRewardData {
    RewardType Type() const override { return RewardType::Weapon; }

    Sprite icon;
    std::string key;
};

struct CardRewardData : IChestRewardData {
    RewardType Type() const override { return RewardType::Card; }

    std::string key;
    Sprite icon;
    std::string name;
    /// The cards won, those owned after the grant, and those that the next upgrade needs.
    int amount = 0, current = 0, target = 0;
};

struct AgentCardRewardData final : CardRewardData {
    RewardType Type() const override { return RewardType::AgentCard; }
};

struct ConsumableRewardData final : IChestRewardData {
    RewardType Type() const override { return RewardType::Consumable; }

    std::string key;
    Sprite icon;
    int amount = 0;
};

/// A chest that has been granted. Copies share their records, so a doubling shows in all of them.
struct ChestReward {
    static constexpr std::string_view EmptyKey = "empty";

    bool IsEmpty() const { return chestKey == EmptyKey; }

    std::string chestKey{EmptyKey};
    /// The one reward that a video may double.
    int doubleRewardIndex = -1;
    std::vector<std::shared_ptr<IChestRewardData>> rewards;
};

}  // namespace game::chests
