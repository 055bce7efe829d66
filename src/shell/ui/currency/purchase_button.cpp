/*
 * Charges a price to one balance when the button is tapped. SetCurrency picks the balance, and
 * Init gives the price and the two actions. A tap then runs either the not-enough action, with the
 * balance untouched, or the charge, the counter and the completion action in that order.
 */
#include "shell/ui/currency/purchase_button.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"
#include "shell/save/records.h"
#include "shell/ui/currency/currency_view.h"

namespace game::ui {

REGISTER_COMPONENT(PurchaseButton);

namespace {
constexpr float CountSeconds = 0.5F;
}

void PurchaseButton::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("currency", currency);
    fields.Child("priceLabel", priceLabel);
    fields.Add("currencyIcon", currencyIcon);
}

void PurchaseButton::OnCreate() {
    // A balance already set through the fields is kept; otherwise the type picks it.
    if (!currency) SetCurrency(type);
    GetButton().onClick.Listen(this, &PurchaseButton::OnClick);
}

void PurchaseButton::Init(int price, Callback<> onPurchaseComplete, Callback<> onNotEnough) {
    ItemPrice = price;
    priceLabel->SetText(FormatText("{0:n0}", price));
    _onPurchaseComplete = std::move(onPurchaseComplete);
    _onNotEnough = std::move(onNotEnough);
}

void PurchaseButton::SetCurrency(CurrencyType currencyType) {
    type = currencyType;
    currency = BalanceOf(type);
    if (currencyIcon) currencyIcon->sprite = Sprite::Find(EnumName(type));
}

Button& PurchaseButton::GetButton() const {
    return *Get<Button>();
}

void PurchaseButton::OnClick() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("ui_click"));
    // A balance equal to the price is enough: 100 pays for 100 and leaves 0.
    if (!currency || currency->Get() < ItemPrice) return _onNotEnough();

    // Fetched first: a bar that is loaded now must start from the old balance.
    const auto* bar = PanelManager::Get<CurrencyView>();
    currency->Add(-ItemPrice);
    // A payment in the base resource starts no counter here.
    if (type == CurrencyType::Money || type == CurrencyType::Gold) bar->CounterOf(type)->Fill(false, CountSeconds, 0);
    // Runs after the charge, so the action sees the lowered balance.
    _onPurchaseComplete();
    // The price and the goods reach the disk together, at the end of this frame.
    save::Records::Flush();
}

}  // namespace game::ui
