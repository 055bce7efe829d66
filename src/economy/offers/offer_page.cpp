/*
 * Shows one offer as a pop-up and leads the player through taking it: the grant, the loot page,
 * the chest page and the return to the Mission tab. Open picks the template, and Show fills it and
 * keeps a pointer to the catalogue row that the later steps read. `_isPassed` tells a waiting
 * caller when all this is over.
 */
#include "economy/offers/offer_page.h"

#include "campaign/results/loot_page.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "economy/offers/offer_system.h"
#include "economy/offers/offer_widgets.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/currency/currency_view.h"

namespace game::offers {

REGISTER_COMPONENT(OfferPage);

using ui::PanelManager;

namespace {

// Both gets the general page. NoAds would too, but Open turns it away first.
std::string_view PageKeyOf(OfferType type) {
    if (type == OfferType::Soldier) return "SoldierOfferPage";
    return type == OfferType::Weapon ? "WeaponOfferPage" : "OfferPage";
}

results::LootData LootOf(const OfferData& row) {
    // Tested first, so that Both shows the weapon it grants and not a soldier.
    if (row.GrantsWeapon()) return results::WeaponLootData{row.weaponKey};
    return results::SoldierLootData{row.soldierKey};
}

}  // namespace

OfferPage* OfferPage::Open(const std::string& offerKey, bool withCloseButton) {
    const OfferData* row = Asset<OfferConfig>().Find(offerKey);
    if (!row || row->offerType == OfferType::NoAds) return nullptr;
    auto* page = PanelManager::Get<OfferPage>(PageKeyOf(row->offerType));
    page->Show(offerKey, withCloseButton);
    return page;
}

void OfferPage::Describe(Fields& fields) {
    fields.Shared("offerSystem", offerSystem);
    fields.Shared("chestSystem", chestSystem);
    fields.Child("missedButton", missedButton, "SkipButton");
    fields.Child("missedButtonText", missedButtonText, "SkipButton/Label");
    fields.Child("backgroundButton", backgroundButton, "Dim");
    fields.Child("packNameLabel", packNameLabel, "Title");
    fields.Child("offerItem", offerItem, "Body");
}

void OfferPage::OnCreate() {
    missedButton->onClick.Listen(this, &OfferPage::OnMissedClick);
    backgroundButton->onClick.Listen(this, &OfferPage::OnMissedClick);
}

void OfferPage::Show(const std::string& offerKey, bool withCloseButton) {
    _offer = offerSystem->config->Find(offerKey);
    // An unknown key counts as passed at once, so nobody waits for a page that isn't shown; a
    // known one clears the flag of an earlier showing.
    _isPassed = !_offer;
    if (!_offer) return;

    audio::SoundManager::PlaySoundEffect(SOUND_KEY("offer"));
    offerItem->Show(*_offer, {this, &OfferPage::Take});
    packNameLabel->SetKey(_offer->NameKey());
    missedButtonText->SetKey(withCloseButton ? TEXT_KEY("close") : TEXT_KEY("skip"));
    GetObject().SetAsLastSibling();
    View().Show();
}

void OfferPage::Hide(bool autoDestroy) {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    offerItem->Hide();
    View().Hide(autoDestroy);
}

void OfferPage::OnMissedClick() {
    _isPassed = true;
    Hide(true);
}

// The chest is rolled now, so that it is saved with the rest even if the game ends on the loot page.
void OfferPage::Take() {
    // An offer that is no longer live is treated as a dismissal.
    if (!offerSystem->TakeOfferPacket(_offer->productID)) return OnMissedClick();
    // Keeps the player from taking or dismissing again while the result is shown.
    View().SetInteractable(false);
    offerItem->Hide();
    // `_offer` points into the catalogue, not the live list, so it is still valid after the take
    // has ended the offer.
    StartRoutine(ShowResult(chestSystem->GetChestReward(_offer->chestKey)));
}

Routine OfferPage::ShowResult(chests::ChestReward chest) {
    co_await PanelManager::Get<results::LootPage>()->ShowLootCoroutine(Translate(_offer->NameKey()), {LootOf(*_offer)});
    // Not destroyed yet, as this page still has to receive OnChestClosed, which destroys it.
    Hide(false);
    PanelManager::Get<chests::ChestPage>()->Show(std::move(chest), {this, &OfferPage::OnChestClosed});
}

void OfferPage::OnChestClosed() {
    _isPassed = true;
    View().DestroyPage();
    // BackTo returns a callable, and the second pair of parentheses runs it at once.
    chests::ChestPage::BackTo(ui::NavigationBarView::Tab::Mission)();
    PanelManager::Get<ui::CurrencyView>()->moneyView->FillAfterReward();
}

}  // namespace game::offers
