#pragma once

// The cells of the store that are bought with gold or simply taken. Each is bound once.

#include "economy/store/store_products.h"
#include "shell/ui/currency/currency_type.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform
namespace game::chests {
class ChestSystem;
struct ChestModel;
}  // namespace game::chests
namespace game::consumables {
class ConsumableSystem;
}
namespace game::ui {
class ObjectFlow;
}
namespace game::weapons {
class WeaponSystem;
struct WeaponModel;
}  // namespace game::weapons
namespace game::widgets {
class StatBar;
}

namespace game::store {

class StoreSystem;

class ProductItem : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    /// Binds the PurchaseButton beside it. `onBought` runs once the gold is taken and reported under `itemID`.
    void SellForGold(int price, const std::string& itemID, const Callback<>& onBought);

    Ref<Text> titleLabel, amountLabel;
    Ref<Image> iconImage;
};

class CrateProductItem final : public ProductItem {
public:
    void Describe(Fields& fields) override;
    void Init(const ChestProductData& data, const chests::ChestModel& model);

private:
    void UpdateLanguage();
    void OnBought();

    chests::ChestSystem* chestSystem = nullptr;

    const chests::ChestModel* _model = nullptr;
};

class ConsumableProductItem final : public ProductItem {
public:
    void Describe(Fields& fields) override;
    void Init(const ConsumablePacketData& consumableData);

private:
    void OnBought();

    consumables::ConsumableSystem* consumableSystem = nullptr;

    ConsumablePacketData _data;
};

/// A pack of money or gold.
class PackProductItem : public ProductItem {
public:
    void Describe(Fields& fields) override;
    /// `flow` carries the coins to the counter.
    void Init(const CurrencyPacketData& data, ui::ObjectFlow* flow);

protected:
    explicit PackProductItem(CurrencyType type) : _type(type) {}

private:
    void Take();

    StoreSystem* storeSystem = nullptr;
    /// Raised with the amount.
    IntEventChannel* buyEvent = nullptr;

    CurrencyType _type;
    CurrencyPacketData _data;
    Ref<ui::ObjectFlow> _flow;
};

class CurrencyProductItem final : public PackProductItem {
public:
    CurrencyProductItem() : PackProductItem(CurrencyType::Money) {}
};

class GoldProductItem final : public PackProductItem {
public:
    GoldProductItem() : PackProductItem(CurrencyType::Gold) {}
};

/// A premium weapon, compared with the equipped one of its type. Once taken it removes itself.
class WeaponProductItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const weapons::WeaponModel& model, Callback<> onTake);
    void SetStatInfo(bool isAnimated);

private:
    void Take();

    weapons::WeaponSystem* weaponSystem = nullptr;
    Ref<widgets::StatBar> damageStat, fireRateStat, magazineStat;
    Ref<Text> titleLabel;
    Ref<Image> iconImage;
    Ref<Button> takeButton;

    const weapons::WeaponModel* _model = nullptr;
    Callback<> _onTake;
};

}  // namespace game::store
