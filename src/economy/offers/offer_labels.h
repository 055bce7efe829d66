#pragma once

// The two views that advertise a live offer and open its page.

#include "economy/offers/offer_config.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::offers {

class OfferBundlePanel;
class OfferCountdown;

class OfferLabel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Draws it; the countdown stands still until it is started.
    void Init(const OfferData& offerData);
    void StartCountdown();
    void StopCountdown();
    const std::string& OfferKey() const { return _offerKey; }

protected:
    virtual void ShowContents(const OfferData& offerData) = 0;

private:
    void OnCreate() override;

    Ref<Button> offerButton;
    Ref<Text> headerText;
    Ref<OfferCountdown> countdown;

    std::string _offerKey;
};

/// Destroys the label of that offer, if there is one.
void RemoveOfferLabel(std::vector<Ref<OfferLabel>>& labels, std::string_view offerKey);

/// The small one on the Mission tab.
class OfferLabelView final : public OfferLabel {
public:
    void Describe(Fields& fields) override;

private:
    void ShowContents(const OfferData& offerData) override;

    Ref<Image> offerLabelItem;
};

/// The card in the store.
class StoreOfferLabelView final : public OfferLabel {
public:
    void Describe(Fields& fields) override;

private:
    void ShowContents(const OfferData& offerData) override;

    Ref<OfferBundlePanel> bundlePanel;
    /// Shown only for, and only not for, the anniversary offer.
    std::vector<Ref<Object>> ddayActiveObjects, ddayPassiveObjects;
};

}  // namespace game::offers
