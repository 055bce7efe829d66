#pragma once

#include "economy/offers/offer_config.h"

namespace platform {
class Button;
}

namespace game::offers {

class OfferLabel;
class OfferSystem;

/// Keeps a label for each live offer, and the no-ads button. It is part of the Mission page, so it follows every new
/// one; the labels count down while that shows.
class MenuOfferLabelController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void AddOfferLabel(const OfferModel& offerModel);
    void OnShow();
    void OnHide();
    void OnHasNoAdsChanged(bool noAdsValue);

    OfferSystem* offerSystem = nullptr;
    BoolVariable* hasNoAds = nullptr;
    TemplatePath weaponLabel, otherLabel;
    Ref<Button> noAdsButton;

    std::vector<Ref<OfferLabel>> _labels;
};

}  // namespace game::offers
