#pragma once

// Keys are shot down in missions, and three of them open a room of nine chests. A visit is ResetRoom, GenerateBigPrize
// and then one OpenRandomChest for each key. Only the keys are saved: a visit that is cut off is simply over.

#include "economy/chest_room/chest_room_config.h"
#include "platform/ui/sprite.h"
#include "shell/system.h"

namespace game::offers {
class OfferConfig;
}
namespace game::weapons {
class WeaponSystem;
}

namespace game::chest_room {

struct ChestRoomRewardResult {
    chest_room::RewardType RewardType = RewardType::Money;
    Sprite Icon;
    int Amount = 0;
};

class ChestRoomSystem final : public System {
public:
    static constexpr int KeyCountToShowRoom = 3;
    static constexpr int ChestCount = 9;

    void Describe(Fields& fields) override;
    void LoadData() override;
    void SaveData(bool saveImmediately) override;
    void LoadRemoteConfig() override;
    void Init(Component&) override { ResetRoom(); }

    bool IsEnoughKeyCollected() const { return playerKeyAmount->Get() >= KeyCountToShowRoom; }
    bool IsKeyTutorialSeen() const { return !KeyCollectedMissions.empty(); }
    bool CanCollectKeyFromLevel(int missionIndex) const;
    /// Whether a crate placed in that mission stays.
    bool HasKeyCrate(int missionIndex) const;
    /// False when the player has no room for it.
    bool CollectKey(int missionIndex);

    void ResetRoom();
    ChestRoomRewardResult GenerateBigPrize();
    /// Rolls, grants and saves.
    ChestRoomRewardResult OpenRandomChest();
    /// Spends one key on it.
    void CollectReward(const ChestRoomRewardResult& rewardResult);
    float GetMultiplier() const;
    int GetRewardedKeyAmount() const;
    Sprite GetRewardIcon(RewardType rewardType, int rewardAmount) const;

    ChestRoomConfig chestRoomConfig;
    std::string WeaponRewardKey;
    std::vector<int> KeyCollectedMissions;
    IntVariable* playerKeyAmount = nullptr;
    /// How often the keys have run out in this visit.
    IntVariable* chestRoomLootStep = nullptr;
    BoolVariable* isChestRoomSystemEnabled = nullptr;
    weapons::WeaponSystem* weaponSystem = nullptr;

private:
    struct RewardIconConfig {
        struct RangeIconPair {
            void Describe(Fields& fields);

            int upperRange = 0;
            Sprite iconPath;
        };

        void Describe(Fields& fields);

        RewardType rewardType = RewardType::Money;
        std::vector<RangeIconPair> icons;
    };

    /// Null when the draw falls to the big prize.
    const ChestRoomRewardConfig* DrawRow() const;
    bool CanBeBigPrize(const std::string& weaponKey) const;

    bool dontIncreaseKeyCount = false;
    bool alwaysShowKeyCrate = false;
    std::vector<RewardIconConfig> rewardIconConfig;
    offers::OfferConfig* offerConfig = nullptr;
    IntVariable* moneyCurrency = nullptr;
    IntVariable* goldCurrency = nullptr;
    IntVariable* medKitAmount = nullptr;
    IntVariable* grenadeAmount = nullptr;

    int _chestOpenCount = 0;
    bool _isBigPrizeClaimed = false;
    ChestRoomRewardResult _bigPrizeRewardResult;
};

}  // namespace game::chest_room
