/*
 * Turns the facts about one weapon or agent into the look of a list cell and reports taps on it.
 * Init stores the state flags and derives from them which parts are visible; the smaller setters
 * then change single aspects without a full refresh. The flags _isLocked, _isOwned and _isSelected
 * are shared by those setters, so Init has to run before them. A tap ends either in a message
 * about the missions left or in the owner's callback with the cell's key.
 */
#include "roster/widgets/scroll_ui_item.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/card_progress_bar.h"
#include "shell/ui/line_info_manager.h"

namespace game::widgets {

REGISTER_COMPONENT(ScrollUIItem);

namespace {
constexpr Color LockedIconColor{0, 0, 0, 1};
}

void ScrollUIItem::Describe(Fields& fields) {
    fields.Require("selectedBackgroundSprite", selectedBackgroundSprite);
    fields.Require("emptyBackgroundSprite", emptyBackgroundSprite);
    fields.Require("lockedBackgroundSprite", lockedBackgroundSprite);
    fields.Child("button", button, ".");
    fields.Child("background", background, ".");
    fields.Child("iconImage", iconImage);
    fields.Child("priceIconImage", priceIconImage);
    fields.Child("remainingMissionInfo", remainingMissionInfo);
    fields.Child("levelText", levelText);
    fields.Child("priceText", priceText);
    fields.Child("selectedItemBorder", selectedItemBorder);
    fields.Child("lockedObjects", lockedObjects);
    fields.Child("levelInfoParent", levelInfoParent);
    fields.Child("actionIndicator", actionIndicator);
    fields.Child("equipCheck", equipCheck);
    fields.Child("offerLabel", offerLabel);
    fields.Child("priceParent", priceParent);
    fields.Add("premiumObject", premiumObject);
    fields.Child("cardBar", cardBar);
}

void ScrollUIItem::OnCreate() {
    button->onClick.Listen(this, &ScrollUIItem::ButtonSelect);
}

void ScrollUIItem::Init(const Facts& facts, Callback<std::string> onSelected) {
    _onSelected = std::move(onSelected);
    _key = facts.key;
    _isOwned = facts.isOwned;
    _isOffer = facts.isOffer;
    // Two missions left lock an ordinary cell, but the same count on an offer or a premium item
    // does not, so those can still be tapped and reach the owner.
    _isLocked = facts.unlockLevelCount > 0 && !facts.isOffer && !facts.isPremium;
    _remainingUnlockLevelCount = facts.unlockLevelCount;

    // At most one of the two ways to buy is shown: the price for an ordinary item, premiumObject
    // for a premium one. Locked, owned and offered cells show neither.
    const bool isForSale = !_isLocked && !_isOwned && !_isOffer;
    cardBar->GetObject().SetActive(_isOwned);
    lockedObjects->SetActive(_isLocked);
    offerLabel->SetActive(_isOffer);
    priceParent->SetActive(isForSale && !facts.isPremium);
    if (premiumObject) premiumObject->SetActive(isForSale && facts.isPremium);
    iconImage->sprite = facts.icon;
    iconImage->color = _isLocked ? LockedIconColor : Color{};

    if (_isLocked) {
        remainingMissionInfo->SetText(RemainingMissionsText());
    } else {
        priceText->SetText(FormatText("{0:n0}", facts.price));
        // The sprite is found by the name of the enum value, so renaming a currency type also
        // changes which picture is looked up.
        priceIconImage->sprite = Sprite::Find(EnumName(facts.currencyType));
        UpdateCardProgression(facts.currentCardCount, facts.targetCardCount, facts.isMaxLevel);
    }
    // These come last because they read _key and _isLocked, and because SetEquip may switch off
    // the offer label that was switched on above.
    SetSelected(facts.selectedItemKey);
    SetEquip(facts.isEquipped);
}

void ScrollUIItem::UpdateCardProgression(int currentCardCount, int targetCardCount, bool isMaxLevel) {
    // After a purchase SetOwned must therefore come first, or the new card counts are ignored.
    if (!_isOwned) return;
    if (isMaxLevel) return cardBar->ShowMaxLevel();
    cardBar->Show(currentCardCount, targetCardCount,
                  FormatText("{0}/{1} {2}", currentCardCount, targetCardCount, Translate(TEXT_KEY("cards"))),
                  CardProgressBar::Motion::Grow);
}

// Each cell compares the key with its own, so the owner can pass the same key to the whole list
// and the previous choice clears itself.
void ScrollUIItem::SetSelected(std::string_view selectedItemKey) {
    _isSelected = selectedItemKey == _key;
    selectedItemBorder->SetActive(_isSelected);
    SetBackgroundSprite();
}

// Taking the equip mark away does not bring the offer label back; a new Init does.
void ScrollUIItem::SetEquip(bool isEquipped) {
    _isEquip = isEquipped;
    equipCheck->SetActive(isEquipped);
    if (isEquipped) offerLabel->SetActive(false);
    SetBackgroundSprite();
}

void ScrollUIItem::ShowLevelInfo(int level, bool isMaxLevel, int currentCardCount, int targetCardCount) {
    levelInfoParent->SetActive(true);
    levelText->SetText(std::to_string(level));
    UpdateCardProgression(currentCardCount, targetCardCount, isMaxLevel);
}

void ScrollUIItem::HideLevelInfo() {
    levelInfoParent->SetActive(false);
}

void ScrollUIItem::UpdateActionIndicator(bool isActive) {
    actionIndicator->SetActive(isActive);
}

// Switches from the selling look to the owned one without a new Init. The card bar appears with
// what it last held until UpdateCardProgression fills it.
void ScrollUIItem::SetOwned() {
    _isOwned = true;
    priceParent->SetActive(false);
    cardBar->GetObject().SetActive(true);
    offerLabel->SetActive(false);
    if (premiumObject) premiumObject->SetActive(false);
}

void ScrollUIItem::ButtonSelect() {
    if (_isLocked) return ui::LineInfoManager::Show(RemainingMissionsText());
    // A copy, as the owner may bind the cell anew from within.
    _onSelected(std::string(_key));
}

// Being locked outweighs being selected here, though the border from SetSelected still marks a
// locked cell.
void ScrollUIItem::SetBackgroundSprite() {
    const Sprite unlocked = _isSelected ? selectedBackgroundSprite : emptyBackgroundSprite;
    background->sprite = _isLocked ? lockedBackgroundSprite : unlocked;
}

// Serves both the label and the toast, so they always agree. A count of 1 takes the singular text,
// 2 or more the plural.
std::string ScrollUIItem::RemainingMissionsText() const {
    return FormatText("{0} {1}", _remainingUnlockLevelCount,
                      Translate(_remainingUnlockLevelCount > 1 ? TEXT_KEY("missions_left") : TEXT_KEY("mission_left")));
}

}  // namespace game::widgets
