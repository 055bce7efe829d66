#pragma once

// The cards that come out of a chest. Their templates are "RewardItems/<RewardType>RewardItem".

#include "economy/chests/chest_reward.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::consumables {
class ConsumableSystem;
}
namespace game::widgets {
class CardProgressBar;
}

namespace game::chests {

class ChestSystem;

/// Offers once to double its card for a video.
class DoubleRewardView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Callback<> callback);
    void OnClaimX2ButtonClicked();

private:
    void OnCreate() override { SetShown(false); }
    void OnVideoEnded(bool isWatched);
    void SetShown(bool isShown);

    ads::AdsSystem* adsSystem = nullptr;
    Ref<ads::RewardedButton> claimX2Button;
    Ref<CanvasGroup> canvasGroup;
    std::string placementID = "chest_double_reward";

    Callback<> _callBack;
};

class IChestRewardView : public Component {
public:
    void Describe(Fields& fields) override;
    /// `data` is of the card's own type.
    void Init(std::shared_ptr<IChestRewardData> data, bool canDouble);

protected:
    template <class T>
    T& Data() const {
        return dynamic_cast<T&>(*_data);
    }
    virtual void Fill() = 0;
    /// Grants the amount once more and doubles the record.
    virtual void Double() {}

    Ref<Image> iconImage;
    Ref<Text> nameText, amountText;

private:
    void OnDoubled();

    /// Absent on a card that cannot be doubled.
    Ref<DoubleRewardView> doubleRewardView;

    std::shared_ptr<IChestRewardData> _data;
};

class ChestCurrencyRewardItemView final : public IChestRewardView {
private:
    void Fill() override;
    void Double() override;
};

class ChestWeaponRewardItemView final : public IChestRewardView {
private:
    void Fill() override;
};

class ChestCardRewardItemView : public IChestRewardView {
public:
    void Describe(Fields& fields) override;

protected:
    void Fill() override;

private:
    void Double() override;

    ChestSystem* chestSystem = nullptr;
    Ref<widgets::CardProgressBar> cardProgressBar;
};

class ChestAgentCardRewardItemView final : public ChestCardRewardItemView {
private:
    void Fill() override;
};

class ConsumableRewardItemView final : public IChestRewardView {
public:
    void Describe(Fields& fields) override;

private:
    void Fill() override;
    void Double() override;

    consumables::ConsumableSystem* consumableSystem = nullptr;
};

}  // namespace game::chests
