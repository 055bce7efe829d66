/*
 * Offers no-ads in a cell and in a pop-up built around the same kind of cell. A tap grants it
 * through the store system and raises an event. The owned look and the closing of the pop-up
 * follow the hasNoAds variable instead of the tap, so they also react to a grant from elsewhere.
 */
#include "economy/store/no_ads.h"

#include "economy/store/store_system.h"
#include "platform/ui/ui.h"

namespace game::store {

REGISTER_COMPONENT(NoAdsProductItem);
REGISTER_COMPONENT(NoAdsOfferPage);

void NoAdsProductItem::Describe(Fields& fields) {
    fields.Shared("storeSystem", storeSystem);
    fields.Shared("buyNoAdsEvent", buyNoAdsEvent);
    fields.Child("takeButton", takeButton);
    fields.Child("priceText", priceText, "TakeButton/Label");
    fields.Child("ownedMarker", ownedMarker);
}

void NoAdsProductItem::Init() {
    // Returns before anything is bound: a cell hidden here has no tap handler and no listener.
    if (storeSystem->hasNoAds->Get()) return GetObject().SetActive(false);
    takeButton->onClick.Listen(this, &NoAdsProductItem::Take);
    storeSystem->hasNoAds->OnChanged.Listen(this, [this](bool isHeld) {
        if (isHeld) SetOwned();
    });
}

void NoAdsProductItem::Take() {
    storeSystem->ReceiveNoAds();
    buyNoAdsEvent->Raise();
}

// Leaves the cell in place but makes the button inert, stops its shine and puts "purchased" where
// the price stood.
void NoAdsProductItem::SetOwned() {
    ownedMarker->SetActive(true);
    takeButton->SetInteractable(false);
    takeButton->Get<Shine>()->Stop();
    priceText->SetKey(TEXT_KEY("purchased"));
}

void NoAdsOfferPage::Describe(Fields& fields) {
    fields.Shared("hasNoAds", hasNoAds);
    fields.Child("noAdsProductItem", noAdsProductItem, "Body");
    fields.Child("skipButton", skipButton);
    fields.Child("skipButtonText", skipButtonText, "SkipButton/Label");
    fields.Child("backgroundButton", backgroundButton, "Dim");
}

void NoAdsOfferPage::OnCreate() {
    // The cell does not bind itself, so its owner has to call Init; the page does so once, at
    // creation.
    noAdsProductItem->Init();
    hasNoAds->OnChanged.Listen(this, [this](bool isHeld) {
        if (isHeld) Hide();
    });
    skipButton->onClick.Listen(this, &NoAdsOfferPage::Hide);
    backgroundButton->onClick.Listen(this, &NoAdsOfferPage::Hide);
}

void NoAdsOfferPage::Show(bool openWithButton) {
    // Moves the page after its siblings, so that it is drawn over them.
    GetObject().SetAsLastSibling();
    View().Show();
    skipButtonText->SetKey(openWithButton ? TEXT_KEY("close") : TEXT_KEY("skip"));
}

}  // namespace game::store
