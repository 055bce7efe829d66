/*
 * Fills the store's cells and hands over what they offer. Crates and consumables go through
 * SellForGold, which gives a PurchaseButton the price and the callbacks for paid and not enough;
 * OnBought then delivers the goods. Currency packs and weapons name no price here, and a tap on
 * them delivers directly. Init has to come first, as it stores the data that the tap handlers read
 * and binds the button.
 */
#include "economy/store/product_items.h"

#include "campaign/results/loot_page.h"
#include "combat/consumables/consumable_system.h"
#include "combat/weapons/weapon_system.h"
#include "economy/chests/chest_page.h"
#include "economy/chests/chest_system.h"
#include "economy/store/currency_celebration.h"
#include "economy/store/store_system.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "roster/widgets/stat_bar.h"
#include "shell/analytics/analytics_controller.h"
#include "shell/ui/currency/object_flow.h"
#include "shell/ui/currency/purchase_button.h"
#include "shell/ui/line_info_manager.h"

namespace game::store {

REGISTER_COMPONENT(CrateProductItem);
REGISTER_COMPONENT(ConsumableProductItem);
REGISTER_COMPONENT(CurrencyProductItem);
REGISTER_COMPONENT(GoldProductItem);
REGISTER_COMPONENT(WeaponProductItem);

using ui::PanelManager;

namespace {
// How long a taken weapon cell stays, inactive, before it is destroyed.
constexpr float TakenCellSeconds = 1;
}

void ProductItem::Describe(Fields& fields) {
    fields.Child("titleLabel", titleLabel);
    fields.Child("amountLabel", amountLabel);
    fields.Child("iconImage", iconImage);
}

void ProductItem::SellForGold(int price, const std::string& itemID, const Callback<>& onBought) {
    // Copies its values, since it runs long after SellForGold has returned. The balance is read
    // after payment and before delivery: 500 gold and a price of 120 report 380.
    const auto onPaid = [price, itemID, onBought] {
        analytics::AnalyticsController::TrackResourceEvent(analytics::FlowType::Sink, "hard", price,
                                                           BalanceOf(CurrencyType::Gold)->Get(), "gold", itemID,
                                                           analytics::FlowReason::Other);
        onBought();
    };
    // Translates when the tap fails, not when the cell is bound, so the message follows a later
    // change of language.
    const auto onNotEnough = [] { ui::LineInfoManager::Show(Translate(TEXT_KEY("not_enough_gold"))); };
    Get<ui::PurchaseButton>()->Init(price, {this, onPaid}, {this, onNotEnough});
}

void CrateProductItem::Describe(Fields& fields) {
    ProductItem::Describe(fields);
    fields.Shared("chestSystem", chestSystem);
}

void CrateProductItem::Init(const ChestProductData& data, const chests::ChestModel& model) {
    // Keeps the address, not a copy, so the model must outlive the cell.
    _model = &model;
    GetObject().SetName(model.key);
    titleLabel->SetKey(model.key);
    iconImage->sprite = model.iconLocked;
    UpdateLanguage();
    Use<Localization>().OnLanguageChanged.Listen(this, &CrateProductItem::UpdateLanguage);
    SellForGold(data.chestPrice, "buy_chest", {this, &CrateProductItem::OnBought});
}

// The amount is finished text from the model, not a key on the label, so it has to be set again
// when the language changes.
void CrateProductItem::UpdateLanguage() {
    amountLabel->SetText(_model->CardAmountText());
}

void CrateProductItem::OnBought() {
    // The event is optional; a model without one just opens its chest.
    if (_model->buyEvent) _model->buyEvent->Raise();
    PanelManager::Get<chests::ChestPage>()->Show(chestSystem->GetChestReward(_model->key),
                                                 chests::ChestPage::BackTo(ui::NavigationBarView::Tab::Store));
}

void ConsumableProductItem::Describe(Fields& fields) {
    ProductItem::Describe(fields);
    fields.Shared("consumableSystem", consumableSystem);
}

void ConsumableProductItem::Init(const ConsumablePacketData& consumableData) {
    // Copied, so the packet passed in need not outlive the call. Its key serves as object name,
    // title key and sprite name at once.
    _data = consumableData;
    GetObject().SetName(_data.key);
    titleLabel->SetKey(_data.key);
    amountLabel->SetText(FormatText("x{0}", _data.amount));
    iconImage->sprite = Sprite::Find(_data.key);
    SellForGold(_data.price, "buy_consumable", {this, &ConsumableProductItem::OnBought});
}

void ConsumableProductItem::OnBought() {
    // Added before the loot page opens, so the page shows what the player already has.
    consumableSystem->AddItem(_data.key, _data.amount);
    PanelManager::Get<results::LootPage>()->ShowLoots({}, {results::ConsumableLootData{_data.key, _data.amount}});
}

void PackProductItem::Describe(Fields& fields) {
    ProductItem::Describe(fields);
    fields.Shared("storeSystem", storeSystem);
    // Take raises this event without a check, so it is required here.
    fields.Require("buyEvent", buyEvent);
}

void PackProductItem::Init(const CurrencyPacketData& data, ui::ObjectFlow* flow) {
    _data = data;
    _flow = flow;
    GetObject().SetName(data.productKey);
    amountLabel->SetNumber(data.amount);
    iconImage->sprite = data.icon;
    // The button sits on the cell's own object, which makes the whole cell the tap area.
    Get<Button>()->onClick.Listen(this, &PackProductItem::Take);
}

// The grant and the event come first and the routine only presents them, so the currency does not
// depend on the celebration running to its end.
void PackProductItem::Take() {
    if (_type == CurrencyType::Gold) {
        storeSystem->ReceiveGold(_data.productKey);
    } else {
        storeSystem->ReceiveMoney(_data.productKey);
    }
    buyEvent->Raise(_data.amount);
    StartRoutine(CelebrateCurrency(*this, _flow, _type, _data.amount, {}));
}

void WeaponProductItem::Describe(Fields& fields) {
    fields.Shared("weaponSystem", weaponSystem);
    fields.Child("damageStat", damageStat);
    fields.Child("fireRateStat", fireRateStat);
    fields.Child("magazineStat", magazineStat);
    fields.Child("titleLabel", titleLabel);
    fields.Child("iconImage", iconImage);
    fields.Child("takeButton", takeButton);
}

void WeaponProductItem::Init(const weapons::WeaponModel& model, Callback<> onTake) {
    // Stored by address and read again by SetStatInfo and Take, so the model has to outlive the
    // cell.
    _model = &model;
    _onTake = std::move(onTake);
    GetObject().SetName(model.key);
    titleLabel->SetText(model.name);
    iconImage->sprite = Sprite::Find(model.iconPath);
    takeButton->onClick.Listen(this, &WeaponProductItem::Take);
    SetStatInfo(true);
}

// Each bar compares the equipped weapon of the same type with the offered one, on a scale from 0
// to the limit for that stat. The equipped key is read at every call, so calling it again picks up
// a newly equipped weapon.
void WeaponProductItem::SetStatInfo(bool isAnimated) {
    const auto limits = weaponSystem->GetMaxValues();
    const auto [held, offered] =
        weaponSystem->GetCompareData(weaponSystem->EquippedKey(_model->type).Get(), _model->key);
    damageStat->Fill(held.damage, offered.damage, 0, limits.damage, isAnimated, false);
    magazineStat->Fill(held.magazineSize, offered.magazineSize, 0, limits.magazineSize, isAnimated, false);
    fireRateStat->Fill(held.fireRate, offered.fireRate, 0, limits.fireRate, isAnimated, false);
}

void WeaponProductItem::Take() {
    weaponSystem->AddWeapon(_model->key);
    PanelManager::Get<results::LootPage>()->ShowLoots({}, {results::WeaponLootData{_model->key}});
    // Deactivating hides the cell at once, while the delayed destruction keeps the object there
    // for the rest of this call and for _onTake.
    GetObject().SetActive(false);
    GetObject().Destroy(TakenCellSeconds);
    _onTake();
}

}  // namespace game::store
