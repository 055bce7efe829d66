#pragma once

// What the offer pages and the labels have in common.

#include "economy/offers/offer_config.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::offers {

class OfferSystem;

/// The time that an offer has left, as each real second of it goes, until its last chance. Place "offers/countdown".
class OfferCountdown final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Draws it once, and returns the time left; nothing in the last chance.
    std::optional<TimeSpan> Draw(std::string_view offerKey);
    void Start(std::string offerKey);
    void Stop() { StopAllRoutines(); }

private:
    Routine ShowRemainingTime(std::string offerKey);

    OfferSystem* offerSystem = nullptr;
    Ref<Object> timer, lastChance;
    Ref<Text> offerEndTimeText;
};

/// What a bundle holds.
class OfferBundlePanel final : public Component {
public:
    void Describe(Fields& fields) override;
    /// A row with both shows its weapon; one with neither leaves the item as authored.
    void Show(const OfferData& offerData);

private:
    Ref<Image> offerImage, chestImage;
    Ref<Text> offerItemNameText, chestNameText, moneyText, goldText;
};

/// The body of an offer page.
class OfferItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const OfferData& offerData, Callback<> onTake);
    void Hide();

private:
    void OnCreate() override;

    Ref<OfferCountdown> countdown;
    Ref<OfferBundlePanel> bundlePanel;
    Ref<Button> takeButton;

    Callback<> _onTake;
};

}  // namespace game::offers
