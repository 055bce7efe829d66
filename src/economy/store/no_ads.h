#pragma once

#include "shell/ui/page.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::store {

class StoreSystem;

/// The cell that grants no-ads, in the store and in the pop-up.
class NoAdsProductItem final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Hides the cell when no-ads is held already.
    void Init();
    void SetOwned();

private:
    void Take();

    StoreSystem* storeSystem = nullptr;
    EventChannel* buyNoAdsEvent = nullptr;
    Ref<Button> takeButton;
    Ref<Text> priceText;
    Ref<Object> ownedMarker;
};

/// The pop-up that offers no-ads. It closes when that is granted.
class NoAdsOfferPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// The dismiss button reads "close" when the player opened it, and "skip" when it popped up.
    void Show(bool openWithButton);
    void Hide() { View().Hide(true); }

private:
    void OnCreate() override;

    BoolVariable* hasNoAds = nullptr;
    Ref<NoAdsProductItem> noAdsProductItem;
    Ref<Button> skipButton, backgroundButton;
    Ref<Text> skipButtonText;
};

}  // namespace game::store
