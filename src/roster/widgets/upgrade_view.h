#pragma once

#include "shell/game.h"

namespace platform {
class Animator;
class Button;
class Image;
class Shine;
class Text;
}  // namespace platform
namespace game::ads {
class AdsSystem;
class RewardedButton;
}  // namespace game::ads
namespace game::ui {
class PurchaseButton;
}

namespace game::widgets {

class UpgradeBar;

/// Where an item stands on its way to the next level.
struct UpgradeState {
    /// `system` is the weapon or the soldier system, and `owned` one of its records.
    template <class System, class Info>
    static UpgradeState Of(const System& system, const Info& owned) {
        return {.level = owned.level,
                .maxLevel = static_cast<int>(system.GetModel(owned.key).upgradeStats.size()),
                .canPurchase = system.CanPurchaseUpgrade(owned.key),
                .price = system.GetUpgradePrice(owned.key),
                .currentCard = owned.cardCount,
                .targetCard = system.GetTargetCardCount(owned.key)};
    }

    int level = 1, maxLevel = 1;
    bool canPurchase = false;
    int price = 0;
    int currentCard = 0, targetCard = 0;
};

/// The upgrade block of weapons and agents: the missing cards, else the price, else a video. It knows neither; an
/// adapter gives it the numbers and does the upgrade. Place "roster/upgrade_block".
class UpgradeView final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `callBack` upgrades the item, and is told whether a video paid for it rather than money.
    void Init(const UpgradeState& state, bool playAnimation, std::string placementID, Callback<bool> callBack,
              Callback<> onNotEnoughMoneyCallback);
    void Hide();
    void OnNotEnoughCard();

private:
    void OnCreate() override;
    void ShowCards(int current, int target);
    void ShowUpgradeRewarded();
    void OnNotEnoughMoney();
    void UpgradeCompleted(bool withAds);

    ads::AdsSystem* adsSystem = nullptr;
    Ref<Animator> renderTextureAnimator;
    Ref<Shine> renderTextureShiny, upgradeButtonShiny;
    Ref<Object> upgradeEffect;
    Ref<ui::PurchaseButton> upgradeButton;
    Ref<ads::RewardedButton> rewardedButton;
    Ref<Object> maxButton;
    Ref<Button> cardButton;
    Ref<UpgradeBar> upgradeBar;
    Ref<Text> levelText, maxLevelLabel;
    Ref<Object> cardViewParent;
    Ref<Image> cardFillImage;
    Ref<Text> cardLabel;
    BoolVariable* isUpgradeCardsEnabled = nullptr;

    bool _shouldPlayAnimation = false;
    std::string _placementID;
    Callback<bool> _callBack;
    Callback<> _onNotEnoughMoneyCallback;
};

}  // namespace game::widgets
