#pragma once

#include "shell/ui/currency/currency_type.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace game::ui {

/// Takes its price from a balance when tapped. It saves nothing. Place "shell/purchase_button".
class PurchaseButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int price, Callback<> onPurchaseComplete, Callback<> onNotEnough);
    /// Sets `type`, the balance that pays and the icon.
    void SetCurrency(CurrencyType currencyType);
    Button& GetButton() const;

    IntVariable* currency = nullptr;
    CurrencyType type = CurrencyType::Money;
    int ItemPrice = 0;

private:
    void OnCreate() override;
    void OnClick();

    Ref<Text> priceLabel;
    Ref<Image> currencyIcon;

    Callback<> _onPurchaseComplete;
    Callback<> _onNotEnough;
};

}  // namespace game::ui
