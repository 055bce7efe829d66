/*
 * Provides the parts that the labels and the offer page are built from. The countdown asks
 * OfferSystem for the time at each tick and keeps no end date, so a shortened expiry shows up by
 * itself. OfferItem joins a countdown and a bundle panel with the take button, and reports a click
 * through the callback given to Show.
 */
#include "economy/offers/offer_widgets.h"

#include "combat/agents/soldier_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_config.h"
#include "economy/offers/offer_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/ui/time_span_functions.h"

namespace game::offers {

REGISTER_COMPONENT(OfferCountdown);
REGISTER_COMPONENT(OfferBundlePanel);
REGISTER_COMPONENT(OfferItem);

void OfferCountdown::Describe(Fields& fields) {
    fields.Shared("offerSystem", offerSystem);
    fields.Child("timer", timer);
    fields.Child("lastChance", lastChance);
    fields.Child("offerEndTimeText", offerEndTimeText);
}

std::optional<TimeSpan> OfferCountdown::Draw(std::string_view offerKey) {
    const auto [isLastChance, text, left] = offerSystem->GetRemainingTime(offerKey);
    lastChance->SetActive(isLastChance);
    timer->SetActive(!isLastChance);
    offerEndTimeText->SetText(text);
    // An empty result is the signal for ShowRemainingTime to end its loop.
    if (isLastChance) return std::nullopt;
    return left;
}

void OfferCountdown::Start(std::string offerKey) {
    // Ends an earlier loop, so that starting twice doesn't leave two of them drawing.
    Stop();
    StartRoutine(ShowRemainingTime(std::move(offerKey)));
}

// Takes the key by value, as the routine lives on after the caller's string may be gone.
Routine OfferCountdown::ShowRemainingTime(std::string offerKey) {
    // Draws before it waits, so the time is right at once. The test is for a value, not for a time
    // above zero.
    while (const std::optional<TimeSpan> left = Draw(offerKey)) {
        co_await RealSeconds(ui::TimeSpanFunctions::SecondsToNextTick(*left));
    }
}

void OfferBundlePanel::Describe(Fields& fields) {
    fields.Child("offerImage", offerImage);
    fields.Child("offerItemNameText", offerItemNameText);
    fields.Child("chestImage", chestImage, "Chest/Icon");
    fields.Child("chestNameText", chestNameText, "Chest/Label");
    fields.Child("moneyText", moneyText, "Money/Label");
    fields.Child("goldText", goldText, "Gold/Label");
}

void OfferBundlePanel::Show(const OfferData& offerData) {
    // The weapon is looked up first, so an offer with both keys shows the weapon it grants. If
    // neither key is known, name and picture stay as they were.
    if (const auto* weapon = Asset<weapons::WeaponSystem>().FindModel(offerData.weaponKey)) {
        offerItemNameText->SetText(weapon->name);
        offerImage->sprite = offerData.offerIcon;
    } else if (const auto* agent = Asset<agents::SoldierSystem>().FindModel(offerData.soldierKey)) {
        offerItemNameText->SetKey(agent->key);
        offerImage->sprite = Sprite::Find(agent->bodySpritePath);
    }
    if (const auto* chest = Asset<chests::ChestConfig>().Find(offerData.chestKey)) {
        chestImage->sprite = chest->iconLocked;
        chestNameText->SetKey(chest->key);
    }
    moneyText->SetNumber(offerData.money);
    goldText->SetNumber(offerData.gold);
}

void OfferItem::Describe(Fields& fields) {
    fields.Child("countdown", countdown);
    fields.Child("bundlePanel", bundlePanel, ".");
    fields.Child("takeButton", takeButton);
}

void OfferItem::OnCreate() {
    // Reads `_onTake` at the click, so each Show can replace the callback without listening again.
    takeButton->onClick.Listen(this, [this] { _onTake(); });
}

void OfferItem::Show(const OfferData& offerData, Callback<> onTake) {
    _onTake = std::move(onTake);
    bundlePanel->Show(offerData);
    countdown->Start(offerData.offerKey);
}

void OfferItem::Hide() {
    // Just the ticking stops; hiding the objects is left to the page.
    countdown->Stop();
}

}  // namespace game::offers
