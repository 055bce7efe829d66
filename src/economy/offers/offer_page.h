#pragma once

#include "economy/chests/chest_reward.h"
#include "economy/offers/offer_config.h"
#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform
namespace game::chests {
class ChestSystem;
}

namespace game::offers {

class OfferItem;
class OfferSystem;

/// The pop-up of one live offer. Its templates are "SoldierOfferPage", "WeaponOfferPage" and "OfferPage".
class OfferPage final : public ui::Page {
public:
    /// Shows the offer on the page of its type. Null when it has no row, or its type no page.
    static OfferPage* Open(const std::string& offerKey, bool withCloseButton);

    void Describe(Fields& fields) override;

    /// The dismiss button reads "close" when the player opened it, and "skip" when it popped up.
    void Show(const std::string& offerKey, bool withCloseButton);
    void Hide(bool autoDestroy);
    void OnMissedClick();
    /// Once it was dismissed or, after a take, once the chest page has closed.
    bool IsPassed() const { return _isPassed; }

private:
    void OnCreate() override;
    void Take();
    Routine ShowResult(chests::ChestReward chest);
    void OnChestClosed();

    OfferSystem* offerSystem = nullptr;
    chests::ChestSystem* chestSystem = nullptr;
    Ref<Button> missedButton, backgroundButton;
    Ref<Text> missedButtonText, packNameLabel;
    Ref<OfferItem> offerItem;

    const OfferData* _offer = nullptr;
    bool _isPassed = false;
};

}  // namespace game::offers
