#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"
#include "shell/ui/currency/currency_type.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::widgets {

class CardProgressBar;

/// The look of a cell in the weapon and agent lists; its owner decides the facts. Place "widgets/list_cell".
class ScrollUIItem final : public Component {
public:
    struct Facts {
        Sprite icon;
        int price = 0;
        CurrencyType currencyType = CurrencyType::Money;
        std::string key;
        bool isEquipped = false, isOwned = false, isOffer = false, isMaxLevel = false;
        /// The missions still to win. Above 0 it locks a cell that is neither on offer nor premium.
        int unlockLevelCount = 0;
        int currentCardCount = 0, targetCardCount = 0;
        std::string selectedItemKey;
        bool isPremium = false;
    };

    void Describe(Fields& fields) override;

    /// May be called again to refresh the whole cell.
    void Init(const Facts& facts, Callback<std::string> onSelected);
    /// Does nothing for a cell that is not owned.
    void UpdateCardProgression(int currentCardCount, int targetCardCount, bool isMaxLevel);
    void SetSelected(std::string_view selectedItemKey);
    void SetEquip(bool isEquipped);
    void ShowLevelInfo(int level, bool isMaxLevel, int currentCardCount, int targetCardCount);
    void HideLevelInfo();
    void UpdateActionIndicator(bool isActive);
    void SetOwned();
    /// A locked cell answers with a toast.
    void ButtonSelect();

    const std::string& Key() const { return _key; }
    bool IsEquip() const { return _isEquip; }
    bool IsOffer() const { return _isOffer; }

private:
    void OnCreate() override;
    void SetBackgroundSprite();
    std::string RemainingMissionsText() const;

    Sprite selectedBackgroundSprite, emptyBackgroundSprite, lockedBackgroundSprite;
    Ref<Button> button;
    Ref<Image> background, iconImage, priceIconImage;
    Ref<Text> remainingMissionInfo, levelText, priceText;
    Ref<Object> selectedItemBorder, lockedObjects, levelInfoParent, actionIndicator, equipCheck, offerLabel,
        priceParent;
    /// May be absent.
    Ref<Object> premiumObject;
    Ref<CardProgressBar> cardBar;

    std::string _key;
    Callback<std::string> _onSelected;
    bool _isEquip = false, _isOffer = false, _isSelected = false, _isLocked = false, _isOwned = false;
    int _remainingUnlockLevelCount = 0;
};

}  // namespace game::widgets
