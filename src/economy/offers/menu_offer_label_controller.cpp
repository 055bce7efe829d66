/*
 * Turns the shared list of live offers into label objects under this one, and hides the no-ads
 * button once ads are off. Creation subscribes to the list and then adds what it already holds, so
 * early and late offers both pass through AddOfferLabel. The show and hide events of the
 * surrounding page start and stop the ticking of the labels.
 */
#include "economy/offers/menu_offer_label_controller.h"

#include "economy/offers/offer_labels.h"
#include "economy/offers/offer_system.h"
#include "economy/store/no_ads.h"
#include "platform/ui/button.h"

namespace game::offers {

REGISTER_COMPONENT(MenuOfferLabelController);

void MenuOfferLabelController::Describe(Fields& fields) {
    fields.Shared("offerSystem", offerSystem);
    fields.Shared("hasNoAds", hasNoAds);
    fields.Require("weaponLabel", weaponLabel);
    fields.Require("otherLabel", otherLabel);
    fields.Child("noAdsButton", noAdsButton);
}

void MenuOfferLabelController::OnCreate() {
    if (auto* page = GetInParent<ui::PanelView>()) {
        page->onShow.Listen(this, &MenuOfferLabelController::OnShow);
        page->onHide.Listen(this, &MenuOfferLabelController::OnHide);
    }
    OfferModelValueList& offers = *offerSystem->availableOffers;
    offers.OnAdded.Listen(this, &MenuOfferLabelController::AddOfferLabel);
    offers.OnRemoved.Listen(this, [this](const OfferModel& offer) { RemoveOfferLabel(_labels, offer.offerKey); });
    for (const OfferModel& offer : offers) AddOfferLabel(offer);

    hasNoAds->OnChanged.Listen(this, &MenuOfferLabelController::OnHasNoAdsChanged);
    // Sets the first state by hand, as the listener is there for later changes.
    OnHasNoAdsChanged(hasNoAds->Get());
    noAdsButton->onClick.Listen(this, [] { ui::PanelManager::Get<store::NoAdsOfferPage>()->Show(true); });
}

void MenuOfferLabelController::AddOfferLabel(const OfferModel& offerModel) {
    const OfferData* row = offerSystem->config->Find(offerModel.offerKey);
    if (!row) return;
    // Only the type Weapon takes the weapon template; Both takes the other one, although it grants
    // a weapon.
    auto* label = Instantiate<OfferLabel>(row->offerType == OfferType::Weapon ? weaponLabel : otherLabel, &GetObject());
    // Init draws the time left once; the ticking begins with OnShow.
    label->Init(*row);
    _labels.emplace_back(label);
}

void MenuOfferLabelController::OnShow() {
    for (OfferLabel* label : _labels) label->StartCountdown();
}

void MenuOfferLabelController::OnHide() {
    for (OfferLabel* label : _labels) label->StopCountdown();
}

void MenuOfferLabelController::OnHasNoAdsChanged(bool noAdsValue) {
    noAdsButton->GetObject().SetActive(!noAdsValue);
}

}  // namespace game::offers
