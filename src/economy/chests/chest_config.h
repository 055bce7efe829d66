#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace game::chests {

struct ChestCardInfo {
    enum class Type { Weapon, Agent };

    void Describe(Fields& fields);

    Type type = Type::Weapon;
    std::string key;
    int amount = 0;
};

struct ConsumableCardInfo {
    void Describe(Fields& fields);

    std::string key;
    int amount = 0;
};

/// One roll of a chest.
struct ChestInfo {
    void Describe(Fields& fields);

    std::string key;
    int money = 0, gold = 0, baseResource = 0;
    int doubleRewardIndex = 0;
    std::vector<ChestCardInfo> chestCards;
    std::vector<ConsumableCardInfo> consumableCards;
};

/// The range of one card's weight, without its maximum.
struct ChestCardConfig {
    void Describe(Fields& fields);

    int min = 0, max = 0;
};

/// Every range excludes its maximum.
struct ChestModel {
    void Describe(Fields& fields);
    /// "12 cards", translated.
    std::string CardAmountText() const;

    /// Also the key of its name and the path of its template.
    std::string key;
    Sprite iconLocked, iconUnlocked;
    /// The draws that are shared out over the chosen cards.
    int cardCount = 10;
    int minMoney = 0, maxMoney = 0;
    int minBaseResource = 0, maxBaseResource = 0;
    int minGold = 0, maxGold = 0;
    int maxConsumableCardCount = 0;
    /// Bands of a draw from 0 to 199.
    float grenadePercent = 0, healthKitPercent = 0;
    /// Both may be null.
    EventChannel* openEvent = nullptr;
    EventChannel* buyEvent = nullptr;
    /// One entry for each different card that it can hold.
    std::vector<ChestCardConfig> cardConfig;
    bool useFixResult = false;
    std::optional<ChestInfo> fixResult;
};

/// The catalogue of chests.
class ChestConfig final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// Null for an unknown key.
    const ChestModel* Find(std::string_view key) const;

    std::vector<ChestModel> models;
};

}  // namespace game::chests
