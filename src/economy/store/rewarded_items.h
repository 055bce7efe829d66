#pragma once

// The free cells: each gives its item for a video and is then locked for a while. The times live in StoreSystem.

#include "shell/game.h"
#include "shell/ui/currency/currency_type.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::chests {
class ChestSystem;
}
namespace game::consumables {
class ConsumableSystem;
}
namespace game::ui {
class ObjectFlow;
}

namespace game::store {

class RewardTimer;
class StoreSystem;

class RewardedItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnRewardClick();

protected:
    /// After a watched video.
    virtual void Claim() = 0;
    void ShowReadyAt(DateTime time);
    /// Locks the cell for `rewardInterval`, and notes the end of that in `time`.
    void StartCooldown(DateTime& time);

    StoreSystem* storeSystem = nullptr;
    /// Seconds.
    IntVariable* rewardInterval = nullptr;

private:
    void OnCreate() override;
    void OnVideoEnded(bool isWatched);

    ads::AdsSystem* adsSystem = nullptr;
    Ref<ads::RewardedButton> rewardedButton;
    Ref<RewardTimer> rewardTimer;
    std::string placementID;
};

/// Place "store/free_crate_cell", or "store/free_crate_button" where there is little room.
class ChestRewardedItem final : public RewardedItem {
public:
    void Describe(Fields& fields) override;
    /// Cells with the same `index` share their cooldown. `onClaim` is the chest page's `onHide`.
    void Init(std::string chestKey, int index, Callback<> onClaim);

private:
    void Claim() override;
    void UpdateLanguage();
    DateTime& Slot() const;

    chests::ChestSystem* chestSystem = nullptr;
    Ref<Image> iconImage;
    Ref<Text> cardAmountLabel;

    std::string _chestKey;
    std::size_t _index = 0;
    Callback<> _onClaim;
};

class CurrencyRewardedItem : public RewardedItem {
public:
    void Describe(Fields& fields) override;
    void Init(ui::ObjectFlow* objectFlow);

protected:
    explicit CurrencyRewardedItem(CurrencyType type) : _type(type) {}

private:
    void Claim() override;
    Routine Celebrate();
    DateTime& ReadyTime() const;

    IntVariable* currencyRewardAmount = nullptr;
    Ref<Text> amountText;

    CurrencyType _type;
    Ref<ui::ObjectFlow> _flow;
};

class CoinCurrencyRewardedItem final : public CurrencyRewardedItem {
public:
    CoinCurrencyRewardedItem() : CurrencyRewardedItem(CurrencyType::Money) {}
};

class GoldRewardedItem final : public CurrencyRewardedItem {
public:
    GoldRewardedItem() : CurrencyRewardedItem(CurrencyType::Gold) {}
};

class ConsumableRewardedItem final : public RewardedItem {
public:
    void Describe(Fields& fields) override;
    void Init(std::string key, int amount);

private:
    void Claim() override;

    consumables::ConsumableSystem* consumableSystem = nullptr;
    Ref<Image> iconImage;
    Ref<Text> titleText, amountLabel;

    std::string _key;
    int _amount = 0;
};

}  // namespace game::store
