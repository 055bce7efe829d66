/*
 * Fills a label with the name, time and contents of one offer, and opens the offer's page on a
 * click. The base class does the shared part and leaves the contents to ShowContents, which sets a
 * picture on the small label and fills a whole bundle panel on the store card. Init has to come
 * before a click or StartCountdown, as both use the key it stores.
 */
#include "economy/offers/offer_labels.h"

#include "economy/offers/offer_page.h"
#include "economy/offers/offer_widgets.h"
#include "platform/ui/ui.h"

namespace game::offers {

REGISTER_COMPONENT(OfferLabelView);
REGISTER_COMPONENT(StoreOfferLabelView);

namespace {
constexpr std::string_view AnniversaryKey = "80anniversary";
}

void OfferLabel::Describe(Fields& fields) {
    fields.Child("offerButton", offerButton, ".");
    fields.Child("headerText", headerText);
    fields.Child("countdown", countdown);
}

void OfferLabel::OnCreate() {
    // The key is read at the click, so listening before Init is fine. `true` gives the page its
    // "close" caption.
    offerButton->onClick.Listen(this, [this] { OfferPage::Open(_offerKey, true); });
}

void OfferLabel::Init(const OfferData& offerData) {
    _offerKey = offerData.offerKey;
    GetObject().SetName(_offerKey);
    headerText->SetKey(offerData.NameKey());
    countdown->Draw(_offerKey);
    ShowContents(offerData);
}

void OfferLabel::StartCountdown() {
    countdown->Start(_offerKey);
}

void OfferLabel::StopCountdown() {
    countdown->Stop();
}

void RemoveOfferLabel(std::vector<Ref<OfferLabel>>& labels, std::string_view offerKey) {
    const auto found = std::ranges::find(labels, offerKey, [](const auto& label) { return label->OfferKey(); });
    if (found == labels.end()) return;
    (*found)->GetObject().Destroy();
    // Erased last, as the iterator is needed to destroy the object, and dropped so that later
    // countdown calls don't reach a destroyed label.
    labels.erase(found);
}

void OfferLabelView::Describe(Fields& fields) {
    OfferLabel::Describe(fields);
    fields.Child("offerLabelItem", offerLabelItem, "Picture");
}

void OfferLabelView::ShowContents(const OfferData& offerData) {
    offerLabelItem->sprite = offerData.offerIcon;
}

void StoreOfferLabelView::Describe(Fields& fields) {
    OfferLabel::Describe(fields);
    fields.Child("bundlePanel", bundlePanel, ".");
    fields.Add("ddayActiveObjects", ddayActiveObjects);
    fields.Add("ddayPassiveObjects", ddayPassiveObjects);
}

void StoreOfferLabelView::ShowContents(const OfferData& offerData) {
    const bool isAnniversary = offerData.offerKey == AnniversaryKey;
    // Both lists are set either way, so the result doesn't depend on how the template left them.
    for (Object* special : ddayActiveObjects) special->SetActive(isAnniversary);
    for (Object* ordinary : ddayPassiveObjects) ordinary->SetActive(!isAnniversary);
    bundlePanel->Show(offerData);
}

}  // namespace game::offers
